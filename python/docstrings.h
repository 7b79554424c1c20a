// The module's documentation, in numpy's docstring style.
#pragma once

namespace kalvo::python {

// Holds the help text that the module definition in kalvo_module.cpp hands to Python: this string
// becomes the module's docstring, and the other two go to the module.def calls of the functions
// they describe. Generated signatures are switched off there, so the first line of each function's
// string is the signature a user sees, and it has to change together with the argument list and
// defaults in module.def. The limits quoted in the text are enforced elsewhere: row length in
// DescribeBatch, threads in ThreadCount, element types in AsDoubleArray. These are raw literals,
// so line breaks and indentation reach Python as typed.
inline constexpr const char* kModuleDoc =
    R"(Roots of many polynomials of degree 1 to 4 at once, with proved error bounds.

roots(c)            the roots of every row of c, highest power first as in numpy.roots
certified_roots(c)  the same roots and, for each, a radius within which a true root lies

Both take stacks of any shape (..., m), 2 <= m <= 5, release the GIL while solving and
spread large stacks over all cores.
)";

// The errors listed under Raises surface in the order Solve works: element type, then shape, then
// threads, and non-finite coefficients last, since these are found only while rows are read.
// RowName words the row in that last message: a single polynomial is "the row", a plain stack
// gives "row 4", and batch axes (2, 3) turn row 4 into "row (1, 1)", as 4 % 3 = 1 and 4 / 3 = 1. A
// thread count above INT_MAX is clamped, not refused. In the stacked example 2z - 1 has degree 1
// but m is 3, so 0.5 is followed by one nan entry.
inline constexpr const char* kRootsDoc = R"(roots(c, *, threads=None)

Roots of every polynomial in a stack.

Parameters
----------
c : array_like or dask.array.Array, shape (..., m)
    Polynomial coefficients, highest power first as in `numpy.roots`; each row along
    the last axis is one polynomial, ``2 <= m <= 5``. Real or complex, in any memory
    layout; booleans, integers and narrower floats are converted to float64,
    complex64 to complex128. A Dask array is solved block by block where Dask runs
    it, lazily; its last axis is rechunked into one block if it is split.
threads : int, optional
    The most threads to solve on; by default as many as the machine has cores.
    Stacks of a few thousand rows are solved on the calling thread. For a Dask
    array, the threads for each block; by default one, as Dask solves the blocks
    in parallel.
multiplicities : bool, optional
    Also return what is proved of each root's multiplicity.

Returns
-------
roots : ndarray of complex128, shape (..., m - 1)
    The roots of each row, ascending by real part, then by imaginary part. A row
    whose leading coefficients are zero has a lower degree d: its first d entries
    hold its roots and the rest are ``nan+nanj`` (all of them when d is 0). A Dask
    array for a Dask array.

Raises
------
ValueError
    If `c` is a scalar, its last axis does not hold 2 to 5 coefficients, a
    coefficient is inf or nan (the message names the first such row), or
    `threads` is less than 1.
TypeError
    If `c` does not hold real or complex numbers of at most double precision,
    or `threads` is not an integer.

See Also
--------
certified_roots : the same roots, each with a proved error radius.
numpy.roots : the roots of one polynomial, from its companion matrix.

Notes
-----
A root whose modulus exceeds the largest double has infinite parts, with the
signs of the true root; test with `numpy.isfinite`.

Unlike `numpy.roots`, the roots are always complex, in a fixed order, and every
row has ``m - 1`` of them, with ``nan`` beyond its degree, so that a stack gives
an array. For numpy's shape of one polynomial's roots, drop the ``nan`` entries
and take the real parts when every imaginary part is 0 (the last example).

Examples
--------
>>> import kalvo
>>> kalvo.roots([1, -3, 2])
array([1.+0.j, 2.+0.j])
>>> kalvo.roots([[0, 2, -1], [1, 0, -4]])
array([[ 0.5 +0.j,  nan+nanj],
       [-2.  +0.j,  2.  +0.j]])
>>> import numpy as np
>>> r = kalvo.roots([0, 1, -3, 2])  # numpy.roots gives array([2., 1.])
>>> r = r[~np.isnan(r)]
>>> r.real if (r.imag == 0).all() else r
array([1., 2.])
)";

// The binding returns a tuple of two arrays, or three with multiplicities=True, in the order
// listed under Returns. Multiplicity 0 marks both an unresolved group and an entry past the
// degree; the nan root tells the second from the first. Likewise an infinite radius can belong to
// padding, to an overflowed root or to a loose bound. Radius 0 is possible for the quartic, (z -
// 1)^4, because 1 is a double; the roots of z^2 - 2 are irrational, so their radii must be
// positive and the example tests them against 1e-14. For roots carrying a scale exponent,
// ScaledToDoubleRange widens the finite radius by two steps to cover rounding.
inline constexpr const char* kCertifiedRootsDoc = R"(certified_roots(c, *, threads=None, multiplicities=False)

Roots of every polynomial in a stack, each with a proved error radius.

Parameters
----------
c : array_like or dask.array.Array, shape (..., m)
    Polynomial coefficients, highest power first as in `numpy.roots`; each row along
    the last axis is one polynomial, ``2 <= m <= 5``. Real or complex, in any memory
    layout; booleans, integers and narrower floats are converted to float64,
    complex64 to complex128. A Dask array is solved block by block where Dask runs
    it, lazily; its last axis is rechunked into one block if it is split.
threads : int, optional
    The most threads to solve on; by default as many as the machine has cores.
    Stacks of a few thousand rows are solved on the calling thread. For a Dask
    array, the threads for each block; by default one, as Dask solves the blocks
    in parallel.
multiplicities : bool, optional
    Also return what is proved of each root's multiplicity.

Returns
-------
roots : ndarray of complex128, shape (..., m - 1)
    As from `roots`: ascending by real part, then by imaginary part, and
    ``nan+nanj`` in the entries beyond the degree of a row whose leading
    coefficients are zero.
radii : ndarray of float64, shape (..., m - 1)
    The error bound of each root: every true root lies in some disc
    ``abs(z - roots[..., i]) <= radii[..., i]``, and one that meets no other disc
    of its row holds exactly one (see Notes). inf where nothing tighter is proved
    and in the entries beyond the degree.
multiplicities : ndarray of int8, shape (..., m - 1)
    Only with ``multiplicities=True``. 1: the disc meets no other of its row and
    holds one simple root. k >= 2: the root is listed k times, the entries alike,
    and their disc holds exactly one root, of multiplicity exactly k. 0: the disc
    is in a group of roots not told apart, and in the entries beyond the degree.

For a Dask array, all are Dask arrays, computed together.

Raises
------
ValueError
    If `c` is a scalar, its last axis does not hold 2 to 5 coefficients, a
    coefficient is inf or nan (the message names the first such row), or
    `threads` is less than 1.
TypeError
    If `c` does not hold real or complex numbers of at most double precision,
    or `threads` is not an integer.

See Also
--------
roots : the roots alone.

Notes
-----
The guarantee is a proof, not an estimate, for the polynomial whose coefficients
are exactly the given numbers after their conversion to double: every true root
of a row lies in one of its discs; discs that overlap, directly or through
others, form a group, and a group of k discs holds exactly k roots counted with
multiplicity. A disc that meets no other therefore holds exactly one root; within
a group, a disc may hold none of the group's roots itself.

Where double arithmetic leaves discs in groups or loose, the row is refined on a
compensated evaluation, or solved again in exact rational arithmetic (a square-free
decomposition) and at rising precision (Arb), so that clustered, near-multiple and
exact multiple roots come back to about one unit in the last place: ``certified_roots([1, -4, 6, -4, 1],
multiplicities=True)`` gives the root 1 four times, radius 0, multiplicity 4.

For real coefficients every root either has an imaginary part of exactly 0 or
comes with its exact conjugate; a root with imaginary part 0 whose disc meets no
other disc is real.

Roots outside the range of double: a root whose modulus exceeds the largest
double has infinite parts with the signs of the true root, and radius inf. A root
below the smallest normal double has its parts rounded to the nearest subnormal
numbers (or zero), and its radius covers that rounding.

Examples
--------
>>> import kalvo
>>> roots, radii = kalvo.certified_roots([1, 0, -2])
>>> roots
array([-1.41421356+0.j,  1.41421356+0.j])
>>> bool((radii < 1e-14).all())
True
)";

}  // namespace kalvo::python
