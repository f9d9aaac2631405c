// Decoding our text files: UTF-8 kept, legacy 8-bit files converted, every line end split.

#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextEncoding, TellsWellFormedUtf8) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"abc", true},
      {"\xC3\xA9t\xC3\xA9", true},            // été
      {"\xE2\x82\xAC", true},                 // €
      {"\xF0\x9F\x8F\x97", true},             // a four-byte sign
      {"\xE9t\xE9", false},                   // Latin-1 été
      {"\xC3", false},                        // cut sequence
      {"\xC0\xAF", false},                    // overlong
      {"\xED\xA0\x80", false},                // surrogate
      {"\xF4\x90\x80\x80", false},            // past U+10FFFF
      {"\x8E", false},                        // Mac Roman é
  };
  for (const auto& [bytes, ok] : cases) EXPECT_EQ(TextEncoding::IsUtf8(bytes), ok) << bytes;
}

TEST(TextEncoding, DecodesBothLegacyEncodings) {
  EXPECT_EQ(TextEncoding::FromLegacy("\x8E\x88\x8D\x99\xC7\xC8\xA1\xCF\xDB", TextEncoding::Legacy::MacRoman),
            "éàçô«»°œ€");
  EXPECT_EQ(TextEncoding::FromLegacy("\xE9\xE0\xE7\xF4\xAB\xBB\xB0\x9C\x80", TextEncoding::Legacy::Windows1252),
            "éàçô«»°œ€");
  // The five unassigned bytes of Windows-1252 still decode to something.
  EXPECT_EQ(TextEncoding::FromLegacy("\x81", TextEncoding::Legacy::Windows1252), "\xC2\x81");
}

TEST(TextEncoding, GuessesTheLegacyEncodingFromFrenchLetters) {
  EXPECT_EQ(TextEncoding::GuessLegacy("Poutre \x8E" "cart\x8E" "e"), TextEncoding::Legacy::MacRoman);
  EXPECT_EQ(TextEncoding::GuessLegacy("Poutre \xE9" "cart\xE9" "e"), TextEncoding::Legacy::Windows1252);
  EXPECT_EQ(TextEncoding::GuessLegacy("\xA5"), TextEncoding::Legacy::MacRoman);  // a tie
  EXPECT_EQ(TextEncoding::ToUtf8("\xEF\xBB\xBF" "abc"), "abc");
  EXPECT_EQ(TextEncoding::ToUtf8("caf\xC3\xA9"), "café");
  EXPECT_EQ(TextEncoding::ToUtf8("caf\xE9"), "café");
}

TEST(TextEncoding, SplitsAtEveryKindOfLineEnd) {
  using V = std::vector<std::string>;
  const std::pair<std::string, V> cases[] = {
      {"", V{}},
      {"a", V{"a"}},
      {"a\n", V{"a"}},
      {"a\nb", V{"a", "b"}},
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\rb\r", V{"a", "b"}},
      {"a\n\nb", V{"a", "", "b"}},
      {"a\r\r\nb", V{"a", "", "b"}},
      {"\n", V{""}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(TextEncoding::SplitLines(text), lines);
}
