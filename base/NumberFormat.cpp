#include "base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace NumberFormat {

namespace {

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

// Magnitude of x as its shortest decimal digits and the position of the decimal point:
// value = 0.digits x 10^point.
void ShortestDigits(double magnitude, std::string& digits, int& point) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));  // d[.ddd]e±XX
  size_t e = s.find('e');
  digits.clear();
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
}

}  // namespace

std::string Format(double x, std::string_view pattern) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  // Split the pattern: prefix, sign mark, integer placeholders, fraction, suffix.
  size_t first = pattern.find_first_of("#0.");
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("#0.");
  std::string prefix(pattern.substr(0, first));
  std::string suffix(pattern.substr(last + 1));
  std::string_view body = pattern.substr(first, last - first + 1);
  bool plus = false;
  if (!prefix.empty() && (prefix.back() == '-' || prefix.back() == '+')) {
    plus = prefix.back() == '+';
    prefix.pop_back();
  }
  size_t dot = body.find('.');
  std::string_view intPart = body.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
  int minInt = 0;
  for (char c : intPart)
    if (c == '0') ++minInt;
  if (minInt < 1) minInt = 1;
  int mandatory = 0, decimals = 0;
  for (char c : fracPart) {
    if (!IsPlaceholder(c)) continue;
    ++decimals;
    if (c == '0') mandatory = decimals;
  }

  // Digits of the magnitude, rounded half away from zero at `decimals`.
  std::string digits;
  int point = 0;
  if (x != 0) ShortestDigits(std::fabs(x), digits, point);
  if (point < 0) {
    digits.insert(0, static_cast<size_t>(-point), '0');
    point = 0;
  }
  if (static_cast<int>(digits.size()) < point) digits.append(static_cast<size_t>(point) - digits.size(), '0');
  size_t keep = static_cast<size_t>(point + decimals);
  if (digits.size() > keep) {
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = static_cast<int>(keep) - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  if (digits.size() < static_cast<size_t>(point + decimals))
    digits.append(static_cast<size_t>(point + decimals) - digits.size(), '0');

  std::string whole = digits.substr(0, static_cast<size_t>(point));
  std::string frac = digits.substr(static_cast<size_t>(point));
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? std::string() : whole.substr(nz);
  if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
  while (static_cast<int>(frac.size()) > mandatory && frac.back() == '0') frac.pop_back();
  bool zero = digits.find_first_not_of('0') == std::string::npos;

  std::string out = prefix;
  if (x < 0 && !zero)
    out += '-';
  else if (plus)
    out += '+';
  out += whole;
  if (!frac.empty()) {
    out += DecimalSeparator;
    out += frac;
  }
  out += suffix;
  return out;
}

double Val(std::string_view text, char separator) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  size_t mantissa = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++], ++mantissa;
  if (i < text.size() && (text[i] == '.' || text[i] == separator)) {
    ++i;
    number += '.';
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++], ++mantissa;
  }
  if (mantissa == 0) return 0;
  // An exponent counts only when digits follow it ("2e" reads as 2).
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    size_t start = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
    if (j > start) number += exponent;
  }
  size_t from = number[0] == '+' ? 1 : 0;
  double v = 0;
  auto res = std::from_chars(number.data() + from, number.data() + number.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow would be an infinity, which no field may hold.
    return 0;
  }
  if (res.ec != std::errc() || !std::isfinite(v)) return 0;
  return v;
}

namespace {

constexpr std::uint64_t kPuissances5[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625};
// The largest M for which M * 5^k keeps to 15 digits.
constexpr std::uint64_t kMaxiM[] = {
    999'999'999'999'999ull / 1,      999'999'999'999'999ull / 5,
    999'999'999'999'999ull / 25,     999'999'999'999'999ull / 125,
    999'999'999'999'999ull / 625,    999'999'999'999'999ull / 3125,
    999'999'999'999'999ull / 15625,  999'999'999'999'999ull / 78125,
    999'999'999'999'999ull / 390625, 999'999'999'999'999ull / 1953125,
    999'999'999'999'999ull / 9765625};

// The shortest form of a value that is exactly N / 10^k with few digits (whole numbers, halves,
// quarters… the bulk of a drawing's numbers), written without the general algorithm, which
// costs a hundred nanoseconds and more a number. Such a decimal of at most 15 digits is the
// only one of its length that reads back to the value, so it is the digits the general
// algorithm finds; the layout follows its rule too: plain unless the exponent form is
// shorter, plain on a tie. Null when the value is not of that kind.
char* Decimale_Courte(char* p, double x) {
  const double a = std::fabs(x);
  if (a == 0) {
    if (std::signbit(x)) *p++ = '-';
    *p++ = '0';
    return p;
  }
  if (!(a < 1e15)) return nullptr;
  // a = M / 2^k for the least k, M whole (the conversion to an integer is exact below 2^63).
  int k = 0;
  double y = a;
  while (static_cast<double>(static_cast<std::int64_t>(y)) != y) {
    if (++k > 10) return nullptr;
    y = a * static_cast<double>(std::uint64_t{1} << k);  // exact: a power of two
  }
  const auto m = static_cast<std::uint64_t>(y);
  if (k == 0 && m < 100000) {  // a whole number of five digits at most: plain, always
    if (x < 0) *p++ = '-';
    return std::to_chars(p, p + 5, m).ptr;
  }
  if (m > kMaxiM[k]) return nullptr;
  // = M * 5^k / 10^k
  char c[24];
  char* const finN = std::to_chars(c, c + sizeof c, m * kPuissances5[k]).ptr;
  const int chiffres = static_cast<int>(finN - c);
  int longueurF = chiffres;  // a whole number
  if (k > 0) longueurF = chiffres > k ? chiffres + 1 : k + 2;
  // The exponent form is at least 5 characters ("1e+05"), so it matters only past that.
  if (longueurF > 5) {
    int zeros = 0;
    while (zeros + 1 < chiffres && finN[-1 - zeros] == '0') ++zeros;
    const int significatifs = chiffres - zeros;
    // d[.ddd]e±XX: the exponent of a value below 1e15 takes two digits.
    const int longueurE = significatifs + (significatifs > 1 ? 1 : 0) + 4;
    if (longueurF > longueurE) return nullptr;
  }
  if (x < 0) *p++ = '-';
  if (k == 0) {
    for (const char* q = c; q != finN; ++q) *p++ = *q;
    return p;
  }
  const char* q = c;
  if (chiffres > k) {
    for (const char* point = finN - k; q != point; ++q) *p++ = *q;
    *p++ = '.';
  } else {
    *p++ = '0';
    *p++ = '.';
    for (int i = chiffres; i < k; ++i) *p++ = '0';
  }
  for (; q != finN; ++q) *p++ = *q;
  return p;
}

}  // namespace

char* ToFileChars(char* p, double x) {
  if (char* fin = Decimale_Courte(p, x)) return fin;
  return std::to_chars(p, p + kFileCharsMax, x).ptr;
}

std::string ToFileText(double x) {
  char buf[kFileCharsMax];
  return std::string(buf, ToFileChars(buf, x));
}

std::optional<double> FromFileText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  // One sign at most: "+-5" is no number, whatever the parser would make of the "-5" behind.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<double> FromUserText(std::string_view text) {
  std::string t(text);
  for (char& c : t)
    if (c == ',') c = '.';
  // One decimal mark at most: "1,2,3" is a list, not a number, and "1.000,5" is ambiguous.
  if (std::count(t.begin(), t.end(), '.') > 1) return std::nullopt;
  // The strict reader refuses a trailing word; it also reads "inf" and "nan", which are no
  // typed numbers either.
  const std::optional<double> v = FromFileText(t);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace NumberFormat
