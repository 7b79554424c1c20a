#pragma once
// The user's locale as the C library knows it (LC_ALL, LC_NUMERIC, LANG).

#include <string>

namespace kalvo {

// The locale's decimal point as text in the locale's encoding; "." when the locale is not
// installed. Leaves the C library's numeric locale at "C".
std::string CLibraryDecimalPoint();

}  // namespace kalvo
