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

TEST(TextEncoding, CountsCharactersNotBytes) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0}, {"P1", 2}, {"Poteau é", 8}, {"«\u00a0»", 3}, {"\xF0\x9F\x8F\x97", 1}};
  for (const auto& [t, n] : cases) EXPECT_EQ(TextEncoding::CodePoints(t), n) << t;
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

// A stray byte in a UTF-8 file is damage, named by its line; an old 8-bit file, whose accented
// letters form no UTF-8 sequence, still decodes as before.
TEST(TextEncoding, TellsDamagedUtf8FromAnOldFile) {
  struct Cas {
    const char* name;
    std::string bytes;
    std::string text;  // when decoded
    std::size_t damagedLine;
  } const cases[] = {
      {"UTF-8", "Lef\xC3\xA8vre\n", "Lefèvre\n", 0},
      {"UTF-8 after a mark", "\xEF\xBB\xBF" "caf\xC3\xA9", "café", 0},
      {"a byte 0xFF on line 4", "4.30\nLef\xC3\xA8vre\n12\nPou\xFFtre\n", "", 4},
      {"a bad byte after whole words of ASCII", "Poutre \xC3\xA0 \xC3\xA9tage\nPoutre isostatique \xFF\n", "", 2},
      {"UTF-8 after whole words of ASCII", "Poutre continue n\xC2\xB0 12 trav\xC3\xA9" "e\n",
       "Poutre continue n° 12 travée\n", 0},
      {"line ends of every kind", "a\r\nb\rc\nd\xC3\xA9\r\n\x80", "", 5},
      {"more letters than bad bytes", "\xC3\xA9\xE9\xC3\xA8", "", 1},
      // One real accent proves UTF-8, whatever the number of bad bytes after it.
      {"two bad bytes and one letter", "4.30\nLes \xC3\xA9rables\n12\n\xFF\xFE\n", "", 4},
      {"a bad byte before the letter", "\x80\n\x81\n\xC2\xB0", "", 1},
      {"Mac Roman", "R\x8Esidence \xC7 Gr\x89" "ce \xC8", "Résidence « Grâce »", 0},
      {"Windows-1252", "R\xE9sidence \xAB Gr\xE2" "ce \xBB", "Résidence « Grâce »", 0},
      // "«é" in Mac Roman is a valid two-byte sequence, outnumbered by the other letters.
      {"Mac Roman with one UTF-8 look-alike", "\xC7\x8E" "cole \x8E\x8E\x88", "«école ééà", 0},
      // "’à" is a valid sequence of no French letter: still an old file.
      {"Mac Roman jusqu’à", "jusqu\xD5\x88 la gr\x8Fve", "jusqu’à la grève", 0},
  };
  for (const Cas& c : cases) {
    const TextEncoding::Decoded d = TextEncoding::Decode(c.bytes);
    EXPECT_EQ(d.damagedLine, c.damagedLine) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
  }
}

TEST(TextEncoding, GivesLinesOneAtATimeAndCountsThoseLeft) {
  TextEncoding::Lines l("a\r\nb\rc\n\nd");
  EXPECT_EQ(l.Remaining(), 5u);
  EXPECT_EQ(*l.Next(), "a");
  EXPECT_EQ(*l.Next(), "b");
  EXPECT_EQ(l.Taken(), 2u);
  EXPECT_EQ(l.Remaining(), 3u);
  EXPECT_EQ(*l.Next(), "c");
  EXPECT_EQ(*l.Next(), "");
  EXPECT_EQ(*l.Next(), "d");
  EXPECT_FALSE(l.Next());
  EXPECT_EQ(l.Taken(), 5u);
  EXPECT_EQ(l.Remaining(), 0u);
}
