"""What a Dask cluster adds per row: kalvo.certified_roots on a million quartics in this process,
against the same call on a Dask array computed by a LocalCluster of worker processes on loopback.

    PYTHONPATH=build/python /usr/bin/python3 bench/python/bench_dask_overhead.py

Both sides use the same number of cores: the in-process call all of them, the cluster one worker
process with one thread per core. The coefficients already lie on the worker; the cluster's time
counts solving the blocks and gathering the roots and radii into this process. Its peer, measured
in the same rounds, gathers arrays of the same shapes and types that the worker fills with random
numbers (which, like roots, do not compress): what moving the answers costs, whoever computes them.
"""

import argparse
import os
import statistics
import subprocess
import time

import dask
import dask.array as da
import numpy as np
from dask.distributed import Client, LocalCluster, wait

import kalvo


def cpu_model():
    for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
        if line.startswith("Model name:"):
            return line.split(":", 1)[1].strip()
    return "unknown CPU"


def seconds(function, rounds):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return times


def describe(times, rows):
    per_row = [t / rows * 1e9 for t in times]
    return f"median {statistics.median(per_row):7.1f} ns/row, range {min(per_row):.1f}-{max(per_row):.1f}"


def random_answers(block):
    shape = block.shape[:-1] + (block.shape[-1] - 1,)
    rng = np.random.default_rng()
    return rng.random(shape) + 1j * rng.random(shape), rng.random(shape)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--chunk-rows", type=int, default=125_000)
    parser.add_argument("--rounds", type=int, default=7)
    args = parser.parse_args()
    cores = len(os.sched_getaffinity(0))
    rng = np.random.default_rng(1)
    stack = rng.uniform(-100, 100, (args.rows, 5))
    print(f"CPU: {cpu_model()}, {cores} cores; {args.rows} real quartics in blocks of "
          f"{args.chunk_rows}; {args.rounds} rounds, each method in turn")
    with LocalCluster(n_workers=1, threads_per_worker=cores, processes=True, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster) as client:
        on_worker = client.persist(da.from_array(stack, chunks=(args.chunk_rows, 5)))
        wait(on_worker)
        solved = kalvo.certified_roots(on_worker)
        moved = da.apply_gufunc(random_answers, "(m)->(n),(n)", on_worker, output_sizes={"n": 4},
                                output_dtypes=(np.complex128, np.float64))
        expected = kalvo.certified_roots(stack)
        assert all(np.array_equal(a, b, equal_nan=True) for a, b in zip(dask.compute(*solved), expected))
        local, distributed, moving = [], [], []
        for _ in range(args.rounds):
            local += seconds(lambda: kalvo.certified_roots(stack), 1)
            distributed += seconds(lambda: dask.compute(*solved), 1)
            moving += seconds(lambda: dask.compute(*moved), 1)
    print(f"in this process:           {describe(local, args.rows)}")
    print(f"on the cluster, gathered:  {describe(distributed, args.rows)}")
    print(f"random gathered (peer):    {describe(moving, args.rows)}")
    overhead = [(d - l) / args.rows * 1e9 for d, l in zip(distributed, local)]
    print(f"cluster overhead:          median {statistics.median(overhead):7.1f} ns/row, "
          f"range {min(overhead):.1f}-{max(overhead):.1f} (each round against its own in-process time)")


if __name__ == "__main__":
    main()
