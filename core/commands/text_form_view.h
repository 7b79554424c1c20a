#pragma once
// The window held as plain texts, without any user interface: what kalvo-solve computes on,
// and what tests drive the commands with. Alerts are collected instead of shown.

#include <array>
#include <string>
#include <vector>

#include "core/commands/form_view.h"

namespace kalvo {

class TextFormView : public FormView {
 public:
  explicit TextFormView(char decimal_separator) : decimal_separator_(decimal_separator) {}

  std::array<std::string, kCoefEditCount> coef;
  std::array<std::string, kResultEditCount> roots;
  std::array<std::string, kResultEditCount> residuals;
  bool only_real_coef = true;
  std::vector<std::string> alerts;

  std::string CoefText(int index) const override { return coef.at(index); }
  void SetCoefText(int index, const std::string& text) override { coef.at(index) = text; }
  std::string RootText(int index) const override { return roots.at(index); }
  void SetRootText(int index, const std::string& text) override { roots.at(index) = text; }
  std::string ResidualText(int index) const override { return residuals.at(index); }
  void SetResidualText(int index, const std::string& text) override { residuals.at(index) = text; }
  bool OnlyRealCoef() const override { return only_real_coef; }
  void ClearResults() override;
  void ShowAlert(const std::string& text) override { alerts.push_back(text); }
  void ClickCalculation() override;
  void RepaintNow() override {}

 private:
  char decimal_separator_;
};

}  // namespace kalvo
