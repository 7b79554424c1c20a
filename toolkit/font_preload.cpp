#include "toolkit/font_preload.h"

#include <fontconfig/fontconfig.h>

namespace kalvo {

// FcInit is safe beside Qt's own: the first configuration published wins.
FontconfigPreload::FontconfigPreload() : loader_([] { FcInit(); }) {}

void FontconfigPreload::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace kalvo
