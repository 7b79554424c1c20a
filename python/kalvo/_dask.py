"""Dask arrays in, Dask arrays out: each block of whole rows is solved where it lies, by the
same functions as an in-memory stack, so every root has the same bits."""

from functools import partial

import dask.array as da
import numpy as np

from . import certified_roots as _certified_roots
from . import roots as _roots
from . import _kalvo


def _solve_blocks(solve, dtypes, c, threads):
    # Dask solves the blocks in parallel already: one thread each unless told otherwise.
    threads = 1 if threads is None else threads
    # The checks an in-memory stack of this shape and dtype gets, now rather than when computed.
    _kalvo.roots(np.empty((0, c.shape[-1]) if c.ndim else (), dtype=c.dtype), threads=threads)
    whole_rows = c.rechunk({c.ndim - 1: -1})
    # Empty arrays of the outputs' types, as Dask would otherwise cast the input's to them.
    meta = tuple(np.empty((0,) * c.ndim, dtype=dtype) for dtype in dtypes)
    signature = "(m)->" + ",".join(["(n)"] * len(dtypes))
    return da.apply_gufunc(solve, signature, whole_rows, meta=meta if len(meta) > 1 else meta[0],
                           output_sizes={"n": c.shape[-1] - 1}, threads=threads)


def roots(c, threads):
    return _solve_blocks(_roots, [np.complex128], c, threads)


def certified_roots(c, threads, multiplicities):
    if multiplicities:
        return _solve_blocks(partial(_certified_roots, multiplicities=True),
                             [np.complex128, np.float64, np.int8], c, threads)
    return _solve_blocks(_certified_roots, [np.complex128, np.float64], c, threads)
