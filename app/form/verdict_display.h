#pragma once
// What the form adds beside its design after a Calculation: the verdict notice and the root
// map's button in the free band right of "The solutions of  f(z)=0", the warning marks on
// wrong roots, and the root map. Nothing is built before the first Calculation that shows
// roots; the designed controls are only ever tinted and given hints.

#include <array>
#include <memory>

#include "core/commands/commands.h"
#include "core/verdict/root_verdict.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/notice_label.h"
#include "toolkit/root_map.h"

namespace kalvo {

class VerdictDisplay {
 public:
  // root_edits: z1..z4 real parts, then imaginary parts; the added button follows
  // `tab_after` in the Tab order.
  VerdictDisplay(TForm& form, const std::array<TEdit*, 8>& root_edits, const TWinControl& tab_after,
                 char decimal_separator);
  ~VerdictDisplay();

  // Judges the roots a Calculation showed and shows the verdict.
  void Show(const ShownRoots& shown);
  // Nothing to show: the notice empty, the marks gone, the root map saying so.
  void Clear();
  void OpenRootMap();

  const RootsVerdict& Verdict() const { return verdict_; }
  // Null until built.
  TNoticeLabel* Notice() const { return notice_; }
  TButton* RootMapButton() const { return map_button_; }
  TRootMap* RootMap() const { return map_.get(); }

  static constexpr const char* kRootMapKeys = "Ctrl+M";

 private:
  void BuildBand();
  void Present();

  TForm& form_;
  std::array<TEdit*, 8> root_edits_;
  const TWinControl& tab_after_;
  char decimal_separator_;
  RootsVerdict verdict_;
  TNoticeLabel* notice_ = nullptr;
  TButton* map_button_ = nullptr;
  std::unique_ptr<TRootMap> map_;
};

}  // namespace kalvo
