#pragma once
// The note's lines and its blocks, in the order of the note. Internal to the note: the blocks
// share the line position and the one text convention.

#include <cstddef>
#include <string>

class WDessin;
struct TPoutre;

namespace NoteCalcul {

struct Fleche;

// Texts of the note: size 12, Helvetica, black, plain, at the current line position y
// (points, downwards), which only grows, but for a note longer than its page: past the page's
// foot it goes on at the top of a new layer named `suite`.
struct Lignes {
  WDessin& w;
  int y = 20;
  std::string suite;

  void Texte(double x, const std::string& texte);
  // A text at x = 20, then the line position moved on by dy.
  void Ligne(const std::string& texte, int dy) {
    Texte(20, texte);
    y += dy;
  }
  // The same for a free text that may be longer than the page is wide: wrapped between words
  // to the page, each further line 15 points below the one before; beyond `max_lignes` lines
  // (0: no bound) the last one is shortened with "…".
  void Ligne_Coupee(const std::string& texte, int dy, std::size_t max_lignes = 0);
};

void Bloc_Donnees(Lignes& l, const TPoutre& poutre);       // header and data
void Bloc_Analyse(Lignes& l, const TPoutre& poutre);       // analysis, carried reactions
void Bloc_Dimensionnement(Lignes& l);                      // design results, sections table
void Bloc_Fleche(Lignes& l, const Fleche& f);              // the three deflection lines
void Bloc_Erreurs(Lignes& l);                              // the calculation errors

}  // namespace NoteCalcul
