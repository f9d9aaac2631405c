#pragma once
// The text output stream of the program's own files (the project file, the drawing file): one
// value a line, integers in plain decimal, reals in the shortest form that reads back exactly,
// with '.', whatever the locale, Booleans as "1" or "0", text in UTF-8.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/NumberFormat.h"

class FluxTexte {
 public:
  // The whole text kept, for Resultat().
  FluxTexte() = default;
  // The text handed to `sortie` a buffer at a time as it is made, so that a file of any size
  // never exists whole in memory; Vide() hands over the rest. Resultat() then holds only what
  // has not been handed over yet.
  explicit FluxTexte(std::function<void(std::string_view)> sortie) : sortie_(std::move(sortie)) {
    texte_.reserve(kTampon + kMarge);
  }

  // A line as it stands (a line break inside it is the caller's business).
  void Ligne(std::string_view s) {
    texte_.append(s);
    texte_ += '\n';
    Deborde();
  }
  // A value of text: a line break inside it would end the value early and shift every line
  // after it, so it becomes a blank.
  void Texte(std::string_view s) {
    const std::size_t debut = texte_.size();
    texte_.append(s);
    for (std::size_t i = texte_.find_first_of("\r\n", debut); i != std::string::npos;
         i = texte_.find_first_of("\r\n", i + 1))
      texte_[i] = ' ';
    texte_ += '\n';
    Deborde();
  }
  void Entier(long long v) {
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b - 1, v);
    *r.ptr = '\n';
    Ajoute(b, r.ptr + 1);
  }
  // A real that is not finite has no place in a file: "0" stands in its place and the stream
  // remembers it, so that a writer that must refuse such a file can.
  void Reel(double v) {
    if (!std::isfinite(v)) {
      nonFini_ = true;
      v = 0;
    }
    // The shortest form that reads back exactly (NumberFormat::ToFileText), formatted in place.
    char b[40];
    const auto r = std::to_chars(b, b + sizeof b - 1, v);
    *r.ptr = '\n';
    Ajoute(b, r.ptr + 1);
  }
  void Booleen(bool b) { Ajoute(b ? "1\n" : "0\n", 2); }

  // Hands what is left to the output (nothing without one).
  void Vide() {
    if (sortie_ && !texte_.empty()) {
      sortie_(texte_);
      texte_.clear();
    }
  }

  bool NonFini() const { return nonFini_; }  // a non-finite real was written as "0"
  const std::string& Resultat() const { return texte_; }

 private:
  static constexpr std::size_t kTampon = std::size_t{1} << 16;
  static constexpr std::size_t kMarge = 64;  // a number and its line end

  void Ajoute(const char* debut, const char* fin) { Ajoute(debut, static_cast<std::size_t>(fin - debut)); }
  void Ajoute(const char* p, std::size_t n) {
    texte_.append(p, n);
    Deborde();
  }
  void Deborde() {
    if (sortie_ && texte_.size() >= kTampon) Vide();
  }

  std::function<void(std::string_view)> sortie_;
  std::string texte_;
  bool nonFini_ = false;
};
