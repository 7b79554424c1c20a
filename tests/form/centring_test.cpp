// The main window opens centred on the full screen by its designed outer size, 508 x 597.

#include <gtest/gtest.h>

#include <QWidget>

#include "app/form/unit1.h"
#include "toolkit/application.h"

namespace kalvo {
namespace {

struct CentringCase {
  int screen_width;
  int screen_height;
  int left;
  int top;
};

class Form1Centring : public ::testing::TestWithParam<CentringCase> {
 protected:
  void TearDown() override { Application->Screen().UseRealSize(); }
};

TEST_P(Form1Centring, OpensAtHalfTheSpareRoom) {
  const CentringCase& c = GetParam();
  Application->Screen().SetSize(c.screen_width, c.screen_height);
  const TForm1 form('.');
  EXPECT_EQ(form.Left(), c.left);
  EXPECT_EQ(form.Top(), c.top);
  EXPECT_EQ(form.Widget()->pos(), QPoint(c.left, c.top));
}

INSTANTIATE_TEST_SUITE_P(Screens, Form1Centring,
                         ::testing::Values(CentringCase{800, 600, 146, 1},
                                           CentringCase{1920, 1080, 706, 241},
                                           // smaller than the window: half the excess,
                                           // truncated toward zero
                                           CentringCase{400, 300, -54, -148},
                                           CentringCase{507, 596, 0, 0}));

}  // namespace
}  // namespace kalvo
