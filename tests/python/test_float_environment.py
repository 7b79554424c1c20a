"""The answers are the same bits whatever floating-point settings the process has: a library
loaded beside the module (one built with -ffast-math sets flush-to-zero and denormals-are-zero
when it is loaded) or a changed rounding mode moves no root and no radius, subnormal ones
included."""

import os
import pathlib
import pickle
import subprocess
import sys

import numpy as np
import pytest

import kalvo

PRELOAD = os.environ["KALVO_FLOAT_ENVIRONMENT_PRELOAD"]


def _batches():
    rng = np.random.default_rng(17)
    count = 2000
    # a1 z + a0 with roots -a0/a1 across the subnormal range, e.g. 2^60 z - 0x1.e4fce8296f7f0p-975.
    scales = rng.integers(40, 80, count)
    a1 = np.ldexp(rng.uniform(1, 2, count), scales)
    a0 = np.ldexp(rng.uniform(-2, 2, count), scales + rng.integers(-1072, -1022, count))
    linear = np.stack([a1, a0], axis=-1)
    # Quartics whose coefficients spread over the double range, subnormal ones among them.
    spread = np.ldexp(rng.uniform(-1, 1, (count, 5)), rng.integers(-1074, 1000, (count, 5)))
    # Complex quadratics with one tiny root: (z - r)(z - 1).
    exponents = rng.integers(-1074, -1000, count)
    tiny = np.ldexp(rng.uniform(-1, 1, count), exponents)
    tiny = tiny + 1j * np.ldexp(rng.uniform(-1, 1, count), exponents)
    quadratic = np.stack([np.ones(count), -(tiny + 1), tiny], axis=-1)
    # Single precision, subnormal floats among them: widened to double before solving.
    narrow = np.ldexp(rng.uniform(-1, 1, (count, 4)), rng.integers(-149, 20, (count, 4))).astype(np.float32)
    # Integers beyond 2^53, which widening to double rounds.
    integers = rng.integers(-(2**62), 2**62, (count, 5))
    # Enough random rows for every thread to take a share.
    many = rng.uniform(-1, 1, (20000, 5)) + 1j * rng.uniform(-1, 1, (20000, 5))
    return {
        "linear": linear,
        "spread": spread,
        "quadratic": quadratic,
        "narrow": narrow,
        "integers": integers,
        "many": many,
    }


def _answers(batches):
    answers = {}
    for name, c in batches.items():
        roots, radii = kalvo.certified_roots(c, threads=4)
        answers[name] = (roots, radii, kalvo.roots(c, threads=4))
    return answers


# Run in a child: the setting takes hold when the library is loaded, before any answer. The
# coefficients come made, as making them would flush them too.
CHILD = """
import ctypes, pickle, sys
import test_float_environment as t

ctypes.CDLL(t.PRELOAD)
batches = pickle.load(sys.stdin.buffer)
setting = sys.argv[1]
tiny, one, small = float.fromhex("0x1p-1022"), 1.0, 2.0**-60
took = {
    "flush-to-zero": tiny * 0.5 == 0,
    "upward": one + small > one,
    "downward": -one - small < -one,
    "toward-zero": one - small < one and one + small == one,
}[setting]
assert took, setting + " did not take effect"
sys.stdout.buffer.write(pickle.dumps(t._answers(batches)))
"""


@pytest.mark.parametrize("setting", ["flush-to-zero", "upward", "downward", "toward-zero"])
def test_answers_do_not_depend_on_the_processes_floating_point_settings(setting):
    here = pathlib.Path(__file__).parent
    environment = dict(os.environ, KALVO_FLOAT_ENVIRONMENT=setting)
    environment["PYTHONPATH"] = os.pathsep.join([str(here), environment.get("PYTHONPATH", "")])
    batches = _batches()
    child = subprocess.run(
        [sys.executable, "-c", CHILD, setting],
        input=pickle.dumps(batches),
        env=environment,
        capture_output=True,
        check=False,
    )
    assert child.returncode == 0, child.stderr.decode()
    found = pickle.loads(child.stdout)
    for name, (roots, radii, plain) in _answers(batches).items():
        got_roots, got_radii, got_plain = found[name]
        assert got_roots.tobytes() == roots.tobytes(), name
        assert got_radii.tobytes() == radii.tobytes(), name
        assert got_plain.tobytes() == plain.tobytes(), name
    # The linear rows reach subnormal roots, which flush-to-zero alone would make 0.
    linear = found["linear"][0]
    assert np.count_nonzero((linear != 0) & (np.abs(linear) < float.fromhex("0x1p-1022"))) > 1000
