/*
 * Checks the complex type and its square and cube roots against expected values, often bit for
 * bit. Static assertions fix at compile time which operand mixes exist, so a stray overload breaks
 * the build rather than a test. Arithmetic and root cases are tables: a row holds a name, what to
 * compute and the expected value, and one parameterised body per table evaluates it through
 * IsExactly or IsNear.
 */
#include "numeric/complex.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "numeric/complex_roots.h"
#include "numeric/thresholds.h"
#include "tests/numeric/complex_testing.h"

namespace kalvo {
namespace {

using C = std::complex<double>;

// Only the mixed forms the solvers use may compile.
template <class A, class B>
concept Addable = requires(A a, B b) {
  // An expression that does not compile makes the concept false instead of stopping the build,
  // which is what lets the assertions below demand that an operator is missing.
  a + b;
};
template <class A, class B>
concept Subtractable = requires(A a, B b) {
  a - b;
};
template <class A, class B>
concept Multipliable = requires(A a, B b) {
  a* b;
};
template <class A, class B>
concept Divisible = requires(A a, B b) {
  a / b;
};
template <class A, class B>
concept Comparable = requires(A a, B b) {
  a == b;
};

// A real factor is accepted on the left only and a real divisor on the right only; sums and
// differences take no Dbl on either side.
static_assert(Multipliable<Complex, Complex> && Multipliable<Dbl, Complex>);
static_assert(Multipliable<double, Complex> && Multipliable<int, Complex>);
static_assert(!Multipliable<Complex, Dbl> && !Multipliable<Complex, double>);
static_assert(!Multipliable<Ext, Complex>, "an extended value must be stored first");
static_assert(Divisible<Complex, Complex> && Divisible<Complex, Dbl>);
static_assert(!Divisible<Dbl, Complex> && !Divisible<double, Complex>);
static_assert(!Divisible<Complex, Ext>);
static_assert(Addable<Complex, Complex> && !Addable<Complex, Dbl> && !Addable<Dbl, Complex>);
static_assert(!Subtractable<Complex, Dbl> && !Subtractable<Dbl, Complex>);
// C++20 by default also tries an operator== with its operands swapped, so declaring just the
// (Complex, Dbl) form is not enough to keep the reverse from compiling.
static_assert(Comparable<Complex, Dbl> && !Comparable<Dbl, Complex>);
static_assert(!Comparable<Complex, Complex>);
static_assert(!std::is_convertible_v<double, Complex>, "one real becomes a Complex explicitly");
// Plain double parameters would fail this, because a call in parentheses converts long double to
// double without an error.
static_assert(!std::is_constructible_v<Complex, long double, long double>,
              "no silent narrowing of extended values");

TEST(ComplexTest, NewValuesAndArraysAreZero) {
  EXPECT_TRUE(IsExactly(Complex(), C(0, 0)));
  const std::array<Complex, 5> array;
  for (const Complex& z : array) EXPECT_TRUE(IsExactly(z, C(0, 0)));
  EXPECT_TRUE(IsExactly(Complex(2.5), C(2.5, 0)));
  EXPECT_TRUE(IsExactly(Complex(2.5, -1), C(2.5, -1)));
}

TEST(ComplexTest, NormIsTheUnroundedSquaredModulus) {
  EXPECT_EQ(Norm(Complex(3, 4)).value(), 25.0L);
  // 0.1 squared keeps its 64-bit significand; rounded to double it would differ.
  const long double tenth = 0.1;
  EXPECT_EQ(Norm(Complex(0.1, 0)).value(), tenth * tenth);
  EXPECT_NE(Norm(Complex(0.1, 0)).value(), static_cast<long double>(0.1 * 0.1));
}

struct ArithmeticCase {
  std::string name;
  std::function<Complex()> operation;
  C expected;
  friend void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }
};

class ArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTest, GivesExactResult) {
  EXPECT_TRUE(IsExactly(GetParam().operation(), GetParam().expected));
}

// Product gives 1*3 - 2*4 = -5 and 1*4 + 2*3 = 10. Quotient undoes it: |3+4i|^2 is 25, the
// numerator is 25+50i, and scaling by 1/25 gives 1+2i. The names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Complex, ArithmeticTest,
    testing::Values(
        ArithmeticCase{"Sum", [] { return Complex(1, 2) + Complex(3, -5); }, C(4, -3)},
        ArithmeticCase{"Difference", [] { return Complex(1, 2) - Complex(3, -5); }, C(-2, 7)},
        ArithmeticCase{"Product", [] { return Complex(1, 2) * Complex(3, 4); }, C(-5, 10)},
        ArithmeticCase{"Quotient", [] { return Complex(-5, 10) / Complex(3, 4); }, C(1, 2)},
        ArithmeticCase{"RealTimesComplex", [] { return 2.0 * Complex(1, 2); }, C(2, 4)},
        ArithmeticCase{"ComplexOverReal", [] { return Complex(2, 4) / 2.0; }, C(1, 2)},
        ArithmeticCase{"NegationOfZeroHasNegativeZeros", [] { return -Complex(); }, C(-0.0, -0.0)},
        ArithmeticCase{"Negation", [] { return -Complex(1, -2); }, C(-1, 2)},
        // Each component is rounded once from extended precision: 1e16 + 1 - 1e16 is 1
        // here, where two double roundings would give 0.
        ArithmeticCase{"ProductRoundsOnce", [] { return Complex(1e16, 1) * Complex(1, 1e-16); },
                       C(1e16 - 1e-16, 2)},
        // g = 1/|b|^2 is rounded to double before it scales the numerator, which puts
        // this quotient one ulp above sqrt(3) = 1.7320508075688772.
        ArithmeticCase{"QuotientScalesByStoredReciprocal",
                       [] { return Complex(3, 0) / Complex(std::sqrt(3.0), 0); },
                       C(1.7320508075688774, 0)}),
    [](const auto& test) { return test.param.name; });

TEST(ComplexTest, EqualityWithRealComparesBothPartsExactly) {
  EXPECT_TRUE(Complex(1, 0) == 1.0);
  // No tolerance applies: an imaginary part of 1e-300 already makes the values differ. Negative
  // zeros still compare equal to 0.0, which IsExactly would reject.
  EXPECT_FALSE(Complex(1, 1e-300) == 1.0);
  EXPECT_FALSE(Complex(1 + 1e-15, 0) == 1.0);
  EXPECT_TRUE(Complex(0, 0) == 0.0);
  EXPECT_TRUE(Complex(-0.0, -0.0) == 0.0);
}

struct RootCase {
  std::string name;
  Complex (*root)(Complex);
  Complex argument;
  C expected;
  double tolerance;  // 0: bit for bit
  friend void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }
};

class RootTest : public testing::TestWithParam<RootCase> {};

TEST_P(RootTest, GivesExpectedRoot) {
  const RootCase& c = GetParam();
  const Complex result = c.root(c.argument);
  // Zero cannot simply be passed to IsNear as a tolerance, since -0.0 and 0.0 differ by 0 and a
  // wrong sign would go unnoticed.
  if (c.tolerance == 0) {
    EXPECT_TRUE(IsExactly(result, c.expected));
  } else {
    EXPECT_TRUE(IsNear(result, c.expected, c.tolerance));
  }
}

const double kJustAboveTenToMinusTen = std::nextafter(1e-10, 1.0);

// For -4 the modulus of the root is 2 and its angle pi/2, so the real part is 2 * 6.1e-17 =
// 1.2e-16; the tolerance of 1e-30 is tight enough to reject a clean zero there. An imaginary part
// of -0.0 turns the angle to -pi and the root to -2i.
INSTANTIATE_TEST_SUITE_P(
    Sqrt, RootTest,
    testing::Values(
        // The polar form leaves cos(pi/2) ~ 6.1e-17 in the real part on the negative axis.
        RootCase{"NegativeReal", ComplexSqrt, Complex(-4, 0), C(1.2246467991473532e-16, 2), 1e-30},
        RootCase{"NegativeRealBelowAxis", ComplexSqrt, Complex(-4, -0.0),
                 C(1.2246467991473532e-16, -2), 1e-30},
        RootCase{"Imaginary", ComplexSqrt, Complex(0, 2), C(1, 1), 1e-15},
        RootCase{"Positive", ComplexSqrt, Complex(9, 0), C(3, 0), 0},
        RootCase{"TinyIsZero", ComplexSqrt, Complex(1e-12, 0), C(0, 0), 0},
        // The threshold is one ulp above the double nearest 1e-20: the double nearest
        // 1e-10, squared, still falls below it, the next double does not.
        RootCase{"TenToMinusTenIsZero", ComplexSqrt, Complex(1e-10, 0), C(0, 0), 0},
        RootCase{"JustAboveThresholdIsNot", ComplexSqrt, Complex(kJustAboveTenToMinusTen, 0),
                 C(1e-5, 0), 1e-20}),
    [](const auto& test) { return test.param.name; });

// On the axes the root is the one that lies on an axis itself: (-2i)^3 = 8i, so 8i gives -2i and
// not the principal sqrt(3)+i. The result therefore jumps near the negative real axis: an
// imaginary part of 1e-11 still gives -2, while 1e-9 gives the principal root 1+1.73i.
INSTANTIATE_TEST_SUITE_P(
    Cbrt, RootTest,
    testing::Values(
        RootCase{"NegativeRealGivesRealRoot", ComplexCbrt, Complex(-8, 0), C(-2, 0), 0},
        RootCase{"PositiveImaginary", ComplexCbrt, Complex(0, 8), C(0, -2), 0},
        RootCase{"NegativeImaginary", ComplexCbrt, Complex(0, -8), C(0, 2), 0},
        RootCase{"TinyIsZero", ComplexCbrt, Complex(1e-12, 0), C(0, 0), 0},
        RootCase{"TenToMinusTenIsZero", ComplexCbrt, Complex(0, 1e-10), C(0, 0), 0},
        RootCase{"NearlyRealTakesRealBranch", ComplexCbrt, Complex(-8, 1e-11), C(-2, 0), 0},
        RootCase{"OffAxisIsPrincipal", ComplexCbrt, Complex(-8, 1e-9), C(1, 1.7320508075688772),
                 1e-9},
        RootCase{"GeneralCase", ComplexCbrt, Complex(0, 0) + Complex(2, 2),
                 std::pow(C(2, 2), 1.0 / 3.0), 1e-15},
        // On an axis the modulus never reaches pow's argument, so no overflow either. The
        // double nearest 1/3 is low by 1.9e-17, a relative error of 1.3e-14 at this size.
        RootCase{"HugeRealStaysFinite", ComplexCbrt, Complex(8e300, 0), C(2e100, 0), 3e87}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kalvo
