"""True roots of a row of double coefficients, from mpmath at high precision."""

import math

import mpmath

# Enough bits that even a quadruple root is known far below a double's rounding.
_CHECKED_DIGITS = 40
_EXTRA_BITS = 600


def _exponent(value: complex) -> int:
    return math.frexp(max(abs(value.real), abs(value.imag)))[1]


def _ldexp(z, n):
    return mpmath.mpc(mpmath.ldexp(z.real, n), mpmath.ldexp(z.imag, n))


def true_roots(row):
    """The roots of the polynomial whose coefficients (highest power first) are exactly `row`.

    Returns pairs (root, error) of an mpmath complex root and a bound of its absolute error.
    """
    coefficients = [complex(c) for c in row]
    while coefficients and coefficients[0] == 0:
        coefficients.pop(0)
    zero_roots = 0
    while coefficients and coefficients[-1] == 0:
        coefficients.pop()
        zero_roots += 1
    exact_zeros = [(mpmath.mpc(0), mpmath.mpf(0))] * zero_roots
    degree = len(coefficients) - 1
    if degree < 1:
        return exact_zeros
    # z = 2^shift w puts the roots' geometric mean near 1, where Durand-Kerner converges.
    shift = round((_exponent(coefficients[-1]) - _exponent(coefficients[0])) / degree)
    with mpmath.workdps(_CHECKED_DIGITS):
        scaled = [_ldexp(mpmath.mpc(c), shift * (degree - i)) for i, c in enumerate(coefficients)]
        roots, error = mpmath.polyroots(scaled, maxsteps=4000, cleanup=False, extraprec=_EXTRA_BITS,
                                        error=True)
        # The last step bounds the error of a simple root; a root of multiplicity k converges
        # linearly, its error below k times the last step.
        bound = mpmath.ldexp(8 * error, shift)
        return exact_zeros + [(_ldexp(mpmath.mpc(root), shift), bound) for root in roots]
