#include "platform/core/TextMetrics.h"

#include <atomic>

namespace platform {

namespace {
TextMetrics* installed = nullptr;
}

void ApproximateTextMetrics::setFont(const std::string&, double size, bool bold, bool, bool) {
  size_ = size > 0 ? size : 0;
  bold_ = bold;
}

double ApproximateTextMetrics::width(const std::string& text) {
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // continuation bytes belong to the character before
  return chars * size_ * (bold_ ? 0.55 : 0.5);
}

std::uint64_t TextMetrics::nextSerial() {
  static std::atomic<std::uint64_t> suivant{1};
  return suivant.fetch_add(1, std::memory_order_relaxed);
}

TextMetrics::Ink TextMetrics::ink(const std::string&) { return {-ascent(), 0}; }

TextMetrics::Ink ApproximateTextMetrics::ink(const std::string& text) {
  const bool descend = text.find_first_of("gjpqyQ,;()[]{}|/_@") != std::string::npos;
  return {-ascent(), descend ? 0.2 * size_ : 0};
}

TextMetrics& textMetrics() {
  static ApproximateTextMetrics fallback;
  return installed ? *installed : fallback;
}

void setTextMetrics(TextMetrics* metrics) { installed = metrics; }

}  // namespace platform
