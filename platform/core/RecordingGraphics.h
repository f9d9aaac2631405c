#pragma once
// A drawing context for tests: it draws nothing and keeps every call, in order, as a line of
// text ("drawLine 10 20 30 40") and as a struct with the numbers. Text is measured by the
// installed measurer (platform/core/TextMetrics.h).
#include <string>
#include <vector>

#include "platform/core/Graphics.h"

namespace platform {

struct DrawCall {
  std::string name;          // the operation: "drawLine", "foreColor", "drawText", ...
  std::vector<double> args;  // its numbers, in the order of the call
  std::string text;          // its text, font name or picture size, when it has one
};

class RecordingGraphics : public Graphics {
 public:
  explicit RecordingGraphics(int width = 1000, int height = 1000);

  std::vector<DrawCall> calls;
  // Every call as one line: the name, the text (when any) and the numbers, e.g.
  // "foreColor 255 0 0", "drawText Poutre 10 20", "fillPolygon 0 0 10 0 10 10".
  std::vector<std::string> lines() const;
  // The calls of one name only.
  std::vector<DrawCall> named(const std::string& name) const;
  void clear() { calls.clear(); }

  // Makes this context report a page range, like a printing context.
  void setPageRange(int first, int last) { first_ = first; last_ = last; }

  void setForeColor(Color c) override;
  void setPenWidth(double w) override;
  void setPenHeight(double h) override;
  void setTextFont(const std::string& name) override;
  void setTextSize(double size) override;
  void setBold(bool on) override;
  void setItalic(bool on) override;
  void setUnderline(bool on) override;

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
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool isPrinterPage() const override { return first_ != 0 || last_ != 0; }
  int firstPage() const override { return first_; }
  int lastPage() const override { return last_; }
  void nextPage() override;
  void abortJob() override;

 protected:
  void polygon(std::span<const double> xy, bool filled) override;

 private:
  void record(std::string name, std::vector<double> args, std::string text = {});
  int width_, height_;
  int first_ = 0, last_ = 0;
};

}  // namespace platform
