// Numbers as the user types them: the comma and the point both mark the decimals, whatever the
// display separator, and a text that is not a number as a whole is no number at all.

#include <gtest/gtest.h>

#include <optional>

#include "base/NumberFormat.h"

namespace {

struct Cas {
  const char* name;
  const char* text;
  std::optional<double> value;
};

TEST(FromUserText, ReadsCommaAndPointAlikeAndRefusesTheRest) {
  const Cas cases[] = {
      {"comma", "8,5", 8.5},
      {"point", "8.5", 8.5},
      {"blanks around", "  0,5 ", 0.5},
      {"negative comma", "-4,25", -4.25},
      {"plus sign", "+3", 3},
      {"no leading digit", ",5", 0.5},
      {"no decimal digit", "12,", 12},
      {"exponent", "1e3", 1000},
      {"exponent with comma", "2,5e-1", 0.25},
      {"whole", "20", 20},
      {"letters", "abc", std::nullopt},
      {"two commas", "1,2,3", std::nullopt},
      {"comma and point", "1.000,5", std::nullopt},
      {"unit after", "12 m", std::nullopt},
      {"letters after", "12abc", std::nullopt},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"lone comma", ",", std::nullopt},
      {"lone sign", "-", std::nullopt},
      {"infinity", "inf", std::nullopt},
      {"not a number", "nan", std::nullopt},
      {"beyond a real", "1e400", std::nullopt},
      {"thousands blank", "1 000", std::nullopt},
  };
  for (char sep : {'.', ','}) {
    NumberFormat::DecimalSeparator = sep;
    for (const Cas& c : cases) {
      const std::optional<double> v = NumberFormat::FromUserText(c.text);
      EXPECT_EQ(v.has_value(), c.value.has_value()) << c.name << ", separator " << sep;
      if (v && c.value) {
        EXPECT_DOUBLE_EQ(*v, *c.value) << c.name << ", separator " << sep;
      }
    }
  }
  NumberFormat::DecimalSeparator = '.';
}

}  // namespace
