#include "base/NumberFormat.h"

#include "base/Puissances_Dix.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <system_error>
#include <utility>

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

// A pattern split: prefix, sign mark, integer placeholders, fraction, suffix.
struct Motif {
  bool sans_chiffres = false;  // no placeholder: the pattern stands as it is
  std::string_view prefix, suffix;
  bool plus = false;
  int minInt = 1, mandatory = 0, decimals = 0;
};

Motif Lit_Motif(std::string_view pattern) {
  Motif m;
  // Plain walks: find_first_of would search its set once for every character.
  const auto chiffre = [](char c) { return c == '#' || c == '0' || c == '.'; };
  std::size_t first = 0;
  while (first < pattern.size() && !chiffre(pattern[first])) ++first;
  if (first == pattern.size()) {
    m.sans_chiffres = true;
    return m;
  }
  std::size_t last = pattern.size() - 1;
  while (!chiffre(pattern[last])) --last;
  m.prefix = pattern.substr(0, first);
  m.suffix = pattern.substr(last + 1);
  const std::string_view body = pattern.substr(first, last - first + 1);
  if (!m.prefix.empty() && (m.prefix.back() == '-' || m.prefix.back() == '+')) {
    m.plus = m.prefix.back() == '+';
    m.prefix.remove_suffix(1);
  }
  const std::size_t dot = body.find('.');
  const std::string_view intPart = body.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
  int minInt = 0;
  for (char c : intPart)
    if (c == '0') ++minInt;
  m.minInt = std::max(minInt, 1);
  for (char c : fracPart) {
    if (!IsPlaceholder(c)) continue;
    ++m.decimals;
    if (c == '0') m.mandatory = m.decimals;
  }
  return m;
}

// Any value, any number of decimals; Format below takes the common cases without allocating.
std::string Format_General(double x, std::string_view pattern) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  const Motif m = Lit_Motif(pattern);
  if (m.sans_chiffres) return std::string(pattern);
  const std::string prefix(m.prefix), suffix(m.suffix);
  const bool plus = m.plus;
  const int minInt = m.minInt, mandatory = m.mandatory, decimals = m.decimals;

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

}  // namespace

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
  // a = M / 2^k for the least k, M whole: read off the real's bits, M odd unless k is 0.
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int exposant = static_cast<int>(bits >> 52);
  if (exposant == 0) return nullptr;  // below 2^-1022: no short decimal
  std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int bas = std::countr_zero(m);
  m >>= bas;
  int k = 1075 - exposant - bas;  // a = m / 2^k
  if (k > 10) return nullptr;
  if (k < 0) {  // a whole number below 1e15: exact in 64 bits
    m <<= -k;
    k = 0;
  }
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

// ---- The shortest form of any real ------------------------------------------------------------
//
// A real v = c 2^q reads back from every decimal inside its rounding interval; the shortest
// such decimal, the nearest to v among equals, is found from two scaled products of c by a
// power of ten held to 126 bits, with the interval's ends rounded to odd so that every test
// below is exact (Giulietti's method). It is what the general conversion writes, at a fraction
// of its cost: a drawing file holds hundreds of thousands of such numbers.

using Puissances_Dix::kG;
using Puissances_Dix::kKMin;

constexpr std::uint64_t kMasque63 = (std::uint64_t{1} << 63) - 1;

std::uint64_t Haut(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
}
// floor(log10(2^e)), floor(log10(3/4 2^e)) and floor(log2(10^e)), exact over the reals' range.
int Log10_Pow2(int e) { return static_cast<int>((e * 661971961083LL) >> 41); }
int Log10_TroisQuarts_Pow2(int e) { return static_cast<int>((e * 661971961083LL - 274743187321LL) >> 41); }
int Log2_Pow10(int e) { return static_cast<int>((e * 913124641741LL) >> 38); }

// cp g / 2^127, rounded to odd.
std::uint64_t Produit_Impair(const Puissances_Dix::G& g, std::uint64_t cp) {
  const std::uint64_t x1 = Haut(g.g0, cp);
  const std::uint64_t y0 = g.g1 * cp;
  const std::uint64_t y1 = Haut(g.g1, cp);
  const std::uint64_t z = (y0 >> 1) + x1;
  const std::uint64_t vbp = y1 + (z >> 63);
  return vbp | (((z & kMasque63) + kMasque63) >> 63);
}

struct Decimal {
  std::uint64_t f;  // the value is f 10^e
  int e;
};

// v = c 2^q, c with its leading bit (a normal real).
Decimal Plus_Court(int q, std::uint64_t c) {
  const std::uint64_t impair = c & 1;  // an odd c's interval leaves its ends out
  const std::uint64_t cb = c << 2;
  const std::uint64_t cbr = cb + 2;
  std::uint64_t cbl;
  int k;
  if (c != (std::uint64_t{1} << 52) || q == -1074) {
    cbl = cb - 2;
    k = Log10_Pow2(q);
  } else {  // a power of two: the interval below is half the one above
    cbl = cb - 1;
    k = Log10_TroisQuarts_Pow2(q);
  }
  const int h = q + Log2_Pow10(-k) + 2;
  const Puissances_Dix::G& g = kG[k - kKMin];
  const std::uint64_t vb = Produit_Impair(g, cb << h);
  const std::uint64_t vbl = Produit_Impair(g, cbl << h);
  const std::uint64_t vbr = Produit_Impair(g, cbr << h);
  const std::uint64_t s = vb >> 2;
  if (s >= 100) {
    // One digit fewer: at most one multiple of 10^(k+1) lies in the interval.
    const std::uint64_t sp10 = s / 10 * 10;
    const std::uint64_t tp10 = sp10 + 10;
    const bool upin = vbl + impair <= sp10 << 2;
    const bool wpin = (tp10 << 2) + impair <= vbr;
    if (upin != wpin) return {upin ? sp10 : tp10, k};
  }
  const std::uint64_t t = s + 1;
  const bool uin = vbl + impair <= s << 2;
  const bool win = (t << 2) + impair <= vbr;
  if (uin != win) return {uin ? s : t, k};
  // Both in: the nearer, the even one on a tie.
  const auto cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
  return {cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t, k};
}

constexpr char kPaires[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
    "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
    "8889909192939495969798990";

// n < 10^8 as exactly eight digits, all at once: the two halves of four digits, then their
// pairs, then their digits are split side by side in the lanes of one 64-bit word.
void Huit_Chiffres(char* p, std::uint32_t n) {
  std::uint64_t v = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
  const std::uint64_t centaines = ((v * 10486) >> 20) & 0x0000007F0000007Full;  // v / 100 a lane
  v = centaines | ((v - centaines * 100) << 16);
  const std::uint64_t dizaines = ((v * 103) >> 10) & 0x000F000F000F000Full;  // v / 10 a lane
  v = dizaines | ((v - dizaines * 10) << 8);
  v += 0x3030303030303030ull;  // '0' in every byte, the first digit in the lowest
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

// The count of n's digits (n < 10^8, 1 for 0).
int Nombre_Chiffres(std::uint32_t n) {
  int c = 1;
  for (std::uint32_t borne = 10; c < 8 && n >= borne; borne *= 10) ++c;
  return c;
}

// n < 10^8 without leading zeros.
char* Chiffres_Courts(char* p, std::uint32_t n) {
  char huit[16] = {};
  Huit_Chiffres(huit, n);
  const int c = Nombre_Chiffres(n);
  std::memcpy(p, huit + 8 - c, 8);  // eight at once, the room is there; only c count
  return p + c;
}

// f's decimal digits at p (the significands here have up to 17; p has room for 24).
char* Chiffres(char* p, std::uint64_t f) {
  if (f < 100000000) return Chiffres_Courts(p, static_cast<std::uint32_t>(f));
  const auto bas = static_cast<std::uint32_t>(f % 100000000);
  f /= 100000000;
  if (f < 100000000) {
    p = Chiffres_Courts(p, static_cast<std::uint32_t>(f));
  } else {
    p = std::to_chars(p, p + 4, static_cast<std::uint32_t>(f / 100000000)).ptr;
    Huit_Chiffres(p, static_cast<std::uint32_t>(f % 100000000));
    p += 8;
  }
  Huit_Chiffres(p, bas);
  return p + 8;
}

// f 10^e with f's trailing zeros moved into e (f not 0). A short decimal's digits come with a
// dozen zeros and more: taken off by eights, fours, twos and ones.
void Sans_Zeros(std::uint64_t& f, int& e) {
  while (f % 100000000 == 0) {
    f /= 100000000;
    e += 8;
  }
  for (const auto& [puissance, n] : {std::pair<std::uint64_t, int>{10000, 4}, {100, 2}, {10, 1}})
    if (f % puissance == 0) {
      f /= puissance;
      e += n;
    }
}

// f 10^e laid out as the general conversion does: plain unless the exponent form is shorter,
// plain on a tie. Null for a whole number past 2^53 written plain (see below).
char* Pose_Decimal(char* p, bool negatif, std::uint64_t f, int e) {
  Sans_Zeros(f, e);
  char d[24];
  const int n = static_cast<int>(Chiffres(d, f) - d);
  const int x = n - 1 + e;  // the exponent of the first digit
  const int ax = x < 0 ? -x : x;
  const int longueurE = n + (n > 1 ? 1 : 0) + 2 + (ax >= 100 ? 3 : 2);
  const int longueurF = e >= 0 ? n + e : x >= 0 ? n + 1 : n + 1 - x;
  if (longueurF <= longueurE) {
    // A whole number written plain shows its exact digits, not the shortest ones padded with
    // zeros: past 2^53 the two differ, and the general conversion is left to it.
    if (e > 0) return nullptr;
    if (negatif) *p++ = '-';
    if (e == 0) {
      std::memcpy(p, d, static_cast<std::size_t>(n));
      return p + n;
    }
    if (x >= 0) {
      std::memcpy(p, d, static_cast<std::size_t>(x + 1));
      p += x + 1;
      *p++ = '.';
      std::memcpy(p, d + x + 1, static_cast<std::size_t>(n - x - 1));
      return p + (n - x - 1);
    }
    *p++ = '0';
    *p++ = '.';
    std::memset(p, '0', static_cast<std::size_t>(-x - 1));
    p += -x - 1;
    std::memcpy(p, d, static_cast<std::size_t>(n));
    return p + n;
  }
  if (negatif) *p++ = '-';
  *p++ = d[0];
  if (n > 1) {
    *p++ = '.';
    std::memcpy(p, d + 1, static_cast<std::size_t>(n - 1));
    p += n - 1;
  }
  *p++ = 'e';
  *p++ = x < 0 ? '-' : '+';
  if (ax < 10) *p++ = '0';
  return std::to_chars(p, p + 3, ax).ptr;
}

}  // namespace

char* ToFileChars(char* p, double x) {
  if (char* fin = Decimale_Courte(p, x)) return fin;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int exposant = static_cast<int>((bits >> 52) & 0x7FF);
  // Reals below 2^-1022 (no drawing has any), infinities and NaN: the general conversion.
  if (exposant == 0 || exposant == 0x7FF) return std::to_chars(p, p + kFileCharsMax, x).ptr;
  const std::uint64_t c = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const Decimal d = Plus_Court(exposant - 1075, c);
  if (char* fin = Pose_Decimal(p, std::signbit(x), d.f, d.e)) return fin;
  return std::to_chars(p, p + kFileCharsMax, x).ptr;
}

// The values shown on the sheets: reals of ordinary size to a few decimals, their digits from
// the shortest-form method and the text made in place, without the general way's strings.
std::string Format(double x, std::string_view pattern) {
  const double a = std::fabs(x);
  if (!(a == 0 || (a >= 1e-15 && a < 1e15))) return Format_General(x, pattern);
  const Motif m = Lit_Motif(pattern);
  if (m.sans_chiffres) return std::string(pattern);
  if (m.decimals > 20 || m.minInt > 20) return Format_General(x, pattern);
  const std::string_view prefix = m.prefix, suffix = m.suffix;
  const bool plus = m.plus;
  const int minInt = m.minInt, mandatory = m.mandatory, decimals = m.decimals;

  // The magnitude's shortest digits, the point after `point` of them (at most 17 digits,
  // 14 zeros before them, 15 digits before the point, 20 decimals: the buffer holds them).
  char dg[80];
  int nd = 0, point = 0;
  if (x != 0) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t c = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    Decimal d = Plus_Court(static_cast<int>(bits >> 52) - 1075, c);
    Sans_Zeros(d.f, d.e);
    nd = static_cast<int>(Chiffres(dg, d.f) - dg);
    point = nd + d.e;
  }
  if (point < 0) {
    std::memmove(dg - point, dg, static_cast<std::size_t>(nd));
    std::memset(dg, '0', static_cast<std::size_t>(-point));
    nd -= point;
    point = 0;
  }
  if (nd < point) {
    std::memset(dg + nd, '0', static_cast<std::size_t>(point - nd));
    nd = point;
  }
  // Rounded half away from zero at `decimals`.
  const int keep = point + decimals;
  if (nd > keep) {
    const bool up = dg[keep] >= '5';
    nd = keep;
    if (up) {
      int i = keep - 1;
      while (i >= 0 && dg[i] == '9') dg[i--] = '0';
      if (i >= 0) {
        ++dg[i];
      } else {
        std::memmove(dg + 1, dg, static_cast<std::size_t>(nd));
        dg[0] = '1';
        ++nd;
        ++point;
      }
    }
  }
  if (nd < point + decimals) {
    std::memset(dg + nd, '0', static_cast<std::size_t>(point + decimals - nd));
    nd = point + decimals;
  }
  bool zero = true;
  for (int i = 0; i < nd; ++i)
    if (dg[i] != '0') zero = false;
  int debutEntier = 0;
  while (debutEntier < point && dg[debutEntier] == '0') ++debutEntier;
  const int chiffresEntier = point - debutEntier;
  int finFrac = nd;
  while (finFrac - point > mandatory && dg[finFrac - 1] == '0') --finFrac;

  std::string out;
  out.reserve(prefix.size() + suffix.size() + static_cast<std::size_t>(nd + minInt) + 3);
  out.append(prefix);
  if (x < 0 && !zero)
    out += '-';
  else if (plus)
    out += '+';
  if (chiffresEntier < minInt) out.append(static_cast<std::size_t>(minInt - chiffresEntier), '0');
  out.append(dg + debutEntier, static_cast<std::size_t>(chiffresEntier));
  if (finFrac > point) {
    out += DecimalSeparator;
    out.append(dg + point, static_cast<std::size_t>(finFrac - point));
  }
  out.append(suffix);
  return out;
}

std::string FormatFixed(double x, int decimals) {
  if (decimals < 0) decimals = 0;
  static constexpr double kDix[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  static constexpr std::uint32_t kDixEntiers[] = {1,         10,         100,       1000,
                                                  10000,     100000,     1000000,   10000000,
                                                  100000000, 1000000000};
  if (decimals < static_cast<int>(std::size(kDix))) {
    // y = |x| 10^decimals is within 2^-23 of the exact product, and the shortest digits of x
    // within 2^-23 of it too (y below 2^30). So unless y lies within 2^-20 of a half, the
    // shortest digits round to the whole number nearest y, as Format rounds them; a value
    // that close to a half (2.5, 0.125: the ties themselves) goes the long way.
    const double y = std::fabs(x) * kDix[decimals];
    if (y < 0x1p30) {  // false for NaN and the infinities
      const double plancher = std::floor(y);
      const double reste = y - plancher;  // exact
      if (std::fabs(reste - 0.5) > 0x1p-20) {
        const auto m = static_cast<std::uint32_t>(plancher) + (reste > 0.5 ? 1u : 0u);
        char buf[32];
        char* p = buf;
        if (x < 0 && m != 0) *p++ = '-';  // no sign on a value that rounds to zero
        const std::uint32_t unite = kDixEntiers[decimals];
        p = std::to_chars(p, buf + sizeof buf, m / unite).ptr;
        if (decimals > 0) {
          *p++ = DecimalSeparator;
          std::uint32_t f = m % unite;
          for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + f % 10);
            f /= 10;
          }
          p += decimals;
        }
        return std::string(buf, p);
      }
    }
  }
  std::string motif = "-#";
  if (decimals > 0) {
    motif += '.';
    motif.append(static_cast<std::size_t>(decimals), '0');
  }
  return Format(x, motif);
}

std::string ToFileText(double x) {
  char buf[kFileCharsMax];
  return std::string(buf, ToFileChars(buf, x));
}

std::optional<double> FromFileText(std::string_view text) {
  // A lone digit, the most frequent line of our files ("0"), first.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
    return static_cast<double>(text[0] - '0');
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  // One sign at most: "+-5" is no number, whatever the parser would make of the "-5" behind.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  // Most numbers of our files are short decimals ("0", "0.25", "-3.1"): with 15 digits at most
  // both the digits as a whole number and the power of ten are exact doubles, and their
  // quotient, rounded once by the division, is the nearest double, as the parser gives it.
  {
    const char* p = text.data();
    const char* const fin = p + text.size();
    const bool negatif = *p == '-';
    if (negatif) ++p;
    std::uint64_t m = 0;
    int chiffres = 0, decimales = 0;
    bool point = false;
    for (; p < fin; ++p) {
      const char c = *p;
      if (c >= '0' && c <= '9') {
        m = 10 * m + static_cast<unsigned>(c - '0');
        ++chiffres;
        decimales += point;
      } else if (c == '.' && !point && chiffres > 0) {
        point = true;
      } else {
        break;
      }
    }
    if (p == fin && chiffres > 0 && chiffres <= 15 && !(point && decimales == 0)) {
      static constexpr double kDix[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
      const double v =
          decimales == 0 ? static_cast<double>(m) : static_cast<double>(m) / kDix[decimales];
      return negatif ? -v : v;
    }
  }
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
