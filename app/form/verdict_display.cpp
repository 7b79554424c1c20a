/*
 * Judges the roots that a calculation has shown and marks the form accordingly. Show and Clear
 * both replace the stored verdict and then call Present, which brings the notice, the marks on the
 * root edits and the root map into line with it. The notice and the map button are built at the
 * first verdict that has roots and are then kept; the map is built when it is first opened. Until
 * then their pointers are null, which Present allows for.
 */
#include "app/form/verdict_display.h"

#include <span>

#include "core/verdict/verdict_text.h"

namespace kalvo {

namespace {

// The free band: right of the label "The solutions of  f(z)=0" (8..~175), between the
// command buttons (bottom 249) and z1's row (top 288), where the hidden "testmode" lies.
constexpr TRect kNoticeRect{180, 262, 236, 20};
// The notice ends at 180 + 236 = 416, four pixels before this button.
constexpr TRect kMapButtonRect{420, 256, 72, 25};
const TFont kNoticeFont{"Arial", -12};
const TFont kMapButtonFont{"Arial", -13};

RootMapContent MapContent(const RootsVerdict& verdict, char decimal_separator) {
  RootMapContent content;
  content.decimal_separator = decimal_separator;
  const RootTable table = VerdictTable(verdict, decimal_separator);
  content.header = table.header;
  content.rows = table.rows;
  if (verdict.count > 0) content.copy_text = TabSeparated(table);
  for (int j = 0; j < verdict.count; ++j) {
    const RootVerdict& root = verdict.roots[j];
    // A shown root and its certified partner may have different indexes; root.certified leads from
    // one to the other.
    const CertifiedRoot& truth = verdict.certified.roots[root.certified];
    // The hint below takes cells 1 and 2 as the shown root, 3 and 4 as the certified one and 5 as
    // its radius, so a change to the columns of VerdictTable must be followed here.
    const auto& cells = table.rows[j];
    content.roots.push_back({
        .label = cells[0],
        .shown = verdict.shown[j],
        .truth = CertifiedValue(truth),
        .radius = CertifiedRadius(truth),
        .wrong = root.standing == RootStanding::kWrong,
        .hint = cells[0] + " shown: " + cells[1] + ", " + cells[2] + "\ncertified: " + cells[3] +
                ", " + cells[4] + " within " + cells[5] + "\n" + cells[7],
    });
  }
  return content;
}

}  // namespace

VerdictDisplay::VerdictDisplay(TForm& form, const std::array<TEdit*, 8>& root_edits,
                               const TWinControl& tab_after, char decimal_separator)
    : form_(form),
      root_edits_(root_edits),
      tab_after_(tab_after),
      decimal_separator_(decimal_separator) {
  form_.AddShortcut(kRootMapKeys, [this] { OpenRootMap(); });
}

VerdictDisplay::~VerdictDisplay() = default;

void VerdictDisplay::Show(const ShownRoots& shown) {
  // shown.count must not exceed the size of shown.roots, or first() has undefined behaviour.
  verdict_ = JudgeShownRoots(shown.coefficients, std::span(shown.roots).first(shown.count));
  if (verdict_.count > 0) BuildBand();
  Present();
}

void VerdictDisplay::Clear() {
  verdict_ = RootsVerdict{};
  Present();
}

void VerdictDisplay::OpenRootMap() {
  if (!map_) {
    map_ = std::make_unique<TRootMap>(form_.Widget());
    // Present skips a map that does not exist yet, so a new one has to be given the current
    // verdict here.
    map_->SetContent(MapContent(verdict_, decimal_separator_));
  }
  map_->Show();
}

void VerdictDisplay::BuildBand() {
  // The notice stands for the button as well, since both are built in the same call.
  if (notice_) return;
  notice_ = form_.Add<TNoticeLabel>("RootsNotice");
  notice_->SetFont(kNoticeFont);
  notice_->SetBounds(kNoticeRect);
  notice_->SetAccessibleName("Verdict on the shown roots");
  map_button_ = form_.Add<TButton>("RootMapButton");
  map_button_->SetFont(kMapButtonFont);
  map_button_->SetCaption("Root map");
  map_button_->SetBounds(kMapButtonRect);
  map_button_->SetAccessibleName("Root map");
  map_button_->SetHint(std::string("The certified roots beside the shown ones (") + kRootMapKeys +
                       ")");
  map_button_->SetOnClick([this] { OpenRootMap(); });
  form_.InsertTabStop(tab_after_, *map_button_);
  notice_->SetVisible(true);
  map_button_->SetVisible(true);
}

void VerdictDisplay::Present() {
  if (notice_) notice_->SetCaption(VerdictNotice(verdict_));
  for (int row = 0; row < 4; ++row) {
    const std::string tip = WrongRootTip(verdict_, row, decimal_separator_);
    // Row 1 takes entries 1 and 5, both parts of z2. An empty tip removes the warning and the hint
    // left by an earlier verdict.
    for (TEdit* edit : {root_edits_[row], root_edits_[row + 4]}) {
      edit->SetWarning(!tip.empty());
      edit->SetHint(tip);
    }
  }
  if (map_) map_->SetContent(MapContent(verdict_, decimal_separator_));
}

}  // namespace kalvo
