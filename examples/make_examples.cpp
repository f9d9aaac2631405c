// Writes the sample projects of examples/ with the program's own project writer, then reads
// each one back to make sure it opens.
//   make_examples <folder>      (the folder defaults to the current one)

#include <cstdio>
#include <memory>
#include <string>

#include "records/Module1.h"
#include "calc/SubCalcul.h"
#include "examples/Travee.h"
#include "project/Fichier.h"

namespace {

// The header every sample starts from: C25 concrete, FeE500 steel, loads shown in kN.
void NouveauProjet(const char* nom, const char* numero, const char* intitule) {
  Module1::Entet = std::make_shared<TEntet>();
  TEntet& e = *Module1::Entet;
  e.Nomchan = nom;
  e.Numchan = numero;
  e.Intchan = intitule;
  e.Fc28 = 25;
  e.Fel = 500;
  e.Fet = 500;
  e.Fis = 1;
  e.Enr_vertical = 0.03;
  e.Enr_lateral = 0.025;
  e.Mn = 1000;
  SubCalcul::Limini = SubCalcul::Barmini = 0;
  SubCalcul::FChap = 0;
  Module1::Poutre.clear();
  Module1::NBPoutre = 0;
}

// A single span over two columns, floors on neither side.
void PoutreSimple() {
  NouveauProjet("Maison Lefèvre", "2026-014", "Poutre du séjour");
  exemples::Ajoute_Travee(1, 0, 0, 5.0, 0.20, 0.50, 0.20, 0.20, 0.020, 0.010, "P1", "P2");
}

// Three spans over four columns, a 20 cm floor cast on both sides; a secondary beam and a
// column load on the middle span, a trapezoidal load on the first one.
void PoutreContinue() {
  NouveauProjet("Immeuble « Les Tilleuls »", "2026-031", "Poutre file B, plancher haut du R+1");
  TPoutre& t1 = exemples::Ajoute_Travee(1, 0, 2, 4.5, 0.25, 0.50, 0.25, 0.30, 0.025, 0.012, "P1", "P2");
  TPoutre& t2 = exemples::Ajoute_Travee(2, 1, 3, 5.5, 0.25, 0.50, 0.30, 0.30, 0.025, 0.012, "P2", "P3");
  TPoutre& t3 = exemples::Ajoute_Travee(3, 2, 0, 4.0, 0.25, 0.50, 0.30, 0.25, 0.022, 0.010, "P3", "P4");
  for (TPoutre* t : {&t1, &t2, &t3}) t->Don[5] = t->Don[6] = 0.20;
  // Trapezoidal load on span 1: a partition load rising from 5 to 15 kN/m over 3 m.
  t1.ChTrapeze[1] = {0.5, 3.0, 0.005, 0.015, 0.002, 0.006};
  t1.Decompose_ChTrapeze();
  // Span 2: secondary beam B4 (20 x 40) at 2 m, hung up by stirrups; a column load at 4 m.
  t2.Ch[1][1] = 0.030;
  t2.Ch[1][2] = 0.015;
  t2.Ch[1][3] = 2.0;
  t2.Ch[1][4] = 0.20;
  t2.Ch[1][5] = 0.40;
  t2.Ch[2][1] = 0.012;
  t2.Ch[2][2] = 0.006;
  t2.Ch[2][3] = 4.0;
}

// A precast lintel with starter bars for the floor above and facing bricks on both sides.
void PoutrePrefa() {
  NouveauProjet("Groupe scolaire Jean-Moulin", "2026-022", "Linteau préfabriqué L3");
  Module1::Entet->Apprefa = 2;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6.0, 0.20, 0.60, 0.25, 0.25, 0.018, 0.008, "Voile V1",
                                       "Voile V2");
  p.Fl_Prefa = true;
  // Two rows of 10 mm starters every 50 cm, 40 cm into the beam, 60 cm above it.
  TAttentes& a = p.Attentes[0];
  a.Diam = 10;
  a.xd = 0.50;
  a.ex = 0.50;
  a.Nb_ex = 10;
  a.yd = 0.05;
  a.ey = 0.10;
  a.Nb_ey = 1;
  a.Lb = 0.40;
  a.Lh = 0.60;
  p.Planelles = {5, 0, 5};  // 5 cm facing bricks on the left and the right face
}

bool Ecrit(const std::string& dossier, const char* nom) {
  const std::string chemin = dossier + "/" + nom;
  const Fichier::Resultat w = Fichier::Ecrit_Fichier(chemin);
  const Fichier::Resultat r = w.ok ? Fichier::Lit_Fichier(chemin) : w;
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return false;
  }
  std::printf("%s\n", chemin.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dossier = argc > 1 ? argv[1] : ".";
  bool ok = true;
  PoutreSimple();
  ok = Ecrit(dossier, "poutre-simple.CRVN") && ok;
  PoutreContinue();
  ok = Ecrit(dossier, "poutre-continue-3-travees.CRVN") && ok;
  PoutrePrefa();
  ok = Ecrit(dossier, "poutre-prefa.CRVN") && ok;
  return ok ? 0 : 1;
}
