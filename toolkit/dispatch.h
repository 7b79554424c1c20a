#pragma once
// What controls call for their events: the application object's dispatch.

#include <functional>

namespace kalvo {

void Dispatch(const std::function<void()>& handler);

}  // namespace kalvo
