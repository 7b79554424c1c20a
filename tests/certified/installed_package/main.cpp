// A program outside Kalvo using the installed certified solver as programs do: from a global
// initialiser, before the library's own globals are set, and under whatever floating-point
// environment the program keeps (directed rounding for interval arithmetic, flush-to-zero and
// denormals-are-zero as -ffast-math objects set at start-up, unmasked traps). Every answer must
// be the bits the default environment gives, and the environment must come back as it was, also
// when the solver throws.
//
// Prints the roots of z^2 - 2, found before main, as "real imag radius exponent", one a line;
// reports any other fault on stderr and exits nonzero.
#include <kalvo/certified_roots.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using Complex = std::complex<double>;

const kalvo::CertifiedRoots kAtStartUp = kalvo::SolveCertified(std::vector<Complex>{-2, 0, 1});

constexpr int kRowLength = 5;
constexpr Complex kI(0, 1);

// Rows whose answers an environment other than the default once changed: a subnormal root, a
// root 1.5e-312 from a subnormal-sized product, roots 2^1860 apart, and real rows whose
// conjugate pairs directed rounding made inexact; rows solved in exact arithmetic and with Arb
// (multiple roots, real and complex, and three roots 1e-3 apart); then generated real and
// complex ones.
std::vector<std::vector<Complex>> Rows() {
  std::vector<std::vector<Complex>> rows{
      {0x1p-1074, 1},
      {-0x1.d930af3667e7fp-907, 0x1.52cd5680412efp+76},
      {-0x1p-1009, 0x1p+736, 0, 0x1p+966},
      {-2, 0, 1},
      {1, 0, 0, 0, 1},
      {5, 2, 1},
      {3.7, -1.2, 0.5, 2.25, 1},
      {Complex(1, 2), Complex(0, -0.5), 3, Complex(1, -1)},
      {0x1p-1070, 1, 1},
      {1, -4, 6, -4, 1},
      {-2.0 * kI, 6.0 + 2.0 * kI, -5.0 + 6.0 * kI, -2.0 - 4.0 * kI, 1},
      {0.3929395834706936, -1.9852012799583432, 3.7610961300891907, -3.166953277707031, 1},
  };
  std::uint64_t state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(static_cast<std::int64_t>(state >> 11) - (1LL << 52)) * 0x1p-46;
  };
  for (int r = 0; r < 400; ++r) {
    std::vector<Complex> row(2 + r % 4);
    for (Complex& c : row) c = r % 2 == 0 ? Complex(next()) : Complex(next(), next());
    rows.push_back(row);
  }
  for (auto& row : rows) row.resize(kRowLength);
  return rows;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const kalvo::CertifiedRoots& a, const kalvo::CertifiedRoots& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    const kalvo::CertifiedRoot& x = a.roots[i];
    const kalvo::CertifiedRoot& y = b.roots[i];
    if (!SameBits(x.value.real(), y.value.real()) || !SameBits(x.value.imag(), y.value.imag()) ||
        !SameBits(x.radius, y.radius) || x.exponent != y.exponent ||
        x.multiplicity != y.multiplicity) {
      return false;
    }
  }
  return true;
}

struct Answers {
  std::vector<kalvo::CertifiedRoots> single;
  std::vector<kalvo::CertifiedRoots> rows;
};

Answers Solve(const std::vector<std::vector<Complex>>& rows) {
  Answers answers;
  std::vector<Complex> all;
  for (const auto& row : rows) {
    answers.single.push_back(kalvo::SolveCertified(row));
    all.insert(all.end(), row.begin(), row.end());
  }
  answers.rows.resize(rows.size());
  kalvo::SolveCertifiedRows(all, kRowLength, answers.rows);
  return answers;
}

// MXCSR bits.
constexpr unsigned kDenormalsAreZero = 0x0040;
constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kInvalidMask = 0x0080;
constexpr unsigned kDivideByZeroMask = 0x0200;
constexpr unsigned kOverflowMask = 0x0400;
constexpr unsigned kStatusFlags = 0x003f;

struct Environment {
  const char* name;
  int rounding;
  unsigned set_bits;
  unsigned cleared_bits;
};

constexpr Environment kEnvironments[] = {
    {"to nearest", FE_TONEAREST, 0, 0},
    {"downward", FE_DOWNWARD, 0, 0},
    {"upward", FE_UPWARD, 0, 0},
    {"toward zero", FE_TOWARDZERO, 0, 0},
    {"flush-to-zero", FE_TONEAREST, kFlushToZero, 0},
    {"denormals-are-zero", FE_TONEAREST, kDenormalsAreZero, 0},
    {"downward, flush-to-zero, denormals-are-zero", FE_DOWNWARD, kFlushToZero | kDenormalsAreZero,
     0},
    {"upward, flush-to-zero, denormals-are-zero", FE_UPWARD, kFlushToZero | kDenormalsAreZero, 0},
    {"traps on invalid, division by zero and overflow", FE_TONEAREST, 0,
     kInvalidMask | kDivideByZeroMask | kOverflowMask},
};

int failures = 0;

void Fail(const char* environment, const char* what) {
  std::fprintf(stderr, "FAIL under %s: %s\n", environment, what);
  ++failures;
}

// The caller's whole environment: its rounding, its SSE control and status bits, and the
// exception flags as the C library reports them.
struct Settings {
  int rounding;
  unsigned csr;
  int flags;
  bool operator==(const Settings&) const = default;
};

Settings Current() { return {std::fegetround(), _mm_getcsr(), std::fetestexcept(FE_ALL_EXCEPT)}; }

void CheckUnder(const Environment& e, const std::vector<std::vector<Complex>>& rows,
                const Answers& expected) {
  const unsigned saved = _mm_getcsr();
  std::fesetround(e.rounding);
  _mm_setcsr(((_mm_getcsr() | e.set_bits) & ~e.cleared_bits) & ~kStatusFlags);
  const Settings set = Current();
  const Answers answers = Solve(rows);
  const bool restored = Current() == set;
  bool threw_and_restored = true;
  const std::vector<Complex> not_finite{1, Complex(NAN, 0)};
  try {
    kalvo::SolveCertified(not_finite);
    threw_and_restored = false;
  } catch (const std::invalid_argument&) {
    threw_and_restored = Current() == set;
  }
  _mm_setcsr(saved);
  std::fesetround(FE_TONEAREST);
  if (!restored) Fail(e.name, "environment not restored after solving");
  if (!threw_and_restored) Fail(e.name, "environment not restored after a throw");
  const auto differs = [&](const std::vector<kalvo::CertifiedRoots>& a,
                           const std::vector<kalvo::CertifiedRoots>& b) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (!SameBits(a[r], b[r])) return true;
    }
    return false;
  };
  if (differs(answers.single, expected.single)) Fail(e.name, "single calls' answers differ");
  if (differs(answers.rows, expected.rows)) Fail(e.name, "rows' answers differ");
  if (differs(answers.rows, answers.single)) Fail(e.name, "rows differ from single calls");
}

}  // namespace

int main() {
  const auto rows = Rows();
  const Answers expected = Solve(rows);
  if (!SameBits(kAtStartUp, expected.single[3])) Fail("start-up", "answer differs from main's");
  for (const Environment& e : kEnvironments) CheckUnder(e, rows, expected);
  for (int i = 0; i < kAtStartUp.count; ++i) {
    const kalvo::CertifiedRoot& r = kAtStartUp.roots[i];
    std::printf("%.17g %.17g %g %d\n", r.value.real(), r.value.imag(), r.radius, r.exponent);
  }
  return failures == 0 ? 0 : 1;
}
