/*
 * Writes numbers as short decimal text. DoubleToText settles zero, NaN and the infinities first,
 * takes the digits and exponent of |x| from ShownDigitsOf, and lets the exponent choose between
 * the fixed and the scientific form.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "app/text/number_text.h"
#include "app/text/shown_digits.h"

namespace kalvo {
namespace {

// Shown magnitudes 0.0001 <= |x| < 1e15 are written without an exponent.
constexpr int kLeastFixedExponent = -3;
constexpr int kLastFixedExponent = 15;

// Collects a short text without allocating; the longest is "-0.000" plus 15 digits.
class TextBuilder {
 public:
  // Neither this nor the next two methods check for room; callers must stay within the 32
  // characters of the buffer.
  void Add(char c) { *end_++ = c; }
  void Add(std::string_view s) { end_ = std::copy(s.begin(), s.end(), end_); }
  void AddZeros(int count) { end_ = std::fill_n(end_, count, '0'); }
  void AddInteger(long long n) { end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), n).ptr; }
  std::string Text() const { return std::string(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data())); }

 private:
  std::array<char, 32> buffer_;
  // Points into this object's own buffer, so a copied builder would write into the original; hand
  // it on by reference.
  char* end_ = buffer_.data();
};

void AddFixed(TextBuilder& text, std::string_view digits, int exponent, char decimal_separator) {
  if (exponent <= 0) {
    text.Add('0');
    text.Add(decimal_separator);
    text.AddZeros(-exponent);
    text.Add(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(exponent);
  text.Add(digits.substr(0, whole));
  if (digits.size() <= whole) {
    text.AddZeros(static_cast<int>(whole - digits.size()));
    return;
  }
  text.Add(decimal_separator);
  text.Add(digits.substr(whole));
}

void AddScientific(TextBuilder& text, std::string_view digits, int exponent, char decimal_separator) {
  text.Add(digits[0]);
  if (digits.size() > 1) {
    text.Add(decimal_separator);
    text.Add(digits.substr(1));
  }
  text.Add('E');
  // One less, because the point now follows the first digit: "15" with exponent 20 becomes 1.5E19.
  text.AddInteger(exponent - 1);
}

}  // namespace

std::string DoubleToText(double x, char decimal_separator) {
  // Negative zero also compares equal to 0 and so loses its sign.
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  const ShownDigits shown = ShownDigitsOf(std::fabs(x));
  const std::string_view digits(shown.digits.data(), static_cast<std::size_t>(shown.count));
  TextBuilder text;
  if (x < 0) text.Add('-');
  if (shown.exponent >= kLeastFixedExponent && shown.exponent <= kLastFixedExponent) {
    AddFixed(text, digits, shown.exponent, decimal_separator);
  } else {
    AddScientific(text, digits, shown.exponent, decimal_separator);
  }
  return text.Text();
}

std::string IntegerToText(long long n) {
  TextBuilder text;
  text.AddInteger(n);
  return text.Text();
}

}  // namespace kalvo
