/*
 * Holds the installed measurer, the approximate one that stands in for it, and the base class's
 * fallbacks, which build on width(), ink() and ascent().
 */
#include "platform/core/TextMetrics.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform {

namespace {
TextMetrics* installed = nullptr;
}

void ApproximateTextMetrics::setFont(const std::string&, double size, bool bold, bool, bool) {
  // A negative or NaN size becomes 0, so every measure is then 0.
  size_ = size > 0 ? size : 0;
  bold_ = bold;
}

// At size 12, "é" is two bytes but one character, 6 wide.
double ApproximateTextMetrics::width(const std::string& text) {
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // continuation bytes belong to the character before
  return chars * size_ * (bold_ ? 0.55 : 0.5);
}

std::uint64_t TextMetrics::nextSerial() {
  static std::atomic<std::uint64_t> suivant{1};
  // Relaxed order is enough: only uniqueness matters.
  return suivant.fetch_add(1, std::memory_order_relaxed);
}

TextMetrics::Ink TextMetrics::ink(const std::string&) { return {-ascent(), 0}; }

namespace {
// Each stretch measured alone, as the measurer measures any text.
class Par_Texte : public TextMetrics::Stretches {
 public:
  // Keeps its own copy of the text but only a reference to the measurer, which must outlive it.
  Par_Texte(TextMetrics& m, std::string text) : m_(m), text_(std::move(text)) {}
  double width(std::size_t from, std::size_t to) override { return m_.width(text_.substr(from, to - from)); }
  TextMetrics::Ink ink(std::size_t from, std::size_t to) override { return m_.ink(text_.substr(from, to - from)); }

 private:
  TextMetrics& m_;
  std::string text_;
};
}  // namespace

std::unique_ptr<TextMetrics::Stretches> TextMetrics::stretches(const std::string& text) {
  return std::make_unique<Par_Texte>(*this, text);
}

bool TextMetrics::cutsExactly(const std::string& text, std::size_t from, std::size_t to) {
  // True only when no cut can fall inside the text. For four bytes, 0 to 0 and 4 to 4 pass, while
  // 0 to 2 does not.
  return !(std::max<std::size_t>(from, 1) < text.size() && std::max<std::size_t>(from, 1) <= to);
}

TextMetrics::Ink ApproximateTextMetrics::ink(const std::string& text) {
  // At size 10, "gap" inks from -7.5 to 2.
  const bool descend = text.find_first_of("gjpqyQ,;()[]{}|/_@") != std::string::npos;
  return {-ascent(), descend ? 0.2 * size_ : 0};
}

TextMetrics& textMetrics() {
  static ApproximateTextMetrics fallback;
  return installed ? *installed : fallback;
}

void setTextMetrics(TextMetrics* metrics) { installed = metrics; }

}  // namespace platform
