// Kalvo: solves polynomial equations of degree up to four in one window.

#include "app/form/unit1.h"
#include "toolkit/application.h"
#include "toolkit/locale_separator.h"

namespace {

// Installed as share/applications/<id>.desktop; desktops match the window to it by this id.
constexpr const char* kDesktopId = "org.kalvo.Kalvo";

}  // namespace

int main(int argc, char** argv) {
  kalvo::TApplication application(argc, argv);
  application.SetTitle("Kalvo");
  application.SetDesktopFileName(kDesktopId);
  try {
    application.Initialize();
    application.CreateForm<kalvo::TForm1>(kalvo::LocaleDecimalSeparator());
    application.Run();
  } catch (...) {
    application.ShowCurrentException();
  }
  return 0;
}
