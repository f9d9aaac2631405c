#pragma once
// The text output stream of the program's own files (the project file, the drawing file): one
// value a line, integers in plain decimal, reals in the shortest form that reads back exactly,
// with '.', whatever the locale, Booleans as "1" or "0", text in UTF-8.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/NumberFormat.h"

class FluxTexte {
 public:
  // The whole text kept, for Resultat().
  FluxTexte() : tampon_(kTampon, '\0') {}
  // The text handed to `sortie` a buffer at a time as it is made, so that a file of any size
  // never exists whole in memory; Vide() hands over the rest.
  explicit FluxTexte(std::function<void(std::string_view)> sortie)
      : sortie_(std::move(sortie)), tampon_(kTampon, '\0') {}

  // A line as it stands (a line break inside it is the caller's business).
  void Ligne(std::string_view s) {
    Ecrit(s);
    Fin_Ligne();
  }
  // A value of text: a line break inside it would end the value early and shift every line
  // after it, so it becomes a blank.
  void Texte(std::string_view s) {
    // A plain walk: find_first_of would search its set once for every character.
    std::size_t debut = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == '\n' || s[i] == '\r') {
        Ecrit(s.substr(debut, i - debut));
        Ecrit(" ");
        debut = i + 1;
      }
    Ecrit(s.substr(debut));
    Fin_Ligne();
  }
  void Entier(long long v) {
    char* p = Place();
    p = std::to_chars(p, p + kMarge, v).ptr;
    *p++ = '\n';
    n_ = static_cast<std::size_t>(p - tampon_.data());
  }
  // A real that is not finite has no place in a file: "0" stands in its place and the stream
  // remembers it, so that a writer that must refuse such a file can.
  void Reel(double v) {
    if (!std::isfinite(v)) {
      nonFini_ = true;
      v = 0;
    }
    char* p = Place();
    // Most of a drawing's numbers are small whole numbers: written here as the integers they
    // are, which is their shortest form, without a call. Not -0, which keeps its sign.
    const int entier = v > -1e5 && v < 1e5 ? static_cast<int>(v) : 0;
    if (static_cast<double>(entier) == v && (entier != 0 || !std::signbit(v)))
      p = std::to_chars(p, p + kMarge, entier).ptr;
    else
      p = NumberFormat::ToFileChars(p, v);
    *p++ = '\n';
    n_ = static_cast<std::size_t>(p - tampon_.data());
  }
  void Booleen(bool b) {
    char* p = Place();
    p[0] = b ? '1' : '0';
    p[1] = '\n';
    n_ += 2;
  }

  // Hands what is left to the output (without one, to the text Resultat() gives).
  void Vide() {
    if (n_ == 0) return;
    if (sortie_)
      sortie_(std::string_view(tampon_.data(), n_));
    else
      texte_.append(tampon_.data(), n_);
    n_ = 0;
  }

  bool NonFini() const { return nonFini_; }  // a non-finite real was written as "0"
  // The whole text, when the stream has no output.
  const std::string& Resultat() {
    Vide();
    return texte_;
  }

 private:
  static constexpr std::size_t kTampon = std::size_t{1} << 16;
  static constexpr std::size_t kMarge = 64;  // room for a number and its line end

  // Where the next number goes, with room for it.
  char* Place() {
    if (n_ + kMarge > kTampon) Vide();
    return tampon_.data() + n_;
  }
  void Ecrit(std::string_view s) {
    if (n_ + s.size() > kTampon) {
      Vide();
      if (s.size() > kTampon) {  // a picture's data, say: straight through
        if (sortie_)
          sortie_(s);
        else
          texte_.append(s);
        return;
      }
    }
    std::memcpy(tampon_.data() + n_, s.data(), s.size());
    n_ += s.size();
  }
  void Fin_Ligne() {
    Place()[0] = '\n';
    ++n_;
  }

  std::function<void(std::string_view)> sortie_;
  std::string tampon_;  // a fixed buffer, n_ bytes of it in use
  std::size_t n_ = 0;
  std::string texte_;
  bool nonFini_ = false;
};
