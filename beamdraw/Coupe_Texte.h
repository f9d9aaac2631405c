#pragma once
// Free texts of the sheets broken into lines that keep every letter: the site, the job number
// and the title, on the schedule's header and at the top of the calculation note.

#include <cstddef>
#include <string>
#include <vector>

namespace Coupe_Texte {

// The width of t in points, in Helvetica at size `taille`, as the sheet measures it.
double Largeur(const std::string& t, double taille);

// A text broken into lines; `entier` false when some of it did not fit the lines allowed.
struct Coupure {
  std::vector<std::string> lignes;
  bool entier = true;
};

// Lines of at most `largeur` points at size `taille`, at most `max_lignes` of them, broken between
// words, or inside a word wider than a line (a job number may have no space at all). With
// `raccourcit`, a text that goes on past the last line has that line end with "…".
Coupure Coupe(const std::string& texte, double largeur, double taille, std::size_t max_lignes,
              bool raccourcit);

// The whole text in lines of at most `largeur` points: between its fields (parts set apart by
// two spaces or more) where they fit, so that a label stays with its value; a field too wide
// for a line is broken between its words, and a word too wide inside itself.
std::vector<std::string> Coupe_Champs(const std::string& texte, double largeur, double taille);

}  // namespace Coupe_Texte
