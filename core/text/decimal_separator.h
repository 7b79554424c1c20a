#pragma once
// Which character separates a number's integer digits from its fraction digits: one rule for
// a separator given on kalvo-solve's command line and for the one taken from the user's
// locale, in the window and in kalvo-solve alike.

#include <string_view>

namespace kalvo {

// A printable ASCII character with no other role in a number text (digit, sign, exponent
// letter, blank) or between the fields of an input line (space, TAB).
bool IsUsableDecimalSeparator(char c);

// The separator for a locale whose decimal point is the text `point`: the point itself when
// it is one usable character, "." otherwise. Numbers are read and written one byte per
// character, so a point outside ASCII, such as U+066B, cannot serve.
char DecimalSeparatorFor(std::string_view point);

}  // namespace kalvo
