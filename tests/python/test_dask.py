"""Dask arrays: solved lazily block by block, on a cluster of worker processes with the same
bits as in this process; Dask is imported only when given one of its arrays."""

import subprocess
import sys

import dask
import dask.array as da
import numpy as np
import pytest
from dask.distributed import Client, LocalCluster

import kalvo


def _stack(shape, seed=3):
    rng = np.random.default_rng(seed)
    return rng.uniform(-100, 100, shape) + 1j * rng.uniform(-100, 100, shape)


def test_a_cluster_of_worker_processes_gives_the_bits_of_this_process():
    # A million rows over two leading axes, the coefficient axis split so that it is rechunked.
    stack = _stack((1000, 1000, 5))
    lazy = da.from_array(stack, chunks=(250, 500, 3))
    roots = kalvo.roots(lazy)
    certified, radii = kalvo.certified_roots(lazy)
    assert all(isinstance(a, da.Array) for a in (roots, certified, radii))
    assert roots.shape == radii.shape == (1000, 1000, 4)
    assert roots.chunks[:2] == lazy.chunks[:2]
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster):
        roots, certified, radii = dask.compute(roots, certified, radii)
    here_certified, here_radii = kalvo.certified_roots(stack)
    np.testing.assert_array_equal(roots, kalvo.roots(stack))
    np.testing.assert_array_equal(certified, here_certified)
    np.testing.assert_array_equal(radii, here_radii)


def test_nothing_is_solved_before_it_is_computed():
    stack = _stack((20, 5))
    stack[7, 2] = np.nan
    lazy = kalvo.roots(da.from_array(stack, chunks=(5, 5)), threads=2)
    with pytest.raises(ValueError, match="holds inf or nan"):
        lazy.compute(scheduler="synchronous")


@pytest.mark.parametrize(
    "c, threads, error",
    [
        (da.zeros(()), None, ValueError),
        (da.zeros((4, 6)), None, ValueError),
        (da.zeros((4, 3), dtype=np.longdouble), None, TypeError),
        (da.zeros((4, 3)), 0, ValueError),
    ],
    ids=["scalar", "six coefficients", "long double", "no threads"],
)
def test_unusable_arguments_raise_at_the_call(c, threads, error):
    for solve in (kalvo.roots, kalvo.certified_roots):
        with pytest.raises(error):
            solve(c, threads=threads)


def test_dask_stays_unimported_without_a_dask_array():
    code = "import sys, kalvo; kalvo.certified_roots([[1, 0, -1]]); kalvo.roots([1, 2]); print(sorted(m for m in sys.modules if m.split('.')[0] in ('dask', 'distributed')))"
    assert subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True).stdout == "[]\n"
