#pragma once
// The user's locale as Qt knows it.

#include <string>

namespace kalvo {

// The locale's decimal point as UTF-8 text ("." in English, "," in German, U+066B in Pashto).
std::string LocaleDecimalPoint();

}  // namespace kalvo
