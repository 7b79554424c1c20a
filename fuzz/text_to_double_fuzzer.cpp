// Feeds arbitrary texts to TextToDouble. The first byte picks the decimal separator ("," for
// a comma, "." otherwise), the rest is the text. Nothing may crash; a text is accepted exactly
// when it matches the number grammar, and the outcome agrees with the C library's reading of
// the same number (the fuzzer runs in the "C" locale).

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "core/text/number_text.h"
#include "errors/exceptions.h"

namespace {

using kalvo::EConvertError;
using kalvo::EOverflow;

// Above this the shown 15 digits exceed the largest double and cannot be read back.
constexpr double kLargestReadableShown = 1.797693134862315e308;

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
  std::abort();
}

void Check(bool ok, const char* what, const std::string& text) {
  if (!ok) Fail(what, text);
}

// An exponent's digits are read until the value reaches 500; none may be left then.
bool ExponentDigitsFit(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  const std::string significant = digits.substr(first);
  return significant.size() <= 3 ||
         (significant.size() == 4 && std::stoi(significant.substr(0, 3)) < 500);
}

// The number in the C library's notation, or nothing when the text is outside the grammar.
std::optional<std::string> GrammarMatch(const std::string& text, char separator) {
  static const std::regex dot(R"(^ *([+-]?)([0-9]*)(\.[0-9]*)?(?:[eE]([+-]?)([0-9]*))? *$)");
  static const std::regex comma(R"(^ *([+-]?)([0-9]*)(,[0-9]*)?(?:[eE]([+-]?)([0-9]*))? *$)");
  std::smatch m;
  if (!std::regex_match(text, m, separator == ',' ? comma : dot)) return std::nullopt;
  if (m[2].length() == 0 && !m[3].matched) return std::nullopt;
  if (!ExponentDigitsFit(m[5].str())) return std::nullopt;
  const std::string fraction = m[3].matched ? m[3].str().substr(1) : "";
  return m[1].str() + "0" + m[2].str() + "." + fraction + "0e" + m[4].str() + "0" + m[5].str();
}

void CheckRejected(const std::string& text, char separator) {
  try {
    kalvo::TextToDouble(text, separator);
  } catch (const EConvertError& e) {
    Check(e.Message() == "'" + text + "' は浮動小数点数ではありません", "wrong message", text);
    return;
  }
  Fail("accepted a text outside the grammar", text);
}

void CheckWrittenTextReadsBack(double value, char separator, const std::string& text) {
  if (std::fabs(value) >= kLargestReadableShown) return;
  const std::string written = kalvo::DoubleToText(value, separator);
  Check(kalvo::DoubleToText(kalvo::TextToDouble(written, separator), separator) == written,
        "written text does not read back", text);
}

void CheckAccepted(const std::string& text, char separator, const std::string& c_number) {
  errno = 0;
  const double expected = std::strtod(c_number.c_str(), nullptr);
  const bool beyond_double = errno == ERANGE && std::isinf(expected);
  const bool beyond_extended = std::isinf(std::strtold(c_number.c_str(), nullptr));
  try {
    const double value = kalvo::TextToDouble(text, separator);
    Check(!beyond_double, "accepted a value beyond the double range", text);
    Check(value == expected && std::signbit(value) == std::signbit(expected), "wrong value", text);
    CheckWrittenTextReadsBack(value, separator, text);
  } catch (const EOverflow&) {
    Check(beyond_double && !beyond_extended, "unexpected overflow", text);
  } catch (const EConvertError&) {
    Check(beyond_extended, "rejected a text of the grammar", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const std::optional<std::string> c_number = GrammarMatch(text, separator)) {
    CheckAccepted(text, separator, *c_number);
  } else {
    CheckRejected(text, separator);
  }
  return 0;
}
