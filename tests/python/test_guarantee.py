"""The certified guarantee on random polynomials of each degree across the double range, and
agreement with numpy.roots where both must be accurate."""

import math

import numpy as np
import pytest
from hypothesis import given
from hypothesis import strategies as st

import kalvo
from discs import assert_guarantee, assert_real_coefficient_symmetry

DEGREES = [1, 2, 3, 4]

# Mantissas of moderate spread, with the small integers and zeros that make multiple roots and
# lower degrees; scaling spreads them over the double range.
real_mantissas = st.one_of(
    st.integers(-3, 3).map(float),
    st.floats(-1e6, 1e6).filter(lambda x: abs(x) >= 1e-6),
)
complex_mantissas = st.builds(complex, real_mantissas, real_mantissas)


@st.composite
def scaled_rows(draw, degree, mantissas):
    """c_k = m_k 2^(scale + k shift) for z^k: any overall scale, roots from 2^-2000 to 2^2000."""
    shift = draw(st.integers(-2000 // degree, 2000 // degree))
    exponents_of_powers = [k * shift for k in range(degree + 1)]
    scale = draw(st.integers(-1070 - min(exponents_of_powers), 1000 - max(exponents_of_powers)))
    lowest_first = [draw(mantissas) for _ in range(degree + 1)]
    row = [_ldexp(m, scale + e) for m, e in zip(lowest_first, exponents_of_powers)]
    return row[::-1]


def _ldexp(value, exponent):
    if isinstance(value, complex):
        return complex(math.ldexp(value.real, exponent), math.ldexp(value.imag, exponent))
    return math.ldexp(value, exponent)


@pytest.mark.parametrize("degree", DEGREES)
@given(data=st.data())
def test_true_roots_of_real_rows_lie_in_the_discs(degree, data):
    row = data.draw(scaled_rows(degree, real_mantissas))
    roots, radii = kalvo.certified_roots(row)
    assert_guarantee(row, roots, radii)
    assert_real_coefficient_symmetry(roots)


@pytest.mark.parametrize("degree", DEGREES)
@given(data=st.data())
def test_true_roots_of_complex_rows_lie_in_the_discs(degree, data):
    row = data.draw(scaled_rows(degree, complex_mantissas))
    roots, radii = kalvo.certified_roots(row)
    assert_guarantee(row, roots, radii)


def _separated_roots(rng, degree, real_coefficients, count):
    """Root sets of moduli 0.5 to 2 at least 0.3 apart: every root well conditioned."""
    rows = []
    while len(rows) < count:
        moduli = rng.uniform(0.5, 2.0, degree)
        angles = rng.uniform(0, 2 * np.pi, degree)
        roots = moduli * np.exp(1j * angles)
        if real_coefficients:
            pairs = rng.integers(0, degree // 2 + 1)
            roots[: 2 * pairs : 2] = roots[1 : 2 * pairs : 2].conj()
            roots[2 * pairs :] = roots[2 * pairs :].real
        gaps = np.abs(roots[:, None] - roots[None, :]) + np.eye(degree)
        if gaps.min() >= 0.3:
            rows.append(roots)
    return np.array(rows)


@pytest.mark.parametrize("degree", DEGREES)
@pytest.mark.parametrize("real_coefficients", [True, False], ids=["real", "complex"])
def test_agrees_with_numpy_roots_on_well_conditioned_rows(degree, real_coefficients):
    rng = np.random.default_rng(10 * degree + real_coefficients)
    true_roots = _separated_roots(rng, degree, real_coefficients, 200)
    scales = 2.0 ** rng.integers(-150, 150, len(true_roots))
    rows = np.array([np.poly(r * s) * rng.uniform(0.5, 2) for r, s in zip(true_roots, scales)])
    if real_coefficients:
        rows = rows.real
    found = kalvo.roots(rows)
    for row, ours in zip(rows, found):
        theirs = np.roots(row)
        distances = np.abs(ours[:, None] - theirs[None, :])
        assert (distances.min(axis=1) <= 1e-10 * np.abs(theirs).max()).all(), (row, ours, theirs)
        assert len(set(distances.argmin(axis=1))) == degree


# (z - 1)^4, (z - 1)^2 (z - 2) (z - 3), z^2 (z + 0.5)^2 and (z^2 + 1)^2: every root exact, each
# listed as often as its multiplicity says.
MULTIPLE_ROOT_ROWS = [
    ([1, -4, 6, -4, 1], [1, 1, 1, 1], [4, 4, 4, 4]),
    ([1, -7, 17, -17, 6], [1, 1, 2, 3], [2, 2, 1, 1]),
    ([1, 1, 0.25, 0, 0], [-0.5, -0.5, 0, 0], [2, 2, 2, 2]),
    ([1, 0, 2, 0, 1], [-1j, -1j, 1j, 1j], [2, 2, 2, 2]),
]


def test_multiplicities_come_with_exact_multiple_roots():
    rows = np.array([row for row, _, _ in MULTIPLE_ROOT_ROWS], dtype=complex)
    roots, radii, multiplicities = kalvo.certified_roots(rows, multiplicities=True)
    assert multiplicities.dtype == np.int8 and multiplicities.shape == roots.shape
    np.testing.assert_array_equal(roots, [r for _, r, _ in MULTIPLE_ROOT_ROWS])
    np.testing.assert_array_equal(multiplicities, [m for _, _, m in MULTIPLE_ROOT_ROWS])
    assert (radii <= 2.3e-16).all()
    # The option leaves the other outputs as they are.
    plain_roots, plain_radii = kalvo.certified_roots(rows)
    np.testing.assert_array_equal(plain_roots, roots)
    np.testing.assert_array_equal(plain_radii, radii)


def test_multiplicities_are_zero_beyond_the_degree_and_for_a_dask_array():
    rows = np.array([[0, 0, 1, -2, 1], [0, 0, 0, 2, -1]], dtype=float)
    _, _, multiplicities = kalvo.certified_roots(rows, multiplicities=True)
    np.testing.assert_array_equal(multiplicities, [[2, 2, 0, 0], [1, 0, 0, 0]])
    import dask.array as da

    lazy = kalvo.certified_roots(da.from_array(rows, chunks=(1, 5)), multiplicities=True)
    assert len(lazy) == 3 and all(isinstance(a, da.Array) for a in lazy)
    np.testing.assert_array_equal(lazy[2].compute(), multiplicities)
