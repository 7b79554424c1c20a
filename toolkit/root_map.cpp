/*
 * Builds the window once, with its plot, table and buttons, and fills them all from one
 * RootMapContent at a time. The plot decides which view to start in and the checkbox follows it;
 * after that the checkbox drives the plot. The child widgets belong to the window, so deleting the
 * window deletes them too. Show chooses a position once and later only brings the window forward.
 */
#include "toolkit/root_map.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/root_plot.h"

namespace kalvo {

namespace {

// Returns the widget it was given, so that it can wrap each `new` in the constructor's initializer
// list.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const char* accessible_name) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAccessibleName(QString::fromUtf8(accessible_name));
  return widget;
}

}  // namespace

// window_ is declared before the other widgets and so is initialized first; they need it as their
// parent.
TRootMap::TRootMap(QWidget* owner)
    : window_(Named(new QWidget(owner, Qt::Window), "RootMap", "Root map")),
      plot_(Named(new RootPlot(window_), "RootPlot", "Plane of the roots")),
      hover_(Named(new QLabel(window_), "RootMapHover", "Point under the mouse")),
      table_(Named(new QTableWidget(window_), "RootTable", "Roots, shown and certified")),
      log_view_(Named(new QCheckBox(QStringLiteral("&Log-modulus view"), window_), "LogView",
                      "Log-modulus view")),
      reset_(Named(new QPushButton(QStringLiteral("&Reset view"), window_), "ResetView",
                   "Reset view")),
      copy_(
          Named(new QPushButton(QStringLiteral("&Copy"), window_), "CopyTable", "Copy the table")) {
  window_->setWindowTitle(QStringLiteral("Root map"));
  window_->resize(780, 600);

  hover_->setTextFormat(Qt::PlainText);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  // SetContent fixes the height at four rows, so up to four rows need no scrolling.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(log_view_);
  buttons->addWidget(reset_);
  buttons->addStretch();
  buttons->addWidget(copy_);
  auto* layout = new QVBoxLayout(window_);
  layout->addWidget(plot_, 1);
  layout->addWidget(hover_);
  layout->addWidget(table_);
  layout->addLayout(buttons);

  // The plot sends an empty text when the mouse leaves it, which clears this line.
  plot_->SetOnHover([this](const QString& text) { hover_->setText(text); });
  QObject::connect(log_view_, &QCheckBox::toggled, plot_,
                   [this](bool on) { plot_->SetLogView(on); });
  QObject::connect(reset_, &QPushButton::clicked, plot_, [this] { plot_->ResetView(); });
  QObject::connect(copy_, &QPushButton::clicked, window_, [this] { Copy(); });
  auto* copy_keys = new QShortcut(QKeySequence::Copy, window_, [this] { Copy(); });
  copy_keys->setContext(Qt::WindowShortcut);
  new QShortcut(QKeySequence(Qt::Key_Escape), window_, [this] { window_->close(); });
  // Starts in the empty state, with the buttons disabled.
  SetContent({});
}

// The window is also a child of its owner, which would delete it too, so this must run while the
// owner still exists.
TRootMap::~TRootMap() { delete window_; }

void TRootMap::SetContent(const RootMapContent& content) {
  copy_text_ = content.copy_text;
  // Must come before LogView() is read below, because SetRoots chooses the view for the new roots.
  plot_->SetRoots(content.roots, content.decimal_separator);
  {
    // Without the blocker, setChecked would emit toggled and make the plot fit its view a second
    // time.
    const QSignalBlocker quiet(log_view_);
    log_view_->setChecked(plot_->LogView());
  }
  const bool any = !content.roots.empty();
  log_view_->setEnabled(any);
  reset_->setEnabled(any);
  copy_->setEnabled(any);
  hover_->clear();

  // clear() drops the cells and titles but keeps the table's dimensions, so both counts are set
  // anew.
  table_->clear();
  table_->setColumnCount(static_cast<int>(content.header.size()));
  table_->setRowCount(static_cast<int>(content.rows.size()));
  QStringList header;
  for (const std::string& title : content.header) header << QString::fromStdString(title);
  table_->setHorizontalHeaderLabels(header);
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      // The table takes ownership of the item. A row with fewer cells than the header has titles
      // makes at() throw.
      table_->setItem(row, column,
                      new QTableWidgetItem(QString::fromStdString(content.rows[row].at(column))));
    }
  }
  table_->resizeColumnsToContents();
  // Tall enough for every row of a quartic, so that only the plot grows with the window.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                         4 * table_->verticalHeader()->defaultSectionSize() +
                         table_->horizontalScrollBar()->sizeHint().height() +
                         2 * table_->frameWidth());
}

// The first time, beside its owner where the screen has room, so that neither hides the other.
void TRootMap::Show() {
  // Once placed, the window stays where the user has moved it.
  if (!placed_ && window_->parentWidget() != nullptr) {
    placed_ = true;
    const QWidget& owner = *window_->parentWidget();
    const QRect screen = owner.screen()->availableGeometry();
    // Wide enough for every column of the table, where the screen has room.
    const QMargins margins = window_->layout()->contentsMargins();
    // length() is the sum of the column widths, so the content has to be set before the first Show
    // for the window to fit it.
    const int wanted = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                       margins.left() + margins.right();
    // The window only grows here. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires, on a screen narrower than the window.
    window_->resize(
        std::clamp(wanted, window_->width(), std::max(window_->width(), screen.width())),
        window_->height());
    QPoint at(owner.frameGeometry().right() + 8, owner.frameGeometry().top());
    // On a screen from 0 to 1919 with a window 780 wide, a wanted x of 1508 is pulled back to
    // 1139. The outer max wins if the window is too large, so its left and top edges stay in
    // reach.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - window_->width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() - window_->height())));
    window_->move(at);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

bool TRootMap::Visible() const { return window_->isVisible(); }

// Copies the prepared text whatever is selected in the table; with no text the clipboard keeps
// what it holds.
void TRootMap::Copy() const {
  if (copy_text_.empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(copy_text_));
}

}  // namespace kalvo
