"""Shapes, dtypes, memory layouts, threads and errors, as numpy users expect of a function."""

import numpy as np
import pytest

import kalvo

SOLVERS = [kalvo.roots, lambda c, **options: kalvo.certified_roots(c, **options)[1]]
SOLVER_IDS = ["roots", "radii"]


def _stack(shape, seed=0):
    rng = np.random.default_rng(seed)
    return rng.uniform(-100, 100, shape) + 1j * rng.uniform(-100, 100, shape)


def _row_by_row(solve, stack):
    """The answer for each row alone, in the stack's shape."""
    rows = stack.reshape(-1, stack.shape[-1])
    return np.array([solve(row) for row in rows]).reshape(stack.shape[:-1] + (stack.shape[-1] - 1,))


@pytest.mark.parametrize("solve", SOLVERS, ids=SOLVER_IDS)
@pytest.mark.parametrize("shape", [(2,), (5,), (7, 3), (2, 3, 5), (2, 1, 3, 4)])
def test_each_row_of_a_stack_is_solved_as_if_alone(solve, shape):
    stack = _stack(shape)
    found = solve(stack)
    assert found.shape == shape[:-1] + (shape[-1] - 1,)
    assert found.flags.c_contiguous and found.flags.writeable
    np.testing.assert_array_equal(found, _row_by_row(solve, stack))


def test_a_single_row_gives_complex_roots_and_real_radii():
    roots, radii = kalvo.certified_roots([1, 0, -1])
    assert roots.dtype == np.complex128 and radii.dtype == np.float64
    assert roots.shape == radii.shape == (2,)


@pytest.mark.parametrize("shape", [(0, 5), (3, 0, 4)])
def test_an_empty_stack_gives_empty_answers(shape):
    roots, radii = kalvo.certified_roots(np.zeros(shape))
    assert roots.shape == radii.shape == shape[:-1] + (shape[-1] - 1,)


@pytest.mark.parametrize(
    "view",
    [
        lambda a: a[:, ::2],
        lambda a: a[::-1, ::-2],
        lambda a: a[::3, 5:],
        lambda a: np.asfortranarray(a[:, :5]),
        lambda a: a.reshape(3, 4, 10)[..., 2:7].transpose(1, 0, 2),
        lambda a: a.real[:, 1:6],
        lambda a: a.imag[:, ::-2],
        lambda a: np.broadcast_to(a[0, :5], (12, 5)),
        lambda a: a[:, :5].astype(a.dtype.newbyteorder()),
    ],
    ids=["every other column", "reversed", "strided rows", "fortran", "swapped axes",
         "real part of complex", "imaginary part reversed", "broadcast", "byte-swapped"],
)
def test_any_memory_layout_gives_the_answer_of_a_contiguous_copy(view):
    stack = view(_stack((12, 10)))
    contiguous = np.ascontiguousarray(stack, dtype=stack.dtype.newbyteorder("="))
    for found, expected in zip(kalvo.certified_roots(stack), kalvo.certified_roots(contiguous)):
        np.testing.assert_array_equal(found, expected)


def test_unaligned_coefficients_are_read():
    stack = _stack((6, 5))
    buffer = np.zeros(stack.nbytes + 1, dtype=np.uint8)
    unaligned = np.frombuffer(buffer.data, dtype=np.complex128, count=stack.size, offset=1).reshape(stack.shape)
    unaligned[...] = stack
    assert not unaligned.flags.aligned
    np.testing.assert_array_equal(kalvo.roots(unaligned), kalvo.roots(stack))


@pytest.mark.parametrize(
    "dtype, wide",
    [(np.float16, np.float64), (np.float32, np.float64), (np.int8, np.float64), (np.int64, np.float64),
     (np.uint16, np.float64), (np.bool_, np.float64), (np.complex64, np.complex128)],
)
def test_narrower_numbers_are_widened_to_double(dtype, wide):
    stack = _stack((10, 5)) * 0.3
    stack = (stack if np.dtype(dtype).kind == "c" else stack.real).astype(dtype)
    np.testing.assert_array_equal(kalvo.roots(stack), kalvo.roots(stack.astype(wide)))


def test_lists_and_tuples_are_array_like():
    rows = [[1, -3, 2], (1.0, 0.0, 1.0), [2j, 1, 0]]
    np.testing.assert_array_equal(kalvo.roots(rows), kalvo.roots(np.array(rows)))


def test_the_input_stays_unchanged():
    stack = _stack((4, 5))
    before = stack.copy()
    kalvo.certified_roots(stack)
    np.testing.assert_array_equal(stack, before)


def test_zero_leading_coefficients_leave_nan_roots_with_infinite_radii():
    roots, radii = kalvo.certified_roots([[0, 0, 1, -2, 1], [0, 0, 0, 0, 3], [0, 0, 0, 0, 0]])
    assert np.isfinite(roots[0, :2]).all() and np.isnan(roots[0, 2:]).all()
    assert np.isnan(roots[1:]).all()
    assert np.isinf(radii[0, 2:]).all() and np.isinf(radii[1:]).all()


@pytest.mark.parametrize("threads", [2, 3, 64])
def test_threads_give_the_same_answers_as_one(threads):
    stack = _stack((20001, 5))
    one_roots, one_radii = kalvo.certified_roots(stack, threads=1)
    roots, radii = kalvo.certified_roots(stack, threads=threads)
    np.testing.assert_array_equal(roots, one_roots)
    np.testing.assert_array_equal(radii, one_radii)


@pytest.mark.parametrize("solve", [kalvo.roots, kalvo.certified_roots], ids=["roots", "certified_roots"])
@pytest.mark.parametrize(
    "shape, bad, named",
    [
        ((5,), [(3,)], "the row"),
        ((4, 3), [(2, 1), (3, 0)], "row 2"),
        ((2, 3, 5), [(1, 2, 0)], r"row \(1, 2\)"),
        # Bad rows in the parts of the stack that different threads solve: the first is named.
        ((20000, 5), [(19000, 0), (15000, 4), (9000, 2)], "row 9000"),
        ((20000, 5), [(19000, 0), (15000, 4)], "row 15000"),
    ],
)
@pytest.mark.parametrize("value", [np.nan, np.inf, -np.inf, complex(0, np.nan), complex(np.inf, 1)])
def test_non_finite_coefficients_name_the_first_bad_row(solve, shape, bad, named, value):
    stack = _stack(shape)
    for index in bad:
        stack[index] = value
    with pytest.raises(ValueError, match=f"{named} holds inf or nan"):
        solve(stack, threads=2)


@pytest.mark.parametrize(
    "c, error",
    [
        (3.0, ValueError),
        (np.zeros((3, 1)), ValueError),
        (np.zeros((3, 6)), ValueError),
        (np.zeros(0), ValueError),
        ([[1, 2], [1, 2, 3]], ValueError),
        (["1", "2"], TypeError),
        (np.array([1, 2], dtype=object), TypeError),
        (np.array([1, 2], dtype=np.longdouble), TypeError),
        (np.array([1, 2], dtype=np.clongdouble), TypeError),
        (np.array([1, 2], dtype="datetime64[s]"), TypeError),
    ],
    ids=["scalar", "one coefficient", "six coefficients", "empty row", "ragged", "strings", "objects",
         "long double", "long double complex", "dates"],
)
def test_unusable_coefficients_raise_what_numpy_raises(c, error):
    with pytest.raises(error):
        kalvo.certified_roots(c)


@pytest.mark.parametrize("threads, error", [(0, ValueError), (-1, ValueError), (1.5, TypeError), ("2", TypeError)])
def test_unusable_thread_counts_raise(threads, error):
    with pytest.raises(error):
        kalvo.roots([1, 2], threads=threads)


def test_thread_counts_beyond_the_machine_are_accepted():
    np.testing.assert_array_equal(kalvo.roots([1, 2], threads=10**30), [-2])
    np.testing.assert_array_equal(kalvo.roots([1, 2], threads=np.int64(3)), [-2])


def test_threads_is_keyword_only():
    with pytest.raises(TypeError):
        kalvo.roots([1, 2], 2)
