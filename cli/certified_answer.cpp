/*
 * Turns input lines into answers in two stages: Add parses a line's texts into five complex
 * coefficients at the end of one flat array, and Solve passes that array on in a single call and
 * deals out the results. A line that cannot be parsed gets an error answer but no row, so a list
 * of indices leads from rows back to answers.
 */
#include "cli/certified_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <string>

#include "cli/output_format.h"
#include "cli/visible_text.h"
#include "core/text/number_text.h"
#include "errors/error_box_text.h"
#include "errors/exceptions.h"

namespace kalvo {

namespace {

// Coefficients by power, read in the window's table order so that the first malformed
// text is the one reported.
std::array<std::complex<double>, 5> ReadCoefficients(const std::vector<std::string>& fields,
                                                     char decimal_separator) {
  // Zero-filled, so a missing field counts as zero; fields past the array's end are ignored. A
  // malformed text throws through to Add.
  std::array<double, kCoefEditCount> parts{};
  for (std::size_t i = 0; i < fields.size() && i < parts.size(); ++i) {
    parts[i] = ReadEditNumber(fields[i], decimal_separator);
  }
  std::array<std::complex<double>, 5> a;
  for (int p = 0; p <= 4; ++p) {
    a[p] = {parts[CoefIndex(p, Part::kRe)], parts[CoefIndex(p, Part::kIm)]};
  }
  return a;
}

std::string WithSeparator(const char* begin, const char* end, char decimal_separator) {
  std::string text(begin, end);
  // std::to_chars writes a point in every locale; with ',' as separator 1.5e-07 becomes 1,5e-07.
  for (char& c : text) {
    if (c == '.') c = decimal_separator;
  }
  return text;
}

std::string Shortest(double x, char decimal_separator) {
  std::array<char, 32> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
  return WithSeparator(buffer.data(), end, decimal_separator);
}

// x * 2^exponent, outside the double range: the extended format holds it exactly.
std::string Scaled(double x, int exponent, char decimal_separator) {
  std::array<char, 48> buffer;
  // The widening comes before ldexp: in double arithmetic a result such as 2^1100 would already be
  // infinite.
  const long double value = std::ldexp(static_cast<long double>(x), exponent);
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::scientific, 16)
                       .ptr;
  return WithSeparator(buffer.data(), end, decimal_separator);
}

std::string RootFields(const CertifiedRoot& root, char decimal_separator) {
  const auto text = [&](double x) {
    // A zero keeps its short form under any exponent.
    return root.exponent == 0 || x == 0 ? Shortest(x, decimal_separator)
                                        : Scaled(x, root.exponent, decimal_separator);
  };
  return text(root.value.real()) + '\t' + text(root.value.imag()) + '\t' + text(root.radius);
}

}  // namespace

void CertifiedBatch::Add(const std::vector<std::string>& fields, char decimal_separator) {
  std::array<std::complex<double>, 5> a;
  try {
    a = ReadCoefficients(fields, decimal_separator);
  } catch (const Exception& e) {
    AddError(ErrorBoxText(e.Message()));
    return;
  }
  coefficients_.insert(coefficients_.end(), a.begin(), a.end());
  // Taken before the answer is appended, so it is that answer's index: a good, a malformed and a
  // good line give {0, 2} and ten coefficients.
  lines_to_solve_.push_back(answers_.size());
  answers_.emplace_back();
}

void CertifiedBatch::AddError(std::string message) {
  answers_.push_back({AnswerStatus::kError, std::move(message), {}});
}

const std::vector<CertifiedAnswer>& CertifiedBatch::Solve() {
  roots_.resize(lines_to_solve_.size());
  SolveCertifiedRows(coefficients_, 5, roots_);
  for (std::size_t r = 0; r < roots_.size(); ++r) {
    CertifiedAnswer& answer = answers_[lines_to_solve_[r]];
    answer.roots = roots_[r];
    if (answer.roots.count == 0) {
      answer.status = AnswerStatus::kMessage;
      answer.message = "Trivial Problem.";
    }
  }
  return answers_;
}

// roots_ may stay, since Solve resizes it to the number of rows; the other three must go together
// to keep the indices valid.
void CertifiedBatch::Clear() {
  answers_.clear();
  coefficients_.clear();
  lines_to_solve_.clear();
}

std::string FormatCertifiedTsv(const CertifiedAnswer& answer, char decimal_separator,
                               bool multiplicities) {
  std::string line = StatusName(answer.status);
  line += '\t';
  line += VisibleText(answer.message);
  for (int k = 0; k < kRowCount; ++k) {
    const bool root = k < answer.roots.count;
    line += '\t';
    // An absent root still yields three empty fields, so error lines have as many columns as
    // solved ones: 2 + 4·3 = 14, or 18 with multiplicities.
    line += root ? RootFields(answer.roots.roots[k], decimal_separator) : "\t\t";
    if (multiplicities) {
      line += '\t';
      if (root) line += std::to_string(answer.roots.roots[k].multiplicity);
    }
  }
  return line;
}

}  // namespace kalvo
