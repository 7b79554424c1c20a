#pragma once
// The verdict on what the window's Calculation shows for typed coefficients.

#include <array>
#include <span>
#include <string>

#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "core/verdict/root_verdict.h"

namespace kalvo::testing {

// Real coefficient texts, z^4 first, as typed into the window.
inline RootsVerdict VerdictOnCalculation(const std::array<std::string, 5>& typed) {
  TextFormView view('.');
  for (int i = 0; i < 5; ++i) view.SetCoef(4 - i, typed[i], "");
  const ShownRoots shown = Calculate(view, '.');
  return JudgeShownRoots(shown.coefficients, std::span(shown.roots).first(shown.count));
}

}  // namespace kalvo::testing
