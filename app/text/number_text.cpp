#include "app/text/number_text.h"
// (being written)
