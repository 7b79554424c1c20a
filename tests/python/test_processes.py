"""The module among processes and signals: its functions travel to worker processes by name,
Ctrl-C ends a long call at once, and it names the project's version."""

import concurrent.futures
import multiprocessing
import os
import pathlib
import pickle
import re
import signal
import subprocess
import sys
import time

import numpy as np

import kalvo

ROOT = pathlib.Path(__file__).parents[2]


def _chunks():
    rng = np.random.default_rng(5)
    return [rng.uniform(-100, 100, (3000, 5)) + 1j * rng.uniform(-100, 100, (3000, 5)) for _ in range(4)]


def test_the_functions_pickle_by_name():
    for function in (kalvo.roots, kalvo.certified_roots):
        assert pickle.loads(pickle.dumps(function)) is function


def test_a_process_pool_gives_the_answers_of_this_process():
    chunks = _chunks()
    with multiprocessing.Pool(2) as pool:
        found = pool.map(kalvo.roots, chunks)
    # A fresh interpreter finds the function by its name alone.
    spawn = multiprocessing.get_context("spawn")
    with concurrent.futures.ProcessPoolExecutor(2, mp_context=spawn) as executor:
        certified = list(executor.map(kalvo.certified_roots, chunks))
    for chunk, roots, (certified_roots, radii) in zip(chunks, found, certified):
        np.testing.assert_array_equal(roots, kalvo.roots(chunk))
        here_roots, here_radii = kalvo.certified_roots(chunk)
        np.testing.assert_array_equal(certified_roots, here_roots)
        np.testing.assert_array_equal(radii, here_radii)


# A call of many seconds on every thread: a quadruple root sends each row to the general solver,
# and a broadcast row costs no memory for the input.
LONG_CALL = """
import os, sys, time
import numpy as np
import kalvo

stack = np.broadcast_to(np.array([1.0, -4, 6, -4, 1]), (1_000_000, 5))
threads = lambda: len(os.listdir("/proc/self/task"))
before = threads()
print("solving", flush=True)
start = time.monotonic()
try:
    kalvo.roots(stack, threads=2)
except KeyboardInterrupt:
    print(f"interrupted after {time.monotonic() - start:.3f} s, threads left {threads() - before}", flush=True)
"""


def test_ctrl_c_ends_a_long_call_with_keyboard_interrupt():
    child = subprocess.Popen([sys.executable, "-c", LONG_CALL], stdout=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "solving\n"
        time.sleep(0.5)
        child.send_signal(signal.SIGINT)
        signalled = time.monotonic()
        output, _ = child.communicate(timeout=60)
        ended = time.monotonic()
    finally:
        child.kill()
    found = re.fullmatch(r"interrupted after ([0-9.]+) s, threads left (-?\d+)\n", output)
    assert found, output
    assert float(found[1]) >= 0.4, "the signal came before the call was under way"
    assert int(found[2]) == 0, "worker threads outlived the call"
    assert ended - signalled < 1.0


def test_the_version_is_the_projects():
    project = re.search(r"project\(Kalvo VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())
    assert kalvo.__version__ == project[1]
