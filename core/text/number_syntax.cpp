#include "core/text/number_syntax.h"

namespace kalvo {
namespace {

constexpr int kExponentStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text from left to right; every step takes what it may and leaves the rest.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

  std::string_view TakeDigits() {
    const std::size_t begin = pos_;
    while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    return text_.substr(begin, pos_ - begin);
  }

  // Stops after the digit that brings the value to the stop or beyond; a further digit
  // stays unread and makes the text malformed.
  int TakeBoundedNumber(int stop) {
    int value = 0;
    while (value < stop && !AtEnd() && IsDigit(text_[pos_]))
      value = value * 10 + (text_[pos_++] - '0');
    return value;
  }

  // "-" gives true, "+" or nothing gives false.
  bool TakeSign() {
    if (Take('-')) return true;
    Take('+');
    return false;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<NumberSyntax> ReadNumberSyntax(std::string_view text, char decimal_separator) {
  Reader reader(text);
  NumberSyntax number;
  reader.SkipBlanks();
  number.negative = reader.TakeSign();
  number.integer_digits = reader.TakeDigits();
  const bool has_separator = reader.Take(decimal_separator);
  if (has_separator) number.fraction_digits = reader.TakeDigits();
  if (number.integer_digits.empty() && !has_separator) return std::nullopt;
  if (reader.Take('E') || reader.Take('e')) {
    const bool negative_exponent = reader.TakeSign();
    const int exponent = reader.TakeBoundedNumber(kExponentStop);
    number.exponent = negative_exponent ? -exponent : exponent;
  }
  reader.SkipBlanks();
  if (!reader.AtEnd()) return std::nullopt;
  return number;
}

}  // namespace kalvo
