#include "calc/CalculProjet.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

namespace {

Resultat_Poutre Releve(int index, const TPoutre& poutre) {
  Resultat_Poutre r;
  r.Index = index;
  r.Numero = poutre.Num[0];
  r.MGCC = MGCC;
  r.MGCD = MGCD;
  r.MGDC = MGDC;
  r.MDCC = MDCC;
  r.MDCD = MDCD;
  r.MDDC = MDDC;
  r.MMax = MMax;
  r.MMin = MMin;
  r.TGC = TGC;
  r.TDC = TDC;
  r.Gamma = Gamma;
  r.D = D;
  r.SAI = SAI;
  r.SAC = SAC;
  r.AA = AA;
  r.BT = BT;
  r.Sigma_bcT = Sigma_bcT;
  r.Sigma_stT = Sigma_stT;
  r.Sigma_bcA = Sigma_bcA;
  r.Sigma_stA = Sigma_stA;
  r.AI = AI;
  r.AG = AG;
  r.AD = AD;
  r.A_015M0 = A_015M0;
  r.Nli = Nli;
  r.Nlg = Nlg;
  r.Nls = Nls;
  r.S1 = S1;
  r.S2 = S2;
  r.Espact = Espact;
  r.Diametre_Cadres = T[1][1];
  r.FlErcal = FlErcal;
  return r;
}

}  // namespace

CalculProjet::CalculProjet(Options_Calcul options, Dessin dessine)
    : options_(options), dessine_(std::move(dessine)) {}

void CalculProjet::Demarre() {
  Initialise_Var_Calcul();
  Module1::PoutreEditee = -1;
  Module1::FlEdition = true;
  fin_ = false;
  numero_ = 0;
  dernier_ = Resultat_Poutre{};
}

void CalculProjet::Ferme() {
  fin_ = true;
  Module1::FlEdition = false;
}

bool CalculProjet::Poutre_suivante() {
  if (fin_) return false;
  const int i = ++Module1::PoutreEditee;
  int nb = Module1::NBPoutre;
  if (nb > static_cast<int>(Module1::Poutre.size())) nb = static_cast<int>(Module1::Poutre.size());

  bool calculee = false;
  if (i < nb && Der > 0 && Module1::Poutre[static_cast<std::size_t>(i)]) {
    TPoutre& poutre = *Module1::Poutre[static_cast<std::size_t>(i)];
    numero_ = poutre.Num[0];
    if (numero_ == Preum) Preum = -Preum;

    poutre.InitCalcul();
    const bool analyse = poutre.Calcul_RdM();
    dernier_ = Releve(i, poutre);
    dernier_.Analyse = analyse;
    // The curves mode draws the curves from the analysis alone; that is the window's business.
    if (!FlDessinCourbes && (options_.DessinPoutres || options_.DessinNotesCalcul)) Dimensionne(poutre);
    calculee = true;
  }

  if (i > nb - 1) {
    fin_ = true;
  } else if (numero_ == Der) {
    Der = -Der;
    fin_ = true;
  }
  return calculee;
}

void CalculProjet::Dimensionne(TPoutre& poutre) {
  bool ok = false;
  int passes = 0;
  bool confirme = false;
  // A span that could not be analysed has no moments to design for.
  if (dernier_.Analyse) {
    // Each unconfirmed pass has lowered D; the next one redesigns with it.
    while (passes < options_.PassesMax && !confirme) {
      ok = poutre.Calcul_BAEL();
      ++passes;
      confirme = Verif_d();
    }
  }
  const int index = dernier_.Index;
  const bool analyse = dernier_.Analyse;
  dernier_ = Releve(index, poutre);
  dernier_.Analyse = analyse;
  dernier_.Dimensionne = passes > 0;
  dernier_.Passes = passes;
  dernier_.d_Non_Confirme = analyse && !confirme;
  if (dernier_.d_Non_Confirme) ok = false;
  if (Preum > 0) ok = false;
  dernier_.Ok = ok;

  if (ok && dessine_)
    dessine_(poutre);
  else
    Partage_Reaction();
}

// The factored shear at the right support split into its permanent and variable parts at
// service level, which the next span's note takes as its left reaction.
void CalculProjet::Partage_Reaction() const {
  const double a = 1.35 - Gamma;
  const double b = 1.5 - Gamma;
  const double F = 1.35 * b - 1.5 * a;
  if (F == 0 || !std::isfinite(F)) return;
  ReacDG = std::fabs(b * TDC / F);
  ReacDQ = std::fabs(a * TDC / F);
}

std::vector<Resultat_Poutre> Calcule_Projet(const Options_Calcul& options) {
  Preum = -1;
  Der = 32767;
  // As the "Calculer..." command does: no reaction is carried in from an earlier run, on
  // either side.
  ReacGG = ReacGQ = ReacDG = ReacDQ = 0;
  std::vector<Resultat_Poutre> resultats;
  CalculProjet run(options);
  run.Demarre();
  while (!run.Termine()) {
    if (run.Poutre_suivante()) resultats.push_back(run.Dernier());
  }
  run.Ferme();
  return resultats;
}

}  // namespace SubCalcul
