"""The certified solver's guarantee, checked against true roots."""

import math

import mpmath
import numpy as np

from ground_truth import true_roots


def _contains(centre, radius, point, error):
    if math.isinf(radius):
        return True
    return abs(mpmath.mpc(centre) - point) <= mpmath.mpf(radius) + error


def _overlap(centre_a, radius_a, centre_b, radius_b):
    if math.isinf(radius_a) or math.isinf(radius_b):
        return True
    return abs(mpmath.mpc(centre_a) - mpmath.mpc(centre_b)) <= mpmath.mpf(radius_a) + mpmath.mpf(radius_b)


def _groups(roots, radii):
    """Labels joining discs that overlap directly or through others."""
    labels = list(range(len(roots)))
    for i in range(len(roots)):
        for j in range(i):
            if _overlap(roots[i], radii[i], roots[j], radii[j]):
                old, new = labels[i], labels[j]
                labels = [new if label == old else label for label in labels]
    return labels


def degree(row):
    nonzero = np.flatnonzero(np.asarray(row))
    return 0 if nonzero.size == 0 else len(row) - 1 - nonzero[0]


def assert_guarantee(row, roots, radii):
    """Every true root of `row` lies in a disc, and each group of k discs holds k of them."""
    d = degree(row)
    assert np.isnan(roots[d:]).all() and np.isinf(radii[d:]).all()
    roots, radii = roots[:d], radii[:d]
    assert not np.isnan(roots).any() and (radii >= 0).all()
    with mpmath.workdps(40):
        labels = _groups(roots, radii)
        held = {label: 0 for label in labels}
        truth = true_roots(row)
        for point, error in truth:
            inside = [i for i in range(d) if _contains(roots[i], radii[i], point, error)]
            assert inside, f"true root {point} lies in no disc"
            held[labels[inside[0]]] += 1
        for label, count in held.items():
            assert count == labels.count(label), f"a group of {labels.count(label)} discs holds {count} roots"
        for root in roots[~np.isfinite(roots)]:
            _assert_beyond_double_range_like_a_true_root(root, [point for point, _ in truth])


def _assert_beyond_double_range_like_a_true_root(root, points):
    largest = mpmath.mpf(np.finfo(float).max)

    def agrees(part, true_part):
        return math.isfinite(part) or (abs(true_part) > largest / 2 and math.copysign(1, part) * true_part > 0)

    assert any(agrees(root.real, p.real) and agrees(root.imag, p.imag) for p in points), root


def assert_real_coefficient_symmetry(roots):
    """Real coefficients: each root is real (imaginary part exactly 0) or has its exact conjugate."""
    finite = roots[~np.isnan(roots)]
    assert sorted(finite, key=lambda z: (z.real, z.imag)) == sorted(np.conj(finite), key=lambda z: (z.real, z.imag))
