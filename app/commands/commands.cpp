#include "app/commands/commands.h"

namespace kalvo {

// Placeholders until the commands are written; the window can be wired to them meanwhile.
void Calculate(FormView&, char) {}
void Differentiate(FormView&, char) {}
void Integrate(FormView&, char) {}
void RunTestRun(FormView&, char, DrawSource&, const std::filesystem::path&) {}

}  // namespace kalvo
