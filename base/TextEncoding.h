#pragma once
// Turning the bytes of one of our text files into lines of UTF-8. Files are written in UTF-8;
// files from the older versions were written in an 8-bit Western encoding (Mac Roman, or
// Windows-1252 when they passed through a PC) and must still open.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TextEncoding {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view bytes);

enum class Legacy { MacRoman, Windows1252 };

// The characters (code points) of a UTF-8 text: its bytes less the continuation bytes, so
// that "é" counts one where it takes two bytes.
std::size_t CodePoints(std::string_view utf8);

// The bytes decoded from the given 8-bit encoding, as UTF-8.
std::string FromLegacy(std::string_view bytes, Legacy encoding);

// Which 8-bit encoding the bytes most likely are: the one that reads more of them as French
// lower-case accented letters; Mac Roman, the original one, on a tie.
Legacy GuessLegacy(std::string_view bytes);

// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, valid UTF-8 is kept as it
// is and anything else is decoded as the legacy encoding that GuessLegacy picks.
std::string ToUtf8(std::string_view bytes);

// A file's bytes decoded for reading. A UTF-8 byte-order mark is dropped. Well-formed UTF-8 is
// kept as it is (moved, not copied). Bytes that are not UTF-8 but hold one valid multibyte
// sequence of a letter or sign of French text (an accented letter, a guillemet, a curly quote)
// are a damaged UTF-8 file, however many invalid bytes it has, not an old 8-bit one: they are
// not decoded, and `damagedLine` gives the line, from 1, of the first invalid byte. Anything
// else is an old file, decoded as ToUtf8 decodes it.
struct Decoded {
  std::string text;
  std::size_t damagedLine = 0;  // 0 when decoded
};
Decoded Decode(std::string bytes);

// The lines of a text one at a time, split at "\r\n", "\n" or a lone "\r" (the old Mac line
// end), as views into the text: a file of millions of empty lines costs nothing per line. A
// final line end does not start another line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  // The next line, or nothing after the last.
  std::optional<std::string_view> Next();
  // The same into `line`, false after the last: a reader asking for every line of a file
  // keeps the view in registers, where the optional went through memory.
  bool Next(std::string_view& line);
  // How many lines are left, counted without taking them.
  std::size_t Remaining() const;
  // How many lines were taken.
  std::size_t Taken() const { return taken_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t taken_ = 0;
};

// The lines of a text, split as Lines splits them.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextEncoding
