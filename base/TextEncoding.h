#pragma once
// Turning the bytes of one of our text files into lines of UTF-8. Files are written in UTF-8;
// files from the older versions were written in an 8-bit Western encoding (Mac Roman, or
// Windows-1252 when they passed through a PC) and must still open.

#include <string>
#include <string_view>
#include <vector>

namespace TextEncoding {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view bytes);

enum class Legacy { MacRoman, Windows1252 };

// The bytes decoded from the given 8-bit encoding, as UTF-8.
std::string FromLegacy(std::string_view bytes, Legacy encoding);

// Which 8-bit encoding the bytes most likely are: the one that reads more of them as French
// lower-case accented letters; Mac Roman, the original one, on a tie.
Legacy GuessLegacy(std::string_view bytes);

// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, valid UTF-8 is kept as it
// is and anything else is decoded as the legacy encoding that GuessLegacy picks.
std::string ToUtf8(std::string_view bytes);

// The lines of a text, split at "\r\n", "\n" or a lone "\r" (the old Mac line end). A final
// line end does not start another line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace TextEncoding
