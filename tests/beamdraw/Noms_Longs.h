#pragma once
// Support names of 300 to 500 characters where a sheet has no free place beside their supports:
// one word or many, lowercase, accented, on a 9 m span, a crowded 7.13 m one, beam 9 of the
// twelve-span run; deep 9 to 14 m spans, whose names reach the page's foot beside the corners'
// texts; a 1.10 m span, alone and twice in a twenty-span run; runs of 15 to 30 spans. Shared
// by the Qt-free tests and the Qt ones, which set the measurer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "examples/Travee.h"
#include "records/Module1.h"
#include "tests/beamdraw/Poutres_Courantes.h"
#include "tests/calc/ProjetsTypes.h"

namespace noms_longs {

// `debut` followed by `suite` repeated, `n` bytes in all (cut at a character's start).
inline std::string Long(const std::string& debut, const std::string& suite, std::size_t n) {
  std::string s = debut;
  while (s.size() < n) s += suite;
  s.resize(n);
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
  return s;
}

inline std::string Voile_Mot(std::size_t n) { return Long("Voile", "W", n); }
inline std::string Poteau_Mot(std::size_t n) { return Long("Poteau", "x", n); }
inline std::string Appui_Mots(std::size_t n) {
  return Long("", "Appui sur voile existant en béton banché à reprendre ", n);
}
inline std::string Corbeau_Mots(std::size_t n) { return Long("", "Corbeau béton coulé en place sur voile existant ", n); }
inline std::string Accents(std::size_t n) {
  return Long("", "voile à reprendre côté cour, épaisseur inégale, armé ça et là ", n);
}

// Run k of long runs of 15 to 30 spans, a quarter of them 1.10 m, between names drawn from
// short ones, 300 to 480 characters of words, one-word ones, accented, and none; a third of the
// long spans carry one to six secondary beams on boat bars, a quarter starter bars, a third a
// slab. Run k drawn from k alone.
inline void Run_Long(int k) {
  projets_types::Nouveau_Projet();
  poutres_courantes::Tirage t{std::uint32_t(2246822519u * std::uint32_t(k + 3))};
  std::string mots, mot;
  while (mots.size() < 480) mots += "voile porteur existant en béton banché à conserver ";
  for (int i = 0; mot.size() < 420; ++i) mot += (i % 7 == 3) ? "é" : (i % 5 == 1 ? "è" : "w");
  const std::vector<std::string> noms = {"p1", "voile v3 en attente", "poteau p12", "mur de refend en maçonnerie",
                                         mots.substr(0, 300), mots.substr(0, 480), "Voile" + mot.substr(0, 300),
                                         "poteau" + mot,
                                         "appui sur voile existant en béton banché à reprendre en sous-œuvre",
                                         "corbeau béton", ""};
  const int travees = 15 + t.Parmi(16);
  const double b0 = 0.25 + 0.05 * t.Parmi(3), h = 0.60 + 0.10 * t.Parmi(6);
  std::string gauche = noms[std::size_t(t.Parmi(int(noms.size())))];
  for (int i = 1; i <= travees; ++i) {
    const bool courte = t.Parmi(4) == 0;
    const double l = courte ? 1.10 : 4.0 + 0.5 * t.Parmi(11);
    std::string droite = noms[std::size_t(t.Parmi(int(noms.size())))];
    TPoutre& p = exemples::Ajoute_Travee(i, i - 1, i == travees ? 0 : i + 1, l, b0, h, 0.20 + 0.05 * t.Parmi(3),
                                         0.20 + 0.05 * t.Parmi(3), 0.012 + 0.003 * t.Parmi(5),
                                         0.006 + 0.002 * t.Parmi(5), gauche, droite);
    if (!courte && t.Parmi(3) == 0) {
      p.Fl_BarresBateaux = true;
      const int n = 1 + t.Parmi(int(std::min(6.0, l - 1)));
      for (int c = 1; c <= n; ++c) {
        p.Ch[c][1] = 0.004 + 0.002 * t.Parmi(3);
        p.Ch[c][2] = 0.003 + 0.002 * t.Parmi(3);
        p.Ch[c][3] = l * c / (n + 1);
        p.Ch[c][4] = 0.20;
        p.Ch[c][5] = std::min(0.40, h);
      }
    } else {
      // (The count drawn again after each load: none to two of them, fewer oftener.)
      for (int c = 1; c <= t.Parmi(3); ++c) {
        p.Ch[c][1] = 0.01 + 0.005 * t.Parmi(4);
        p.Ch[c][2] = 0.005 + 0.005 * t.Parmi(3);
        p.Ch[c][3] = l * (0.2 + 0.6 * t.Entre(0, 1));
      }
    }
    if (!courte && t.Parmi(4) == 0) p.Attentes[0] = TAttentes{12, 0.5 + 0.1 * t.Parmi(5), 0.2, 0.05, 0.1, 0.4, 0.6, 3, 1};
    if (t.Parmi(3) == 0) p.Don[5] = p.Don[6] = 0.16;
    gauche = droite;
  }
}

// The cases: a project built in the open records each.
inline std::vector<poutres_courantes::Cas> Cas() {
  using exemples::Ajoute_Travee;
  return {
      {"9m-two-one-word-names",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 9.0, 0.30, 0.80, 0.25, 0.25, 0.025, 0.015, Voile_Mot(400), Voile_Mot(500));
       }},
      {"9m-one-word-and-many",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 9.0, 0.30, 0.80, 0.25, 0.25, 0.025, 0.015, Poteau_Mot(300), Appui_Mots(450));
       }},
      {"9m-short-lowercase-beside-a-long-one",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 9.0, 0.30, 0.80, 0.25, 0.25, 0.025, 0.015, "voile v3 en attente", Accents(500));
       }},
      {"9m-one-word-beside-a-column",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 9.0, 0.30, 0.80, 0.25, 0.25, 0.025, 0.015, Voile_Mot(450), "poteau p12");
       }},
      {"7-13m-corbels-crowded",
       [] {
         projets_types::Nouveau_Projet();
         TPoutre& p = Ajoute_Travee(1, 0, 2, 7.13, 0.30, 1.00, 0.20, 0.30, 0.045, 0.025, "P1", Corbeau_Mots(400));
         p.Ch[1][1] = 0.03, p.Ch[1][2] = 0.015, p.Ch[1][3] = 2.5;
         p.Ch[2][1] = 0.02, p.Ch[2][2] = 0.01, p.Ch[2][3] = 5.2;
         Ajoute_Travee(2, 1, 0, 1.10, 0.30, 1.00, 0.30, 0.20, 0.045, 0.025, Corbeau_Mots(400), Accents(300));
       }},
      {"twelve-spans-beam-9-two-300-names",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Run_Genere(12);
         const std::string g = Appui_Mots(300), d = Accents(300);
         Module1::Poutre[7]->AppuiD = Module1::Poutre[8]->AppuiG = g;
         Module1::Poutre[8]->AppuiD = Module1::Poutre[9]->AppuiG = d;
       }},
      {"1-10m-two-500-names",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 1.10, 0.30, 0.80, 0.25, 0.25, 0.025, 0.015, Appui_Mots(500), Accents(500));
       }},
      {"9m-deep-two-500-names",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 9.0, 0.30, 1.30, 0.25, 0.25, 0.045, 0.025, Appui_Mots(500), Accents(500));
       }},
      {"14m-deep-two-one-word-500-names",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 14.0, 0.40, 1.20, 0.20, 0.20, 0.020, 0.010, Voile_Mot(500), Poteau_Mot(500));
       }},
      {"12m-two-500-names-of-words",
       [] {
         projets_types::Nouveau_Projet();
         Ajoute_Travee(1, 0, 0, 12.0, 0.40, 1.00, 0.20, 0.20, 0.020, 0.010, Corbeau_Mots(500), Appui_Mots(500));
       }},
      {"twenty-spans-1-10m-between-500-names",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Run_Genere(20);
         // Two short spans in a run of five, named whole on both sides.
         for (const int i : {12, 14}) {
           TPoutre& p = *Module1::Poutre[std::size_t(i)];
           p.Don[0] = 1.10;
           p.AppuiG = Module1::Poutre[std::size_t(i - 1)]->AppuiD = Corbeau_Mots(500);
           p.AppuiD = Module1::Poutre[std::size_t(i + 1)]->AppuiG = Voile_Mot(500);
         }
       }},
      // Runs 4 and 15 of Run_Long: in portrait, on the sheets of span 6 of the one and span 10
      // of the other, the left name had no free place beside its support nor under the lowest
      // line on its side (the program's name stands there); the first place it took over
      // nothing was beside its support with the left interval's value ("16", "21") 9 points off
      // its lines, read on as one line with them ("à conserver 16").
      {"run-4-of-29-spans", [] { Run_Long(4); }},
      {"run-15-of-24-spans", [] { Run_Long(15); }},
  };
}

}  // namespace noms_longs
