/*
 * Checks that encoding and decoding Base64 undo each other, on short known pairs and on input long
 * enough to be split into lines.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Base64.h"

using namespace platform;

TEST(Base64, KnownVectors) {
  // The explicit length 2 keeps the leading zero byte, where a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {std::string("\0\xff", 2), "AP8="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(encodeBase64(bytes), text);
    EXPECT_EQ(decodeBase64(text), bytes);
  }
}

TEST(Base64, BreaksIntoLinesOf76) {
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes += char(i * 7);
  const std::string text = encodeBase64(bytes);  // 268 characters: 76, 76, 76, 40
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), 76u);
  EXPECT_EQ(lines[3].size(), 40u);
  EXPECT_NE(text.back(), '\n');
  EXPECT_EQ(decodeBase64(text), bytes);
  // Exactly one full line: no line end at all.
  EXPECT_EQ(encodeBase64(std::string(57, 'x')).find('\n'), std::string::npos);
  // 57 bytes give 57 / 3 * 4 = 76 characters; the 58th opens a second line.
  EXPECT_EQ(encodeBase64(std::string(58, 'x'), 76, "\r\n").find("\r\n"), 76u);
}
