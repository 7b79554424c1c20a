#pragma once
// The complex plane with the certified discs and the shown roots, drawn with QPainter:
// fitted to the roots, round ticks, zoom by wheel or by a rectangle drawn with the mouse, and
// a log-modulus view (angle kept, log10 of the modulus on the radius) for roots of very
// different sizes.

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/root_map_content.h"

class QRubberBand;

namespace kalvo {

class RootPlot final : public QWidget {
 public:
  explicit RootPlot(QWidget* parent);

  // New roots: the view is fitted to them, and the log-modulus view chosen when their
  // moduli span more than kLogViewDecades.
  void SetRoots(const std::vector<MapRoot>& roots, char decimal_separator);
  bool LogView() const { return log_view_; }
  void SetLogView(bool log_view);
  void ResetView();
  // Told the coordinates under the mouse, as text; empty when it leaves.
  void SetOnHover(std::function<void(const QString&)> on_hover) { on_hover_ = std::move(on_hover); }

  // The part of the plane shown, in the coordinates of the current view.
  QRectF ViewRect() const { return view_; }
  // Where a point of the plane (current view's coordinates) is drawn in the widget.
  QPointF ToScreen(QPointF plane) const;
  // Where root `index` is drawn: its shown value or its certified one.
  std::optional<QPointF> ShownPoint(int index) const;
  std::optional<QPointF> TruePoint(int index) const;

  static constexpr double kLogViewDecades = 3;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::optional<QPointF> Place(std::complex<long double> z) const;
  double DiscPixels(const MapRoot& root) const;
  QPointF ToPlane(QPointF screen) const;
  double Scale() const;
  QRectF Fitted() const;
  QString HoverText(QPointF screen) const;

  void DrawGrid(QPainter& painter) const;
  void DrawLogGrid(QPainter& painter) const;
  void DrawRoots(QPainter& painter) const;

  std::vector<MapRoot> roots_;
  char decimal_separator_ = '.';
  bool log_view_ = false;
  double floor_log_ = 0;  // log10 of the modulus drawn at the centre of the log-modulus view
  QRectF view_;
  QRubberBand* band_ = nullptr;
  QPoint band_origin_;
  std::function<void(const QString&)> on_hover_;
};

}  // namespace kalvo
