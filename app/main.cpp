// Kalvo: solves polynomial equations of degree up to four in one window.

#include "app/form/unit1.h"
#include "core/text/decimal_separator.h"
#include "toolkit/application.h"
#include "toolkit/locale_decimal_point.h"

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
    application.CreateForm<kalvo::TForm1>(kalvo::DecimalSeparatorFor(kalvo::LocaleDecimalPoint()));
    application.Run();
  } catch (...) {
    application.ShowCurrentException();
  }
  return 0;
}
