/*
 * Turns the drawing calls of the program into QPainter calls on a widget, an image or a printer.
 * The painter is either borrowed from the caller or owned and begun on demand, and drawing reaches
 * it through painter(), which restarts an owned one after suspend(). Drawing methods set the pen,
 * brush or font they depend on just before use, from the colour, pen size and text settings held
 * by the context or from the shape passed in, so no call relies on what an earlier one left in the
 * painter. Text is measured with fonts built for the same device as the drawing, so widths agree
 * with what is painted.
 */
#include "platform/QPainterGraphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Picture.h"

namespace platform {

namespace {

// Lower case serves for the comparison only: a name not listed goes to Qt trimmed but with its own
// capitals. An empty or blank name gives the sans-serif family.
QString familyFor(const std::string& name) {
  const QString n = QString::fromStdString(name).trimmed();
  const QString lower = n.toLower();
  if (lower.isEmpty() || lower == "helvetica" || lower == "system" || lower == "arial" ||
      lower == "geneva" || lower == "sans-serif")
    return QStringLiteral("Liberation Sans");
  if (lower == "times" || lower == "times new roman") return QStringLiteral("Liberation Serif");
  if (lower == "courier" || lower == "courier new" || lower == "monaco")
    return QStringLiteral("Liberation Mono");
  return n;
}

}  // namespace

QFont makeFont(const std::string& name, double size, bool bold, bool italic, bool underline,
               const QPaintDevice* device) {
  QFont f(familyFor(name));
  f.setStyleHint(QFont::SansSerif);
  // Unhinted outlines give the fractional advances the layouts are computed with.
  f.setHintingPreference(QFont::PreferNoHinting);
  // Converts device units to the points Qt expects: 50 units at 300 dpi give 50 * 72 / 300 = 12
  // points. Without a device, 72 dpi leaves the size unchanged.
  const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
  // Qt refuses a size of 0; a vanishing size still measures as (almost) nothing.
  const double points = std::max(size, 0.001) * 72.0 / dpi;
  f.setPointSizeF(points);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

// Clamped because QColor turns invalid when a component lies outside 0 to 255.
QColor toQColor(Color c, int alpha) {
  return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255),
                std::clamp(alpha, 0, 255));
}

// The caller's painter must outlive this context, which keeps only its address.
QPainterGraphics::QPainterGraphics(QPainter& painter)
    : borrowed_(&painter), device_(painter.device()) {}

// Beginning at once lets the creator test painter().isActive() to learn whether the device could
// start, as openPrintDialog does.
QPainterGraphics::QPainterGraphics(QPaintDevice* device) : device_(device) { painter(); }

// A derived class that owns the device must call suspend() in its own destructor: its members are
// already destroyed when this one runs.
QPainterGraphics::~QPainterGraphics() { suspend(); }

// A borrowed painter is left running, since its owner ends it.
void QPainterGraphics::suspend() {
  if (owned_ && owned_->isActive()) owned_->end();
}

QPainter& QPainterGraphics::painter() {
  if (borrowed_) return *borrowed_;
  if (!owned_) owned_ = std::make_unique<QPainter>();
  // begin() resets the painter's state, so the hints are set again after each one.
  if (!owned_->isActive()) {
    owned_->begin(device_);
    owned_->setRenderHint(QPainter::TextAntialiasing);
    owned_->setRenderHint(QPainter::SmoothPixmapTransform);
  }
  return *owned_;
}

QPaintDevice* QPainterGraphics::device() const { return device_; }

QFont QPainterGraphics::currentFont() const {
  return makeFont(textFont_, textSize_, bold_, italic_, underline_, device_);
}

// A pen width is in device units and is never a cosmetic hairline: on a 1200-dpi printer a
// pen of 1 is a line 1/1200 inch wide, not the thinnest line the device can make (which a PDF
// writes as width 0 and some printers all but lose). Below 1 it is raised to 1, so that
// every outline shows (a NaN width too).
QPen QPainterGraphics::devicePen(Color c, double width) {
  return QPen(toQColor(c), width > 1 ? width : 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void QPainterGraphics::outlinePen() {
  QPainter& p = painter();
  // The pen is square: its size is the larger of width and height.
  p.setPen(devicePen(foreColor_, std::max(penWidth_, penHeight_)));
  // Without this, a brush left by fillBrush would fill the outlined shape.
  p.setBrush(Qt::NoBrush);
}

void QPainterGraphics::fillBrush() {
  QPainter& p = painter();
  // An outline would enlarge the filled shape by half the pen's width on each side.
  p.setPen(Qt::NoPen);
  p.setBrush(toQColor(foreColor_));
}

void QPainterGraphics::drawLine(double x1, double y1, double x2, double y2) {
  outlinePen();
  painter().drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterGraphics::polygon(std::span<const double> xy, bool filled) {
  QPolygonF poly;
  // Values are taken in pairs, and a last x without its y is dropped: 5 values make 2 points.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) poly << QPointF(xy[i], xy[i + 1]);
  if (poly.size() < 2) return;
  if (filled) {
    fillBrush();
    painter().drawPolygon(poly);
  } else {
    outlinePen();
    painter().drawPolygon(poly);
  }
}

void QPainterGraphics::drawRect(double x, double y, double w, double h) {
  outlinePen();
  painter().drawRect(QRectF(x, y, w, h));
}

void QPainterGraphics::fillRect(double x, double y, double w, double h) {
  painter().fillRect(QRectF(x, y, w, h), toQColor(foreColor_));
}

void QPainterGraphics::drawOval(double x, double y, double w, double h) {
  outlinePen();
  painter().drawEllipse(QRectF(x, y, w, h));
}

void QPainterGraphics::fillOval(double x, double y, double w, double h) {
  fillBrush();
  painter().drawEllipse(QRectF(x, y, w, h));
}

void QPainterGraphics::drawRoundRect(double x, double y, double w, double h, double cornerW,
                                     double cornerH) {
  outlinePen();
  // The corner sizes are full diameters, while Qt takes radii: a cornerW of 10 becomes 5.
  painter().drawRoundedRect(QRectF(x, y, w, h), cornerW / 2, cornerH / 2);
}

void QPainterGraphics::fillRoundRect(double x, double y, double w, double h, double cornerW,
                                     double cornerH) {
  fillBrush();
  painter().drawRoundedRect(QRectF(x, y, w, h), cornerW / 2, cornerH / 2);
}

// Qt counts angles anticlockwise on the screen; ours turn clockwise. The path takes the
// angles as reals, where QPainter's own arcs would round them to sixteenths of a degree.
void QPainterGraphics::drawArc(double x, double y, double w, double h, double startDeg,
                               double sweepDeg) {
  const QRectF box(x, y, w, h);
  QPainterPath path;
  // Starts the path on the arc itself; arcTo would otherwise join it to the origin with a line. A
  // start of 0 and a sweep of 90 run from three o'clock down to six o'clock.
  path.arcMoveTo(box, -startDeg);
  path.arcTo(box, -startDeg, -sweepDeg);
  outlinePen();
  painter().drawPath(path);
}

void QPainterGraphics::fillArc(double x, double y, double w, double h, double startDeg,
                               double sweepDeg) {
  const QRectF box(x, y, w, h);
  // Starting at the centre makes arcTo draw the first radius, and closing the path draws the
  // second: a pie slice.
  QPainterPath path(box.center());
  path.arcTo(box, -startDeg, -sweepDeg);
  path.closeSubpath();
  fillBrush();
  painter().drawPath(path);
}

void QPainterGraphics::drawText(const std::string& text, double x, double y) {
  QPainter& p = painter();
  p.setFont(currentFont());
  p.setPen(toQColor(foreColor_));
  p.drawText(QPointF(x, y), QString::fromStdString(text));
}

double QPainterGraphics::textWidth(const std::string& text) {
  // Measuring needs no painter, so it does not restart a suspended one.
  return QFontMetricsF(currentFont(), device_).horizontalAdvance(QString::fromStdString(text));
}

double QPainterGraphics::textAscent() { return QFontMetricsF(currentFont(), device_).ascent(); }

double QPainterGraphics::textHeight() {
  return QFontMetricsF(currentFont(), device_).lineSpacing();
}

void QPainterGraphics::drawTextShape(const TextShape& s, double x, double y) {
  QPainter& p = painter();
  const QFont font = makeFont(s.font, s.size, s.bold, s.italic, s.underline, device_);
  const QString text = QString::fromStdString(s.text);
  const double w = QFontMetricsF(font, device_).horizontalAdvance(text);
  // Keeps the shift and rotation below from carrying over to later drawing.
  p.save();
  p.translate(x + s.x, y + s.y);
  p.rotate(s.rotation * 180.0 / std::numbers::pi);  // y grows down: a positive angle turns clockwise
  p.setFont(font);
  // Opacity is a percentage, scaled to 0..255: 20 gives 51 and 100 gives 255.
  p.setPen(toQColor(s.fill, int(std::lround(std::clamp(s.fillOpacity, 0, 100) * 2.55))));
  // Half the width to the left in the turned axes, so the text rotates about the middle of its
  // baseline.
  p.drawText(QPointF(-w / 2, 0), text);
  p.restore();
}

void QPainterGraphics::drawFigure(const FigureShape& f, double x, double y) {
  if (f.points.size() < 2) return;
  QPolygonF poly;
  for (const PointF& pt : f.points) poly << QPointF(pt.x + x, pt.y + y);
  QPainter& p = painter();
  p.setPen(devicePen(f.border, 1));
  p.setBrush(toQColor(f.fill));
  p.drawPolygon(poly);
}

void QPainterGraphics::drawPixmap(const PixmapShape& s, double x, double y) {
  if (!s.picture || s.picture->isNull()) return;
  const QImage img = imageForDrawing(*s.picture);
  // The shape's position is the picture's centre: an image 40 pixels wide centred at 100 starts at
  // 80.
  painter().drawImage(QPointF(x + s.x - img.width() / 2.0, y + s.y - img.height() / 2.0), img);
}

void QPainterGraphics::drawPicture(const Image& pic, double x, double y, double w, double h) {
  if (pic.isNull()) return;
  drawPicture(pic, x, y, w, h, 0, 0, pic.width(), pic.height());
}

void QPainterGraphics::drawPicture(const Image& pic, double x, double y, double w, double h,
                                   double srcX, double srcY, double srcW, double srcH) {
  if (pic.isNull()) return;
  // The source rectangle is in picture pixels and is stretched to fill the destination, without
  // keeping proportions.
  painter().drawImage(QRectF(x, y, w, h), imageForDrawing(pic), QRectF(srcX, srcY, srcW, srcH));
}

void QPainterGraphics::clearRect(double x, double y, double w, double h) {
  painter().fillRect(QRectF(x, y, w, h), Qt::white);
}

int QPainterGraphics::width() const { return device_ ? device_->width() : 0; }
int QPainterGraphics::height() const { return device_ ? device_->height() : 0; }

}  // namespace platform
