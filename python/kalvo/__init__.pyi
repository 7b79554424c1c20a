from typing import Literal, overload

import numpy as np
import numpy.typing as npt

__all__ = ["certified_roots", "roots"]

__version__: str

def roots(c: npt.ArrayLike, *, threads: int | None = None) -> npt.NDArray[np.complex128]:
    """Roots of every polynomial in a stack `c` of shape (..., m), highest power first."""

@overload
def certified_roots(
    c: npt.ArrayLike, *, threads: int | None = None, multiplicities: Literal[False] = False
) -> tuple[npt.NDArray[np.complex128], npt.NDArray[np.float64]]:
    """Roots of every polynomial in a stack `c` of shape (..., m) and their proved error radii."""

@overload
def certified_roots(
    c: npt.ArrayLike, *, threads: int | None = None, multiplicities: Literal[True]
) -> tuple[npt.NDArray[np.complex128], npt.NDArray[np.float64], npt.NDArray[np.int8]]:
    """The same with each root's proved multiplicity (0 inside a group)."""
