// The verdict beside the designed form, driven as a user does: the notice and the marks on
// wrong roots after Calculation, nothing after errors and Clear, the root map's table and
// its copy, and the designed controls left exactly as they were.

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/form/unit1_layout.h"
#include "core/verdict/root_verdict.h"
#include "tests/form/shown_form.h"
#include "toolkit/notice_label.h"
#include "toolkit/root_plot.h"

namespace kalvo {
namespace {

using Form1Verdict = ShownForm1Test;

// Sets real coefficients, z^4 first, as a paste would: for when another window has the focus.
void SetCoefficients(TForm1& form, const std::array<const char*, 5>& typed) {
  // The list runs from high to low power: power 4 reads typed[0] and power 0 reads typed[4]. Only
  // the real parts are set.
  for (int power = 4; power >= 0; --power) {
    form.CoefEdits[CoefIndex(power, Part::kRe)]->SetText(typed[4 - power]);
  }
}

// Types real coefficients, z^4 first, into their edits and clicks Calculation.
void CalculateTyped(TForm1& form, const std::array<const char*, 5>& typed) {
  // Typed keys go to the focused widget, so the form must be active first; the root map may have
  // been in front. A failed assertion returns from this helper alone, and the calling test goes
  // on.
  form.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  for (int power = 4; power >= 0; --power) {
    TEdit& edit = *form.CoefEdits[CoefIndex(power, Part::kRe)];
    // Typing adds to what is there, so the text of an earlier case must go first. An empty entry
    // then leaves the edit empty.
    edit.SetText("");
    Click(edit);
    Type(typed[4 - power]);
  }
  Click(*form.Button1);
}

// Gives "" both when no notice was built yet and when the notice is empty. Tests that care about
// the difference check the pointer themselves.
std::string Notice(TForm1& form) {
  const TNoticeLabel* notice = form.Verdict().Notice();
  return notice == nullptr ? "" : notice->Caption();
}

// Which shown rows are marked wrong, both edits of a row alike.
std::vector<bool> MarkedRows(TForm1& form) {
  std::vector<bool> marked;
  // Real parts are at 0 to 3 and imaginary parts at 4 to 7, so row 0 pairs RootEdits[0] with
  // RootEdits[4].
  for (int row = 0; row < 4; ++row) {
    const TEdit& re = *form.RootEdits[row];
    const TEdit& im = *form.RootEdits[row + 4];
    EXPECT_EQ(re.Warning(), im.Warning());
    EXPECT_EQ(re.Hint(), im.Hint());
    // A mark and a hint must come and go together: no tint without an explanation, and no hint
    // left on an unmarked edit.
    EXPECT_EQ(re.Warning(), !re.Hint().empty());
    marked.push_back(re.Warning());
  }
  return marked;
}

struct FormCase {
  const char* name;
  std::array<const char*, 5> typed;
  const char* notice;
  // Has four entries for any degree; rows that hold no root must stay unmarked.
  std::vector<bool> marked;
};

const FormCase kFormCases[] = {
    {"textbook quartic",
     {"1", "-1", "0.35", "-0.05", "0.0024"},
     "z1\u2013z4 are wrong from the 3rd digit.",
     {true, true, true, true}},
    {"benign quartic",
     {"1", "2", "3", "4", "5"},
     "All four roots proved to 15 digits.",
     {false, false, false, false}},
    {"double root",
     {"1", "-3", "-3", "11", "-6"},
     "All proved to 15 digits; z2 and z3 clustered.",
     {false, false, false, false}},
    {"roots 1e-6..1e6",
     {"1", "-1000100.010001", "100010002.00010002", "-1000100.0100009999", "1"},
     "z2\u2013z4 are wrong from the 1st digit on.",
     {false, true, true, true}},
    {"degree 1",
     {"", "", "", "2", "-1"},
     "The root proved to 14 digits.",
     {false, false, false, false}},
    {"degree 2",
     {"", "", "1", "-3", "2"},
     "Both roots proved to 15 digits.",
     {false, false, false, false}},
    {"root at 0",
     {"", "1", "", "-1", ""},
     "All three roots proved to 15 digits.",
     {false, false, false, false}},
};

TEST_F(Form1Verdict, CalculationShowsTheNoticeAndMarksTheWrongRoots) {
  // The cases share one form, so each Calculation must also replace what the last one left: the
  // benign quartic fails if the marks of the textbook quartic remain.
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    CalculateTyped(Form(), c.typed);
    // Fatal, because Fits is called through this pointer below.
    ASSERT_NE(Form().Verdict().Notice(), nullptr);
    EXPECT_EQ(Notice(Form()), c.notice);
    EXPECT_TRUE(Form().Verdict().Notice()->Fits()) << "the notice is cut short";
    EXPECT_EQ(MarkedRows(Form()), c.marked);
    for (TEdit* edit : Form().ResidualEdits) EXPECT_FALSE(edit->Warning());
  }
  EXPECT_TRUE(boxes_.Shown().empty());
}

// What Calculation shows: every root and confirmation text, the notice and the marks' hints.
std::vector<std::string> ShownTexts(TForm1& form) {
  std::vector<std::string> texts{Notice(form)};
  for (int i = 0; i < kResultEditCount; ++i) {
    texts.push_back(form.RootEdits[i]->Text() + " " + form.RootEdits[i]->Hint());
    texts.push_back(form.ResidualEdits[i]->Text());
  }
  return texts;
}

// A library the window loads may change the floating-point settings (a plugin built with
// -ffast-math sets flush-to-zero and denormals-are-zero when it is loaded): Calculation shows
// and judges as in the default settings, subnormal roots and radii included.
TEST_F(Form1Verdict, CalculationShowsTheSameWhateverFloatSettingsTheProcessHas) {
  constexpr unsigned kFlushToZero = 0x8040;  // FTZ and DAZ
  const std::array<std::array<const char*, 5>, 3> cases{{
      {"", "", "", "1e40", "-3.7e-275"},
      {"", "", "1", "-1", "1e-310"},
      {"1", "-1", "0.35", "-0.05", "0.0024"},
  }};
  for (const auto& typed : cases) {
    SetCoefficients(Form(), typed);
    Click(*Form().Button1);
    const std::vector<std::string> expected = ShownTexts(Form());
    for (const int rounding : {FE_TONEAREST, FE_UPWARD, FE_TOWARDZERO}) {
      std::fenv_t saved;
      std::fegetenv(&saved);
      std::fesetround(rounding);
      _mm_setcsr(_mm_getcsr() | kFlushToZero);
      Click(*Form().Button1);
      std::fesetenv(&saved);
      EXPECT_EQ(ShownTexts(Form()), expected) << typed[3] << " " << typed[4] << ", " << rounding;
    }
  }
  EXPECT_TRUE(boxes_.Shown().empty());
}

// Only the start of the hint is compared, up to "0.4". The certified value has more digits, since
// decimals such as 0.35 are not exact in binary.
TEST_F(Form1Verdict, AWrongRootsHintGivesItsTrueRoot) {
  CalculateTyped(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
  EXPECT_EQ(
      Form().Editz1r->Hint().rfind("Proved wrong from the 3rd digit. The true root is 0.4", 0), 0u)
      << Form().Editz1r->Hint();
  // The tint comes from the theme's own colour of the edit, so text stays readable on it.
  EXPECT_EQ(Form().Editz1r->Widget()->palette().color(QPalette::Base),
            WarningTint(ThemeColor(Form().Editz1r->Color())));
}

// WCAG contrast of two colours: 1 for equal ones, 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance as WCAG defines it: each channel, from 0 to 1, is turned from its sRGB
  // value into linear light and then weighted, green most.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // Lighter over darker, so the order of the arguments does not matter. Black and white give (1 +
  // 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(WarningTint, KeepsTheThemesTextReadableInLightAndDarkThemes) {
  const struct {
    QColor surface;
    QColor text;
  } themes[] = {
      {QColor(255, 255, 255), QColor(0, 0, 0)},
      {QColor(239, 239, 239), QColor(0, 0, 0)},
      {QColor(53, 53, 53), QColor(255, 255, 255)},
      {QColor(30, 30, 30), QColor(220, 220, 220)},
  };
  for (const auto& theme : themes) {
    const QColor tint = WarningTint(theme.surface);
    // A tint equal to the surface would keep the text readable but show no mark.
    EXPECT_NE(tint, theme.surface);
    // 4.5 is the WCAG level AA minimum for text of normal size.
    EXPECT_GE(Contrast(tint, theme.text), 4.5) << theme.surface.name().toStdString();
  }
}

TEST_F(Form1Verdict, ErrorsTrivialProblemClearAndNewCoefficientsLeaveNothingToShow) {
  // Each case first solves the textbook quartic and asserts that a notice is there; without
  // something to remove, the checks after `act` would pass for a command that does nothing.
  const auto leaves_nothing = [&](const char* what, const std::function<void()>& act) {
    SCOPED_TRACE(what);
    CalculateTyped(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
    ASSERT_NE(Notice(Form()), "");
    act();
    EXPECT_EQ(Notice(Form()), "");
    EXPECT_EQ(MarkedRows(Form()), std::vector<bool>(4, false));
    // The stored verdict must be empty too, not just its display.
    EXPECT_EQ(Form().Verdict().Verdict().count, 0);
  };
  leaves_nothing("conversion error", [&] { CalculateTyped(Form(), {"1", "x", "", "", ""}); });
  leaves_nothing("Trivial Problem.", [&] { CalculateTyped(Form(), {"", "", "", "", "3"}); });
  // The constant term over the leading coefficient is 1e300 / 1e-300 = 1e600, far past the largest
  // double of about 1.8e308.
  leaves_nothing("overflow", [&] { CalculateTyped(Form(), {"1e-300", "", "", "", "1e300"}); });
  leaves_nothing("Clear", [&] { Click(*Form().Button2); });
  leaves_nothing("Derivative", [&] { Click(*Form().Button5); });
  leaves_nothing("Integral", [&] { Click(*Form().Button6); });
}

// What the designed controls are: where, how large, what they say, whether shown.
struct DesignedState {
  std::string name;
  TRect rect;
  QString text;
  bool visible;
  bool operator==(const DesignedState&) const = default;
};

std::vector<DesignedState> Designed(const TForm1& form) {
  std::vector<DesignedState> state;
  // Walks the layout table and not the form's children, so added widgets are left out. The table's
  // order also makes entry i the same control in two snapshots.
  for (const ControlDesign& design : kForm1Controls) {
    const QWidget* widget = form.Widget()->findChild<QWidget*>(design.name);
    // Read as a Qt property, so labels, edits and buttons need no casts; a widget without a text
    // gives an invalid value and is recorded as empty.
    const QVariant text = widget->property("text");
    const QRect g = widget->geometry();
    state.push_back({design.name,
                     {g.x(), g.y(), g.width(), g.height()},
                     text.isValid() ? text.toString() : QString(),
                     !widget->isHidden()});
  }
  return state;
}

// The Tab chain from `start` once round, by real key presses.
std::vector<std::string> TabChain(TWinControl& start) {
  start.Widget()->setFocus();
  std::vector<std::string> chain{FocusedName()};
  // The limit ends the loop if the focus never returns to the start, for instance when it is
  // trapped between other controls.
  for (int i = 0; i < 60; ++i) {
    PressKey(Qt::Key_Tab);
    // The start is not added a second time, so each chain lists one round.
    if (FocusedName() == chain.front()) break;
    chain.push_back(FocusedName());
  }
  return chain;
}

TEST_F(Form1Verdict, AdditionsLeaveTheDesignedControlsAndComeLastInTheTabOrder) {
  // Both the snapshot and the Tab chain are taken before the first Calculation, which is what
  // builds the additions.
  std::vector<DesignedState> before = Designed(Form());
  const std::vector<std::string> designed_chain = TabChain(*Form().Edita4r);
  CalculateTyped(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
  std::vector<DesignedState> after = Designed(Form());
  // The results are what Calculation writes; the rest stays as designed.
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The coefficient texts are levelled as well, because the test types them. Place, size and
    // visibility of all these edits are still compared.
    if (before[i].name.rfind("Editz", 0) == 0 || before[i].name.rfind("Editfz", 0) == 0 ||
        before[i].name.rfind("Edita", 0) == 0) {
      after[i].text = before[i].text;
    }
  }
  EXPECT_EQ(after, before);
  EXPECT_FALSE(Form().Button4->Visible());

  std::vector<std::string> expected = designed_chain;
  const auto integral = std::find(expected.begin(), expected.end(), "Button6");
  ASSERT_NE(integral, expected.end());
  // The old chain with one name put in after Button6 is the whole expectation, so a designed
  // control that changes its turn fails as well.
  expected.insert(integral + 1, "RootMapButton");
  EXPECT_EQ(TabChain(*Form().Edita4r), expected);
  EXPECT_EQ(Form().Verdict().RootMapButton()->Widget()->accessibleName().toStdString(), "Root map");
  EXPECT_FALSE(Form().Verdict().Notice()->Widget()->accessibleName().isEmpty());
}

TEST_F(Form1Verdict, NothingIsBuiltBeforeTheFirstCalculation) {
  EXPECT_EQ(Form().Verdict().Notice(), nullptr);
  EXPECT_EQ(Form().Verdict().RootMapButton(), nullptr);
  EXPECT_EQ(Form().Verdict().RootMap(), nullptr);
  // Clear with nothing calculated must not build the notice either.
  Click(*Form().Button2);
  EXPECT_EQ(Form().Verdict().Notice(), nullptr);
}

std::vector<std::string> Lines(const QString& text) {
  std::vector<std::string> lines;
  // Skipping empty parts keeps a newline at the end from counting as a line.
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
    lines.push_back(line.toStdString());
  return lines;
}

TEST_F(Form1Verdict, RootMapFollowsCalculationAndCopiesItsTable) {
  CalculateTyped(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
  QTest::keyClick(Form().Widget(), Qt::Key_M, Qt::ControlModifier);
  // Fetched after Ctrl+M, since the map does not exist until it is opened.
  TRootMap* map = Form().Verdict().RootMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(map->Widget()));
  QTableWidget& table = map->Table();
  ASSERT_EQ(table.rowCount(), 4);
  EXPECT_EQ(table.item(0, 0)->text(), "z1");
  EXPECT_EQ(table.item(0, 1)->text(), "0.39892913369529914");
  // Two digits proved fits the verdict beside it: 0.3989 against 0.4000 is wrong from the 3rd
  // digit.
  EXPECT_EQ(table.item(0, 6)->text(), "2");
  EXPECT_TRUE(table.item(0, 7)->text().startsWith("wrong from the 3rd digit"));

  // Emptied before each copy, so that what is read afterwards can come only from that copy.
  QApplication::clipboard()->clear();
  QTest::mouseClick(map->Widget()->findChild<QPushButton*>("CopyTable"), Qt::LeftButton);
  const std::vector<std::string> copied = Lines(QApplication::clipboard()->text());
  // One heading line and four roots.
  ASSERT_EQ(copied.size(), 5u);
  EXPECT_EQ(copied[0],
            "root\tshown re\tshown im\tcertified re\tcertified im\tradius\tdigits proved\tverdict");
  // The comparison stops at the tab before the radius, whose value is not pinned.
  EXPECT_EQ(copied[1].rfind("z1\t0.39892913369529914\t0\t0.4000000000000008\t0\t", 0), 0u)
      << copied[1];

  // Ctrl+C with the table holding the focus copies the same.
  QApplication::clipboard()->clear();
  table.setFocus();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Lines(QApplication::clipboard()->text()), copied);

  // The map follows the next Calculation, and says there is nothing after Clear.
  SetCoefficients(Form(), {"", "", "1", "-3", "2"});
  Click(*Form().Button1);
  // The same `table` reference is read after each command, so the open map must refill its table
  // and not replace it.
  EXPECT_EQ(table.rowCount(), 2);
  Click(*Form().Button2);
  EXPECT_EQ(table.rowCount(), 0);
  QApplication::clipboard()->clear();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  // Copying an empty table puts nothing on the clipboard, not even the headings.
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

  QTest::keyClick(map->Widget(), Qt::Key_Escape);
  EXPECT_FALSE(map->Visible());
}

TEST_F(Form1Verdict, RootMapChoosesTheLogModulusViewForRootsOfVeryDifferentSizes) {
  CalculateTyped(Form(),
                 {"1", "-1000100.010001", "100010002.00010002", "-1000100.0100009999", "1"});
  Form().Verdict().OpenRootMap();
  RootPlot& plot = Form().Verdict().RootMap()->Plot();
  EXPECT_TRUE(plot.LogView());
  // Every root, 1e-6 to 1e6, lies inside the plot and apart from the others.
  std::vector<QPointF> places;
  for (int i = 0; i < 4; ++i) {
    const auto at = plot.TruePoint(i);
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(plot.rect().contains(at->toPoint())) << i;
    // More than 10 pixels apart. On a linear scale with 500 pixels for 1e6, the root near 100
    // would be 0.05 pixels from 0 and the small ones would coincide with it.
    for (const QPointF& other : places) EXPECT_GT(QLineF(*at, other).length(), 10);
    places.push_back(*at);
  }
  SetCoefficients(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
  Click(*Form().Button1);
  // Roots from 0.1 to 0.4 are close in size, so the open map must go back to the ordinary view by
  // itself.
  EXPECT_FALSE(plot.LogView());
}

TEST_F(Form1Verdict, RootMapZoomsByWheelAndRectangleAndResets) {
  CalculateTyped(Form(), {"1", "-1", "0.35", "-0.05", "0.0024"});
  Form().Verdict().OpenRootMap();
  RootPlot& plot = Form().Verdict().RootMap()->Plot();
  // Wait until the window is shown before taking the fitted view, which all later steps are
  // measured against.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot.window()));
  const QRectF fitted = plot.ViewRect();

  // One notch in: a smaller view, the point under the mouse kept in place.
  const QPointF mouse = *plot.TruePoint(0);
  // 120 is one notch of a usual wheel, 15 degrees counted in eighths of a degree; positive turns
  // away from the user.
  QWheelEvent wheel(mouse, plot.mapToGlobal(mouse), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&plot, &wheel);
  EXPECT_LT(plot.ViewRect().width(), fitted.width());
  EXPECT_NEAR(plot.TruePoint(0)->x(), mouse.x(), 0.5);
  EXPECT_NEAR(plot.TruePoint(0)->y(), mouse.y(), 0.5);

  // A rectangle drawn around z1 alone fills the view with it.
  plot.ResetView();
  // Read after ResetView, because the wheel step had changed the mapping from roots to pixels.
  const QPoint z1 = plot.TruePoint(0)->toPoint();
  QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, z1 - QPoint(8, 8));
  QTest::mouseMove(&plot, z1 + QPoint(8, 8));
  QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, z1 + QPoint(8, 8));
  // The drag spans 16 pixels each way, a small part of the plot, so the new view must be under a
  // tenth of the fitted width. The root of z4 then falls outside.
  EXPECT_LT(plot.ViewRect().width(), fitted.width() / 10);
  EXPECT_TRUE(plot.rect().contains(plot.TruePoint(0)->toPoint()));
  EXPECT_FALSE(plot.rect().contains(plot.TruePoint(3)->toPoint()));

  QTest::mouseClick(Form().Verdict().RootMap()->Widget()->findChild<QPushButton*>("ResetView"),
                    Qt::LeftButton);
  // Compared exactly: the button must restore the fitted view itself after the zoom.
  EXPECT_EQ(plot.ViewRect(), fitted);
}

}  // namespace
}  // namespace kalvo
