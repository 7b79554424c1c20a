#pragma once
// Opening the display.

#include <memory>

class QApplication;

namespace kalvo {

// The Qt application on the user's display. Qt aborts with a page of plugin advice when no
// display can be opened; instead this prints one sentence and ends the process with status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

}  // namespace kalvo
