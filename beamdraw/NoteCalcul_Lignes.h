#pragma once
// The note's lines and its blocks, in the order of the note. Internal to the note: the blocks
// share the line position and the one text convention.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class WDessin;
struct TPoutre;

namespace NoteCalcul {

struct Fleche;

// Texts of the note: size 12, Helvetica, black, plain, at the current line position y
// (points, downwards), which only grows, but for a note longer than its page: past the page's
// foot it goes on at the top of a new layer named `suite`, a page headed like the first (the
// beam and "(suite)", then the site line `entete`) and, inside a table, with the table's column
// headings again.
struct Lignes {
  explicit Lignes(WDessin& feuille) : w(feuille) {}
  WDessin& w;
  int y = 20;
  std::string suite;   // the beam and "(suite)"
  std::string entete;  // the site, job number and title, as the note's first line

  void Texte(double x, const std::string& texte);
  // A text at x = 20, then the line position moved on by dy.
  void Ligne(const std::string& texte, int dy) {
    Texte(20, texte);
    y += dy;
  }
  // The same for a free text that may be longer than the page is wide: wrapped to the page,
  // between its fields first, then between words, a word wider than the page inside itself, each
  // further line 15 points below the one before; beyond `max_lignes` lines (0: no bound) the
  // last one is shortened with "…".
  void Ligne_Coupee(const std::string& texte, int dy, std::size_t max_lignes = 0);
  // A line at x = 20 as Ligne writes it where it ends on the page; one that would run past the
  // page's edge (a load at the domain's bounds) wrapped as Ligne_Coupee wraps it.
  void Ligne_Sur_La_Page(const std::string& texte, int dy);
  // The lines that follow stand on one page: `hauteur` points from the first one's position to
  // the last one's. A page that cannot hold them all ends before them, so that a caption is not
  // left at the foot of a page without what it introduces.
  void Ensemble(int hauteur);
  // Column headings (x, text) written at the top of a continued page while a table runs; none
  // outside a table.
  std::vector<std::pair<double, std::string>> colonnes;

 private:
  bool corps_ = false;    // a line of the note's body stands on this page
  bool en_tete_ = false;  // the continued page's header is being written
  double Bas() const;     // the last line position on a page
  void Page_Suivante();
};

void Bloc_Donnees(Lignes& l, const TPoutre& poutre);       // header and data
void Bloc_Analyse(Lignes& l, const TPoutre& poutre);       // analysis, carried reactions
void Bloc_Dimensionnement(Lignes& l);                      // design results, sections table
void Bloc_Fleche(Lignes& l, const Fleche& f);              // the three deflection lines
void Bloc_Erreurs(Lignes& l);                              // the calculation errors

}  // namespace NoteCalcul
