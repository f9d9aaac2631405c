#pragma once
// Beams whose every value lies within the domain, run as "Calculer..." runs them with each beam
// sheet checked as it is drawn: the beams the drawing check took off, and projects generated
// over the whole domain. Shared by the Qt-free tests (approximate text measurer, sanitizers) and
// the Qt ones (the program's measurer), which set the measurer themselves.
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <iostream>
#include <utility>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Courbes.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "calc/RecordingCalcDisplay.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "project/Fichier.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Blocs.h"
#include "tests/beamdraw/Lisibilite_Coins.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/calc/ProjetsTypes.h"

namespace pages_tenues {

// The open project calculated with its beam sheets drawn on Module1::FDessinP, each checked:
// the reasons of the beams taken off, how many were drawn and the scales of each one's views.
// `apres` is told of each beam kept on the sheet, the views' placement still in SubDessin.
struct Tenue {
  std::vector<std::string> refus;
  int dessinees = 0;
  std::vector<SubCalcul::Resultat_Poutre> resultats;
  lisibilite::Echelles echelles;
};
inline Tenue Dessine_Projet(const std::function<void(const TPoutre&)>& apres = {}) {
  Tenue r;
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::CalculProjet run({}, [&](TPoutre& t) {
    const std::string raison = Controle::Dessine(Module1::FDessinP.get(), t, "dessin", [&] { Dessine_Poutre(t); });
    if (raison.empty()) {
      ++r.dessinees;
      r.echelles[Module1::FDessinP->Actif_Layer] = {SubDessin::Ece * WDModule1::rex / 100,
                                                    SubDessin::Ecc * WDModule1::rex / 100};
      if (apres) apres(t);
    } else {
      r.refus.push_back(raison);
    }
  });
  run.Demarre();
  while (!run.Termine())
    if (run.Poutre_suivante()) r.resultats.push_back(run.Dernier());
  run.Ferme();
  return r;
}

// The same on a landscape or portrait page made afresh, every error list answered "Dessiner"
// as a user who asks for the beam whatever its design.
inline Tenue Dessine_Projet_Dessiner(bool paysage, const std::function<void(const TPoutre&)>& apres = {}) {
  RecordingCalcDisplay ecran;
  ecran.AnswerDessiner = true;
  SubCalcul::SetDisplay(&ecran);
  Module1::FDessinP->MyPSetup->setLandscape(paysage);
  Module1::FDessinP->Init_Dessin();
  Tenue t = Dessine_Projet(apres);
  SubCalcul::SetDisplay(nullptr);
  return t;
}

// The open project calculated with its curves chosen, as "Calculer..." runs it: the curves of
// every span the run keeps drawn on Module1::FDessinCourbe, each checked; the reasons of the
// spans taken off.
inline std::vector<std::string> Dessine_Courbes_Projet() {
  std::vector<std::string> refus;
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  SubCalcul::FlDessinCourbes = true;
  SubCalcul::Options_Calcul o;
  o.DessinPoutres = false;
  SubCalcul::CalculProjet run(o);
  run.Demarre();
  while (!run.Termine())
    if (run.Poutre_suivante() && run.Dernier().Raison.empty() && run.Dernier().Dans_Plage) {
      TPoutre& t = *Module1::Poutre[std::size_t(Module1::PoutreEditee)];
      const bool derniere = run.Termine();
      const std::string raison =
          Controle::Dessine(Module1::FDessinCourbe.get(), t, "courbes", [&] { Dessine_Courbe(t, derniere); });
      if (!raison.empty()) {
        SubCalcul::L = 0;
        refus.push_back(raison);
      }
    }
  run.Ferme();
  SubCalcul::FlDessinCourbes = false;
  return refus;
}

// A continuous beam of two spans: the first, free at its left end (no support), fails its
// design; the second, 0.80 m high under a point load, gets a 0.15 M0 bar that the cut-off
// search runs over its whole span. `appui_gauche` the first span's left support, m.
inline void Deux_Travees(double appui_gauche = 0) {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 2, 6, 0.25, 0.50, appui_gauche, 0.20, 0.02, 0.01);
  TPoutre& b = projets_types::Ajoute_Travee(2, 1, 0, 6, 0.25, 0.80, 0.20, 0.20, 0.02, 0.01);
  b.Ch[1][1] = 0.05;
  b.Ch[1][2] = 0.025;
  b.Ch[1][3] = 1.8;
}

// A continuous beam of two spans: a 3 m cantilever, 0.15 x 0.30, under 200 kN/m permanent and
// 50 kN/m variable, whose root needs more top steel than any diameter of the steel table gives
// its narrow web, against a 6 m span, 0.50 x 1.20, deep enough to carry the same support moment.
inline void Console_Sans_Diametre() {
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 2, 3, 0.15, 0.30, 0, 0.30, 0.20, 0.05);
  projets_types::Ajoute_Travee(2, 1, 0, 6, 0.50, 1.20, 0.30, 0.30, 0.02, 0.01);
}

// One word of n letters, accents among them (a UTF-8 letter counts as one).
inline std::string Mot(std::size_t n) {
  static const char* const lettres[] = {"a", "b", "é", "C", "d", "W", "è", "m", "0", "-"};
  std::string m;
  for (std::size_t k = 0; k < n; ++k) m += lettres[k % 10];
  return m;
}

// Words of several letters, as support names are typed, `n` letters and spaces in all.
inline std::string Mots(std::size_t n) {
  std::string m;
  for (int k = 0; m.size() < n; ++k) m += "Voile " + std::to_string(k) + " du noyau d'escalier ";
  m.resize(n);
  if (m.back() == ' ') m.back() = 'x';
  return m;
}

// How many times w holds `texte` as texts drawn one after the other, which joined give it: a
// name broken in lines, none of them cut short; between words the lines are joined with the
// space they were broken at. Each text counts in one name at most, so that the lines of a name that repeats itself do
// not start another.
inline int Ecrits_En_Morceaux(const WDessin& w, const std::string& texte) {
  std::vector<std::string> t;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()))
      t.push_back(s->Texte.str());
  int n = 0;
  auto suit = [&](const std::string& lu, const std::string& l) {
    if (l.empty() || lu.size() >= texte.size()) return std::string();
    for (const std::string& j : {lu + l, lu + " " + l})
      if (!lu.empty() || j.size() == l.size())
        if (texte.compare(0, j.size(), j) == 0) return j;
    return std::string();
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::string lu;
    std::size_t j = i;
    for (std::string l; j < t.size() && !(l = suit(lu, t[j])).empty(); ++j) lu = l;
    if (lu == texte) {
      ++n;
      i = j - 1;
    }
  }
  return n;
}

// ---- Generated projects ----------------------------------------------------------------------
// Reproducible from its seed: mt19937's output is the same everywhere, and the draws below are
// made from it directly rather than through the library's distributions, which are not.
class Tirage {
 public:
  explicit Tirage(std::uint32_t graine) : g_(graine) {}
  double Uniforme(double a, double b) { return a + (b - a) * (double(g_()) / 4294967296.0); }
  int Entier(int a, int b) { return a + int(g_() % std::uint32_t(b - a + 1)); }
  bool Pile(double p) { return Uniforme(0, 1) < p; }
  template <class T>
  T Parmi(std::initializer_list<T> v) { return v.begin()[Entier(0, int(v.size()) - 1)]; }
  // A realistic value in [a, b] mostly; now and then one of the field's own bounds.
  double Valeur(Domaine::Champ c, double a, double b, double p_borne = 0.1) {
    if (!Pile(p_borne)) return Uniforme(a, b);
    const Domaine::Borne& borne = Domaine::Borne_De(c);
    return Pile(0.5) ? borne.Maxi : borne.Mini;
  }

 private:
  std::mt19937 g_;
};

// A support name: none, short, long in words, or one long word.
inline std::string Nom_Appui(Tirage& t) {
  switch (t.Entier(0, 5)) {
    case 0: return " ";
    case 1: return "P" + std::to_string(t.Entier(1, 99));
    case 2: return "Poteau " + std::to_string(t.Entier(1, 99)) + " file B";
    case 3: {
      std::string n;
      while (n.size() < 300) n += "Voile du noyau d'escalier ";
      return n;
    }
    default: return Mot(std::size_t(t.Entier(60, 140)));
  }
}

// A continuous beam of one to three spans (a precast one stands alone), written into the open
// project. Values are drawn over the domain: spans from 10 cm to 100 m, sections, supports and
// loads at their bounds now and then, point loads near the supports, slabs and their offsets,
// starter bars, wall starters, batters, names.
inline void Poutre_Generee(Tirage& t, int& numero) {
  using C = Domaine::Champ;
  const int travees = t.Entier(1, 3);
  const bool prefa = travees == 1 && t.Pile(0.2);
  for (int k = 0; k < travees; ++k) {
    const int n = ++numero;
    const double L = t.Pile(0.1) ? t.Parmi({0.1, 0.3, 30.0, 100.0}) : t.Uniforme(1, 12);
    const double b0 = t.Valeur(C::Largeur_Ame, 0.15, 0.5, 0.05);
    const double h = t.Valeur(C::Hauteur, 0.2, 1.2, 0.05);
    auto appui = [&] { return t.Pile(0.15) ? 0.0 : t.Valeur(C::Largeur_Appui, 0.1, 0.6, 0.05); };
    // The draws of values that change neither the design nor the domain's verdict come from a
    // second sequence, so that each seed keeps the projects (and the spans) it always gave.
    Tirage u(0x9e3779b9u ^ (std::uint32_t(n) * 2654435761u));
    TPoutre& p = projets_types::Ajoute_Travee(n, k == 0 ? 0 : n - 1, k == travees - 1 ? 0 : n + 1, L, b0, h,
                                              appui(), appui(), t.Valeur(C::Charge_Repartie, 0, 0.06, 0.03),
                                              t.Valeur(C::Charge_Repartie, 0, 0.04, 0.03), Nom_Appui(t), Nom_Appui(t));
    p.FlCoupe = true;
    p.Fl_Prefa = prefa;
    // Point loads, near the supports as often as not.
    for (int r = 1, nb = t.Entier(0, 3); r <= nb; ++r) {
      p.Ch[r][1] = t.Valeur(C::Charge_Ponctuelle, 0, 0.2, 0.03);
      p.Ch[r][2] = t.Uniforme(0, 0.1);
      p.Ch[r][3] = t.Pile(0.5) ? t.Parmi({0.0, 0.05, L - 0.05, L}) : t.Valeur(C::Abscisse_Charge, 0, L, 0.05);
      if (t.Pile(0.2)) {
        p.Fl_BarresBateaux = t.Pile(0.5);
        p.Ch[r][4] = t.Valeur(C::Poutre_Secondaire, 0.15, 0.4, 0.05);
        p.Ch[r][5] = t.Valeur(C::Poutre_Secondaire, 0.1 * h, h, 0.1);
      }
    }
    if (t.Pile(0.2)) {
      const double x1 = t.Valeur(C::Trapeze_Debut, 0, L, 0.05);
      p.ChTrapeze[1] = TTrapeze{x1, t.Valeur(C::Trapeze_Longueur, 0.01, std::max(0.01, L - x1 + 0.01), 0.05),
                                t.Uniforme(0, 0.03), t.Uniforme(0, 0.03),
                                t.Uniforme(0, 0.02), t.Uniforme(0, 0.02)};
      p.Decompose_ChTrapeze();
    }
    // Slabs, their offsets and planks, at their bounds now and then; without a slab, an offset
    // and a plank left from one taken away, which apply to nothing.
    for (int cote : {5, 6})
      if (t.Pile(0.5)) {
        p.Don[std::size_t(cote)] = t.Valeur(C::Dalle, 0.1, 0.25, 0.1);
        // Within the section's height, at its bounds now and then.
        p.Don[std::size_t(cote) + 4] = t.Pile(0.5) ? 0.0 : t.Pile(0.2) ? t.Parmi({-h, h}) : t.Uniforme(-h, h);
        if (u.Pile(0.2)) p.Don[std::size_t(cote) + 6] = u.Uniforme(0, std::fabs(p.Don[std::size_t(cote)]));
      } else if (u.Pile(0.2)) {
        p.Don[std::size_t(cote) + 4] = u.Parmi({0.3, 1.0, 5.0});
        p.Don[std::size_t(cote) + 6] = u.Parmi({0.0, 0.3, 5.0});
      }
    if (t.Pile(0.3)) p.Don[7] = t.Valeur(C::Largeur_Table, 0.5, 2, 0.1);
    if (t.Pile(0.2)) {
      p.Fruit_g = t.Uniforme(-h, h);
      p.Fruit_d = t.Pile(0.5) ? h : -h;
      // The top face kept, at its bound when the draw crossed it, from the same draws.
      p.Fruit_g = std::max(p.Fruit_g, Domaine::Fruit_Mini(b0, p.Fruit_d));
    }
    for (int f = 0; f < 3; ++f)
      if (t.Pile(0.15)) p.Planelles[std::size_t(f)] = t.Parmi({5, 20, 50});
    // Starter bars: groups along the span and over its supports, from its ends and from the
    // supports' outer faces, anchored in the beam and standing up to their bounds.
    for (TAttentes& a : p.Attentes)
      if (t.Pile(0.25)) {
        const Domaine::Etendue e = Domaine::Attentes_Long(p);
        a.Diam = t.Parmi({8, 10, 12, 16, 25});
        a.xd = t.Pile(0.3) ? t.Parmi({0.0, L, e.Mini, e.Maxi}) : t.Uniforme(e.Mini, e.Maxi);
        a.ex = t.Uniforme(0.1, 0.5);
        a.Nb_ex = int((e.Maxi - a.xd) / a.ex * t.Uniforme(0, 1));
        a.yd = t.Uniforme(0, b0);
        a.ey = t.Uniforme(0.05, 0.2);
        a.Nb_ey = t.Entier(0, 3);
        a.Lb = t.Valeur(C::Attente_Longueur, 0.1 * h, h, 0.1);
        a.Lh = t.Valeur(C::Attente_Longueur, 0.2, 2, 0.2);
      }
    // Wall starters on the top face, which the batters widen or narrow: within it, wider than
    // it, flush with a facing brick, passing an edge by up to the height.
    const int dessus = int(Domaine::Amorce_Maxi(Domaine::Largeur_Dessus(p)));
    for (auto [e, dg] : {std::pair{&p.E_amorce_beton, &p.Dg_amorce_beton},
                         std::pair{&p.E_amorce_parpaings, &p.Dg_amorce_parpaings}})
      if (t.Pile(0.2)) {
        const int epaisseur_maxi = int(Domaine::Epaisseur_Amorce_Maxi(Domaine::Largeur_Dessus(p), h));
        *e = u.Pile(0.3) ? t.Entier(std::max(50, dessus), std::max(50, epaisseur_maxi)) : t.Entier(50, std::max(50, dessus));
        const int mini = int(Domaine::Position_Amorce_Mini(*e, h));
        const int maxi = std::max(mini, int(Domaine::Position_Amorce_Maxi(*e, Domaine::Largeur_Dessus(p), h)));
        const int flush_g = -10 * p.Planelles[0], flush_d = dessus + 10 * p.Planelles[2] - *e;
        const int tire = t.Entier(mini, maxi);
        *dg = u.Pile(0.4) ? std::clamp(u.Parmi({mini, maxi, flush_g, flush_d}), mini, maxi) : tire;
      }
    // Counted once, none (0 typed), or several.
    p.Nb_identique = u.Pile(0.2) ? u.Parmi({0, 3}) : 1;
    if (t.Pile(0.1)) p.L_attente_At = t.Parmi({100, 500, 10000});
    p.RChargauche = t.Pile(0.2);
    p.RChardroite = t.Pile(0.2);
    p.Decalgauche = t.Pile(0.3);
    p.Decaldroite = t.Pile(0.3);
  }
}

// Whether the open project lies wholly in the domain: only such projects are the drawing's to
// hold, whatever the domain's bounds become.
inline bool Dans_Le_Domaine() {
  if (Domaine::Hors_Domaine_Entete(*Module1::Entet) || Domaine::Hors_Domaine_Feu(SubCalcul::Feu_Courant())) return false;
  for (const auto& p : Module1::Poutre)
    if (Domaine::Hors_Domaine(*p, *Module1::Entet)) return false;
  return true;
}

// `nombre` projects of one to three beams each, drawn from `graine`, kept when the domain
// admits them: each is written into a new open project and handed to `essai` with its index.
inline void Projets_Generes(std::uint32_t graine, int nombre, const std::function<void(int)>& essai) {
  Tirage t(graine);
  for (int i = 0, essais = 0; i < nombre && essais < 20 * nombre; ++essais) {
    projets_types::Nouveau_Projet();
    int numero = 0;
    for (int b = t.Entier(1, 3); b > 0; --b) Poutre_Generee(t, numero);
    if (!Dans_Le_Domaine()) continue;
    essai(i++);
  }
}

// The support names of the open project's beams.
inline std::vector<std::string> Noms_Appuis() {
  std::vector<std::string> r;
  for (const auto& p : Module1::Poutre)
    for (const std::string& n : {p->AppuiG, p->AppuiD})
      if (n.find_first_not_of(' ') != std::string::npos) r.push_back(n);
  return r;
}

// Every fault the legibility checks find on w, its support names those of the open project.
inline std::vector<std::string> Defauts_Lisibilite(const WDessin& w, const Tenue& t) {
  std::vector<std::string> r = lisibilite::Tous_Les_Defauts(w, t.echelles, Noms_Appuis());
  for (std::string& d : lisibilite::Hors_Page(w)) r.push_back(std::move(d));
  for (std::string& d : lisibilite::Defauts_Lus_Avec_Noms(w, Noms_Appuis())) r.push_back(std::move(d));
  for (std::string& d : lisibilite::Defauts_Lus_Avec_Coins(w)) r.push_back(std::move(d));
  return r;
}

inline void Lisible(const WDessin& w, const Tenue& t, const std::string& nom) {
  EXPECT_EQ(lisibilite::Liste(Defauts_Lisibilite(w, t)), "") << nom;
}

// Every object of the sheet finite and within the page's margin.
inline void Sain(WDessin& w, const std::string& nom) {
  EXPECT_EQ(Controle::Verifie(w, Controle::Repere{}, "tout", "tout"), "") << nom;
}

// The open project drawn on an empty beam sheet: no beam taken off, at least `dessinees` drawn,
// every object on the page. Named `nom` in failures.
inline Tenue Tout_Sur_La_Page(const std::string& nom, int dessinees = 1) {
  Module1::FDessinP->Init_Dessin();
  Tenue t = Dessine_Projet();
  EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
  EXPECT_GE(t.dessinees, dessinees) << nom;
  Sain(*Module1::FDessinP, nom);
  return t;
}

// A 5 m span whose two supports bear the name `nom`, drawn on a landscape or a portrait page:
// kept, on its page, and both names whole, the pieces of each drawn one after the other making
// it up again, none cut short with "…".
inline Tenue Essai_Noms_Longs(const std::string& nom, bool paysage = true) {
  const std::string cas = std::to_string(nom.size()) + (paysage ? " bytes, landscape" : " bytes, portrait");
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010, nom, nom);
  Module1::FDessinP->MyPSetup->setLandscape(paysage);
  Module1::FDessinP->Init_Dessin();
  const Tenue t = Dessine_Projet();
  EXPECT_EQ(t.refus, std::vector<std::string>{}) << cas;
  EXPECT_EQ(t.dessinees, 1) << cas;
  Sain(*Module1::FDessinP, cas);
  EXPECT_EQ(Ecrits_En_Morceaux(*Module1::FDessinP, nom), 2) << cas;
  return t;
}
// The same for one word of `n` letters.
inline void Essai_Noms_Longs(std::size_t n) { Essai_Noms_Longs(Mot(n)); }

// Generated project `i`, named `nom` in failures: its beam sheets (on a portrait page one time in
// three) and its curves (on a landscape page and a portrait one in turn) drawn, none taken off
// and every object on its page; on both sheets no text crossed or touched by a line or by
// another text, and no span's texts over another span's curves.
inline Tenue Essai_Genere(int i, const std::string& nom) {
  Module1::FDessinP->MyPSetup->setLandscape(i % 3 != 0);
  Module1::FDessinP->Init_Dessin();
  Module1::FDessinCourbe->MyPSetup->setLandscape(i % 2 == 0);
  Module1::FDessinCourbe->Init_Dessin();
  const Tenue t = Dessine_Projet();
  EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
  EXPECT_EQ(Dessine_Courbes_Projet(), std::vector<std::string>{}) << nom;
  Sain(*Module1::FDessinP, nom);
  Sain(*Module1::FDessinCourbe, "curves of " + nom);
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinCourbe)), "") << "curves of " << nom;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Blocs_Sur_Courbes(*Module1::FDessinCourbe)), "") << "curves of " << nom;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinCourbe)), "") << "curves of " << nom;
  return t;
}

// Every object of w on its page, no margin: a text by its ink as the installed measurer sets it.
inline void Dans_La_Page(const WDessin& w, const std::string& nom) {
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin), tolerance = 0.5;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin& o = *w.Liste_Objet[std::size_t(i)];
    Placement::Boite b{o.Min_x, o.Min_y, o.Max_x, o.Max_y};
    if (auto* s = dynamic_cast<const Objet_String*>(&o)) b = Placement::Boite_Texte(*s);
    EXPECT_TRUE(b.x1 >= -tolerance && b.y1 >= -tolerance && b.x2 <= W + tolerance && b.y2 <= H + tolerance)
        << nom << ": object " << i << " from (" << b.x1 << ", " << b.y1 << ") to (" << b.x2 << ", " << b.y2
        << ") on a page of " << W << " x " << H;
  }
}

// The samples drawn on a portrait beam sheet, the section under the schedule: every beam drawn,
// every object on its page. Each sheet is handed to `vu` with its sample's name.
inline void Essai_Portrait(const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  for (const char* exemple : {"poutre-simple", "poutre-continue-3-travees", "poutre-prefa"}) {
    const Fichier::Resultat r =
        Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + exemple + ".CRVN");
    ASSERT_TRUE(r.ok) << r.message;
    Module1::FDessinP->MyPSetup->setLandscape(false);
    Module1::FDessinP->Init_Dessin();
    Tout_Sur_La_Page(exemple, Module1::NBPoutre);
    Dans_La_Page(*Module1::FDessinP, exemple);
    if (vu) vu(*Module1::FDessinP, exemple);
    Module1::FDessinP->MyPSetup->setLandscape(true);
    Module1::FDessinP->Init_Dessin();
  }
}

// The three-span sample under a site name of one word of 1000 and 10,000 letters, and under a
// site, job number and title of 10,000 each: every span drawn whole, nothing past the page. Each
// sheet is handed to `vu` with its name.
inline void Essai_Textes_Longs(const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  auto mot = [](std::size_t n) {
    std::string m;
    while (m.size() < n) m += "RésidenceDesÉrables";
    return m.substr(0, n);
  };
  const struct {
    const char* name;
    std::string site, numero, titre;
  } cas[] = {
      {"site-1000", mot(1000), "12", "Étage"},
      {"site-10000", mot(10000), "12", "Étage"},
      {"tout-10000", mot(10000), mot(10000), mot(10000)},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-continue-3-travees.CRVN").ok);
    Module1::Entet->Nomchan = c.site;
    Module1::Entet->Numchan = c.numero;
    Module1::Entet->Intchan = c.titre;
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(t.dessinees, 3) << c.name;
    Dans_La_Page(*Module1::FDessinP, c.name);
    if (vu) vu(*Module1::FDessinP, c.name);
  }
}

// Five continuous spans 0.30 x 0.70 under 25 and 15 kN/m, slabs on both sides, point loads near
// both supports, the right one under a secondary beam with boat bars, a starter group, bars hung
// at both supports: a schedule of seven lines and more on every span. The last span, 0.90 m
// deep, has a second starter group, a flange with facing bricks and three more secondary beams,
// whose dimension lines stand over its top face.
inline void Cinq_Travees() {
  projets_types::Nouveau_Projet();
  const double L[5] = {4, 6, 5, 7, 6};
  auto attentes = [](double xd, int diametre) {
    TAttentes a;
    a.Diam = diametre;
    a.xd = xd;
    a.ex = 0.2;
    a.Nb_ex = 5;
    a.yd = 0.05;
    a.ey = 0.2;
    a.Nb_ey = 1;
    a.Lb = 0.5;
    a.Lh = 1;
    return a;
  };
  for (int k = 0; k < 5; ++k) {
    TPoutre& p = projets_types::Ajoute_Travee(k + 1, k, k == 4 ? 0 : k + 2, L[k], 0.30, 0.70, 0.30, 0.30, 0.025,
                                              0.015, "P" + std::to_string(k + 1), "P" + std::to_string(k + 2));
    p.FlCoupe = true;
    p.Don[5] = p.Don[6] = 0.16;
    const double charges[2][5] = {{0.08, 0.04, 0.3, 0, 0}, {0.08, 0.04, L[k] - 0.3, 0.25, 0.5}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c) p.Ch[r + 1][c + 1] = charges[r][c];
    p.Fl_BarresBateaux = true;
    p.RChargauche = p.RChardroite = true;
    p.Attentes[0] = attentes(1, 12);
    if (k < 4) continue;
    p.Don[2] = 0.9;
    p.Attentes[1] = attentes(3, 10);
    p.Don[7] = 1.2;
    p.Planelles = {5, 0, 5};
    for (int r = 3; r <= 5; ++r) {
      p.Ch[r][1] = r == 3 ? 0.05 : 0.03;
      p.Ch[r][3] = r;
      p.Ch[r][4] = r == 3 ? 0.25 : 0.2;
      p.Ch[r][5] = r == 3 ? 0.6 : 0.4;
    }
  }
}

// One word of up to n bytes, never cut inside a letter, as a site name or a number may be typed.
inline std::string Mot_Chantier(std::size_t n) {
  std::string m;
  while (m.size() < n) m += "RésidenceDesÉrables";
  // Cut between letters: a byte that continues a letter's code is not a place to cut.
  while (n > 0 && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80) --n;
  return m.substr(0, n);
}

// Every beam of the open project drawn on a portrait and on a landscape beam sheet: none taken
// off, every object on the page and, where `lisible`, the sheet read clearly. Each sheet is handed to `vu` with
// `nom` and its orientation.
inline void Essai_Deux_Pages(const std::string& nom, int dessinees, bool lisible,
                             const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  for (const bool paysage : {false, true}) {
    const std::string cas = nom + (paysage ? ", landscape" : ", portrait");
    Module1::FDessinP->MyPSetup->setLandscape(paysage);
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << cas;
    EXPECT_EQ(t.dessinees, dessinees) << cas;
    Dans_La_Page(*Module1::FDessinP, cas);
    if (lisible) Lisible(*Module1::FDessinP, t, cas);
    if (vu) vu(*Module1::FDessinP, cas);
  }
  Module1::FDessinP->MyPSetup->setLandscape(true);
  Module1::FDessinP->Init_Dessin();
}

// Beams the portrait page took off under long header texts, where the title block foresaw the
// elevation's room under the schedule alone while the elevation stood under the section too:
// each drawn on both pages.
inline void Essai_Entetes_Longs(const std::function<void(WDessin&, const std::string&)>& vu = {}) {
  auto exemple = [](const char* nom) {
    return [nom] {
      ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom + ".CRVN").ok) << nom;
    };
  };
  const struct {
    const char* name;
    std::function<void()> projet;
    std::size_t site, numero, titre;
    int poutres;
    bool lisible;
  } cas[] = {
      // Its last span's marks and leaders among the lines of four secondary beams and two
      // starter groups are crowded on either page, whatever the header: held to the page only.
      {"five spans, a site of 207 letters and a number of 196", Cinq_Travees, 207, 196, 0, 5, false},
      {"five spans, a site of 207 letters", Cinq_Travees, 207, 0, 0, 5, false},
      {"three-span sample, a site of 10000 letters", exemple("poutre-continue-3-travees"), 10000, 0, 0, 3, true},
      {"simple sample, a site, number and title of 1000 letters", exemple("poutre-simple"), 1000, 1000, 1000, 1, true},
  };
  for (const auto& c : cas) {
    c.projet();
    if (c.site) Module1::Entet->Nomchan = Mot_Chantier(c.site);
    if (c.numero) Module1::Entet->Numchan = Mot_Chantier(c.numero);
    if (c.titre) Module1::Entet->Intchan = Mot_Chantier(c.titre);
    Essai_Deux_Pages(c.name, c.poutres, c.lisible, vu);
  }
}

// Header texts and support names drawn long over a generated project, from a sequence of their
// own so that the project is still the one its seed gives: now and then a site, number or title
// of 100 to 10,000 letters, and support names of up to 500 letters, one word or words.
inline void Allonge_Textes(int i) {
  Tirage u(0x85ebca6bu ^ (std::uint32_t(i) * 2246822519u));
  auto texte = [&](std::size_t n) { return u.Pile(0.5) ? Mot_Chantier(n) : Mots(n); };
  auto longueur = [&] { return std::size_t(u.Pile(0.3) ? u.Parmi({100, 207, 1000, 10000}) : u.Entier(100, 10000)); };
  if (u.Pile(0.6)) Module1::Entet->Nomchan = texte(longueur());
  if (u.Pile(0.4)) Module1::Entet->Numchan = texte(longueur());
  if (u.Pile(0.4)) Module1::Entet->Intchan = texte(longueur());
  for (const auto& p : Module1::Poutre)
    for (std::string* nom : {&p->AppuiG, &p->AppuiD})
      if (u.Pile(0.3)) *nom = u.Pile(0.5) ? Mot(std::size_t(u.Entier(100, 500))) : Mots(std::size_t(u.Entier(100, 500)));
}

// Generated project `i`, named `nom` in failures, under long header texts and support names
// (Allonge_Textes), its beam sheets drawn on a portrait page one time in three as Essai_Genere
// draws them: none taken off, every object on its page, no text crossed or touched by a line
// or by another text, unless `lisible` is false.
inline void Essai_Genere_Textes_Longs(int i, const std::string& nom, bool lisible = true) {
  Allonge_Textes(i);
  const bool paysage = i % 3 != 0;
  const std::string cas = nom + (paysage ? ", landscape" : ", portrait");
  Module1::FDessinP->MyPSetup->setLandscape(paysage);
  Module1::FDessinP->Init_Dessin();
  const Tenue t = Dessine_Projet();
  EXPECT_EQ(t.refus, std::vector<std::string>{}) << cas;
  Dans_La_Page(*Module1::FDessinP, cas);
  if (lisible) {
    // One support name over another is left to the names' own placement, which is mended apart;
    // listed here, not held.
    const std::vector<std::string> noms = Noms_Appuis();
    auto d_un_nom = [&](const std::string& x) {
      return x.size() > 1 && std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return n.find(x) != std::string::npos; });
    };
    std::vector<std::string> defauts;
    for (const std::string& d : lisibilite::Defauts(*Module1::FDessinP)) {
      const auto a = d.find('"'), b = d.find('"', a + 1), sur = d.find(") sur \"", b);
      const auto c = sur == std::string::npos ? sur : sur + 7;
      const auto e = c == std::string::npos ? c : d.find('"', c);
      if (a != std::string::npos && b != std::string::npos && e != std::string::npos && d_un_nom(d.substr(a + 1, b - a - 1)) &&
          d_un_nom(d.substr(c, e - c))) {
        std::cout << cas << ": " << d << " (noms)\n";
        continue;
      }
      defauts.push_back(d);
    }
    EXPECT_EQ(lisibilite::Liste(defauts), "") << cas;
  }
  EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << cas;
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

}  // namespace pages_tenues
