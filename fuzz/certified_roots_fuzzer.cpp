// Feeds rows of coefficients of any bit pattern to SolveCertifiedRows and SolveCertified
// (certified_input.h tells how the bytes are read), in the floating-point setting the input
// names. Each answer must be what the header promises: the rows' answers equal the single
// calls' bit for bit and the answers in the default setting, nothing is NaN, radii are never
// negative, exponents have their documented form, the roots come in the stated order, and real
// coefficients give exact conjugates. Exactly the calls with a non-finite coefficient or a wrong
// count throw, only std::invalid_argument, and without writing an answer. No call may change
// the caller's floating-point control state.
//
// Environment variables:
//   KALVO_FUZZ_FLOAT_SETTINGS=0  call in the default floating-point setting, not the one the
//                                first byte names
//   KALVO_FUZZ_ARB=1             also check every disc against Arb's roots (much slower)

#include <kalvo/certified_roots.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "certified_input.h"
#include "float_environment.h"
#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::fuzzing {
namespace {

using Complex = std::complex<double>;
using Row = std::span<const Complex>;
using testing::LongComplex;

constexpr FloatSetting kDefaultSetting{FE_TONEAREST, false, false, false};

// Enough for roots as far apart as double coefficients allow; roots that are multiple but not
// doubles would take Arb seconds each before it gives up.
constexpr int kMostArbTries = 3;

struct Options {
  bool vary_float_setting;
  bool against_arb;
};
Options options;

bool Flag(const char* name, bool otherwise) {
  const char* value = std::getenv(name);
  return value == nullptr ? otherwise : std::string(value) != "0";
}

const CertifiedInput* current_input = nullptr;

[[noreturn]] void Fail(const std::string& what, Row row = {},
                       const CertifiedRoots* answer = nullptr) {
  const CertifiedInput& input = *current_input;
  std::fprintf(stderr, "%s\n", what.c_str());
  const FloatSetting& setting = input.setting;
  std::fprintf(stderr, "rounding %d, flush to zero %d, denormals are zero %d, traps %d%s\n",
               setting.rounding, setting.flush_to_zero, setting.denormals_are_zero, setting.traps,
               options.vary_float_setting ? "" : " (not set)");
  std::fprintf(stderr, "row length %d\n", input.row_length);
  if (row.empty()) row = input.coefficients;
  std::fprintf(stderr, "coefficients, lowest power first:\n");
  for (const Complex c : row) std::fprintf(stderr, "  %a %a\n", c.real(), c.imag());
  if (answer != nullptr) {
    std::fprintf(stderr, "roots (value, radius, exponent):\n");
    for (int i = 0; i < answer->count; ++i) {
      const CertifiedRoot& root = answer->roots[i];
      std::fprintf(stderr, "  %a %a  %a  %d\n", root.value.real(), root.value.imag(), root.radius,
                   root.exponent);
    }
  }
  std::abort();
}

void Check(bool ok, const std::string& what, Row row = {}, const CertifiedRoots* answer = nullptr) {
  if (!ok) Fail(what, row, answer);
}

bool IsFinite(Row row) {
  return std::all_of(row.begin(), row.end(),
                     [](Complex c) { return std::isfinite(c.real()) && std::isfinite(c.imag()); });
}

bool IsReal(Row row) {
  return std::all_of(row.begin(), row.end(), [](Complex c) { return c.imag() == 0; });
}

// The degree once zero leading coefficients are dropped.
int DegreeOf(Row row) {
  int top = static_cast<int>(row.size()) - 1;
  while (top > 0 && row[top] == Complex(0)) --top;
  return top;
}

enum class Thrown { kNothing, kInvalidArgument, kOther };

// Calls `solve` in `setting`, and checks that it leaves the control state as it found it.
template <class Solve>
Thrown CallIn(const FloatSetting& setting, Solve solve, Row row = {}) {
  Thrown thrown = Thrown::kNothing;
  std::string message;
  bool control_kept;
  {
    const ScopedFloatSetting scoped(setting);
    const FloatControl before = CurrentControl();
    try {
      solve();
    } catch (const std::invalid_argument&) {
      thrown = Thrown::kInvalidArgument;
    } catch (const std::exception& e) {
      thrown = Thrown::kOther;
      message = e.what();
    } catch (...) {
      thrown = Thrown::kOther;
    }
    control_kept = CurrentControl() == before;
  }
  Check(control_kept, "the floating-point control state changed", row);
  Check(thrown != Thrown::kOther, "threw something else than std::invalid_argument: " + message,
        row);
  return thrown;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every field of every entry, unused ones included.
bool SameBits(const CertifiedRoots& a, const CertifiedRoots& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < 4; ++i) {
    const CertifiedRoot& x = a.roots[i];
    const CertifiedRoot& y = b.roots[i];
    if (!SameBits(x.value.real(), y.value.real()) || !SameBits(x.value.imag(), y.value.imag()) ||
        !SameBits(x.radius, y.radius) || x.exponent != y.exponent) {
      return false;
    }
  }
  return true;
}

// value·2^exponent exactly: a long double holds every double at every exponent the solver uses.
LongComplex Exact(const CertifiedRoot& root) {
  return {std::ldexp(static_cast<long double>(root.value.real()), root.exponent),
          std::ldexp(static_cast<long double>(root.value.imag()), root.exponent)};
}

// A part of value·2^exponent that is exactly a double.
bool IsDouble(long double x) {
  return std::isfinite(static_cast<double>(x)) && static_cast<double>(x) == x;
}

// The form the header gives the exponent: 0 unless value·2^exponent is not an exact double
// whose larger part is 0 or normal; else the larger part of value in [1, 2).
bool HasDocumentedForm(const CertifiedRoot& root) {
  if (root.exponent == 0) return true;
  const double larger = std::max(std::abs(root.value.real()), std::abs(root.value.imag()));
  const LongComplex exact = Exact(root);
  const long double exact_larger = std::max(std::abs(exact.real()), std::abs(exact.imag()));
  const bool plain = IsDouble(exact.real()) && IsDouble(exact.imag()) &&
                     (exact_larger == 0 || exact_larger >= 0x1p-1022L);
  return larger >= 1 && larger < 2 && !plain;
}

void CheckAnswer(Row row, const CertifiedRoots& answer) {
  Check(answer.count == DegreeOf(row), "wrong count", row, &answer);
  for (int i = 0; i < answer.count; ++i) {
    const CertifiedRoot& root = answer.roots[i];
    Check(std::isfinite(root.value.real()) && std::isfinite(root.value.imag()),
          "a value that is not finite", row, &answer);
    Check(!std::isnan(root.radius) && root.radius >= 0, "a NaN or negative radius", row, &answer);
    Check(HasDocumentedForm(root), "an exponent against its documented form", row, &answer);
  }
  for (int i = 0; i + 1 < answer.count; ++i) {
    const LongComplex a = Exact(answer.roots[i]);
    const LongComplex b = Exact(answer.roots[i + 1]);
    Check(a.real() < b.real() || (a.real() == b.real() && a.imag() <= b.imag()),
          "roots out of order", row, &answer);
  }
  if (IsReal(row)) {
    const std::string violation = testing::ConjugateViolation(answer);
    Check(violation.empty(), violation, row, &answer);
  }
}

// The guarantee against Arb's roots; skipped where Arb cannot isolate a multiple root.
void CheckAgainstArb(Row row, const CertifiedRoots& answer) {
  const int top = DegreeOf(row);
  if (top == 0) return;
  int zeros = 0;
  while (row[zeros] == Complex(0)) ++zeros;
  // Zero roots are exact; Arb cannot isolate them, so they leave the polynomial first.
  std::vector<testing::TrueRoot> truth(zeros, testing::TrueRoot{0, 0});
  if (zeros < top) {
    // The solver's centres, where they are exactly the remaining roots, spare Arb their
    // multiplicity.
    std::vector<Complex> centres;
    int zeros_left = zeros;
    for (int i = 0; i < answer.count; ++i) {
      const CertifiedRoot& root = answer.roots[i];
      if (root.exponent != 0) break;
      if (root.value == Complex(0) && zeros_left > 0) {
        --zeros_left;
      } else {
        centres.push_back(root.value);
      }
    }
    try {
      const auto rest =
          testing::TrueRoots(row.subspan(zeros, top - zeros + 1), centres, kMostArbTries);
      truth.insert(truth.end(), rest.begin(), rest.end());
    } catch (const std::runtime_error&) {
      return;
    }
  }
  const std::string violation = testing::GuaranteeViolation(answer, truth);
  Check(violation.empty(), violation, row, &answer);
  if (IsReal(row)) {
    const std::string claim = testing::RealClaimViolation(answer, truth);
    Check(claim.empty(), claim, row, &answer);
  }
}

// A call with a row length outside 2 to 5 refuses every row, as a single call does.
void CheckBadRowLength(const CertifiedInput& input, const FloatSetting& setting) {
  std::vector<CertifiedRoots> answers(input.rows);
  Check(
      CallIn(setting, [&] { SolveCertifiedRows(input.coefficients, input.row_length, answers); }) ==
          Thrown::kInvalidArgument,
      "accepted a bad row length");
  std::vector<Complex> single = input.coefficients;
  single.resize(std::max(input.row_length, 0));
  Check(CallIn(setting, [&] { SolveCertified(single); }) == Thrown::kInvalidArgument,
        "accepted a bad count", single);
}

void CheckCalls(const CertifiedInput& input) {
  const FloatSetting setting = options.vary_float_setting ? input.setting : kDefaultSetting;
  if (input.row_length < 2 || input.row_length > 5) {
    CheckBadRowLength(input, setting);
    return;
  }
  const auto length = static_cast<std::size_t>(input.row_length);
  const bool fills = input.coefficients.size() == input.rows * length;

  // Filled with a pattern the solver never writes, to see whether a refused call wrote.
  std::vector<CertifiedRoots> answers(input.rows);
  std::memset(static_cast<void*>(answers.data()), 0xa5, answers.size() * sizeof(CertifiedRoots));
  const std::vector<CertifiedRoots> untouched = answers;
  const Thrown rows_thrown =
      CallIn(setting, [&] { SolveCertifiedRows(input.coefficients, input.row_length, answers); });
  const bool rows_refused = rows_thrown == Thrown::kInvalidArgument;
  Check(rows_refused == (!fills || !IsFinite(input.coefficients)),
        rows_refused ? "refused well-formed rows" : "accepted malformed rows");
  if (rows_refused) {
    Check(
        std::memcmp(answers.data(), untouched.data(), answers.size() * sizeof(CertifiedRoots)) == 0,
        "a refused call wrote answers");
  }
  if (!rows_refused && options.vary_float_setting) {
    std::vector<CertifiedRoots> in_default(input.rows);
    CallIn(kDefaultSetting,
           [&] { SolveCertifiedRows(input.coefficients, input.row_length, in_default); });
    for (int r = 0; r < input.rows; ++r) {
      Check(SameBits(answers[r], in_default[r]),
            "the caller's floating-point setting changed an answer",
            Row(input.coefficients).subspan(r * length, length));
    }
  }

  for (int r = 0; r < input.rows; ++r) {
    const Row row = Row(input.coefficients).subspan(r * length, length);
    CertifiedRoots single;
    const Thrown thrown = CallIn(
        setting, [&] { single = SolveCertified(row); }, row);
    Check((thrown == Thrown::kInvalidArgument) == !IsFinite(row),
          thrown == Thrown::kNothing ? "accepted a non-finite coefficient" : "refused a row", row);
    if (thrown != Thrown::kNothing) continue;
    if (!rows_refused)
      Check(SameBits(answers[r], single), "rows differ from single calls", row, &single);
    CheckAnswer(row, single);
    if (options.against_arb) CheckAgainstArb(row, single);
  }
}

}  // namespace
}  // namespace kalvo::fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using kalvo::fuzzing::Flag;
  kalvo::fuzzing::options = {Flag("KALVO_FUZZ_FLOAT_SETTINGS", true),
                             Flag("KALVO_FUZZ_ARB", false)};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kalvo::fuzzing::CertifiedInput input =
      kalvo::fuzzing::ReadCertifiedInput(std::span(data, size));
  kalvo::fuzzing::current_input = &input;
  kalvo::fuzzing::CheckCalls(input);
  return 0;
}
