/*
 * Holds the design of the main form as data: one record for the window and one row for each of its
 * 75 controls. Small builder functions, one for each sort of control, fill in what the rows of
 * that sort share, so the table itself states little more than names, places, captions and Tab
 * positions. Rows other than labels also carry a pointer to the TForm1 member that keeps the
 * control, and buttons and the check box a pointer to their click handler. TForm1::BuildFromLayout
 * walks the rows from first to last and creates the controls from them.
 */
#include "app/form/unit1_layout.h"

namespace kalvo {

namespace {

// Rows keep the address of one of these fonts and not a copy, so the fonts must live as long as
// the table. A form built during the static initialisation of another file could find them, or the
// table, not yet set up.
const TFont kArial16{"Arial", -16};
const TFont kArial13{"Arial", -13};
const TFont kGothic16{"ＭＳ Ｐゴシック", -16};

// Every edit asks for this input method.
constexpr const char* kImeName = "ATOK13";

// The slot UnkeptLabel makes the form build a TLabel without storing a pointer to it. Fields not
// named here keep the defaults of ControlDesign: tab_order -1, visible, enabled, the colour
// clBtnFace and no handler. Designated initialisers must follow the order in which the struct
// declares its fields, so a field added to one of these builders has to keep to that order.
ControlDesign Label(const char* name, TRect rect, const char* caption) {
  return {.name = name,
          .slot = UnkeptLabel{},
          .rect = rect,
          .font = &kArial16,
          .caption = caption,
          .tab_stop = false};
}

// The real parts start enabled; the imaginary parts start disabled, since "Only Real Coef."
// starts checked.
ControlDesign RealCoefEdit(const char* name, TEdit* TForm1::*slot, TRect rect, int tab_order,
                           const char* accessible_name) {
  // The Tab positions of the coefficients run across each row: the real part of the coefficient of
  // z^p has 2 * (4 - p) and the imaginary part one more. For z^3 that gives 2 and 3, and for the
  // constant term 8 and 9.
  return {.name = name,
          .slot = slot,
          .rect = rect,
          .font = &kArial16,
          .tab_order = tab_order,
          .color = TColor::clWindow,
          .ime_name = kImeName,
          .accessible_name = accessible_name};
}

// The disabled state and the grey colour are the same pair that SetEditActive sets for an inactive
// edit. They must agree with the `checked` value in the row of CheckBox1, because building the
// form does not run its click handler. If the box were to start unchecked with these fields left
// alone, the edits would stay disabled until it had been clicked twice.
ControlDesign ImaginaryCoefEdit(const char* name, TEdit* TForm1::*slot, TRect rect, int tab_order,
                                const char* accessible_name) {
  return {.name = name,
          .slot = slot,
          .rect = rect,
          .font = &kArial16,
          .tab_order = tab_order,
          .enabled = false,
          .color = TColor::clBtnFace,
          .ime_name = kImeName,
          .accessible_name = accessible_name};
}

// Roots and confirmation values: read-only, and reached by mouse only.
ControlDesign ResultEdit(const char* name, TEdit* TForm1::*slot, TRect rect, int tab_order,
                         const char* accessible_name) {
  // Being read-only does not hinder the commands, which write these edits through SetText. They
  // get a Tab position in spite of tab_stop being false, since the form lists each edit in its
  // sequence. The roots alternate real and imaginary parts at 10 to 17, while the confirmation
  // values have the real parts at 23 to 26 and the imaginary parts at 27 to 30.
  return {.name = name,
          .slot = slot,
          .rect = rect,
          .font = &kArial16,
          .tab_order = tab_order,
          .tab_stop = false,
          .read_only = true,
          .color = TColor::clBtnFace,
          .ime_name = kImeName,
          .accessible_name = accessible_name};
}

// The address of `font` goes into the row, so pass one of the lasting fonts above; a temporary
// would also bind to the reference and leave the row with a dangling pointer. `visible` is false
// for Button4 alone, and its handler is attached all the same.
ControlDesign Button(const char* name, TButton* TForm1::*slot, TRect rect, const char* caption,
                     const TFont& font, int tab_order, bool visible, ClickHandler on_click,
                     const char* accessible_name) {
  return {.name = name,
          .slot = slot,
          .rect = rect,
          .font = &font,
          .caption = caption,
          .tab_order = tab_order,
          .visible = visible,
          .accessible_name = accessible_name,
          .on_click = on_click};
}

// The caption is what the window shows, and the accessible name may spell it out, as "Only real
// coefficients" does for "Only Real Coef.". Position 20 puts the box after Calculation (18) and
// Clear (19) and before About... (21), although it stands to the left of the first two.
ControlDesign CheckBox(const char* name, TCheckBox* TForm1::*slot, TRect rect, const char* caption,
                       int tab_order, bool checked, ClickHandler on_click,
                       const char* accessible_name) {
  return {.name = name,
          .slot = slot,
          .rect = rect,
          .font = &kArial16,
          .caption = caption,
          .tab_order = tab_order,
          .checked = checked,
          .accessible_name = accessible_name,
          .on_click = on_click};
}

}  // namespace

// The frame takes 8 pixels of the width and 27 of the height (508 - 500 and 597 - 570). New rows
// must fit the client area, where the lowest row now ends at 536 + 26 = 562 and the rightmost
// label at 488 + 4 = 492. The table below has 42 labels, 26 edits, 6 buttons and a check box. Its
// size, 75, is repeated in the header; a size larger than the number of rows would still compile
// and leave rows with a null font, which BuildFromLayout dereferences.
const FormDesign kForm1Design{.name = "Form1",
                              .caption = "Kalvo: the solutions of quartic equations",
                              .width = 508,
                              .height = 597,
                              .client_width = 500,
                              .client_height = 570,
                              .color = TColor::clBtnFace,
                              .font = {"ＭＳ Ｐゴシック", -12}};

// clang-format off
const std::array<ControlDesign, 75> kForm1Controls{{
  Label("Label1", {8, 8, 100, 18}, "Equation; f(z)="),
  Button("Button3", &TForm1::Button3, {424, 8, 65, 17}, "About...", kArial13, 21, true,
         &TForm1::Button3Click, "About"),

  // The coefficient rows: ( real + imaginary i) z^p +, each row 16 pixels further right.
  Label("Label4", {8, 32, 5, 18}, "("),
  RealCoefEdit("Edita4r", &TForm1::Edita4r, {24, 32, 161, 26}, 0,
               "Coefficient of z^4, real part"),
  Label("Label2", {192, 32, 9, 18}, "+"),
  ImaginaryCoefEdit("Edita4i", &TForm1::Edita4i, {208, 32, 161, 26}, 1,
                    "Coefficient of z^4, imaginary part"),
  Label("Label3", {376, 32, 53, 18}, "i)  z^4 +"),

  Label("Label7", {24, 64, 5, 18}, "("),
  RealCoefEdit("Edita3r", &TForm1::Edita3r, {40, 64, 161, 26}, 2,
               "Coefficient of z^3, real part"),
  Label("Label5", {208, 64, 9, 18}, "+"),
  ImaginaryCoefEdit("Edita3i", &TForm1::Edita3i, {224, 64, 161, 26}, 3,
                    "Coefficient of z^3, imaginary part"),
  Label("Label6", {392, 64, 53, 18}, "i)  z^3 +"),

  Label("Label10", {40, 96, 5, 18}, "("),
  RealCoefEdit("Edita2r", &TForm1::Edita2r, {56, 96, 161, 26}, 4,
               "Coefficient of z^2, real part"),
  Label("Label8", {224, 96, 9, 18}, "+"),
  ImaginaryCoefEdit("Edita2i", &TForm1::Edita2i, {240, 96, 161, 26}, 5,
                    "Coefficient of z^2, imaginary part"),
  Label("Label9", {408, 96, 53, 18}, "i)  z^2 +"),

  Label("Label13", {56, 128, 5, 18}, "("),
  RealCoefEdit("Edita1r", &TForm1::Edita1r, {72, 128, 161, 26}, 6,
               "Coefficient of z, real part"),
  Label("Label11", {240, 128, 9, 18}, "+"),
  ImaginaryCoefEdit("Edita1i", &TForm1::Edita1i, {256, 128, 161, 26}, 7,
                    "Coefficient of z, imaginary part"),
  Label("Label12", {424, 128, 53, 18}, "i)  z^1 +"),

  Label("Label16", {72, 160, 5, 18}, "("),
  RealCoefEdit("Edita0r", &TForm1::Edita0r, {88, 160, 161, 26}, 8,
               "Constant term, real part"),
  Label("Label14", {256, 160, 9, 18}, "+"),
  ImaginaryCoefEdit("Edita0i", &TForm1::Edita0i, {272, 160, 161, 26}, 9,
                    "Constant term, imaginary part"),
  Label("Label15", {440, 160, 39, 18}, "i)  = 0"),

  // The commands. "testmode" is never shown.
  CheckBox("CheckBox1", &TForm1::CheckBox1, {72, 200, 137, 17}, "Only Real Coef.", 20, true,
           &TForm1::CheckBox1Click, "Only real coefficients"),
  Button("Button5", &TForm1::Button5, {48, 224, 81, 25}, "Derivative", kGothic16, 31, true,
         &TForm1::Button5Click, "Derivative"),
  Button("Button6", &TForm1::Button6, {152, 224, 81, 25}, "Integral", kGothic16, 32, true,
         &TForm1::Button6Click, "Integral"),
  Button("Button2", &TForm1::Button2, {256, 224, 75, 25}, "Clear", kArial16, 19, true,
         &TForm1::Button2Click, "Clear"),
  Button("Button1", &TForm1::Button1, {352, 200, 129, 49}, "Calculation", kArial16, 18, true,
         &TForm1::Button1Click, "Calculation"),
  Button("Button4", &TForm1::Button4, {400, 256, 75, 25}, "testmode", kGothic16, 22, false,
         &TForm1::Button4Click, "Test mode"),

  // The roots: zj = real + imaginary i.
  Label("Label41", {8, 264, 155, 18}, "The solutions of  f(z)=0"),
  Label("Label25", {8, 288, 33, 18}, "z1 = "),
  ResultEdit("Editz1r", &TForm1::Editz1r, {40, 288, 201, 26}, 10, "Root z1, real part"),
  Label("Label17", {248, 288, 9, 18}, "+"),
  ResultEdit("Editz1i", &TForm1::Editz1i, {264, 288, 201, 26}, 11, "Root z1, imaginary part"),
  Label("Label18", {472, 288, 4, 18}, "i"),

  Label("Label26", {8, 320, 33, 18}, "z2 = "),
  ResultEdit("Editz2r", &TForm1::Editz2r, {40, 320, 201, 26}, 12, "Root z2, real part"),
  Label("Label19", {248, 320, 9, 18}, "+"),
  ResultEdit("Editz2i", &TForm1::Editz2i, {264, 320, 201, 26}, 13, "Root z2, imaginary part"),
  Label("Label20", {472, 320, 4, 18}, "i"),

  Label("Label27", {8, 352, 33, 18}, "z3 = "),
  ResultEdit("Editz3r", &TForm1::Editz3r, {40, 352, 201, 26}, 14, "Root z3, real part"),
  Label("Label22", {248, 352, 9, 18}, "+"),
  ResultEdit("Editz3i", &TForm1::Editz3i, {264, 352, 201, 26}, 15, "Root z3, imaginary part"),
  Label("Label23", {472, 352, 4, 18}, "i"),

  Label("Label28", {8, 384, 33, 18}, "z4 = "),
  ResultEdit("Editz4r", &TForm1::Editz4r, {40, 384, 201, 26}, 16, "Root z4, real part"),
  Label("Label21", {248, 384, 9, 18}, "+"),
  ResultEdit("Editz4i", &TForm1::Editz4i, {264, 384, 201, 26}, 17, "Root z4, imaginary part"),
  Label("Label24", {472, 384, 4, 18}, "i"),

  // The confirmation values: f(zj) = real + imaginary i.
  Label("Label42", {8, 416, 89, 18}, "Confirmation"),
  Label("Label37", {8, 440, 47, 18}, "f(z1) = "),
  ResultEdit("Editfz1r", &TForm1::Editfz1r, {56, 440, 201, 26}, 23, "f(z1), real part"),
  Label("Label29", {264, 440, 9, 18}, "+"),
  ResultEdit("Editfz1i", &TForm1::Editfz1i, {280, 440, 201, 26}, 27, "f(z1), imaginary part"),
  Label("Label30", {488, 440, 4, 18}, "i"),

  Label("Label38", {8, 472, 47, 18}, "f(z2) = "),
  ResultEdit("Editfz2r", &TForm1::Editfz2r, {56, 472, 201, 26}, 24, "f(z2), real part"),
  Label("Label31", {264, 472, 9, 18}, "+"),
  ResultEdit("Editfz2i", &TForm1::Editfz2i, {280, 472, 201, 26}, 28, "f(z2), imaginary part"),
  Label("Label32", {488, 472, 4, 18}, "i"),

  Label("Label39", {8, 504, 47, 18}, "f(z3) = "),
  ResultEdit("Editfz3r", &TForm1::Editfz3r, {56, 504, 201, 26}, 25, "f(z3), real part"),
  Label("Label33", {264, 504, 9, 18}, "+"),
  ResultEdit("Editfz3i", &TForm1::Editfz3i, {280, 504, 201, 26}, 29, "f(z3), imaginary part"),
  Label("Label34", {488, 504, 4, 18}, "i"),

  Label("Label40", {8, 536, 47, 18}, "f(z4) = "),
  ResultEdit("Editfz4r", &TForm1::Editfz4r, {56, 536, 201, 26}, 26, "f(z4), real part"),
  Label("Label35", {264, 536, 9, 18}, "+"),
  ResultEdit("Editfz4i", &TForm1::Editfz4i, {280, 536, 201, 26}, 30, "f(z4), imaginary part"),
  Label("Label36", {488, 536, 4, 18}, "i"),
}};
// clang-format on

}  // namespace kalvo
