#pragma once
// The drawing context every drawing object draws into: a screen canvas, an off-screen
// picture, a printer page, or a recorder in tests. Units are device units; the sheet's zoom
// turns points into them. Angles of arcs are degrees, measured from +x toward +y (y grows
// down, so a positive angle turns clockwise on the page); shape rotations are radians in the
// same sense.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class Image;

struct Color {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

// A line of text that turns about the middle of its baseline: `x`, `y` is that point.
struct TextShape {
  std::string text;
  std::string font = "Helvetica";
  double size = 12;
  bool bold = false, italic = false, underline = false;
  double rotation = 0;  // radians, positive turns clockwise on the page
  double x = 0, y = 0;
  Color fill;           // colour of the letters
  int fillOpacity = 100;  // 0..100
};

// A closed outline of straight edges, filled and outlined.
struct FigureShape {
  std::vector<PointF> points;  // the outline closes from the last point back to the first
  Color fill, border;
  void addEdge(double x1, double y1, double x2, double y2);  // appends the points not already last
};

// A picture placed by its centre.
struct PixmapShape {
  const Image* picture = nullptr;
  double x = 0, y = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Pen and colour: every outline and fill uses the fore colour.
  virtual void setForeColor(Color c) { foreColor_ = c; }
  Color foreColor() const { return foreColor_; }
  virtual void setPenWidth(double w) { penWidth_ = w; }
  double penWidth() const { return penWidth_; }
  virtual void setPenHeight(double h) { penHeight_ = h; }
  double penHeight() const { return penHeight_; }

  // Text style, used by drawText and the measurements below. Size is in device units.
  virtual void setTextFont(const std::string& name) { textFont_ = name; }
  const std::string& textFont() const { return textFont_; }
  virtual void setTextSize(double size) { textSize_ = size; }
  double textSize() const { return textSize_; }
  virtual void setBold(bool on) { bold_ = on; }
  bool bold() const { return bold_; }
  virtual void setItalic(bool on) { italic_ = on; }
  bool italic() const { return italic_; }
  virtual void setUnderline(bool on) { underline_ = on; }
  bool underline() const { return underline_; }

  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  // Polygons take flat x, y pairs from index 0, of any numeric type, and are closed by the
  // context. Callers that keep the framework's 1-based array (entry 0 unused) pass
  // `std::span(a).subspan(1)`.
  template <class Range>
  void fillPolygon(const Range& xy) { polygonOf(xy, true); }
  template <class Range>
  void drawPolygon(const Range& xy) { polygonOf(xy, false); }

  // Boxes are left, top, width, height.
  virtual void drawRect(double x, double y, double w, double h) = 0;
  virtual void fillRect(double x, double y, double w, double h) = 0;
  virtual void drawOval(double x, double y, double w, double h) = 0;
  virtual void fillOval(double x, double y, double w, double h) = 0;
  // Corner sizes are the horizontal and vertical diameters of the corner ovals.
  virtual void drawRoundRect(double x, double y, double w, double h, double cornerW, double cornerH) = 0;
  virtual void fillRoundRect(double x, double y, double w, double h, double cornerW, double cornerH) = 0;
  // Arc of the oval inscribed in the box, from startDeg over sweepDeg (see the header note).
  virtual void drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) = 0;
  virtual void fillArc(double x, double y, double w, double h, double startDeg, double sweepDeg) = 0;

  // Text with its baseline starting at (x, y), in the current text style and fore colour.
  virtual void drawText(const std::string& text, double x, double y) = 0;
  virtual double textWidth(const std::string& text) = 0;
  virtual double textAscent() = 0;
  virtual double textHeight() = 0;  // the height of one line: ascent, descent and leading

  // Shapes drawn with their origin moved to (x, y).
  virtual void drawTextShape(const TextShape& s, double x, double y) = 0;
  virtual void drawFigure(const FigureShape& f, double x, double y) = 0;
  virtual void drawPixmap(const PixmapShape& p, double x, double y) = 0;

  // The whole picture, or the source part of it, scaled into the destination box.
  virtual void drawPicture(const Image& p, double x, double y, double w, double h) = 0;
  virtual void drawPicture(const Image& p, double x, double y, double w, double h,
                           double srcX, double srcY, double srcW, double srcH) = 0;

  // Paints the box in the background (white), whatever the fore colour.
  virtual void clearRect(double x, double y, double w, double h) = 0;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // A printing context reports its page range; every other context reports 0 and 0.
  virtual bool isPrinterPage() const { return false; }
  virtual int firstPage() const { return 0; }
  virtual int lastPage() const { return 0; }
  // Starts a new page on a printing context; nothing elsewhere.
  virtual void nextPage() {}
  // Abandons a printing context's job: nothing of it reaches the printer, not even the pages
  // already finished. Nothing elsewhere.
  virtual void abortJob() {}

 protected:
  // Every polygon call lands here: flat x, y pairs, closed by the context.
  virtual void polygon(std::span<const double> xy, bool filled) = 0;

  template <class Range>
  void polygonOf(const Range& xy, bool filled) {
    using T = std::remove_cvref_t<decltype(*std::begin(xy))>;
    if constexpr (std::is_same_v<T, double>) {
      polygon(std::span<const double>(std::data(xy), std::size(xy)), filled);
    } else {
      const std::vector<double> real(std::begin(xy), std::end(xy));
      polygon(real, filled);
    }
  }

  Color foreColor_;
  double penWidth_ = 1, penHeight_ = 1;
  std::string textFont_ = "System";
  double textSize_ = 12;
  bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace platform
