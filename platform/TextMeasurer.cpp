#include "platform/TextMeasurer.h"

namespace platform {

TextMeasurer::TextMeasurer() : picture_(100, 100) {}

void TextMeasurer::setFont(const std::string& name, double size, bool bold, bool italic,
                           bool underline) {
  Graphics& g = picture_.graphics();
  g.setTextFont(name);
  g.setTextSize(size);
  g.setBold(bold);
  g.setItalic(italic);
  g.setUnderline(underline);
}

double TextMeasurer::width(const std::string& text) { return picture_.graphics().textWidth(text); }
double TextMeasurer::ascent() { return picture_.graphics().textAscent(); }
double TextMeasurer::lineHeight() { return picture_.graphics().textHeight(); }

}  // namespace platform
