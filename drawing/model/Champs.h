#pragma once
// Reading the text lines of the style records and of the CAD program's preference file:
// TAB-separated fields, numbers read from the start of a text with a point as the decimal
// separator, whatever the locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace Champs {

// Field n (from 1) of a TAB-separated line; empty text beyond the end of the line.
std::string_view Champ(std::string_view ligne, int n);
// The real at the start of the text, with the point as the only separator whatever the
// user's: NumberFormat::Val(texte, '.').
double Nombre(std::string_view texte);
// That real truncated toward zero; beyond the range of an integer it stops at the range's end.
std::int64_t Entier(std::string_view texte);
// True only for the text "1".
inline bool Drapeau(std::string_view texte) { return texte == "1"; }
// The real in the drawing file's form (the shortest text that reads back the same).
std::string Reel(double x);
inline std::string Booleen(bool b) { return b ? "1" : "0"; }

}  // namespace Champs
