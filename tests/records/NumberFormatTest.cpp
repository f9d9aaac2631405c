#include "base/NumberFormat.h"
#include "base/FluxTexte.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "records/Module1.h"
#include "tests/Restaure.h"

namespace {

// Every test starts with the program's default separator and leaves the one it found.
class NumberText : public ::testing::Test {
 protected:
  void SetUp() override { NumberFormat::DecimalSeparator = '.'; }
  essais::Restaure restaure_{NumberFormat::DecimalSeparator};
};

struct RtoaCase {
  double x;
  int n;
  const char* text;
};

TEST_F(NumberText, RtoaWritesExactlyNDecimalsRoundedHalfAwayFromZero) {
  const RtoaCase cases[] = {
      {3.14159, 2, "3.14"},     {-3.14159, 2, "-3.14"},    {2.5, 0, "3"},
      {-2.5, 0, "-3"},          {3.5, 0, "4"},             {0.4, 0, "0"},
      {0.125, 2, "0.13"},       {1.005, 2, "1.01"},        {2.675, 2, "2.68"},
      {-1.005, 2, "-1.01"},     {9.995, 2, "10.00"},       {99.5, 0, "100"},
      {0, 0, "0"},              {0, 3, "0.000"},           {0.5, 2, "0.50"},
      {12, 3, "12.000"},        {-12.34567, 4, "-12.3457"}, {1234567.891, 1, "1234567.9"},
      {1e20, 0, "100000000000000000000"}, {1e-7, 3, "0.000"}, {0.0015, 5, "0.00150"},
      {7.25, -1, "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(Module1::rtoa(c.x, c.n), c.text) << c.x << " , " << c.n;
}

TEST_F(NumberText, RtoaGivesNoMinusToAValueThatRoundsToZero) {
  EXPECT_EQ(Module1::rtoa(-0.004, 2), "0.00");
  EXPECT_EQ(Module1::rtoa(-0.4, 0), "0");
  EXPECT_EQ(Module1::rtoa(-0.0, 1), "0.0");
  EXPECT_EQ(Module1::rtoa(-0.005, 2), "-0.01");
}

TEST_F(NumberText, RtoaUsesTheUsersDecimalSeparator) {
  NumberFormat::DecimalSeparator = ',';
  EXPECT_EQ(Module1::rtoa(3.14159, 2), "3,14");
  EXPECT_EQ(Module1::rtoa(-0.5, 1), "-0,5");
  EXPECT_EQ(Module1::rtoa(-2.5, 0), "-3");
  EXPECT_EQ(Module1::rtoa(1250.75, 1), "1250,8");  // no thousands separator
  // What rtoa writes, Val reads back.
  EXPECT_DOUBLE_EQ(NumberFormat::Val(Module1::rtoa(-12.375, 3)), -12.375);
}

TEST_F(NumberText, FormatPatterns) {
  struct Case {
    double x;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2.5, "#.##", "2.5"},     {2, "#.##", "2"},         {2.005, "#.##", "2.01"},
      {0.5, "0.00", "0.50"},    {7, "000", "007"},        {-7, "000", "-007"},
      {1.25, "+#.0", "+1.3"},   {-1.25, "+#.0", "-1.3"},  {-4.4, "#", "-4"},
      {2, "-#.0 kN", "2.0 kN"}, {-2, "L = -#.00 m", "L = -2.00 m"}, {15.5, "-#.0#", "15.5"},
      {15.567, "-#.0#", "15.57"}, {15, "-#.0#", "15.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.x, c.pattern), c.text) << c.pattern;
}

// The fixed-decimals writer takes a short cut for values not near a half; it must write what the
// definition gives, character for character: the shortest digits (the standard library's)
// rounded half away from zero, no sign on a zero, and what Format writes from the pattern.
TEST_F(NumberText, FixedDecimalsAreTheShortestDigitsRoundedHalfAwayFromZero) {
  const auto definition = [](double x, int n) -> std::string {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (n < 0) n = 0;
    std::string chiffres;
    int point = 0;
    if (x != 0) {
      char b[64];
      char* fin = std::to_chars(b, b + sizeof b, std::fabs(x), std::chars_format::scientific).ptr;
      const std::string s(b, static_cast<std::size_t>(fin - b));
      const std::size_t e = s.find('e');
      for (char c : s.substr(0, e))
        if (c != '.') chiffres += c;
      point = std::stoi(s.substr(e + 1)) + 1;
    }
    // The digits as a whole number of 10^-n, one digit past it decides.
    while (point < 1) chiffres.insert(0, 1, '0'), ++point;
    const std::size_t garde = static_cast<std::size_t>(point + n);
    while (chiffres.size() <= garde) chiffres += '0';
    std::string t = chiffres.substr(0, garde);
    if (chiffres[garde] >= '5') {
      std::size_t i = t.size();
      while (i > 0 && t[i - 1] == '9') t[--i] = '0';
      if (i == 0) {
        t.insert(0, 1, '1');
        ++point;
      } else {
        ++t[i - 1];
      }
    }
    std::string entier = t.substr(0, static_cast<std::size_t>(point));
    entier.erase(0, std::min(entier.find_first_not_of('0'), entier.size() - 1));
    std::string texte = entier;
    if (n > 0) texte += NumberFormat::DecimalSeparator + t.substr(static_cast<std::size_t>(point));
    if (x < 0 && t.find_first_not_of('0') != std::string::npos) texte.insert(0, 1, '-');
    return texte;
  };
  const auto verifie = [&](double x, int n) {
    const std::string motif = n > 0 ? "-#." + std::string(static_cast<std::size_t>(n), '0') : "-#";
    ASSERT_EQ(NumberFormat::FormatFixed(x, n), definition(x, n)) << x << " , " << n;
    ASSERT_EQ(NumberFormat::FormatFixed(x, n), NumberFormat::Format(x, motif)) << x << " , " << n;
  };
  const double bords[] = {0,      -0.0,   0.5,     -0.5,      2.5,        1.5,    0.125,   -0.125,
                          0.375,  1.005,  2.675,   1.0049999, 0.1 + 0.2,  0.3,    1e-7,    -1e-7,
                          5e-324, -5e-324, 2.2250738585072014e-308, 1e-15, 9.995, 99.5,  999999.5,
                          1073741823.5, 1073741824.4, 1073741824.5, 1e15, 1e20, -1e20, 1e300,
                          DBL_MAX, 0.049999999999999996, 0.05, 0.0005, 0.00049999999999999,
                          123.456, -123.456, 0.9999999999999999, 4294.9672955,
                          std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0),
                          std::nextafter(2.5, 0.0), std::nextafter(2.5, 3.0),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double x : bords)
    for (int n = -1; n <= 12; ++n) verifie(x, n);
  // Values a note writes (results of arithmetic, near halves and ties of every decimal) and
  // random bits.
  std::uint64_t graine = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    graine ^= graine << 13;
    graine ^= graine >> 7;
    graine ^= graine << 17;
    const int n = static_cast<int>(graine % 11);
    const double v = static_cast<double>(graine % 100000000) / 1000;
    const double demi = (static_cast<double>(graine % 2000000) + 0.5) / 1000;
    verifie(v / 7, n);
    verifie(-v * 0.3, n);
    verifie(demi, n % 4);
    verifie(std::nextafter(demi, 0.0), n % 4);
    verifie(std::bit_cast<double>(graine >> 1 | 0x3000000000000000ull), n);
    verifie(std::bit_cast<double>(graine), n);
  }
  NumberFormat::DecimalSeparator = ',';
  verifie(3.14159, 2);
  verifie(-2.5, 0);
}

// A text value's line breaks become blanks wherever they stand, whatever its length and the
// bytes around them (the other control bytes, accented letters) that stay as they are.
TEST_F(NumberText, ATextValueKeepsEveryByteButItsLineBreaks) {
  const char autres[] = {'a', '\t', '\x0c', '\x0e', '\x01', '\xc3', '\xa9', ' ', '\x7f'};
  FluxTexte f;
  std::string attendu;
  for (std::size_t n = 0; n <= 40; ++n)
    for (std::size_t position = 0; position <= n; ++position)
      for (const char saut : {'\n', '\r', 'x'})
        for (const char autre : autres) {
          std::string texte;
          for (std::size_t i = 0; i < n; ++i) texte += i == position ? saut : i % 3 == 0 ? autre : 'b';
          std::string blancs = texte;
          for (char& c : blancs)
            if (c == '\n' || c == '\r') c = ' ';
          // The text up to the break is written over the raw line's bytes in the stream's
          // buffer: the break just past its end is no part of it.
          f.Resultat();
          f.Ligne(texte);
          f.Resultat();
          f.Texte(std::string_view(texte).substr(0, position));
          f.Texte(texte);
          attendu += texte + "\n" + blancs.substr(0, position) + "\n" + blancs + "\n";
        }
  EXPECT_EQ(f.Resultat(), attendu);
}

TEST_F(NumberText, ValReadsTheNumberAtTheStartOfAText) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {
      {"12.5", 12.5}, {"  -3.25abc", -3.25}, {"abc", 0},   {"", 0},        {".5", 0.5},
      {"-", 0},       {"-.", 0},              {"1e3", 1000}, {"2e", 2},      {"1.5e-2x", 0.015},
      {"+7", 7},      {"1,5", 1},             {"3.", 3},   {"1e999", 0},   {"0.0001", 1e-4},
      {"x12", 0},     {"\t4", 4},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumberFormat::Val(c.text), c.v) << '"' << c.text << '"';
}

TEST_F(NumberText, ValTakesTheUsersSeparatorAndThePoint) {
  NumberFormat::DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(NumberFormat::Val("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(NumberFormat::Val("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(NumberFormat::Val("-0,25 kN"), -0.25);
}

TEST_F(NumberText, FileTextReadsBackExactlyWhateverTheDisplaySeparator) {
  NumberFormat::DecimalSeparator = ',';
  const double values[] = {0.1,        1.0 / 3,   0.1 + 0.2, 2.675,   1e-300,   5e-324, DBL_MAX,
                           -DBL_MIN,   123456789.123456789, 0.025, -0.0, 1e21, 10.5, 0};
  for (double v : values) {
    const std::string text = NumberFormat::ToFileText(v);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    auto back = NumberFormat::FromFileText(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << text;
  }
  EXPECT_EQ(NumberFormat::ToFileText(0.025), "0.025");
  EXPECT_EQ(NumberFormat::ToFileText(10), "10");
}

// The file text is written by a short cut for whole numbers and short binary fractions: it must
// be, character for character, the standard library's shortest form, layout included (plain,
// or the exponent form where that is shorter).
TEST_F(NumberText, FileTextIsTheStandardShortestFormToTheCharacter) {
  const auto standard = [](double v) {
    char b[64];
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
  };
  const double bords[] = {0,        -0.0,     1,         -1,         99999,     100000,   -100000,
                          123456,   1200000,  1e14,      999999999999999.0,     1e15,     1e16,
                          0.5,      0.25,     0.125,     0.0009765625, -0.0009765625,    0.001953125,
                          1.5e-3,   12.375,   -7.75,     4503599627370495.5,   65536.0009765625,
                          0.1,      1.0 / 3,  5e-324,    DBL_MAX,    1e21,      2.5e20,   1e-5,
                          99999.5,  -99999,   -99999.0000000001, 1e5 - 1e-11, 0.9999999999999999};
  // The text stream writes small whole numbers by a way of its own.
  const auto flux = [](double v) {
    FluxTexte f;
    f.Reel(v);
    return f.Resultat();
  };
  for (double v : bords) {
    EXPECT_EQ(NumberFormat::ToFileText(v), standard(v)) << standard(v);
    EXPECT_EQ(flux(v), standard(v) + "\n") << standard(v);
  }
  // Whole numbers and fractions of 2^k of every size the short cut takes, and some it leaves.
  std::uint64_t graine = 12345;
  for (int i = 0; i < 200000; ++i) {
    graine = graine * 6364136223846793005ull + 1442695040888963407ull;
    const int k = int(graine >> 60);                    // 0 to 15 halvings
    const int chiffres = 1 + int((graine >> 32) % 16);  // up to 16 digits
    std::uint64_t m = (graine >> 8) % 10000000000000000ull;
    for (int d = chiffres; d < 16; ++d) m /= 10;
    double v = std::ldexp(double(m), -k);
    if (graine & 1) v = -v;
    ASSERT_EQ(NumberFormat::ToFileText(v), standard(v)) << standard(v);
    if (i % 16 == 0) {
      ASSERT_EQ(flux(v), standard(v) + "\n") << standard(v);
    }
  }
}

// Reals of many digits have a writer of their own too: over every exponent, the ends of each
// binade, random bits and the decimals a drawing makes (centimetres to points), it writes what
// the standard library writes, character for character.
TEST_F(NumberText, AnyRealIsWrittenAsTheStandardShortestForm) {
  const auto standard = [](double v) {
    char b[64];
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
  };
  const auto verifie = [&](double v) {
    if (!std::isfinite(v)) return;
    ASSERT_EQ(NumberFormat::ToFileText(v), standard(v));
    ASSERT_EQ(NumberFormat::ToFileText(-v), standard(-v));
  };
  for (int e = -1074; e <= 1023; ++e) {
    const double v = std::ldexp(1.0, e);
    verifie(v);
    verifie(std::nextafter(v, 0.0));
    verifie(std::nextafter(v, DBL_MAX));
    verifie(3 * v);
  }
  std::uint64_t graine = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    graine ^= graine << 13;
    graine ^= graine >> 7;
    graine ^= graine << 17;
    verifie(std::bit_cast<double>(graine));
    const double cm = static_cast<double>(graine % 10000000) / 1000;
    verifie(cm * 72 / 2.54);
    verifie(cm / 3);
  }
  for (double v : {0.1, 0.3, 2.0 / 3, 1e22, 1e23, 5e-324, 2.2250738585072014e-308, DBL_MAX,
                   9007199254740993.0, 1.2e16, 123456789012345680.0, 1e-7, 1.5e300})
    verifie(v);
}

// One stream writes a whole sheet: what it remembers of the reals written, and the memory
// growing with the file, never changes a digit, whether a real comes back at once, much later or
// across a growth.
TEST_F(NumberText, AStreamOfManyRealsWritesEachAsTheStandardShortestForm) {
  FluxTexte f;
  std::string attendu;
  std::uint64_t graine = 7;
  std::vector<double> vus;
  char b[64];
  for (int i = 0; i < 60000; ++i) {
    graine = graine * 6364136223846793005ull + 1442695040888963407ull;
    // A new real two times in three, else one written before, up to the first.
    const double v = graine % 3 != 0 || vus.empty() ? static_cast<double>(graine >> 20) / 977
                                                    : vus[(graine >> 8) % vus.size()];
    vus.push_back(v);
    f.Reel(v);
    attendu.append(b, std::to_chars(b, b + sizeof b, v).ptr).push_back('\n');
  }
  EXPECT_EQ(f.Resultat(), attendu);
}

TEST_F(NumberText, FileTextRefusesWhatIsNotAWholeNumber) {
  EXPECT_EQ(NumberFormat::FromFileText(" 2.5\r"), 2.5);
  EXPECT_EQ(NumberFormat::FromFileText("+4"), 4);
  EXPECT_FALSE(NumberFormat::FromFileText("1,5").has_value());
  EXPECT_FALSE(NumberFormat::FromFileText("abc").has_value());
  EXPECT_FALSE(NumberFormat::FromFileText("").has_value());
  EXPECT_FALSE(NumberFormat::FromFileText("2.5x").has_value());
}

// Short decimals are read without the standard parser: the value must still be its own, to the
// bit, on every length of digits and places up to the short way's edge and past it.
TEST_F(NumberText, FileTextReadsShortDecimalsAsTheStandardParser) {
  const auto standard = [](const std::string& t) {
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == t.data() + t.size()) << t;
    return v;
  };
  const auto verifie = [&](const std::string& t) {
    const auto v = NumberFormat::FromFileText(t);
    ASSERT_TRUE(v.has_value()) << t;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(standard(t))) << t;
  };
  for (const char* t : {"0", "-0", "0.0", "-0.000", "007", "0.1", "0.3", "2.675", "-3.1",
                        "999999999999999", "999999999999.999", "0.000000000000001",
                        "9999999999999999", "0.1234567890123456", "123456789012345.6",
                        "1e5", "1.5E-3", "4503599627370497.5"})
    verifie(t);
  std::uint64_t graine = 88172645463325252u;
  for (int i = 0; i < 200000; ++i) {
    graine ^= graine << 13;
    graine ^= graine >> 7;
    graine ^= graine << 17;
    const int chiffres = 1 + static_cast<int>(graine % 17);
    const int decimales = static_cast<int>((graine >> 8) % static_cast<std::uint64_t>(chiffres));
    std::string t = std::to_string((graine >> 16) % 100000000000000000u);
    t = t.substr(0, std::min<std::size_t>(t.size(), static_cast<std::size_t>(chiffres)));
    if (decimales > 0 && decimales < static_cast<int>(t.size()))
      t.insert(t.size() - static_cast<std::size_t>(decimales), ".");
    if (graine & 1u << 30) t.insert(0, "-");
    verifie(t);
  }
  for (const char* t : {"-", ".5", "1.", "1..2", "1.2.3", "--1", "0x10", "1 2"})
    EXPECT_EQ(NumberFormat::FromFileText(t).has_value(), [&] {
      double v = 0;
      const std::string_view s(t);
      const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
      return r.ec == std::errc() && r.ptr == s.data() + s.size();
    }()) << t;
}

}  // namespace
