/*
 * Draws the roots on a plane that the user zooms with the wheel or a rubber band and queries with
 * the mouse. Place takes a root to plane coordinates, linear or log-modulus, and ToScreen takes
 * those to pixels through view_, the part of the plane to show; ToPlane leads back from the mouse.
 * SetRoots chooses the mode and floor_log_ before it fits view_, since fitting depends on both.
 * Zooming then only replaces view_ and asks for a repaint.
 */
#include "toolkit/root_plot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "toolkit/plot_scale.h"

namespace kalvo {

namespace {

constexpr double kMinDiscPixels = 4;  // a disc of radius 1e-14 still shows
constexpr double kCrossPixels = 6;    // half the width of a shown root's cross
constexpr double kMargin = 0.12;      // room around the roots, as a share of their extent
constexpr double kLabelGap = 14;      // labels closer than this move apart
constexpr int kPad = 6;               // pixels between the plot's edge and its grid labels
constexpr int kWantedTicks = 6;
constexpr double kWheelStep = 0.8;   // one notch of the wheel shows this share of the view
constexpr double kHoverPixels = 10;  // how near the mouse must be to tell about a root

QColor WithAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

// The red that marks a wrong root, light enough on a dark background.
QColor WrongColor(const QPalette& palette) {
  return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 110, 100)
                                                         : QColor(200, 30, 30);
}

}  // namespace

RootPlot::RootPlot(QWidget* parent)
    : QWidget(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  // Without tracking, Qt reports mouse moves only while a button is held, and hovering would tell
  // nothing.
  setMouseTracking(true);
  setMinimumSize(240, 200);
  setFocusPolicy(Qt::NoFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

// Measures the decades spanned by the shown and the true roots together, then chooses the view
// from that span. This overrides whatever view was set for the roots before.
void RootPlot::SetRoots(const std::vector<MapRoot>& roots, char decimal_separator) {
  roots_ = roots;
  decimal_separator_ = decimal_separator;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const MapRoot& root : roots_) {
    for (const std::complex<long double> z : {std::complex<long double>(root.shown), root.truth}) {
      // The logarithm of 0 is minus infinity and would ruin the span.
      if (std::abs(z) == 0) continue;
      const double decade = static_cast<double>(std::log10(std::abs(z)));
      low = std::min(low, decade);
      high = std::max(high, decade);
    }
  }
  // Starting at least one decade below the smallest modulus keeps that root off the centre, where
  // its angle would be lost. Moduli from 0.02 to 3000 give low -1.7 and high 3.48, so floor_log_
  // is -3 and the span is 5.18 decades.
  floor_log_ = std::isfinite(low) ? std::floor(low) - 1 : 0;
  log_view_ = std::isfinite(low) && high - low > kLogViewDecades;
  ResetView();
}

void RootPlot::SetLogView(bool log_view) {
  log_view_ = log_view;
  // The two modes measure the plane in different units, so the old view_ cannot be kept.
  ResetView();
}

void RootPlot::ResetView() {
  view_ = Fitted();
  update();
}

// Gives nothing in the linear view for a root that is not finite as a double, so callers must
// check the result. In the log view with floor_log_ = -3, 100i lies 2 + 3 = 5 units straight above
// the centre.
std::optional<QPointF> RootPlot::Place(std::complex<long double> z) const {
  if (log_view_) {
    const double radius = LogRadius(z, floor_log_);
    // In extended range: a root beyond the doubles keeps its angle.
    const double angle = static_cast<double>(std::atan2(z.imag(), z.real()));
    return QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  const QPointF point(static_cast<double>(z.real()), static_cast<double>(z.imag()));
  if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return std::nullopt;
  return point;
}

// The index must be within roots_, or at() throws. The result is in widget pixels and may lie
// outside the widget after a zoom.
std::optional<QPointF> RootPlot::ShownPoint(int index) const {
  const auto place = Place(roots_.at(index).shown);
  if (!place) return std::nullopt;
  return ToScreen(*place);
}

std::optional<QPointF> RootPlot::TruePoint(int index) const {
  const auto place = Place(roots_.at(index).truth);
  if (!place) return std::nullopt;
  return ToScreen(*place);
}

// Square around every root and, when it is not far off, the origin.
QRectF RootPlot::Fitted() const {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  double left = kNone, right = -kNone, bottom = kNone, top = -kNone;
  const auto take = [&](QPointF p) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    bottom = std::min(bottom, p.y());
    top = std::max(top, p.y());
  };
  for (const MapRoot& root : roots_) {
    for (const auto& z : {std::complex<long double>(root.shown), root.truth}) {
      if (const auto place = Place(z)) take(*place);
    }
  }
  // The bounds are still inverted when no root had a place; a square around the origin keeps view_
  // from being empty, since Scale divides by its size.
  if (!(left <= right)) return QRectF(-1, -1, 2, 2);
  const QPointF middle((left + right) / 2, (bottom + top) / 2);
  const double extent = std::max(right - left, top - bottom);
  const double reach = std::max(std::abs(middle.x()), std::abs(middle.y()));
  // Roots from 3 to 5 have middle 4 and extent 2, so the origin joins them; roots from 10 to 11
  // have middle 10.5 and extent 1, so it stays out.
  if (reach <= 2 * extent) take(QPointF(0, 0));
  double side = std::max(right - left, top - bottom);
  // All points coincide: a single root at 7 gives a side of 7, one at the origin a side of 1.
  if (side == 0) side = reach > 0 ? reach : 1;
  side *= 1 + 2 * kMargin;
  const QPointF centre((left + right) / 2, (bottom + top) / 2);
  return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

// Pixels per unit of the plane, the same across as up.
double RootPlot::Scale() const {
  // The smaller ratio lets all of view_ fit; along the other direction the widget shows more of
  // the plane than view_ holds.
  return std::min(width() / view_.width(), height() / view_.height());
}

// Plane y grows upwards and screen y downwards, hence the minus. In a 400 by 400 widget with view_
// from -1 to 1 both ways, the scale is 200 and 0.5 + 0.5i lands at (300, 100).
QPointF RootPlot::ToScreen(QPointF plane) const {
  const double scale = Scale();
  return {width() / 2.0 + (plane.x() - view_.center().x()) * scale,
          height() / 2.0 - (plane.y() - view_.center().y()) * scale};
}

// Has to stay the exact inverse of ToScreen, or wheel zooming would drift away from the mouse.
QPointF RootPlot::ToPlane(QPointF screen) const {
  const double scale = Scale();
  return {view_.center().x() + (screen.x() - width() / 2.0) / scale,
          view_.center().y() - (screen.y() - height() / 2.0) / scale};
}

double RootPlot::DiscPixels(const MapRoot& root) const {
  long double radius = root.radius;
  if (log_view_) {
    const long double modulus = std::abs(root.truth);
    // A small change dr of a modulus r changes log10 r by dr / (r ln 10): a radius of 0.01 around
    // modulus 1 is 0.0043 decades. A true root of 0 gets radius 0 and so the smallest disc.
    radius = modulus > 0 ? radius / (modulus * std::numbers::ln10_v<long double>) : 0;
  }
  const double pixels = static_cast<double>(radius) * Scale();
  // A radius too large for a double is replaced by a finite one wider than the widget, which the
  // painter can still draw.
  return std::isfinite(pixels) ? std::max(pixels, kMinDiscPixels) : width() + height();
}

void RootPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (roots_.empty()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Nothing to show: press Calculation to see the roots."));
    return;
  }
  if (log_view_) {
    DrawLogGrid(painter);
  } else {
    DrawGrid(painter);
  }
  // After the grid, so that the roots lie on top; DrawRoots also leaves a brush set that would
  // fill the grid's circles.
  DrawRoots(painter);
}

void RootPlot::DrawGrid(QPainter& painter) const {
  // Taken from the widget's corners, because view_ covers less when its shape differs from the
  // widget's. The first corner is the bottom left one, so top() is the lowest imaginary part.
  const QRectF shown(ToPlane(QPointF(0, height())), ToPlane(QPointF(width(), 0)));
  const QColor text = palette().color(QPalette::Text);
  const QPen grid(WithAlpha(text, 40), 1);
  const QPen axis(WithAlpha(text, 160), 1.5);

  const auto xs = RoundTicks(shown.left(), shown.right(), kWantedTicks);
  const auto ys = RoundTicks(shown.top(), shown.bottom(), kWantedTicks);
  // RoundTicks does not return its step, so it is recovered from the first two ticks; TickText
  // needs it to choose the digits.
  const double x_step = xs.size() > 1 ? xs[1] - xs[0] : 1;
  const double y_step = ys.size() > 1 ? ys[1] - ys[0] : 1;
  for (double x : xs) {
    const double px = ToScreen(QPointF(x, 0)).x();
    // The exact comparison works because RoundTicks stores a plain 0 for that tick.
    painter.setPen(x == 0 ? axis : grid);
    painter.drawLine(QPointF(px, 0), QPointF(px, height()));
    painter.setPen(text);
    painter.drawText(QPointF(px + 3, height() - kPad),
                     QString::fromStdString(TickText(x, x_step, decimal_separator_)));
  }
  for (double y : ys) {
    const double py = ToScreen(QPointF(0, y)).y();
    painter.setPen(y == 0 ? axis : grid);
    painter.drawLine(QPointF(0, py), QPointF(width(), py));
    painter.setPen(text);
    painter.drawText(QPointF(kPad, py - 3),
                     QString::fromStdString(TickText(y, y_step, decimal_separator_)) + "i");
  }
  if (shown.contains(QPointF(0, 0))) {
    painter.setPen(QPen(text, 1.5));
    painter.drawEllipse(ToScreen(QPointF(0, 0)), 3, 3);
  }
}

// Circles at each power of ten of the modulus, and the two axes through the centre.
void RootPlot::DrawLogGrid(QPainter& painter) const {
  const QColor text = palette().color(QPalette::Text);
  const QPointF centre = ToScreen(QPointF(0, 0));
  painter.setPen(QPen(WithAlpha(text, 160), 1.5));
  painter.drawLine(QPointF(0, centre.y()), QPointF(width(), centre.y()));
  painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), height()));
  const double scale = Scale();
  // No visible point is farther from the plane's origin than the widget's diagonal plus the offset
  // of the view's centre, so larger rings need not be drawn.
  const double outer =
      std::hypot(width(), height()) / scale + std::hypot(view_.center().x(), view_.center().y());
  // Rings at least kRingPixels apart, labelled below the real axis where roots seldom are.
  constexpr double kRingPixels = 36;
  // At 10 pixels a decade, 36 / 10 rounds up to every fourth ring; from 36 pixels a decade on,
  // each one is drawn.
  const int step = std::max(1, static_cast<int>(std::ceil(kRingPixels / scale)));
  const QPointF label_direction(std::cos(std::numbers::pi / 3), std::sin(std::numbers::pi / 3));
  for (int ring = step; ring <= outer; ring += step) {
    painter.setPen(QPen(WithAlpha(text, 50), 1));
    painter.drawEllipse(centre, ring * scale, ring * scale);
    painter.setPen(text);
    // floor_log_ is a whole number, so the cast loses nothing: with -3, ring 5 reads 1e2.
    painter.drawText(centre + label_direction * (ring * scale) + QPointF(3, 0),
                     QStringLiteral("1e%1").arg(static_cast<int>(floor_log_) + ring));
  }
  painter.setPen(text);
  painter.drawText(QRectF(kPad, kPad, width() - 2 * kPad, height() - 2 * kPad),
                   Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("log-modulus view: angle kept, circles at powers of ten"));
}

// The crosses first, then the translucent discs over them: a shown root sitting on its true
// root shows both.
void RootPlot::DrawRoots(QPainter& painter) const {
  const QColor text = palette().color(QPalette::Text);
  const QColor disc = palette().color(QPalette::Highlight);
  const QColor wrong = WrongColor(palette());
  std::vector<QPointF> labels;
  for (const MapRoot& root : roots_) {
    const auto shown = Place(root.shown);
    // Skips the cross and label only; the loop for the discs still draws the true root if that has
    // a place.
    if (!shown) continue;
    const QPointF at = ToScreen(*shown);
    const QColor colour = root.wrong ? wrong : text;
    if (const auto truth = Place(root.truth); root.wrong && truth) {
      painter.setPen(QPen(colour, 1.5, Qt::DashLine));
      painter.drawLine(at, ToScreen(*truth));
    }
    painter.setPen(QPen(colour, 2));
    painter.drawLine(at + QPointF(-kCrossPixels, -kCrossPixels),
                     at + QPointF(kCrossPixels, kCrossPixels));
    painter.drawLine(at + QPointF(-kCrossPixels, kCrossPixels),
                     at + QPointF(kCrossPixels, -kCrossPixels));
    QPointF label = at + QPointF(kCrossPixels + 2, -kCrossPixels - 2);
    // Each clash moves the label down 14 pixels and tests it again against all the earlier ones.
    // Two roots at one spot end up exactly 14 apart, which no longer counts as a clash.
    while (std::any_of(labels.begin(), labels.end(), [&](QPointF other) {
      return std::abs(other.x() - label.x()) < 2 * kLabelGap &&
             std::abs(other.y() - label.y()) < kLabelGap;
    })) {
      label.ry() += kLabelGap;
    }
    labels.push_back(label);
    painter.drawText(label, QString::fromStdString(root.label));
  }
  painter.setPen(QPen(disc, 1.5));
  painter.setBrush(WithAlpha(disc, 90));
  for (const MapRoot& root : roots_) {
    if (const auto truth = Place(root.truth)) {
      const double pixels = DiscPixels(root);
      painter.drawEllipse(ToScreen(*truth), pixels, pixels);
    }
  }
}

QString RootPlot::HoverText(QPointF screen) const {
  const QPointF plane = ToPlane(screen);
  if (log_view_) {
    // Undoes Place: the distance from the centre plus floor_log_ is log10 of the modulus, so 4.5
    // units out with floor_log_ = -3 reads 1e1.50.
    const double decades = std::hypot(plane.x(), plane.y()) + floor_log_;
    const double degrees = std::atan2(plane.y(), plane.x()) * 180 / std::numbers::pi;
    return QStringLiteral("|z| = 1e%1, arg z = %2°")
        .arg(decades, 0, 'f', 2)
        .arg(degrees, 0, 'f', 1)
        .replace('.', QChar(decimal_separator_));
  }
  // One pixel's worth of the plane, so the text has no more digits than the mouse can tell apart:
  // at 200 pixels a unit the step is 0.005, and 0.5 gets 3 digits.
  const double step = 1 / Scale();
  QString text = QString::fromStdString(TickText(plane.x(), step, decimal_separator_));
  const std::string im = TickText(std::abs(plane.y()), step, decimal_separator_);
  return text + (plane.y() < 0 ? " \u2212 " : " + ") + QString::fromStdString(im) + "i";
}

void RootPlot::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for one notch of a common wheel; finer devices send less, which gives a
  // fraction of a notch. Purely sideways scrolling gives 0.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  // One notch forward gives 0.8 and zooms in, one back gives 1.25 and zooms out.
  const double factor = std::pow(kWheelStep, notches);
  const QPointF fixed = ToPlane(event->position());
  // The point under the mouse stays where it is.
  const QPointF centre = fixed + (view_.center() - fixed) * factor;
  const QSizeF size = view_.size() * factor;
  view_ = QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                 size.height());
  update();
}

void RootPlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Kept apart from the band's geometry, whose top left corner moves once the mouse goes left of
  // or above the start.
  band_origin_ = event->position().toPoint();
  band_->setGeometry(QRect(band_origin_, QSize()));
  band_->show();
}

void RootPlot::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // A visible band means that a drag is under way; normalized() allows dragging in any direction.
  if (band_->isVisible()) band_->setGeometry(QRect(band_origin_, at.toPoint()).normalized());
  if (on_hover_) on_hover_(roots_.empty() ? QString() : HoverText(at));
  // The first root in list order with its cross or true place within reach wins, even if a later
  // one is nearer.
  for (int i = 0; i < static_cast<int>(roots_.size()); ++i) {
    for (const auto& point : {ShownPoint(i), TruePoint(i)}) {
      if (point && QLineF(*point, at).length() <= kHoverPixels) {
        QToolTip::showText(event->globalPosition().toPoint(),
                           QString::fromStdString(roots_[i].hint), this);
        return;
      }
    }
  }
  QToolTip::hideText();
}

void RootPlot::mouseReleaseEvent(QMouseEvent* event) {
  // A release without a visible band ends no drag and must not zoom.
  if (event->button() != Qt::LeftButton || !band_->isVisible()) return;
  band_->hide();
  const QRect drawn = band_->geometry();
  // A plain click or a slip of a few pixels leaves the view alone.
  if (drawn.width() < 4 || drawn.height() < 4) return;
  // The rectangle need not be square: Scale fits all of it into the widget without distorting the
  // plane.
  view_ = QRectF(ToPlane(drawn.bottomLeft()), ToPlane(drawn.topRight())).normalized();
  update();
}

// Qt sends the second press of a double click as this event, so no band opens and the release
// after it does nothing.
void RootPlot::mouseDoubleClickEvent(QMouseEvent*) { ResetView(); }

void RootPlot::leaveEvent(QEvent*) {
  // Clears the text about the mouse position, which would otherwise stay after the mouse has left.
  if (on_hover_) on_hover_(QString());
}

}  // namespace kalvo
