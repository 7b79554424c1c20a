"""kalvo.certified_roots against numpy on a million quartics per family, in one process.

    PYTHONPATH=build/python /usr/bin/python3 bench/python/bench_numpy_comparison.py

Times per quartic, median and range over the rounds, every one-thread method pinned to the same
core: kalvo.certified_roots on the whole array (one thread, then all cores), numpy.roots in a
loop over a sample (scaled), and numpy.linalg.eigvals on the companion matrices of the whole
array (building them included).
Accuracy: the largest relative error of any root on a sample, against mpmath at high precision.
"""

import argparse
import contextlib
import itertools
import os
import platform
import statistics
import subprocess
import time

# Every method on one core: numpy's linear algebra must not start threads of its own.
for variable in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[variable] = "1"

import mpmath  # noqa: E402
import numpy as np  # noqa: E402

import kalvo  # noqa: E402

DEGREE = 4
EIGVALS_CHUNK = 1 << 17
ALL_CORES = os.sched_getaffinity(0)


def _from_roots(roots):
    """Coefficients, highest power first, of the monic polynomials with these roots (rounded)."""
    coefficients = np.zeros(roots.shape[:-1] + (DEGREE + 1,), dtype=roots.dtype)
    coefficients[..., 0] = 1
    for k in range(DEGREE):
        coefficients[..., 1:] = coefficients[..., 1:] - roots[..., k : k + 1] * coefficients[..., :-1]
    return coefficients


def _spread_moduli(rng, rows):
    return 10.0 ** rng.uniform(-6, 6, (rows, DEGREE))


FAMILIES = {
    "random real": lambda rng, rows: rng.uniform(-100, 100, (rows, DEGREE + 1)),
    "random complex": lambda rng, rows: rng.uniform(-100, 100, (rows, DEGREE + 1))
    + 1j * rng.uniform(-100, 100, (rows, DEGREE + 1)),
    "spread real": lambda rng, rows: _from_roots(_spread_moduli(rng, rows) * rng.choice([-1.0, 1.0], (rows, DEGREE))),
    "spread complex": lambda rng, rows: _from_roots(
        _spread_moduli(rng, rows) * np.exp(2j * np.pi * rng.uniform(0, 1, (rows, DEGREE)))
    ),
}


def kalvo_one_thread(c):
    return kalvo.certified_roots(c, threads=1)[0]


def kalvo_all_cores(c):
    with every_core():
        return kalvo.certified_roots(c)[0]


@contextlib.contextmanager
def every_core():
    """Lifts the process's pinning to one core (see main) for the call inside."""
    pinned = os.sched_getaffinity(0)
    os.sched_setaffinity(0, ALL_CORES)
    try:
        yield
    finally:
        os.sched_setaffinity(0, pinned)


def numpy_roots_loop(c):
    return np.array([np.roots(row) for row in c])


def numpy_eigvals(c):
    """numpy.linalg.eigvals of the companion matrices, in chunks that keep memory modest."""
    found = np.empty(c.shape[:-1] + (DEGREE,), dtype=complex)
    for start in range(0, len(c), EIGVALS_CHUNK):
        chunk = c[start : start + EIGVALS_CHUNK]
        companion = np.zeros((len(chunk), DEGREE, DEGREE), dtype=chunk.dtype)
        companion[:, 0, :] = -chunk[:, 1:] / chunk[:, :1]
        companion[:, np.arange(1, DEGREE), np.arange(DEGREE - 1)] = 1
        found[start : start + EIGVALS_CHUNK] = np.linalg.eigvals(companion)
    return found


# name, function, whether it runs on the whole array (else on the timing sample only)
METHODS = [
    ("kalvo.certified_roots, 1 thread", kalvo_one_thread, True),
    ("kalvo.certified_roots, all cores", kalvo_all_cores, True),
    ("numpy.roots loop", numpy_roots_loop, False),
    ("numpy.linalg.eigvals batched", numpy_eigvals, True),
]


def true_roots(row):
    with mpmath.workdps(40):
        return mpmath.polyroots([mpmath.mpc(c) for c in row], maxsteps=1000, extraprec=400, cleanup=False)


def largest_relative_error(found, truth):
    """Over the roots of one row, matched to the true ones in the way that fits best."""
    with mpmath.workdps(40):
        errors = [[float(abs(mpmath.mpc(z) - t) / abs(t)) for t in truth] for z in found]
    return min(max(errors[i][j] for i, j in enumerate(order)) for order in itertools.permutations(range(DEGREE)))


def timed(function, c, rounds, min_seconds):
    """At least `rounds` rounds and `min_seconds` in all: a quick method gets more rounds, so that
    a burst of load on a shared machine moves its median no more than a slow method's."""
    seconds = []
    total = 0.0
    while len(seconds) < rounds or total < min_seconds:
        start = time.perf_counter()
        found = function(c)
        elapsed = time.perf_counter() - start
        total += elapsed
        seconds.append(elapsed / len(c))
    return found, seconds


def cpu_model():
    for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
        if line.startswith("Model name:"):
            return line.split(":", 1)[1].strip()
    return platform.processor()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=10**6, help="quartics per family")
    parser.add_argument("--loop-rows", type=int, default=10**4, help="sample for the numpy.roots loop")
    parser.add_argument("--truth-rows", type=int, default=500, help="sample checked against mpmath")
    parser.add_argument("--rounds", type=int, default=5, help="fewest rounds per method")
    parser.add_argument("--min-seconds", type=float, default=3.0, help="least time per method")
    args = parser.parse_args()
    # Every one-thread method on the same core: the cores of a shared machine need not be equally
    # fast, and the scheduler may move a process between them.
    os.sched_setaffinity(0, {min(ALL_CORES)})

    print(f"CPU: {cpu_model()}, {os.cpu_count()} logical cores; numpy {np.__version__}")
    print(f"{args.rows} quartics per family, numpy.roots on {args.loop_rows}, errors on {args.truth_rows}; "
          f"at least {args.rounds} rounds and {args.min_seconds:g} s per method\n")
    print("| family | method | ns per quartic, median (range) | time / kalvo's on 1 thread | max relative error |")
    print("|---|---|---|---|---|")
    verdicts = []
    for number, (family, make) in enumerate(FAMILIES.items()):
        c = make(np.random.default_rng(number), args.rows)
        truth = [true_roots(row) for row in c[: args.truth_rows]]
        medians, errors = {}, {}
        for name, function, whole in METHODS:
            found, seconds = timed(function, c if whole else c[: args.loop_rows], args.rounds, args.min_seconds)
            medians[function] = median = statistics.median(seconds)
            errors[function] = max(largest_relative_error(z, t) for z, t in zip(found, truth))
            print(f"| {family} | {name} | {median * 1e9:.0f} ({min(seconds) * 1e9:.0f}-{max(seconds) * 1e9:.0f}) "
                  f"| {median / medians[kalvo_one_thread]:.1f}x | {errors[function]:.1e} |", flush=True)
        more_accurate = errors[kalvo_one_thread] < min(errors[numpy_roots_loop], errors[numpy_eigvals])
        speedup = {function: medians[function] / medians[kalvo_one_thread] for function in medians}
        verdicts.append(f"{family}: {speedup[numpy_roots_loop]:.0f}x the numpy.roots loop (target 100x), "
                        f"{speedup[numpy_eigvals]:.1f}x batched eigvals (target 10x), "
                        f"{'smaller' if more_accurate else 'NOT smaller'} max error than both")
    print("\n" + "\n".join(verdicts))

if __name__ == "__main__":
    main()
