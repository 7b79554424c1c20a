// The commands' RepaintNow paints changed controls at once, while the event loop is busy
// with the command.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QTest>

#include "app/form/unit1.h"

namespace kalvo {
namespace {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

TEST(Form1Repaint, RepaintNowPaintsAChangedEditWithoutTheEventLoop) {
  TForm1 form('.');
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  PaintCounter counter;
  form.Editz1r->Widget()->installEventFilter(&counter);

  form.SetRootText(0, "1.5");
  EXPECT_EQ(counter.paints, 0);
  static_cast<FormView&>(form).RepaintNow();
  EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace kalvo
