#include "platform/core/Image.h"

#include <cstdint>

namespace platform {

namespace {
std::uint32_t bigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(s[at + i]);
  return v;
}
}  // namespace

// The size is in the IHDR chunk, which a PNG must start with: signature (8 bytes), chunk
// length (4), "IHDR" (4), width (4), height (4).
PngImage::PngImage(std::string png) : png_(std::move(png)) {
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  if (png_.size() < 24 || png_.compare(0, 8, signature) != 0 || png_.compare(12, 4, "IHDR") != 0)
    return;
  const std::uint32_t w = bigEndian(png_, 16), h = bigEndian(png_, 20);
  if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return;
  width_ = int(w);
  height_ = int(h);
}

}  // namespace platform
