// The note's driver: its layer on the note sheet, the progress label, then its blocks.

#include "beamdraw/NoteCalcul.h"

#include <algorithm>
#include <cstddef>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "beamdraw/NoteCalcul_Lignes.h"
#include "beamdraw/Dessin_Poutre.h"

namespace NoteCalcul {

namespace {

Layer& Calque(WDessin& w, std::int64_t n) {
  const auto& c = w.Tab_Layers.at(static_cast<std::size_t>(n));
  if (!c) throw Error_Crash::NilObjectException("Tab_Layers");
  return *c;
}

// A new layer named `nom` after the others, the only active one.
void Nouveau_Calque(WDessin& w, const std::string& nom) {
  w.New_Layer(nom);
  w.Active_Dernier_Calque();
}

}  // namespace

double Lignes::Bas() const { return double(w.Hauteur_Dessin) - 20; }

void Lignes::Page_Suivante() {
  // A note longer than its page (ten point loads, two trapezoids and every error) goes on at
  // the top of another, a layer of its own as each span's note, so that nothing is past a page;
  // the page says whose it is, as the first one does.
  Nouveau_Calque(w, suite);
  y = 20;
  en_tete_ = true;
  Ligne(suite, 17);
  // A site line longer than a third of the page (thousands of letters) is shortened here: it
  // stands whole on the first page.
  Ligne_Coupee(entete, 23, static_cast<std::size_t>(std::max(1.0, (Bas() - 20) / 3 / 15)));
  for (const auto& [x, t] : colonnes) Texte(x, t);
  if (!colonnes.empty()) y += 17;
  en_tete_ = false;
  corps_ = false;
}

void Lignes::Texte(double x, const std::string& texte) {
  // Each page holds at least one line of the body, so that the note always ends.
  if (!en_tete_ && corps_ && Bas() > 40 && y > Bas()) Page_Suivante();
  w.Add_String(texte, x, y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  if (!en_tete_) corps_ = true;
}

void Lignes::Ensemble(int hauteur) {
  if (!en_tete_ && corps_ && Bas() > 40 && y <= Bas() && y + hauteur > Bas()) Page_Suivante();
}

void Lignes::Ligne_Coupee(const std::string& texte, int dy, std::size_t max_lignes) {
  const double largeur = double(w.Largeur_Dessin) - 40;
  // The lines as kept for every page, not copied.
  const auto gardees = Placement::Coupe_Lignes_Partagees(texte, largeur, Placement::Style_Texte{12});
  const std::vector<std::string>& lignes = *gardees;
  const bool coupee = max_lignes > 0 && lignes.size() > max_lignes;
  std::string derniere;
  if (coupee) {
    // The last line allowed takes what is left of the text from where it starts (the lines are
    // the text's, in order), shortened with "…".
    std::size_t debut = 0;
    for (std::size_t i = 0; i < max_lignes; ++i) {
      const std::size_t p = texte.find(lignes[i], debut);
      if (p == std::string::npos) break;
      debut = i + 1 < max_lignes ? p + lignes[i].size() : p;
    }
    const std::string reste = texte.substr(std::min(debut, texte.size()));
    const Placement::Style_Texte style{12};
    derniere = Placement::Ajuste_Largeur(reste, largeur, style, style.taille).texte;
  }
  // An empty line keeps its place in the note.
  const std::string vide;
  const std::size_t n = lignes.empty() ? 1 : coupee ? max_lignes : lignes.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) y += 15;
    Texte(20, lignes.empty() ? vide : coupee && i + 1 == n ? derniere : lignes[i]);
  }
  y += dy;
}

void Lignes::Ligne_Sur_La_Page(const std::string& texte, int dy) {
  if (Placement::Boite_Texte(texte, 20, y, Placement::Style_Texte{12}).x2 > double(w.Largeur_Dessin))
    Ligne_Coupee(texte, dy);
  else
    Ligne(texte, dy);
}

}  // namespace NoteCalcul

void Dessine_Note_Calcul(TPoutre& poutre) {
  using namespace NoteCalcul;
  Garde("TPoutre:Dessine_Note_Calcul", [&] {
    WDessin* w = Module1::FDessinNC.get();
    if (!w) throw Error_Crash::NilObjectException("Module1.FDessinNC");
    WDModule1::Activ_FDessin = w;
    // Every note starts at the top of the sheet: each span after the first has a layer of
    // its own, so that the run can print them one at a time.
    const std::string nom = ::Mot_Element(SubCalcul::Intitule_elements) + Module1::rtoa(poutre.Num[0], 0);
    if (w->Dim_Liste > 0) Nouveau_Calque(*w, nom);
    Calque(*w, w->Actif_Layer).Name = nom;
    SubCalcul::Ht = poutre.Don[2];
    SubCalcul::Display().StaticTextCalcul(9, "Note de calcul", true);

    const Fleche fleche = Calcul_Fleche(Donnees_Fleche_Courantes(poutre));

    Lignes l(*w);
    l.suite = nom + " (suite)";
    Bloc_Donnees(l, poutre);
    Bloc_Analyse(l, poutre);
    Bloc_Dimensionnement(l);
    Bloc_Fleche(l, fleche);
    Bloc_Erreurs(l);
  });
}
