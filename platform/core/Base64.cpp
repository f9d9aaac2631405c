/*
 * Turns bytes into Base64 text, broken into lines on request, and back; the encoder's table and
 * the decoder's range tests must keep the same order of characters.
 */
#include "platform/core/Base64.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string encodeBase64(std::string_view bytes, int lineLength, std::string_view lineEnd) {
  std::string b64;
  b64.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    // Bytes past the end count as zero: a lone 'A' (0x41) makes v 0x410000, written "QQ==", n + 1
    // characters before the padding.
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? std::uint8_t(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k)
      b64 += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
  }
  if (lineLength <= 0) return b64;
  const std::size_t step = std::size_t(lineLength);
  std::string out;
  out.reserve(b64.size() + (b64.size() / step + 1) * lineEnd.size());
  // The separator goes only between lines, so the text never ends with one.
  for (std::size_t i = 0; i < b64.size(); i += step) {
    if (i > 0) out += lineEnd;
    out.append(b64, i, step);
  }
  return out;
}

std::string decodeBase64(std::string_view text) {
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;  // padding ends the data
    const int v = valueOf(c);
    // Line breaks and other foreign characters are skipped, so wrapped text decodes without error.
    if (v < 0) continue;
    // Bits already written out stay in acc and shift off its top harmlessly; fewer than 8 left at
    // the end are dropped.
    acc = (acc << 6) | std::uint32_t(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((acc >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace platform
