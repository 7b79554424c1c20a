// The built main form against its designed layout, and the layout faults a user would see.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/form/unit1.h"
#include "app/form/unit1_layout.h"

namespace kalvo {
namespace {

// The fonts that must draw the designed families on Linux.
const std::map<std::string, QString> kDrawingFamily = {
    {"Arial", "Liberation Sans"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

const TControl& BuiltControl(const TForm1& form, const ControlDesign& design) {
  return std::visit([&](auto slot) -> const TControl& { return *(form.*slot); }, design.slot);
}

// What only some kinds of control carry.
void ExpectKindDesign(const TLabel& label, const ControlDesign& design) {
  EXPECT_EQ(label.Caption(), design.caption);
}
void ExpectKindDesign(const TEdit& edit, const ControlDesign& design) {
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(edit.ReadOnly(), design.read_only);
  EXPECT_EQ(edit.ImeName(), "ATOK13");
  EXPECT_EQ(edit.TabStop(), design.tab_stop);
}
void ExpectKindDesign(const TButton& button, const ControlDesign& design) {
  EXPECT_EQ(button.Caption(), design.caption);
  EXPECT_TRUE(button.TabStop());
}
void ExpectKindDesign(const TCheckBox& check_box, const ControlDesign& design) {
  EXPECT_EQ(check_box.Caption(), design.caption);
  EXPECT_EQ(check_box.Checked(), design.checked);
  EXPECT_TRUE(check_box.TabStop());
}

QRect Geometry(const TControl& control) { return control.Widget()->geometry(); }

// Where a label draws its text: from its left/top, as wide as the visible characters.
QRect LabelTextRect(const QLabel& label) {
  QString text = label.text();
  while (text.endsWith(' ')) text.chop(1);
  const QFontMetricsF metrics(label.font());
  return QRect(label.x(), label.y(), static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
               static_cast<int>(std::ceil(metrics.height())));
}

TEST(Form1Layout, BuiltControlsCarryTheirDesign) {
  const TForm1 form('.');
  EXPECT_EQ(form.Caption(), "Kalvo: the solutions of quartic equations");
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 570);
  EXPECT_EQ(form.Width(), 508);
  EXPECT_EQ(form.Height(), 597);

  const QWidget* window = form.Widget();
  EXPECT_EQ(window->findChildren<QLabel*>().size(), 42);
  EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 26);
  EXPECT_EQ(window->findChildren<QPushButton*>().size(), 6);
  EXPECT_EQ(window->findChildren<QCheckBox*>().size(), 1);

  QSet<QString> names;
  for (const ControlDesign& design : kForm1Controls) {
    SCOPED_TRACE(design.name);
    const TControl& control = BuiltControl(form, design);
    names.insert(control.Widget()->objectName());
    EXPECT_EQ(control.Name(), design.name);

    const TRect built = control.BoundsRect();
    EXPECT_EQ(built.left, design.rect.left);
    EXPECT_EQ(built.top, design.rect.top);
    std::visit(
        [&](auto slot) {
          const auto& typed = *(form.*slot);
          ExpectKindDesign(typed, design);
          using Control = std::remove_cvref_t<decltype(typed)>;
          // Labels and the check box size themselves to their text; the rest keep the design.
          if constexpr (std::is_same_v<Control, TEdit> || std::is_same_v<Control, TButton>) {
            EXPECT_EQ(built, design.rect);
          }
          if constexpr (!std::is_same_v<Control, TLabel>) {
            EXPECT_EQ(control.Widget()->accessibleName().toStdString(), design.accessible_name);
            EXPECT_FALSE(control.Widget()->accessibleName().isEmpty());
          }
        },
        design.slot);

    EXPECT_EQ(control.Visible(), design.visible);
    EXPECT_EQ(control.Enabled(), design.enabled);
    EXPECT_EQ(control.Color(), design.color);
    EXPECT_EQ(control.Font().name, design.font->name);
    const QFontInfo drawn(control.Widget()->font());
    EXPECT_EQ(drawn.family(), kDrawingFamily.at(design.font->name));
    EXPECT_EQ(drawn.pixelSize(), -design.font->height);
  }
  EXPECT_EQ(names.size(), 75);
}

TEST(Form1Layout, TestModeButtonIsNeverVisible) {
  TForm1 form('.');
  form.Show();
  EXPECT_FALSE(form.Button4->Widget()->isVisible());
  EXPECT_TRUE(form.Button1->Widget()->isVisible());
}

TEST(Form1Layout, EveryControlLiesInsideTheClientArea) {
  const TForm1 form('.');
  const QRect client(0, 0, form.ClientWidth(), form.ClientHeight());
  for (const ControlDesign& design : kForm1Controls) {
    const TControl& control = BuiltControl(form, design);
    EXPECT_TRUE(client.contains(Geometry(control))) << design.name << " " << design.rect.left;
  }
}

TEST(Form1Layout, NoTextIsClippedOrCoveredByAnotherControl) {
  TForm1 form('.');
  form.Show();
  std::vector<const TControl*> shown;
  for (const ControlDesign& design : kForm1Controls) {
    const TControl& control = BuiltControl(form, design);
    if (control.Widget()->isVisible()) shown.push_back(&control);
  }

  for (const QLabel* label : form.Widget()->findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    const QRect text = LabelTextRect(*label);
    EXPECT_TRUE(label->geometry().contains(text)) << label->objectName().toStdString();
    for (const TControl* other : shown) {
      if (other->Widget() == label) continue;
      EXPECT_FALSE(Geometry(*other).intersects(text))
          << label->objectName().toStdString() << " under " << other->Name();
    }
  }

  for (const QPushButton* button : form.Widget()->findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                           &option, button);
    const QFontMetricsF metrics(button->font());
    EXPECT_LE(metrics.horizontalAdvance(button->text()), contents.width())
        << button->objectName().toStdString();
    EXPECT_LE(metrics.height(), contents.height()) << button->objectName().toStdString();
  }

  const QCheckBox* check_box = form.Widget()->findChild<QCheckBox*>("CheckBox1");
  EXPECT_GE(check_box->width(), check_box->sizeHint().width());
  EXPECT_GE(check_box->height(), check_box->sizeHint().height());
}

}  // namespace
}  // namespace kalvo
