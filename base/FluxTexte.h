#pragma once
// The text output stream of the program's own files (the project file, the drawing file): one
// value a line, integers in plain decimal, reals in the shortest form that reads back exactly,
// with '.', whatever the locale, Booleans as "1" or "0", text in UTF-8.
//
// A drawing file is millions of short values, so each value's way is kept short: a fixed buffer
// with room checked once a value, small whole numbers written by a digit table, the slow cases
// (a full buffer, a long text, a real with many digits) out of line.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/NumberFormat.h"

class FluxTexte {
 public:
  // The whole text kept, for Resultat().
  FluxTexte() : tampon_(new char[kTampon]()) { Debut(); }
  // The text handed to `sortie` a buffer at a time as it is made, so that a file of any size
  // never exists whole in memory; Vide() hands over the rest.
  explicit FluxTexte(std::function<void(std::string_view)> sortie)
      : sortie_(std::move(sortie)), tampon_(new char[kTampon]()) {
    Debut();
  }
  FluxTexte(const FluxTexte&) = delete;
  FluxTexte& operator=(const FluxTexte&) = delete;

  // A line as it stands (a line break inside it is the caller's business).
  void Ligne(std::string_view s) {
    if (s.size() == 1) {  // a record's code or a flag, most of the lines: no copy to call
      char* p = Place();
      p[0] = s[0];
      p[1] = '\n';
      p_ = p + 2;
    } else if (s.size() < kMarge) {
      char* p = Place();
      std::memcpy(p, s.data(), s.size());
      p[s.size()] = '\n';
      p_ = p + s.size() + 1;
    } else {
      Ligne_Longue(s);
    }
  }
  // A value of text: a line break inside it would end the value early and shift every line
  // after it, so it becomes a blank.
  void Texte(std::string_view s) {
    if (s.size() < kMarge) {
      char* p = Place();
      std::memcpy(p, s.data(), s.size());
      if (Fin_De_Ligne(p, s.size()))
        for (std::size_t i = 0; i < s.size(); ++i)
          if (p[i] == '\n' || p[i] == '\r') p[i] = ' ';
      p[s.size()] = '\n';
      p_ = p + s.size() + 1;
    } else {
      Texte_Long(s);
    }
  }
  void Entier(long long v) {
    char* p = Place();
    if (v >= 0 && v < kCourt)
      p = Naturel(p, static_cast<std::uint32_t>(v));
    else
      p = std::to_chars(p, p + kMarge, v).ptr;
    *p = '\n';
    p_ = p + 1;
  }
  // A real that is not finite has no place in a file: "0" stands in its place and the stream
  // remembers it, so that a writer that must refuse such a file can.
  void Reel(double v) {
    char* p = Place();
    // Most of a drawing's numbers are small whole numbers: written here as the integers they
    // are, which is their shortest form. Not -0, which keeps its sign; a NaN fails every test.
    if (v > -kCourt && v < kCourt) {
      const int entier = static_cast<int>(v);
      if (static_cast<double>(entier) == v) {
        if (entier > 0 || (entier == 0 && !std::signbit(v))) {
          p = Naturel(p, static_cast<std::uint32_t>(entier));
        } else if (entier < 0) {
          *p = '-';
          p = Naturel(p + 1, static_cast<std::uint32_t>(-entier));
        } else {
          p = Reel_Complet(p, v);
        }
        *p = '\n';
        p_ = p + 1;
        return;
      }
    }
    p = Reel_Complet(p, v);
    *p = '\n';
    p_ = p + 1;
  }
  void Booleen(bool b) {
    char* p = Place();
    p[0] = b ? '1' : '0';
    p[1] = '\n';
    p_ = p + 2;
  }

  // Hands what is left to the output (without one, to the text Resultat() gives).
  void Vide() {
    const auto n = static_cast<std::size_t>(p_ - tampon_.get());
    if (n == 0) return;
    if (sortie_)
      sortie_(std::string_view(tampon_.get(), n));
    else
      texte_.append(tampon_.get(), n);
    p_ = tampon_.get();
  }

  bool NonFini() const { return nonFini_; }  // a non-finite real was written as "0"
  // The whole text, when the stream has no output.
  const std::string& Resultat() {
    Vide();
    return texte_;
  }

 private:
  static constexpr std::size_t kTampon = std::size_t{1} << 16;
  static constexpr std::size_t kMarge = 64;  // room for a number or a short text and its line end
  static constexpr int kCourt = 100000;      // the whole numbers the digit table writes

  void Debut() {
    p_ = tampon_.get();
    limite_ = tampon_.get() + kTampon - kMarge;
  }
  // Where the next short value goes, with room for it.
  char* Place() {
    if (p_ > limite_) [[unlikely]] Vide_Plein();
    return p_;
  }
  // Out of line and cold: the buffer fills once in thousands of values, and the compiler,
  // left to itself, would rather copy the handing over into every writer than the writing.
  [[gnu::noinline, gnu::cold]] void Vide_Plein() { Vide(); }

  // Whether one of the n bytes at p (with room for a word past them) ends a line: eight at a
  // time, a byte equal to '\n' or '\r' made a zero and found by the borrow it causes. A first
  // test for any byte below 14 ('\r' + 1), which hardly any text has, clears most words in half
  // the work; a borrow runs only upward, so the bytes past n cannot raise a flag below them.
  static bool Fin_De_Ligne(const char* p, std::size_t n) {
    constexpr std::uint64_t uns = 0x0101010101010101ull, hauts = 0x8080808080808080ull;
    for (std::size_t i = 0; i < n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
      std::uint64_t petits = (w - uns * 14) & ~w & hauts;
      if (n - i < 8) petits &= (std::uint64_t{1} << (8 * (n - i))) - 1;
      if (petits == 0) continue;
      const std::uint64_t a = w ^ (uns * '\n'), b = w ^ (uns * '\r');
      std::uint64_t z = (((a - uns) & ~a) | ((b - uns) & ~b)) & hauts;
      if (n - i < 8) z &= (std::uint64_t{1} << (8 * (n - i))) - 1;  // the bytes past n do not count
      if (z != 0) return true;
    }
    return false;
  }

  // n < 100000 in decimal at p; returns its end.
  static char* Naturel(char* p, std::uint32_t n) {
    static constexpr char kPaires[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
        "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
        "8889909192939495969798990";
    if (n < 10) {
      *p = static_cast<char>('0' + n);
      return p + 1;
    }
    if (n < 100) {
      std::memcpy(p, kPaires + 2 * n, 2);
      return p + 2;
    }
    if (n < 1000) {
      *p = static_cast<char>('0' + n / 100);
      std::memcpy(p + 1, kPaires + 2 * (n % 100), 2);
      return p + 3;
    }
    if (n < 10000) {
      std::memcpy(p, kPaires + 2 * (n / 100), 2);
      std::memcpy(p + 2, kPaires + 2 * (n % 100), 2);
      return p + 4;
    }
    *p = static_cast<char>('0' + n / 10000);
    std::memcpy(p + 1, kPaires + 2 * (n / 100 % 100), 2);
    std::memcpy(p + 3, kPaires + 2 * (n % 100), 2);
    return p + 5;
  }

  // A drawing writes the same reals again and again (the sheet's scale in every object, the
  // ends shared by lines): the last ones written are kept with their text.
  [[gnu::noinline]] char* Reel_Complet(char* p, double v) {
    if (!std::isfinite(v)) {
      nonFini_ = true;
      v = 0;
    }
    const auto bits = std::bit_cast<std::uint64_t>(v);
    Memo& m = memo_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - memoBits_)];
    if (m.n != 0 && m.bits == bits) {
      std::memcpy(p, m.texte, sizeof m.texte);
      return p + m.n;
    }
    if (++manques_ > (std::size_t{1} << memoBits_) && memoBits_ < kMemoBitsMax) return Agrandit_Memo(p, v);
    char* fin = NumberFormat::ToFileChars(p, v);
    m.bits = bits;
    m.n = static_cast<unsigned char>(fin - p);
    std::memcpy(m.texte, p, m.n);
    return fin;
  }
  // A long file's reals outgrow the memory: it grows, emptied, once it has missed as many reals
  // as it holds, so that a short file never pays for the memory a long one needs (made and
  // touched at once, it made a file of a thousand objects take half as long again).
  [[gnu::noinline]] char* Agrandit_Memo(char* p, double v) {
    memoBits_ = std::min(memoBits_ + 3, kMemoBitsMax);
    manques_ = 0;
    memo_.reset(new Memo[std::size_t{1} << memoBits_]);
    return Reel_Complet(p, v);
  }
  [[gnu::noinline]] void Ecrit_Long(std::string_view s) {
    Vide();
    if (s.size() > kTampon - kMarge) {  // a picture's data, say: straight through
      if (sortie_)
        sortie_(s);
      else
        texte_.append(s);
      return;
    }
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
  }
  [[gnu::noinline]] void Ligne_Longue(std::string_view s) {
    Ecrit_Long(s);
    *Place() = '\n';
    ++p_;
  }
  [[gnu::noinline]] void Texte_Long(std::string_view s) {
    std::string t(s);
    for (char& c : t)
      if (c == '\n' || c == '\r') c = ' ';
    Ligne_Longue(t);
  }

  static_assert(NumberFormat::kFileCharsMax <= 32 && kMarge >= 32);
  // A sheet's reals recur far apart (an end shared by a line drawn much later, one level over
  // a whole view): a long file keeps 8,192 (384 KiB), a short one starts with 256. Twice as many
  // would save a third of a percent of a thousand beams' run, and add 384 KiB to the peak of
  // the largest runs, which write their file at their peak.
  static constexpr int kMemoBitsMin = 8, kMemoBitsMax = 13;
  struct Memo {
    std::uint64_t bits = 0;
    unsigned char n = 0;  // 0: nothing kept
    char texte[NumberFormat::kFileCharsMax] = {};
  };

  std::function<void(std::string_view)> sortie_;
  int memoBits_ = kMemoBitsMin;
  std::size_t manques_ = 0;  // reals not found since the memory last grew
  std::unique_ptr<Memo[]> memo_{new Memo[std::size_t{1} << kMemoBitsMin]};
  std::unique_ptr<char[]> tampon_;  // a fixed buffer, filled up to p_
  char* p_ = nullptr;
  char* limite_ = nullptr;  // past it, a short value may not fit
  std::string texte_;
  bool nonFini_ = false;
};
