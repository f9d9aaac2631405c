#pragma once
// Measures text as the drawings lay it out: in a 100 by 100 off-screen picture at 72 dots per
// inch, so that every result is in points for a size in points.
#include <string>

#include "platform/Picture.h"

namespace platform {

class TextMeasurer {
 public:
  TextMeasurer();
  void setFont(const std::string& name, double size, bool bold = false, bool italic = false,
               bool underline = false);
  double width(const std::string& text);
  double ascent();
  double lineHeight();  // ascent, descent and leading

 private:
  Picture picture_;
};

}  // namespace platform
