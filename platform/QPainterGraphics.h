#pragma once
// The drawing context on a QPainter: a widget's paint event, an off-screen picture or a
// printer. Sizes of text and widths of pens are device units, whatever the device's
// resolution: a sheet printed at 1200 dpi passes a 12-point text as 200 units and gets 12
// points on paper. Every pen is at least one device unit wide, and never a hairline.
#include <memory>

#include <QFont>
#include <QPainter>

#include "platform/core/Graphics.h"

class QPaintDevice;

namespace platform {

// The font for a name of the program's: "Helvetica" and the framework's "System" become the
// metric-compatible "Liberation Sans" (likewise Times and Courier), so that measured widths
// match the drawings' layout. `size` is in units of `device` (points when it is null).
QFont makeFont(const std::string& name, double size, bool bold, bool italic, bool underline,
               const QPaintDevice* device = nullptr);
QColor toQColor(Color c, int alpha = 255);

class QPainterGraphics : public Graphics {
 public:
  // Paints with a painter the caller owns and has begun (a widget's paint event).
  explicit QPainterGraphics(QPainter& painter);
  // Owns a painter on the device, begun now and ended by suspend() or the destructor.
  explicit QPainterGraphics(QPaintDevice* device);
  ~QPainterGraphics() override;

  // Ends an owned painter so that the device can be read; the next call begins it again.
  void suspend();
  QPainter& painter();

  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawRect(double x, double y, double w, double h) override;
  void fillRect(double x, double y, double w, double h) override;
  void drawOval(double x, double y, double w, double h) override;
  void fillOval(double x, double y, double w, double h) override;
  void drawRoundRect(double x, double y, double w, double h, double cornerW, double cornerH) override;
  void fillRoundRect(double x, double y, double w, double h, double cornerW, double cornerH) override;
  void drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) override;
  void fillArc(double x, double y, double w, double h, double startDeg, double sweepDeg) override;
  void drawText(const std::string& text, double x, double y) override;
  double textWidth(const std::string& text) override;
  double textAscent() override;
  double textHeight() override;
  void drawTextShape(const TextShape& s, double x, double y) override;
  void drawFigure(const FigureShape& f, double x, double y) override;
  void drawPixmap(const PixmapShape& p, double x, double y) override;
  void drawPicture(const Image& p, double x, double y, double w, double h) override;
  void drawPicture(const Image& p, double x, double y, double w, double h,
                   double srcX, double srcY, double srcW, double srcH) override;
  void clearRect(double x, double y, double w, double h) override;
  int width() const override;
  int height() const override;

 protected:
  void polygon(std::span<const double> xy, bool filled) override;
  QPaintDevice* device() const;
  QFont currentFont() const;
  static QPen devicePen(Color c, double width);
  void outlinePen();
  void fillBrush();

 private:
  QPainter* borrowed_ = nullptr;
  QPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> owned_;
};

}  // namespace platform
