from . import _kalvo
from ._kalvo import __doc__, __version__

__all__ = ["certified_roots", "roots"]


# Functions of this module rather than the extension's own, so that pickle finds them by name
# (multiprocessing, concurrent.futures).
def roots(c, *, threads=None):
    return _kalvo.roots(c, threads=threads)


def certified_roots(c, *, threads=None):
    return _kalvo.certified_roots(c, threads=threads)


roots.__doc__ = _kalvo.roots.__doc__
certified_roots.__doc__ = _kalvo.certified_roots.__doc__
