from ._kalvo import __doc__, certified_roots, roots

__all__ = ["certified_roots", "roots"]
