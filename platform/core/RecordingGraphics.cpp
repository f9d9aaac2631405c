/*
 * Each drawing or style call is turned into a DrawCall and appended to `calls` through record();
 * lines() and named() then read that list without changing it. Style setters also run the base
 * version, so the getters and the text measurements see the current style. Measuring leaves no
 * entry in the list: it passes the stored style to the shared measurer and returns its answer.
 * Clearing the list leaves the style as it was.
 */
#include "platform/core/RecordingGraphics.h"

#include <sstream>

#include "platform/core/Image.h"
#include "platform/core/TextMetrics.h"

namespace platform {

namespace {
// Default stream precision gives six significant digits: 10.0 prints as "10" and 1234567 as
// "1.23457e+06". A test that needs the exact value reads `args` instead.
std::string number(double v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}
std::string sizeText(const Image& p) {
  return std::to_string(p.width()) + "x" + std::to_string(p.height());
}
}  // namespace

// The size is only reported by width() and height(); calls outside it are recorded unclipped.
RecordingGraphics::RecordingGraphics(int width, int height) : width_(width), height_(height) {}

void RecordingGraphics::record(std::string name, std::vector<double> args, std::string text) {
  calls.push_back({std::move(name), std::move(args), std::move(text)});
}

// The text comes before the numbers, though record() takes it last, and an empty text adds no
// extra space.
std::vector<std::string> RecordingGraphics::lines() const {
  std::vector<std::string> out;
  for (const DrawCall& c : calls) {
    std::string line = c.name;
    if (!c.text.empty()) line += " " + c.text;
    for (double a : c.args) line += " " + number(a);
    out.push_back(std::move(line));
  }
  return out;
}

// Returns copies, in call order, which stay valid after clear(). The match is exact: "drawPolygon"
// does not bring back "fillPolygon".
std::vector<DrawCall> RecordingGraphics::named(const std::string& name) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

// The base keeps the colour for foreColor(). The components are cast because a braced list of
// doubles refuses a narrowing from int.
void RecordingGraphics::setForeColor(Color c) {
  Graphics::setForeColor(c);
  record("foreColor", {double(c.r), double(c.g), double(c.b)});
}
void RecordingGraphics::setPenWidth(double w) {
  Graphics::setPenWidth(w);
  record("penWidth", {w});
}
void RecordingGraphics::setPenHeight(double h) {
  Graphics::setPenHeight(h);
  record("penHeight", {h});
}
void RecordingGraphics::setTextFont(const std::string& name) {
  Graphics::setTextFont(name);
  record("textFont", {}, name);
}
void RecordingGraphics::setTextSize(double size) {
  Graphics::setTextSize(size);
  record("textSize", {size});
}
// Flags are recorded as 1 or 0, so setBold(true) reads "bold 1".
void RecordingGraphics::setBold(bool on) {
  Graphics::setBold(on);
  record("bold", {double(on)});
}
void RecordingGraphics::setItalic(bool on) {
  Graphics::setItalic(on);
  record("italic", {double(on)});
}
void RecordingGraphics::setUnderline(bool on) {
  Graphics::setUnderline(on);
  record("underline", {double(on)});
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2) {
  record("drawLine", {x1, y1, x2, y2});
}
// The points are copied because the span may view a temporary vector that polygonOf() frees on
// return.
void RecordingGraphics::polygon(std::span<const double> xy, bool filled) {
  record(filled ? "fillPolygon" : "drawPolygon", std::vector<double>(xy.begin(), xy.end()));
}
void RecordingGraphics::drawRect(double x, double y, double w, double h) {
  record("drawRect", {x, y, w, h});
}
void RecordingGraphics::fillRect(double x, double y, double w, double h) {
  record("fillRect", {x, y, w, h});
}
void RecordingGraphics::drawOval(double x, double y, double w, double h) {
  record("drawOval", {x, y, w, h});
}
void RecordingGraphics::fillOval(double x, double y, double w, double h) {
  record("fillOval", {x, y, w, h});
}
void RecordingGraphics::drawRoundRect(double x, double y, double w, double h, double cw, double ch) {
  record("drawRoundRect", {x, y, w, h, cw, ch});
}
void RecordingGraphics::fillRoundRect(double x, double y, double w, double h, double cw, double ch) {
  record("fillRoundRect", {x, y, w, h, cw, ch});
}
void RecordingGraphics::drawArc(double x, double y, double w, double h, double s, double sweep) {
  record("drawArc", {x, y, w, h, s, sweep});
}
void RecordingGraphics::fillArc(double x, double y, double w, double h, double s, double sweep) {
  record("fillArc", {x, y, w, h, s, sweep});
}
void RecordingGraphics::drawText(const std::string& text, double x, double y) {
  record("drawText", {x, y}, text);
}

// Measured by the installed measurer, so that a layout tested here is the one drawn.
double RecordingGraphics::textWidth(const std::string& text) {
  // The measurer is shared and another user may have left its own font in it, so this context's
  // style is set again before each measurement.
  TextMetrics& m = textMetrics();
  m.setFont(textFont_, textSize_, bold_, italic_, underline_);
  return m.width(text);
}
double RecordingGraphics::textAscent() {
  TextMetrics& m = textMetrics();
  m.setFont(textFont_, textSize_, bold_, italic_, underline_);
  return m.ascent();
}
double RecordingGraphics::textHeight() {
  TextMetrics& m = textMetrics();
  m.setFont(textFont_, textSize_, bold_, italic_, underline_);
  return m.lineHeight();
}

// Thirteen numbers: the origin, the shape's own position, size, rotation, three style flags, fill
// colour and opacity. The shape's font name is not recorded.
void RecordingGraphics::drawTextShape(const TextShape& s, double x, double y) {
  record("drawTextShape",
         {x, y, s.x, s.y, s.size, s.rotation, double(s.bold), double(s.italic),
          double(s.underline), double(s.fill.r), double(s.fill.g), double(s.fill.b),
          double(s.fillOpacity)},
         s.text);
}
// Eight numbers come first, the origin and the two colours, then an x, y pair per point: a
// triangle gives 14. Points stay relative to the origin.
void RecordingGraphics::drawFigure(const FigureShape& f, double x, double y) {
  std::vector<double> args{x, y, double(f.fill.r), double(f.fill.g), double(f.fill.b),
                           double(f.border.r), double(f.border.g), double(f.border.b)};
  for (const PointF& p : f.points) {
    args.push_back(p.x);
    args.push_back(p.y);
  }
  record("drawFigure", std::move(args));
}
// Only the picture's size is kept, not the pointer, so the picture need not outlive the recording.
// A missing picture is recorded as "null".
void RecordingGraphics::drawPixmap(const PixmapShape& p, double x, double y) {
  record("drawPixmap", {x, y, p.x, p.y}, p.picture ? sizeText(*p.picture) : "null");
}
void RecordingGraphics::drawPicture(const Image& p, double x, double y, double w, double h) {
  record("drawPicture", {x, y, w, h}, sizeText(p));
}
// Shares its name with the overload above; eight numbers instead of four tell a call with a source
// part.
void RecordingGraphics::drawPicture(const Image& p, double x, double y, double w, double h,
                                    double sx, double sy, double sw, double sh) {
  record("drawPicture", {x, y, w, h, sx, sy, sw, sh}, sizeText(p));
}
void RecordingGraphics::clearRect(double x, double y, double w, double h) {
  record("clearRect", {x, y, w, h});
}
void RecordingGraphics::nextPage() { record("nextPage", {}); }
void RecordingGraphics::abortJob() { record("abortJob", {}); }

}  // namespace platform
