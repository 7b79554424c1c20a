from . import _kalvo
from ._kalvo import __doc__, __version__

__all__ = ["certified_roots", "roots"]


# Functions of this module rather than the extension's own, so that pickle finds them by name
# (multiprocessing, concurrent.futures) and a Dask array takes its own path; Dask is imported
# only for an array that Dask made.
def _is_dask_array(c):
    return type(c).__module__.startswith("dask.array") and hasattr(c, "__dask_graph__")


def roots(c, *, threads=None):
    if _is_dask_array(c):
        from . import _dask

        return _dask.roots(c, threads)
    return _kalvo.roots(c, threads=threads)


def certified_roots(c, *, threads=None, multiplicities=False):
    if _is_dask_array(c):
        from . import _dask

        return _dask.certified_roots(c, threads, multiplicities)
    return _kalvo.certified_roots(c, threads=threads, multiplicities=multiplicities)


roots.__doc__ = _kalvo.roots.__doc__
certified_roots.__doc__ = _kalvo.certified_roots.__doc__
