"""The module gives the C++ library's answers: the same rows through certified_rows_printer."""

import math
import os
import pathlib
import subprocess
from fractions import Fraction

import numpy as np
import pytest

import kalvo

TABLE = pathlib.Path(__file__).with_name("golden_rows.txt")
PRINTER = os.environ.get("KALVO_CERTIFIED_PRINTER")


def _table_rows():
    """Each row's coefficients, lowest power first, as the C++ side reads them."""
    rows = []
    for line in TABLE.read_text().splitlines():
        numbers = [float(field) for field in line.partition("#")[0].split()]
        if numbers:
            rows.append([complex(re, im) for re, im in zip(numbers[::2], numbers[1::2])])
    return rows


def _library_answers():
    """Per row: (value, radius, exponent) of each root, as the C++ library returns them."""
    printed = subprocess.run([PRINTER, TABLE], check=True, capture_output=True, text=True).stdout
    answers = []
    for line in printed.splitlines():
        count, *fields = line.split()
        roots = [fields[4 * i : 4 * i + 4] for i in range(int(count))]
        answers.append([(complex(float.fromhex(re), float.fromhex(im)), float.fromhex(r), int(e)) for re, im, r, e in roots])
    return answers


def _as_numpy_row(lowest_first):
    row = np.array(lowest_first[::-1])
    return row.real if not row.imag.any() else row


def _exact(z):
    return Fraction(z.real), Fraction(z.imag)


def _assert_scaled_disc_covered(value, radius, exponent, root, covering):
    """Outside the double range: infinite parts keep the sign and get radius inf; otherwise the
    disc given covers the library's disc exactly scaled by 2^exponent."""
    if not (math.isfinite(root.real) and math.isfinite(root.imag)):
        assert math.isinf(covering)
        for part, given in [(root.real, value.real), (root.imag, value.imag)]:
            assert part == math.ldexp(given, exponent) if math.isfinite(part) else math.copysign(1, part) == math.copysign(1, given)
        return
    scale = Fraction(2) ** exponent
    (re, im), (root_re, root_im) = _exact(value), _exact(root)
    reach = Fraction(covering) - Fraction(radius) * scale
    assert reach >= 0 and (root_re - re * scale) ** 2 + (root_im - im * scale) ** 2 <= reach**2


@pytest.fixture(scope="module")
def table():
    if PRINTER is None:
        pytest.skip("KALVO_CERTIFIED_PRINTER names the C++ printer (CTest sets it)")
    rows, answers = _table_rows(), _library_answers()
    assert len(rows) == len(answers)
    return list(zip(rows, answers))


def test_each_row_gives_the_library_roots_and_radii(table):
    assert any(e != 0 for _, answer in table for _, _, e in answer), "the table reaches beyond the double range"
    for lowest_first, answer in table:
        roots, radii = kalvo.certified_roots(_as_numpy_row(lowest_first))
        assert np.isnan(roots[len(answer):]).all() and np.isinf(radii[len(answer):]).all()
        for (value, radius, exponent), root, covering in zip(answer, roots, radii):
            if exponent == 0:
                assert (root, covering) == (value, radius)
            else:
                _assert_scaled_disc_covered(value, radius, exponent, root, covering)


def test_a_stack_padded_with_zero_leading_coefficients_gives_the_same_answers(table):
    rows = [_as_numpy_row(lowest_first) for lowest_first, _ in table]
    stack = np.array([np.pad(row.astype(complex), (5 - len(row), 0)) for row in rows])
    stacked_roots, stacked_radii = kalvo.certified_roots(stack)
    for row, roots, radii in zip(rows, stacked_roots, stacked_radii):
        alone_roots, alone_radii = kalvo.certified_roots(row)
        np.testing.assert_array_equal(roots[: len(alone_roots)], alone_roots)
        np.testing.assert_array_equal(radii[: len(alone_radii)], alone_radii)
