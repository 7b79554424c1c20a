#pragma once
// Numbers as the window reads and writes them. The decimal separator is passed in by the
// caller (one process-wide setting); nothing here depends on the C library's locale.

#include <string>

namespace kalvo {

// The double a number text denotes. Raises EConvertError ("'<text>' は浮動小数点数ではありません")
// for a malformed text, EOverflow for a value beyond the range of a double.
double TextToDouble(const std::string& text, char decimal_separator);

// An edit's text as a number: exactly the empty text is +0.0, anything else is converted.
double ReadEditNumber(const std::string& text, char decimal_separator);

// A double in the window's general format: 15 significant digits, "0", "NAN", "INF", "-INF".
std::string DoubleToText(double x, char decimal_separator);

std::string IntegerToText(long long n);

}  // namespace kalvo
