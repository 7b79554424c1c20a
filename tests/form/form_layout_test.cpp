// The built main form against its design, which this file states on its own, apart from the
// layout table the form is built from, and the layout faults a user would see.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/form/unit1.h"

namespace kalvo {
namespace {

// Rectangles in client pixels at 96 dpi: left, top, width, height. Labels size themselves to
// their text, so only their left/top count; the check box grows to fit its own.
struct DesignedControl {
  // The widget's objectName, letter for letter: Control finds the widget by it, and IsLabel,
  // IsEdit and HasKindOfName read the kind of control from its prefix.
  const char* name;
  QRect rect;
  // Empty for the edits. The build test expects their text to be empty without reading this field.
  const char* caption;          // the text of a label, button or check box
  // The empty string of a label is never compared, because the build test leaves a label before it
  // reaches this check.
  const char* accessible_name;  // what a screen reader announces; labels set none
};

// clang-format off
const DesignedControl kDesign[] = {
  {"Label1", {8, 8, 100, 18}, "Equation; f(z)=", ""},
  {"Button3", {424, 8, 65, 17}, "About...", "About"},
  {"Label4", {8, 32, 5, 18}, "(", ""},
  {"Edita4r", {24, 32, 161, 26}, "", "Coefficient of z^4, real part"},
  {"Label2", {192, 32, 9, 18}, "+", ""},
  {"Edita4i", {208, 32, 161, 26}, "", "Coefficient of z^4, imaginary part"},
  {"Label3", {376, 32, 53, 18}, "i)  z^4 +", ""},
  {"Label7", {24, 64, 5, 18}, "(", ""},
  {"Edita3r", {40, 64, 161, 26}, "", "Coefficient of z^3, real part"},
  {"Label5", {208, 64, 9, 18}, "+", ""},
  {"Edita3i", {224, 64, 161, 26}, "", "Coefficient of z^3, imaginary part"},
  {"Label6", {392, 64, 53, 18}, "i)  z^3 +", ""},
  {"Label10", {40, 96, 5, 18}, "(", ""},
  {"Edita2r", {56, 96, 161, 26}, "", "Coefficient of z^2, real part"},
  {"Label8", {224, 96, 9, 18}, "+", ""},
  {"Edita2i", {240, 96, 161, 26}, "", "Coefficient of z^2, imaginary part"},
  {"Label9", {408, 96, 53, 18}, "i)  z^2 +", ""},
  {"Label13", {56, 128, 5, 18}, "(", ""},
  {"Edita1r", {72, 128, 161, 26}, "", "Coefficient of z, real part"},
  {"Label11", {240, 128, 9, 18}, "+", ""},
  {"Edita1i", {256, 128, 161, 26}, "", "Coefficient of z, imaginary part"},
  {"Label12", {424, 128, 53, 18}, "i)  z^1 +", ""},
  {"Label16", {72, 160, 5, 18}, "(", ""},
  {"Edita0r", {88, 160, 161, 26}, "", "Constant term, real part"},
  {"Label14", {256, 160, 9, 18}, "+", ""},
  {"Edita0i", {272, 160, 161, 26}, "", "Constant term, imaginary part"},
  {"Label15", {440, 160, 39, 18}, "i)  = 0", ""},
  {"CheckBox1", {72, 200, 137, 17}, "Only Real Coef.", "Only real coefficients"},
  {"Button5", {48, 224, 81, 25}, "Derivative", "Derivative"},
  {"Button6", {152, 224, 81, 25}, "Integral", "Integral"},
  {"Button2", {256, 224, 75, 25}, "Clear", "Clear"},
  {"Button1", {352, 200, 129, 49}, "Calculation", "Calculation"},
  {"Button4", {400, 256, 75, 25}, "testmode", "Test mode"},
  {"Label41", {8, 264, 155, 18}, "The solutions of  f(z)=0", ""},
  {"Label25", {8, 288, 33, 18}, "z1 = ", ""},
  {"Editz1r", {40, 288, 201, 26}, "", "Root z1, real part"},
  {"Label17", {248, 288, 9, 18}, "+", ""},
  {"Editz1i", {264, 288, 201, 26}, "", "Root z1, imaginary part"},
  {"Label18", {472, 288, 4, 18}, "i", ""},
  {"Label26", {8, 320, 33, 18}, "z2 = ", ""},
  {"Editz2r", {40, 320, 201, 26}, "", "Root z2, real part"},
  {"Label19", {248, 320, 9, 18}, "+", ""},
  {"Editz2i", {264, 320, 201, 26}, "", "Root z2, imaginary part"},
  {"Label20", {472, 320, 4, 18}, "i", ""},
  {"Label27", {8, 352, 33, 18}, "z3 = ", ""},
  {"Editz3r", {40, 352, 201, 26}, "", "Root z3, real part"},
  {"Label22", {248, 352, 9, 18}, "+", ""},
  {"Editz3i", {264, 352, 201, 26}, "", "Root z3, imaginary part"},
  {"Label23", {472, 352, 4, 18}, "i", ""},
  {"Label28", {8, 384, 33, 18}, "z4 = ", ""},
  {"Editz4r", {40, 384, 201, 26}, "", "Root z4, real part"},
  {"Label21", {248, 384, 9, 18}, "+", ""},
  {"Editz4i", {264, 384, 201, 26}, "", "Root z4, imaginary part"},
  {"Label24", {472, 384, 4, 18}, "i", ""},
  {"Label42", {8, 416, 89, 18}, "Confirmation", ""},
  {"Label37", {8, 440, 47, 18}, "f(z1) = ", ""},
  {"Editfz1r", {56, 440, 201, 26}, "", "f(z1), real part"},
  {"Label29", {264, 440, 9, 18}, "+", ""},
  {"Editfz1i", {280, 440, 201, 26}, "", "f(z1), imaginary part"},
  {"Label30", {488, 440, 4, 18}, "i", ""},
  {"Label38", {8, 472, 47, 18}, "f(z2) = ", ""},
  {"Editfz2r", {56, 472, 201, 26}, "", "f(z2), real part"},
  {"Label31", {264, 472, 9, 18}, "+", ""},
  {"Editfz2i", {280, 472, 201, 26}, "", "f(z2), imaginary part"},
  {"Label32", {488, 472, 4, 18}, "i", ""},
  {"Label39", {8, 504, 47, 18}, "f(z3) = ", ""},
  {"Editfz3r", {56, 504, 201, 26}, "", "f(z3), real part"},
  {"Label33", {264, 504, 9, 18}, "+", ""},
  {"Editfz3i", {280, 504, 201, 26}, "", "f(z3), imaginary part"},
  {"Label34", {488, 504, 4, 18}, "i", ""},
  {"Label40", {8, 536, 47, 18}, "f(z4) = ", ""},
  {"Editfz4r", {56, 536, 201, 26}, "", "f(z4), real part"},
  {"Label35", {264, 536, 9, 18}, "+", ""},
  {"Editfz4i", {280, 536, 201, 26}, "", "f(z4), imaginary part"},
  {"Label36", {488, 536, 4, 18}, "i", ""},
};
// clang-format on

using Row = std::vector<std::string>;

// z^4 down to the constant term, each row 16 pixels further right.
const std::vector<Row> kCoefRows = {
    {"Label4", "Edita4r", "Label2", "Edita4i", "Label3"},
    {"Label7", "Edita3r", "Label5", "Edita3i", "Label6"},
    {"Label10", "Edita2r", "Label8", "Edita2i", "Label9"},
    {"Label13", "Edita1r", "Label11", "Edita1i", "Label12"},
    {"Label16", "Edita0r", "Label14", "Edita0i", "Label15"},
};
// Columns are the name label, the real edit, the plus sign, the imaginary edit and the "i".
// ExpectRowsStep compares column k of a row with column k of row 0, so the order must be the same
// in each row. The label numbers do not run evenly: z3 has Label22 and Label23, z4 has Label21 and
// Label24.
const std::vector<Row> kRootRows = {
    {"Label25", "Editz1r", "Label17", "Editz1i", "Label18"},
    {"Label26", "Editz2r", "Label19", "Editz2i", "Label20"},
    {"Label27", "Editz3r", "Label22", "Editz3i", "Label23"},
    {"Label28", "Editz4r", "Label21", "Editz4i", "Label24"},
};
// The same columns as the root rows. The name labels start at 8 again, but what follows lies 16
// pixels further right, for instance Editfz1r at 56 against Editz1r at 40, since "f(z1) = " is
// wider than "z1 = ".
const std::vector<Row> kResidualRows = {
    {"Label37", "Editfz1r", "Label29", "Editfz1i", "Label30"},
    {"Label38", "Editfz2r", "Label31", "Editfz2i", "Label32"},
    {"Label39", "Editfz3r", "Label33", "Editfz3i", "Label34"},
    {"Label40", "Editfz4r", "Label35", "Editfz4i", "Label36"},
};

// Every shown control once, in reading order; "testmode" (Button4) is never shown.
std::vector<Row> ReadingOrder() {
  std::vector<Row> rows = {{"Label1", "Button3"}};
  rows.insert(rows.end(), kCoefRows.begin(), kCoefRows.end());
  // A control belongs to the row its top edge is on. Button1 is 49 pixels high and reaches down
  // beside the row at 224, but its top is 200 like the check box's, so it is listed there.
  rows.insert(rows.end(),
              {{"CheckBox1", "Button1"}, {"Button5", "Button6", "Button2"}, {"Label41"}});
  rows.insert(rows.end(), kRootRows.begin(), kRootRows.end());
  rows.push_back({"Label42"});
  rows.insert(rows.end(), kResidualRows.begin(), kResidualRows.end());
  return rows;
}

// The family is the one the control asks for. The one that really draws the text is looked up in
// kDrawingFamily.
struct DesignedFont {
  QString family;
  int pixels;
};

// Every control asks for Arial at 16 pixels except these.
const std::map<std::string, DesignedFont> kOtherFonts = {
    {"Button3", {"Arial", 13}},
    {"Button4", {"ＭＳ Ｐゴシック", 16}},
    {"Button5", {"ＭＳ Ｐゴシック", 16}},
    {"Button6", {"ＭＳ Ｐゴシック", 16}},
};

// The fonts that must draw the designed families on Linux.
const std::map<QString, QString> kDrawingFamily = {
    {"Arial", "Liberation Sans"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

// With a start position of 0, rfind can match nowhere but at the front, so "Editz1r" against
// "Edita" fails without a search through the rest of the name.
bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

bool IsLabel(const std::string& name) { return StartsWith(name, "Label"); }
// True for coefficient edits too, so a result edit is one that passes this and fails IsCoefEdit.
bool IsEdit(const std::string& name) { return StartsWith(name, "Edit"); }
bool IsCoefEdit(const std::string& name) { return StartsWith(name, "Edita"); }
// Looks at the last letter alone and needs a name that is not empty. It tells "Edita4i" from
// "Edita4r", but means nothing for other kinds of control, so it is used together with IsCoefEdit.
bool IsImaginaryPart(const std::string& name) { return name.back() == 'i'; }

// Null when no widget below the form has that name. Tests that go on to use the pointer assert it
// first.
QWidget* Control(const TForm1& form, const std::string& name) {
  return form.Widget()->findChild<QWidget*>(QString::fromStdString(name));
}

// A missing control gives a null rectangle, with top 0 and right -1, so the row tests can compare
// positions without a null check of their own.
QRect Geometry(const TForm1& form, const std::string& name) {
  const QWidget* control = Control(form, name);
  return control == nullptr ? QRect() : control->geometry();
}

// The kind of widget each designer name stands for.
bool HasKindOfName(const QWidget& control) {
  // The prefix decides which cast must succeed, so a label built under a button's name is caught
  // even when its text and place are right.
  const std::string name = control.objectName().toStdString();
  if (IsLabel(name)) return qobject_cast<const QLabel*>(&control) != nullptr;
  if (IsEdit(name)) return qobject_cast<const QLineEdit*>(&control) != nullptr;
  if (StartsWith(name, "Button")) return qobject_cast<const QPushButton*>(&control) != nullptr;
  if (StartsWith(name, "CheckBox")) return qobject_cast<const QCheckBox*>(&control) != nullptr;
  // A child with none of the four prefixes, an unnamed one included, counts as wrong.
  return false;
}

// Direct children only: a widget that a control keeps inside itself is no designed control and
// would spoil the comparison of names.
QList<QWidget*> AllControls(const TForm1& form) {
  return form.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The outer size is the client size plus 8 pixels across and 27 down: 500 + 8 = 508 and 570 + 27 =
// 597.
TEST(Form1Layout, FormHasItsDesignedCaptionAndSize) {
  const TForm1 form('.');
  EXPECT_EQ(form.Caption(), "Kalvo: the solutions of quartic equations");
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 570);
  EXPECT_EQ(form.Width(), 508);
  EXPECT_EQ(form.Height(), 597);
}

// Two passes are needed. The lists of names find controls that are extra, missing or built twice;
// the loop over the design then checks each one's place and text. A lookup by name alone would
// return one of two twins and never notice the other.
TEST(Form1Layout, EveryControlIsBuiltOnceWhereItIsDesigned) {
  const TForm1 form('.');
  std::vector<std::string> built;
  for (const QWidget* control : AllControls(form)) {
    built.push_back(control->objectName().toStdString());
    EXPECT_TRUE(HasKindOfName(*control)) << built.back();
  }
  std::vector<std::string> designed;
  for (const DesignedControl& design : kDesign) designed.emplace_back(design.name);
  // Sorting makes the order of building irrelevant but keeps duplicates, so a control built twice
  // still makes the lists differ.
  std::sort(built.begin(), built.end());
  std::sort(designed.begin(), designed.end());
  EXPECT_EQ(built, designed);

  for (const DesignedControl& design : kDesign) {
    SCOPED_TRACE(design.name);
    const QWidget* control = Control(form, design.name);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    // The position is exact for every kind of control; the size is left to the branches, as its
    // rule differs between them.
    EXPECT_EQ(control->pos(), design.rect.topLeft());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      EXPECT_EQ(label->text().toStdString(), design.caption);
      // Leaves before the accessible name and the size, neither of which is designed for a label.
      continue;
    }
    EXPECT_EQ(control->accessibleName().toStdString(), design.accessible_name);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
      EXPECT_EQ(edit->geometry(), design.rect);
      EXPECT_EQ(edit->text(), "");
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
      EXPECT_EQ(button->geometry(), design.rect);
      EXPECT_EQ(button->text().toStdString(), design.caption);
    } else if (const auto* check_box = qobject_cast<const QCheckBox*>(control)) {
      // At least 137 by 17: the check box may be larger, never smaller.
      EXPECT_GE(check_box->width(), design.rect.width());
      EXPECT_GE(check_box->height(), design.rect.height());
      EXPECT_EQ(check_box->text().toStdString(), design.caption);
    }
  }
}

// Fonts, colours and states; the imaginary parts start off, since "Only Real Coef." starts
// checked, and the results are read-only and reached by mouse only.
TEST(Form1Layout, ControlsCarryTheirDesignedLookAndState) {
  const TForm1 form('.');
  // Control gives a plain QWidget, but colour, read-only state and input method name are asked of
  // the TEdit, so the edits are indexed by name first.
  std::map<std::string, const TEdit*> edits;
  const auto add_edits = [&](const auto& group) {
    for (const TEdit* edit : group) edits[edit->Name()] = edit;
  };
  add_edits(form.CoefEdits);
  add_edits(form.RootEdits);
  add_edits(form.ResidualEdits);
  for (const DesignedControl& design : kDesign) {
    SCOPED_TRACE(design.name);
    const std::string name = design.name;
    const QWidget* control = Control(form, name);
    ASSERT_NE(control, nullptr);

    const auto other_font = kOtherFonts.find(name);
    // For example, Button3 is found and gets Arial at 13 pixels, while Button1 is not in the map
    // and gets Arial at 16.
    const DesignedFont font =
        other_font == kOtherFonts.end() ? DesignedFont{"Arial", 16} : other_font->second;
    // The font of the widget repeats what was asked for, even if no such font is installed.
    // QFontInfo tells what was matched, so a missing font fails in the checks after this one.
    EXPECT_EQ(control->font().family(), font.family);
    const QFontInfo drawn(control->font());
    // `at` throws for an unknown family, so a new family in the design needs an entry in
    // kDrawingFamily as well.
    EXPECT_EQ(drawn.family(), kDrawingFamily.at(font.family));
    EXPECT_EQ(drawn.pixelSize(), font.pixels);

    // The two flags exclude each other: Edita4i sets the first, Editz1i and Editfz1r set the
    // second, and Edita4r sets neither.
    const bool imaginary_coef = IsCoefEdit(name) && IsImaginaryPart(name);
    const bool result = IsEdit(name) && !IsCoefEdit(name);
    // Results stay enabled although they are read-only; only the imaginary coefficients are off.
    EXPECT_EQ(control->isEnabled(), !imaginary_coef);
    // The form is not shown in this test, so isVisible would be false for every control. isHidden
    // tells whether the control itself was hidden.
    EXPECT_EQ(control->isHidden(), name == "Button4");
    // Tests the Tab bit alone: Qt's StrongFocus contains it, ClickFocus does not. The disabled
    // imaginary edits and the hidden Button4 must keep it too.
    EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) != 0, !IsLabel(name) && !result);
    if (IsEdit(name)) {
      // `at` throws when the edit is in none of the three groups, so this also proves that each
      // designed edit belongs to one.
      const TEdit& edit = *edits.at(name);
      // Reads as (imaginary_coef || result) ? clBtnFace : clWindow, so only the real coefficients
      // have the window colour.
      const TColor color = imaginary_coef || result ? TColor::clBtnFace : TColor::clWindow;
      EXPECT_EQ(edit.Color(), color);
      // A line edit paints its background with the Base role, the other controls are checked by
      // Window, hence the different roles in the two branches.
      EXPECT_EQ(control->palette().color(QPalette::Base), ThemeColor(color));
      EXPECT_EQ(edit.ReadOnly(), result);
      EXPECT_EQ(edit.ImeName(), "ATOK13");
    } else {
      EXPECT_EQ(control->palette().color(QPalette::Window), ThemeColor(TColor::clBtnFace));
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      // Plain text keeps Qt from guessing whether a caption is rich text.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
  }
  EXPECT_TRUE(form.CheckBox1->Checked());
}

// The form is shown here, so isVisible has a meaning. Button1 is the counter-check: without it the
// test would also pass if the form had never appeared.
TEST(Form1Layout, TestModeButtonIsNeverVisible) {
  TForm1 form('.');
  form.Show();
  EXPECT_FALSE(form.Button4->Widget()->isVisible());
  EXPECT_TRUE(form.Button1->Widget()->isVisible());
}

// Covers the hidden Button4 as well, since a geometry exists whether or not a widget is shown. The
// lowest edits end at 536 + 26 = 562, inside the height of 570.
TEST(Form1Layout, EveryControlLiesInsideTheClientArea) {
  const TForm1 form('.');
  const QRect client(0, 0, form.ClientWidth(), form.ClientHeight());
  for (const QWidget* control : AllControls(form)) {
    EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
  }
}

TEST(Form1Layout, NoTwoShownControlsOverlap) {
  TForm1 form('.');
  form.Show();
  std::vector<const QWidget*> shown;
  for (const QWidget* control : AllControls(form)) {
    // Button4 is left out here, as it is never visible.
    if (control->isVisible()) shown.push_back(control);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a control with itself.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << shown[i]->objectName().toStdString() << " and "
          << shown[j]->objectName().toStdString();
    }
  }
}

// Each row on one line, read left to right, and every row below the one before.
TEST(Form1Layout, RowsReadLeftToRightAndTopToBottom) {
  TForm1 form('.');
  form.Show();
  std::vector<std::string> listed;
  // Below any valid top, so the first row passes the strict comparison even if it began at 0.
  int previous_top = -1;
  for (const Row& row : ReadingOrder()) {
    SCOPED_TRACE(row.front());
    // The first control of the row sets the line that the others must share exactly.
    const int top = Geometry(form, row.front()).top();
    EXPECT_GT(top, previous_top);
    previous_top = top;
    for (std::size_t k = 0; k < row.size(); ++k) {
      EXPECT_EQ(Geometry(form, row[k]).top(), top) << row[k];
      if (k > 0) {
        // QRect's right is the last pixel inside: Edita4r ends at 24 + 161 - 1 = 184, left of
        // Label2 at 192.
        EXPECT_LT(Geometry(form, row[k - 1]).right(), Geometry(form, row[k]).left()) << row[k];
      }
    }
    listed.insert(listed.end(), row.begin(), row.end());
  }
  // The rows must name exactly the visible controls. A control added to the form but not to the
  // row tables fails here, and so does a hidden or repeated name in those tables.
  std::vector<std::string> shown;
  for (const QWidget* control : AllControls(form)) {
    if (control->isVisible()) shown.push_back(control->objectName().toStdString());
  }
  std::sort(listed.begin(), listed.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(listed, shown);
}

// Row r of a table, control by control, is row 0 moved `step_right` * r to the right and
// 32 * r down; its edits keep their size (labels follow their text).
void ExpectRowsStep(const TForm1& form, const std::vector<Row>& rows, int step_right) {
  // Row 0 is the reference and is not checked here; its own place is pinned by the comparison with
  // kDesign.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const int step = static_cast<int>(r);
    // Needs row 0 to have at least as many columns as row r, since rows[0][k] is read without a
    // bounds check.
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      SCOPED_TRACE(rows[r][k] + " against " + rows[0][k]);
      const QRect first = Geometry(form, rows[0][k]);
      const QRect now = Geometry(form, rows[r][k]);
      // Edita2r is in row 2 of the coefficients: from (24, 32) with a step of 16 it must be at (24
      // + 32, 32 + 64) = (56, 96). With a step of 0, Editz3r is at (40, 288 + 64) = (40, 352).
      EXPECT_EQ(now.topLeft(), first.topLeft() + QPoint(step_right * step, 32 * step));
      if (IsEdit(rows[r][k])) {
        EXPECT_EQ(now.size(), first.size());
      }
    }
  }
}

TEST(Form1Layout, CoefficientRowsStepRightAndResultRowsAlign) {
  const TForm1 form('.');
  ExpectRowsStep(form, kCoefRows, 16);
  ExpectRowsStep(form, kRootRows, 0);
  ExpectRowsStep(form, kResidualRows, 0);
}

// A label's text laid out as the label lays it out, but drawn unclipped on a canvas with room
// all round.
QImage DrawnWithRoom(const QLabel& label, int room) {
  // The margin is added on both sides, so a label of 5 by 18 with room 8 gets a canvas of 21 by
  // 34. The format has no transparency, so pixels can be compared directly.
  QImage canvas(label.size() + QSize(2 * room, 2 * room), QImage::Format_RGB32);
  canvas.fill(label.palette().color(QPalette::Window));
  QPainter painter(&canvas);
  // A painter on an image knows nothing of the label, so font and colour are set by hand;
  // otherwise the pixels could not match the label's own.
  painter.setFont(label.font());
  painter.setPen(label.palette().color(QPalette::WindowText));
  // The rectangle has the label's own size, so alignment puts the text where the label does.
  // TextDontClip lets anything too long run on into the margin, where it can be seen.
  painter.drawText(QRect(QPoint(room, room), label.size()),
                   static_cast<int>(label.alignment() | Qt::TextDontClip), label.text());
  return canvas;
}

// Every label shows all of its text: drawn with room to spare, the text puts no pixel outside
// the label, and inside it the label shows exactly those pixels.
TEST(Form1Layout, NoTextIsClipped) {
  constexpr int kRoom = 8;
  TForm1 form('.');
  form.Show();
  for (QLabel* label : form.Widget()->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    // Converted to the format of the other canvas, because images of different formats do not
    // compare equal.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage roomy = DrawnWithRoom(*label, kRoom);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    const QRect inside(QPoint(kRoom, kRoom), label->size());
    // Starts empty and grows by each pixel that differs from the background, soft edges of letters
    // included. It ends as the smallest rectangle around the text.
    QRect ink;
    for (int y = 0; y < roomy.height(); ++y) {
      for (int x = 0; x < roomy.width(); ++x) {
        if (roomy.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
      }
    }
    // A label that draws nothing fails here, as it has no text area to check.
    ASSERT_FALSE(ink.isEmpty());
    // The message takes the margin off again to give label coordinates: text starting at canvas
    // column 7 is reported as -1, one pixel left of the label.
    EXPECT_TRUE(inside.contains(ink))
        << "text pixels from " << ink.left() - kRoom << "," << ink.top() - kRoom << " to "
        << ink.right() - kRoom << "," << ink.bottom() - kRoom;
    // The check before finds text beyond the label; this one finds text that the label itself cuts
    // or draws differently within its bounds.
    EXPECT_EQ(shown, roomy.copy(inside));
  }

  for (const QPushButton* button : form.Widget()->findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    // Takes over the button's rectangle, state and font metrics, from which the style works out
    // the contents area.
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetricsF metrics(button->font());
    // Buttons are measured instead of compared by pixel, since the style paints a frame and a face
    // around the text. Hidden Button4 is measured too.
    EXPECT_LE(metrics.horizontalAdvance(button->text()), contents.width())
        << button->objectName().toStdString();
    EXPECT_LE(metrics.height(), contents.height()) << button->objectName().toStdString();
  }

  const QCheckBox* check_box = form.Widget()->findChild<QCheckBox*>("CheckBox1");
  // The size hint covers the box and its caption together, so a check box at least that large has
  // room for both.
  EXPECT_GE(check_box->width(), check_box->sizeHint().width());
  EXPECT_GE(check_box->height(), check_box->sizeHint().height());
}

}  // namespace
}  // namespace kalvo
