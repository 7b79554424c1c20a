/*
 * Checks which floating-point fault an operation raises when several could apply, and that values
 * just inside the range raise none. A table row pairs a callable with the exception type it must
 * end in; the parameterised test runs the callable and compares both type and message. One table
 * covers arithmetic and roots, the other drives the polynomial solvers through small wrappers. Two
 * plain tests cover output left untouched after a fault and the edge of the range.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "errors/exceptions.h"
#include "numeric/complex.h"
#include "numeric/complex_roots.h"
#include "numeric/solvers.h"
#include "tests/numeric/complex_testing.h"
#include "tests/numeric/solver_testing.h"

namespace kalvo {
namespace {

using C = std::complex<double>;

struct FaultCase {
  std::string name;
  // Run inside the test body, so the exception is raised where the test can catch it and not while
  // the table is being built.
  std::function<void()> operation;
  std::type_index fault;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

const std::type_index kOverflow = typeid(EOverflow);
const std::type_index kZeroDivide = typeid(EZeroDivide);
const std::type_index kInvalidOp = typeid(EInvalidOp);

// Anything other than the first two types gets the invalid-operation text, so a further fault type
// needs a branch of its own here.
std::string MessageOf(std::type_index fault) {
  if (fault == kOverflow) return "浮動小数点数のオーバーフロー";
  if (fault == kZeroDivide) return "0 による浮動小数点数除算";
  return "不正な浮動小数点数演算命令";
}

class FaultTest : public testing::TestWithParam<FaultCase> {};

// The expected type is known only at run time, so the test catches the base class and compares the
// dynamic type by name. That also rejects a class derived from the expected one, which
// EXPECT_THROW would accept.
TEST_P(FaultTest, RaisesTheFirstFault) {
  try {
    GetParam().operation();
    ADD_FAILURE() << "no fault raised";
  } catch (const EMathError& e) {
    EXPECT_EQ(std::string(typeid(e).name()), GetParam().fault.name());
    EXPECT_EQ(e.Message(), MessageOf(GetParam().fault));
  }
}

// Coefficients run from the constant term up, so the last entry is the leading one and a
// polynomial of degree n needs n + 1 entries.
void Quadratic(std::vector<C> a) { Solve(2, a); }
void Cubic(std::vector<C> a) { Solve(3, a); }
void Quartic(std::vector<C> a) { Solve(4, a); }

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FaultTest,
    testing::Values(
        // 1/|b|^2 = 1e320 does not fit a double although the quotient 1e160 would.
        FaultCase{"ReciprocalOfTinyDivisorOverflows",
                  [] { (void)(Complex(1, 0) / Complex(1e-160, 0)); }, kOverflow},
        FaultCase{"DivisionByComplexZero", [] { (void)(Complex(1, 0) / Complex()); }, kZeroDivide},
        // The reciprocal of the divisor is formed first, so 0/0 is a division by zero here.
        FaultCase{"ComplexZeroOverComplexZero", [] { (void)(Complex() / Complex()); }, kZeroDivide},
        FaultCase{"ComplexZeroOverRealZero", [] { (void)(Complex() / 0.0); }, kInvalidOp},
        FaultCase{"ComplexOverRealZero", [] { (void)(Complex(1, 0) / 0.0); }, kZeroDivide},
        // The real part is divided first: 0/0 before 1/0.
        FaultCase{"RealPartFaultsFirst", [] { (void)(Complex(0, 1) / 0.0); }, kInvalidOp},
        FaultCase{"ProductOverflows", [] { (void)(Complex(1e200, 0) * Complex(0, 1e200)); },
                  kOverflow},
        FaultCase{"RealTimesComplexOverflows", [] { (void)(1e300 * Complex(0, 1e10)); }, kOverflow},
        FaultCase{"SumOverflows", [] { (void)(Complex(1.5e308, 0) + Complex(1.5e308, 0)); },
                  kOverflow},
        FaultCase{"DifferenceOverflows", [] { (void)(Complex(0, 1.5e308) - Complex(0, -1.5e308)); },
                  kOverflow},
        // The squared modulus handed to pow is a double.
        FaultCase{"SqrtOfModulusAbove1e154", [] { (void)ComplexSqrt(Complex(1.4e154, 0)); },
                  kOverflow},
        FaultCase{"CbrtOffAxisAbove1e154", [] { (void)ComplexCbrt(Complex(1e154, 1e154)); },
                  kOverflow}),
    [](const auto& test) { return test.param.name; });

// A leading coefficient of exactly zero must be reported as a division by zero, but 1e-160 as an
// overflow, although both make the equation unsolvable in this range.
INSTANTIATE_TEST_SUITE_P(Solvers, FaultTest,
                         testing::Values(FaultCase{"QuadraticZeroLeading",
                                                   [] {
                                                     Quadratic({1, 1, 0});
                                                   },
                                                   kZeroDivide},
                                         FaultCase{"QuadraticTinyLeading",
                                                   [] {
                                                     Quadratic({1, 1, 1e-160});
                                                   },
                                                   kOverflow},
                                         FaultCase{"CubicZeroLeading",
                                                   [] {
                                                     Cubic({1, 1, 1, 0});
                                                   },
                                                   kZeroDivide},
                                         FaultCase{"CubicTinyLeading",
                                                   [] {
                                                     Cubic({1, 1, 1, 1e-160});
                                                   },
                                                   kOverflow},
                                         FaultCase{"CubicCubeOfB2Overflows",
                                                   [] {
                                                     // The quadratic coefficient is 1e103 and the leading
                                                     // one 1, so the cube is 1e309, just past the double
                                                     // range.
                                                     Cubic({0, 0, 1e103, 1});
                                                   },
                                                   kOverflow},
                                         FaultCase{"QuarticTinyLeading",
                                                   [] {
                                                     Quartic({1, 1, 1, 1, 1e-160});
                                                   },
                                                   kOverflow},
                                         // 4 a2 overflows, and times a0 = 0 the infinity becomes
                                         // NaN: the overflow came first.
                                         FaultCase{"QuadraticOverflowThenTimesZero",
                                                   [] {
                                                     Quadratic({0, 1, 1e308});
                                                   },
                                                   kOverflow}),
                         [](const auto& test) { return test.param.name; });

TEST(QuarticFaultTest, FaultInNormalisationWritesNoRoot) {
  const std::vector<Complex> a = ToCoefficients({1, 1, 1, 1, 1e-160});
  std::array<Complex, 4> z;
  // The filler differs from the zeros of a new Complex, so the check below notices a solver that
  // clears its output before it fails as well as one that stores a root.
  z.fill(Complex(7, 7));
  EXPECT_THROW(SolveQuartic(a, z), EOverflow);
  for (const Complex& root : z) EXPECT_TRUE(IsExactly(root, C(7, 7)));
}

// Counterparts of the overflow cases above: 1e154 squared and the reciprocal of 1e-154 squared are
// both about 1e308, which still fits a double. The tolerances amount to a relative error of 1e-15.
TEST(RangeTest, ValuesJustInsideTheRangeDoNotFault) {
  EXPECT_TRUE(IsNear(ComplexSqrt(Complex(1e154, 0)), C(1e77, 0), 1e62));
  EXPECT_TRUE(IsNear(Complex(1, 0) / Complex(1e-154, 0), C(1e154, 0), 1e139));
}

}  // namespace
}  // namespace kalvo
