/*
 * Turns a double into its shown text: zero, NaN and the infinities are answered at once, any other
 * value gets its rounded digits from ShownDigitsOf, read as 0.d1d2... x 10^exponent. That
 * exponent, taken after rounding, chooses between AddFixed and AddScientific, which append to one
 * TextBuilder.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/text/number_text.h"
#include "core/text/shown_digits.h"

namespace kalvo {
namespace {

// Shown magnitudes 0.0001 <= |x| < 1e15 are written without an exponent.
constexpr int kLeastFixedExponent = -3;
// 0.0001 is 0.1 x 10^-3, and 999999999999999 has exponent 15.
constexpr int kLastFixedExponent = 15;

// Collects a short text without allocating: a number's text has at most 22 characters.
class TextBuilder {
 public:
  void Add(char c) { buffer_[size_++] = c; }
  void Add(std::string_view s) {
    std::copy(s.begin(), s.end(), buffer_.data() + size_);
    size_ += s.size();
  }
  void AddZeros(std::size_t count) {
    std::fill_n(buffer_.data() + size_, count, '0');
    size_ += count;
  }
  void AddInteger(long long n) {
    const char* end = std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), n).ptr;
    size_ = static_cast<std::size_t>(end - buffer_.data());
  }
  std::string Text() const { return std::string(buffer_.data(), size_); }

 private:
  std::array<char, 32> buffer_;
  std::size_t size_ = 0;
};

void AddFixed(TextBuilder& text, std::string_view digits, int exponent, char decimal_separator) {
  // 0.00012 arrives as digits 12 with exponent -3: "0.", three zeros, then 12.
  if (exponent <= 0) {
    text.Add('0');
    text.Add(decimal_separator);
    text.AddZeros(static_cast<std::size_t>(-exponent));
    text.Add(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(exponent);
  text.Add(digits.substr(0, whole));
  // The digits come without trailing zeros: 1500 is 15 with exponent 4 and gets two zeros back,
  // with no separator.
  if (digits.size() <= whole) {
    text.AddZeros(whole - digits.size());
    return;
  }
  text.Add(decimal_separator);
  text.Add(digits.substr(whole));
}

void AddScientific(TextBuilder& text, std::string_view digits, int exponent,
                   char decimal_separator) {
  text.Add(digits[0]);
  if (digits.size() > 1) {
    text.Add(decimal_separator);
    text.Add(digits.substr(1));
  }
  text.Add('E');
  // One digit now stands before the separator, so the power drops by one: 1e15 has exponent 16 and
  // becomes 1E15.
  text.AddInteger(exponent - 1);
}

}  // namespace

std::string DoubleToText(double x, char decimal_separator) {
  // Catches -0.0 too, and keeps zero away from ShownDigitsOf, which needs a nonzero digit to stop
  // at.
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
