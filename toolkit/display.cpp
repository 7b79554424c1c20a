#include "toolkit/display.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kalvo {

namespace {

// Messages Qt logs while it opens the display, held back until it is known whether the
// display opened: on failure they only repeat the failure in Qt's words.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::vector<HeldMessage>& HeldMessages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      std::fputs(
          "kalvo: cannot show the window because no graphical display is available "
          "(DISPLAY is not set).\n",
          stderr);
    } else {
      std::fprintf(stderr,
                   "kalvo: cannot show the window because the graphical display \"%s\" "
                   "cannot be opened.\n",
                   display);
    }
    std::_Exit(EXIT_FAILURE);
  }
  HeldMessages().push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrGiveUp);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : HeldMessages()) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous(message.type, context, message.text);
  }
  HeldMessages().clear();
  return application;
}

}  // namespace kalvo
