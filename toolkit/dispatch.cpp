/*
 * Forwards control events to the global Application, which must already exist.
 */
#include "toolkit/dispatch.h"

#include "toolkit/application.h"

namespace kalvo {

void Dispatch(const std::function<void()>& handler) { Application->Dispatch(handler); }

}  // namespace kalvo
