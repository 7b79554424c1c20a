#pragma once
// The decimal separator of the user's locale.

namespace kalvo {

// The first character of the locale's decimal point, or "." when the locale gives none or one
// outside ASCII (the number texts are read and written one byte per character).
char LocaleDecimalSeparator();

}  // namespace kalvo
