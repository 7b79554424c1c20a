#pragma once
// The root map: a window of its own beside the form, not modal, with the plane of the roots
// (RootPlot), a table of the roots, and buttons to switch the view, reset it and copy the
// table. Esc closes it; Ctrl+C copies.

#include <string>

#include "toolkit/root_map_content.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kalvo {

class RootPlot;

class TRootMap {
 public:
  // A window that stays above `owner` and closes with it.
  explicit TRootMap(QWidget* owner);
  ~TRootMap();
  TRootMap(const TRootMap&) = delete;
  TRootMap& operator=(const TRootMap&) = delete;

  void SetContent(const RootMapContent& content);
  // Shows the window, brought to the front with the keyboard focus.
  void Show();
  bool Visible() const;
  // Puts the table on the clipboard as tab-separated text.
  void Copy() const;

  QWidget* Widget() const { return window_; }
  RootPlot& Plot() const { return *plot_; }
  QTableWidget& Table() const { return *table_; }

 private:
  QWidget* window_;
  RootPlot* plot_;
  QLabel* hover_;
  QTableWidget* table_;
  QCheckBox* log_view_;
  QPushButton* reset_;
  QPushButton* copy_;
  std::string copy_text_;
  bool placed_ = false;
};

}  // namespace kalvo
