#pragma once
// The designed layout of the main form, one row per control. Rectangles are in pixels of the
// client area (500 x 570) at 96 dpi.

#include <array>
#include <variant>

#include "app/form/unit1.h"

namespace kalvo {

struct FormDesign {
  const char* name;
  const char* caption;
  int width;  // outer size, frame included
  int height;
  int client_width;
  int client_height;
  TColor color;
  TFont font;  // no control inherits it
};

// A label the form builds but keeps no pointer to: nothing addresses a label once it is built.
struct UnkeptLabel {};

// Where the form keeps the control a row builds.
using ControlSlot =
    std::variant<UnkeptLabel, TEdit * TForm1::*, TButton * TForm1::*, TCheckBox * TForm1::*>;
using ClickHandler = void (TForm1::*)();

struct ControlDesign {
  const char* name;
  ControlSlot slot;
  TRect rect;
  const TFont* font;
  const char* caption = "";  // the text of a label, button or check box
  int tab_order = -1;        // position in the Tab sequence; -1: not in it (labels)
  bool tab_stop = true;
  bool visible = true;
  bool enabled = true;
  bool read_only = false;
  bool checked = false;
  TColor color = TColor::clBtnFace;
  const char* ime_name = "";  // the input method of an edit
  const char* accessible_name = "";
  ClickHandler on_click = nullptr;
};

extern const FormDesign kForm1Design;
extern const std::array<ControlDesign, 75> kForm1Controls;

}  // namespace kalvo
