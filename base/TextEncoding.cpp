#include "base/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace TextEncoding {

namespace {

// Bytes 0x80..0xFF of Mac OS Roman (with the euro sign at 0xDB, as from Mac OS 8.5).
constexpr std::array<char32_t, 128> kMacRoman = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Bytes 0x80..0x9F of Windows-1252; its five unassigned bytes keep their Latin-1 meaning, and
// 0xA0..0xFF are Latin-1.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Decode(unsigned char b, Legacy encoding) {
  if (b < 0x80) return b;
  if (encoding == Legacy::MacRoman) return kMacRoman[b - 0x80];
  if (b < 0xA0) return kWindows1252[b - 0x80];
  return b;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The letters and signs a French engineer's texts are made of, beyond ASCII.
bool IsFrench(char32_t c) {
  switch (c) {
    case U'é': case U'è': case U'ê': case U'ë': case U'à': case U'â': case U'ä':
    case U'ç': case U'ù': case U'û': case U'ü': case U'ô': case U'ö': case U'î':
    case U'ï': case U'œ': case U'æ': case U'°': case U'«': case U'»':
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence at the start of the bytes, 0 when there is none.
std::size_t Sequence(std::string_view bytes) {
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b < 0x80) return 1;
  int more;
  char32_t c;
  if (b >= 0xC2 && b <= 0xDF) {
    more = 1;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    more = 2;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    more = 3;
    c = b & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() <= static_cast<std::size_t>(more)) return 0;
  for (int k = 1; k <= more; ++k) {
    const auto t = static_cast<unsigned char>(bytes[static_cast<std::size_t>(k)]);
    if ((t & 0xC0) != 0x80) return 0;
    c = (c << 6) | (t & 0x3F);
  }
  if (more == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) return 0;
  if (more == 3 && (c < 0x10000 || c > 0x10FFFF)) return 0;
  return static_cast<std::size_t>(more) + 1;
}

// The code point of a well-formed sequence.
char32_t CodePoint(std::string_view seq) {
  const auto b = static_cast<unsigned char>(seq[0]);
  if (seq.size() == 1) return b;
  char32_t c = b & (0x7F >> seq.size());
  for (std::size_t k = 1; k < seq.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
  return c;
}

// Whether a character found as a UTF-8 sequence shows that the file is UTF-8: a letter or sign
// a French text holds (accented letters, guillemets, curly quotes, dashes, the euro sign). Other
// sequences prove nothing: an old Mac file's "jusqu’à" happens to be a valid sequence too
// (an Armenian letter), and such a file is no damaged UTF-8 one.
bool ProvesUtf8(char32_t c) {
  return (c >= 0xA0 && c <= 0x17F) || (c >= 0x370 && c <= 0x3FF) || (c >= 0x2000 && c <= 0x206F) ||
         c == 0x20AC || c == 0x2122;
}

// The line, from 1, that holds the byte at `offset`, with the line ends Lines knows.
std::size_t LineOf(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n')))
      ++line;
  }
  return line;
}

}  // namespace

std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = Sequence(bytes.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string FromLegacy(std::string_view bytes, Legacy encoding) {
  // The exact size first: growing the text as it comes held its old and new buffers at once,
  // more than four times a large file.
  std::size_t size = 0;
  for (char ch : bytes) {
    const char32_t c = Decode(static_cast<unsigned char>(ch), encoding);
    size += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  }
  std::string out;
  out.reserve(size);
  for (char ch : bytes) AppendUtf8(out, Decode(static_cast<unsigned char>(ch), encoding));
  return out;
}

Legacy GuessLegacy(std::string_view bytes) {
  int mac = 0, windows = 0;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) continue;
    if (IsFrench(Decode(b, Legacy::MacRoman))) ++mac;
    if (IsFrench(Decode(b, Legacy::Windows1252))) ++windows;
  }
  return windows > mac ? Legacy::Windows1252 : Legacy::MacRoman;
}

std::string ToUtf8(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (IsUtf8(bytes)) return std::string(bytes);
  return FromLegacy(bytes, GuessLegacy(bytes));
}

Decoded Decode(std::string bytes) {
  std::string_view v = bytes;
  if (v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
  bool proof = false;
  std::size_t first = std::string_view::npos;
  for (std::size_t i = 0; i < v.size();) {
    if (static_cast<unsigned char>(v[i]) < 0x80) {
      ++i;
      // Then eight plain ASCII bytes at once: a project file is nearly all of them.
      std::uint64_t huit;
      while (i + 8 <= v.size() && (std::memcpy(&huit, v.data() + i, 8), (huit & 0x8080808080808080u) == 0))
        i += 8;
      continue;
    }
    const std::size_t n = Sequence(v.substr(i));
    if (n == 0) {
      if (first == std::string_view::npos) first = i;
      ++i;
    } else {
      proof = proof || ProvesUtf8(CodePoint(v.substr(i, n)));
      i += n;
    }
  }
  if (first == std::string_view::npos) {
    if (v.size() != bytes.size()) bytes.erase(0, 3);
    return {std::move(bytes), 0};
  }
  // However many bad bytes there are: decoding them as an old encoding would garble the
  // file's real letters, and writing it back would make that for good.
  if (proof) return {{}, LineOf(v, first)};
  return {FromLegacy(v, GuessLegacy(v)), 0};
}

std::optional<std::string_view> Lines::Next() {
  std::string_view line;
  if (!Next(line)) return std::nullopt;
  return line;
}

bool Lines::Next(std::string_view& line) {
  const std::size_t size = text_.size();
  if (pos_ >= size) return false;
  ++taken_;
  // A plain walk: the lines of our files are short, and find_first_of would search its set of
  // two characters once for every character of the text.
  const char* const data = text_.data();
  std::size_t end = pos_;
  while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
  line = std::string_view(data + pos_, end - pos_);
  if (end == size) {
    pos_ = size;
    return true;
  }
  pos_ = end + ((data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1);
  return true;
}

std::size_t Lines::Remaining() const {
  if (pos_ >= text_.size()) return 0;
  const std::string_view rest = text_.substr(pos_);
  // Every line end ends a line ("\r\n" once, at its '\n'), and a last line may have none.
  std::size_t n = 0;
  for (std::size_t i = 0; i < rest.size(); ++i)
    n += rest[i] == '\n' || (rest[i] == '\r' && (i + 1 == rest.size() || rest[i + 1] != '\n'));
  return n + (rest.back() != '\n' && rest.back() != '\r');
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  Lines l(text);
  while (const auto line = l.Next()) lines.emplace_back(*line);
  return lines;
}

}  // namespace TextEncoding
