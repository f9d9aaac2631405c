#pragma once
// The text output stream of the program's own files (the project file, the drawing file): one
// value a line, integers in plain decimal, reals in the shortest form that reads back exactly,
// with '.', whatever the locale, Booleans as "1" or "0", text in UTF-8.
#include <cmath>
#include <string>
#include <string_view>

#include "base/NumberFormat.h"

class FluxTexte {
 public:
  // A line as it stands (a line break inside it is the caller's business).
  void Ligne(std::string_view s) {
    texte_.append(s);
    texte_ += '\n';
  }
  // A value of text: a line break inside it would end the value early and shift every line
  // after it, so it becomes a blank.
  void Texte(std::string_view s) {
    for (char c : s) texte_ += (c == '\n' || c == '\r') ? ' ' : c;
    texte_ += '\n';
  }
  void Entier(long long v) { Ligne(std::to_string(v)); }
  // A real that is not finite has no place in a file: "0" stands in its place and the stream
  // remembers it, so that a writer that must refuse such a file can.
  void Reel(double v) {
    if (!std::isfinite(v)) {
      nonFini_ = true;
      v = 0;
    }
    Ligne(NumberFormat::ToFileText(v));
  }
  void Booleen(bool b) { Ligne(b ? "1" : "0"); }

  bool NonFini() const { return nonFini_; }  // a non-finite real was written as "0"
  const std::string& Resultat() const { return texte_; }

 private:
  std::string texte_;
  bool nonFini_ = false;
};
