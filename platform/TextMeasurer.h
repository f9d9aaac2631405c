#pragma once
// Measures text as the drawings lay it out: in a 100 by 100 off-screen picture at 72 dots per
// inch, so that every result is in points for a size in points.
#include <string>

#include "platform/Picture.h"
#include "platform/core/TextMetrics.h"

namespace platform {

class TextMeasurer : public TextMetrics {
 public:
  TextMeasurer();
  void setFont(const std::string& name, double size, bool bold = false, bool italic = false,
               bool underline = false) override;
  double width(const std::string& text) override;
  double ascent() override;
  double lineHeight() override;  // ascent, descent and leading

 private:
  Picture picture_;
};

}  // namespace platform
