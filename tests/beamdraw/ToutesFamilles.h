#pragma once
// A span with every bar family, designed and drawn on the beam sheet as a run draws it.
#include <gtest/gtest.h>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "tests/beamdraw/FeuillePoutre.h"

namespace toutes_familles {

// Two spans; the second carries every family: hung loads at the left (shifted) and at the right
// (not), assembly bars, top bars over its left support, 0.15 M0 bars at its free right end,
// closed stirrups with pins, strut bars at both supports, boat bars under two of three
// secondary beams, starter bars (standing `attentes` m above the top face), precast lifting hooks
// and skin bars.
inline void Tout_Dessine(WDessin& w, double attentes = 0.3) {
  projets_types::Nouveau_Projet();
  Module1::Entet->Apprefa = -3;
  exemples::Ajoute_Travee(1, 0, 2, 4.5, 0.25, 0.70, 0.25, 0.30, 0.03, 0.02);
  TPoutre& t = exemples::Ajoute_Travee(2, 1, 0, 6.0, 0.25, 0.70, 0.30, 0.25, 0.03, 0.02);
  t.RChargauche = t.Decalgauche = true;
  t.RChardroite = true;
  t.Fl_Prefa = true;
  t.Fl_BarresBateaux = true;
  for (int i = 1; i <= 3; ++i) {
    t.Ch[i][1] = 0.02, t.Ch[i][2] = 0.01;
    t.Ch[i][3] = 1.5 * i;
    t.Ch[i][4] = 0.2, t.Ch[i][5] = 0.4;
  }
  t.Attentes[0] = {10, 1, 0.2, 0.05, 0.1, 0.4, attentes, 3, 1};
  SubCalcul::CalculProjet run({}, [&w](TPoutre& p) {
    if (p.Num[0] != 2) return;
    // What the design of this span would leave at narrow supports and with a lighter third
    // load: struts at both ends, no boat bar under the third beam, two rows over the support.
    SubCalcul::A_bielle_gauche[1] = {0, 2, 10};
    SubCalcul::A_bielle_droite[1] = {0, 2, 10};
    SubCalcul::A_bielle_droite[2] = {0, 2, 8};
    SubCalcul::B_bateau[3] = {0, 0, 0};
    if (SubCalcul::Nlg < 2) {
      SubCalcul::Nlg = 2;
      SubCalcul::AG(1, 0) = 2, SubCalcul::AG(1, 1) = 10;
      SubCalcul::AG(1, 2) = 0.6, SubCalcul::AG(1, 3) = 0.6;
    }
    if (!(SubCalcul::A_015M0(2, 0) > 0)) {
      SubCalcul::A_015M0(2, 0) = 2, SubCalcul::A_015M0(2, 1) = 10, SubCalcul::A_015M0(2, 2) = 0.9;
    }
    Dessine_Poutre(p);
  });
  SubCalcul::Preum = -1;
  SubCalcul::Der = 32767;
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
  ASSERT_GT(w.Dim_Liste, 0) << "the span was not drawn";
}

}  // namespace toutes_familles
