// The BAEL design pass of one span, end to end, and the user's edited cut-offs.

#include <cmath>
#include <string>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"
#include "calc/SubCalcul_Sections.h"

namespace {

// Names the current step in label 9 and shows it at once.
void Etape(const char* nom) { SubCalcul::Display().StaticTextCalcul(9, nom, true); }

// Area in cm² of rows 0 .. n-1 of a bar table.
double Section(const TabAcier& t, int n) {
  double s = 0;
  for (int i = 0; i < n && i < TabAcier::Rows; ++i) s += SubCalcul::Section_Barres(t(i, 0), t(i, 1));
  return s;
}

// Whether rows 0 .. n-1 hold bars the steel table has. The bar choice gives a diameter above
// 40 mm when no diameter is available: a code for "no bar", never a bar to draw or schedule.
bool Barres_Reelles(const TabAcier& t, int n) {
  for (int i = 0; i < n && i < TabAcier::Rows; ++i)
    if (t(i, 0) > 0 && !(t(i, 1) <= 40 && SubCalcul::Diametre_Standard(static_cast<int>(std::lround(t(i, 1))))))
      return false;
  return true;
}

// The top bars over the left support chosen by this span alone, when the previous span's
// bar choice found no diameter for them: from the support moment and this span's own section,
// with the minimum section, as the right support is designed. The previous span's section
// failed and its sheet is withheld; its next run designs the shared support again. The bars
// reach into it as far as its own cut-off search took the longest of its rows (the hogging zone
// it found there), hooked when that was its whole span.
void Chapeaux_Gauche_Propres() {
  using namespace SubCalcul;
  double portee = 0;
  for (int k = 0; k < Nlg && k < TabAcier::Rows; ++k)
    if (std::fabs(AG(k, 2)) > std::fabs(portee)) portee = AG(k, 2);
  AG.Clear();
  Nlg = 0;
  if (MGCC == 0) return;

  const double d = D;
  D = Module1::Entet && Module1::Entet->FlAbais ? Ht - 0.085 : Ht - Enro - 0.035;
  Etape("CalcAcier");
  CalcAcier(std::fabs(MGCC));
  // Compression steel over this support is the previous span's flag, already listed with its
  // errors; a section beyond the limits raises its own flags in CalcAcier.
  const double requise = CAinf;
  D = d;

  Etape("ChoixAcier");
  int n = 0;
  ChoixAcier(0, Am, requise, n, AG);
  Nlg = n;
  for (int k = 0; k < Nlg && k < TabAcier::Rows; ++k) AG(k, 2) = portee;
}

}  // namespace

bool TPoutre::Calcul_BAEL() {
  using namespace SubCalcul;
  CalcDisplay& ecran = Display();

  for (int i = 1; i <= 12; ++i) FlErcal[static_cast<std::size_t>(i)] = false;
  ecran.StaticTextCalcul(11, "d = " + Module1::rtoa(D, 3), false);

  Etape("Asurappui");
  AsurAppui();

  ecran.StaticTextCalcul(13, Module1::rtoa(coef * TDC, nbv), false);
  ecran.StaticTextCalcul(12, Module1::rtoa(coef * TGC, nbv), true);

  if (!FlDessinCourbes) {
    // Ratio of the factored to the service loads of the span.
    double PS = (G + Q) * Porte;
    double PU = (1.35 * G + 1.5 * Q) * Porte;
    for (int i = 1; i <= 30; ++i) {
      PS += Ch[i][1] + Ch[i][2];
      PU += 1.35 * Ch[i][1] + 1.5 * Ch[i][2];
    }
    // An unloaded span has no ratio; take that of permanent loads so that the service
    // moments (all zero) stay finite.
    Gamma = PS != 0 && PU != 0 ? PU / PS : 1.35;

    const double a = (Gamma - 1) / 2 + Fc28 / 100.0;
    Mulu = 0.8 * a * (1 - 0.4 * a);
    if (Mulu > Mul) Mulu = Mul;

    Chaine_table.clear();
    LargeTable();
    B0 = BT;

    // Span section under the sagging moment, with the flange.
    Etape("CalcAcier");
    SAI = 0;
    SAC = 0;
    if (MMax > 0) {
      CalcAcier(MMax);
      SAI = CAinf;
      SAC = CAsup;
    }
    // Mu and Be hold whatever the last design left (another span's, a support's) unless the
    // span section was designed just above.
    Mum = MMax > 0 ? Mu : 0;
    Bem = MMax > 0 ? Be : 0;

    B0 = Don[1];
    IndC = SAC > 0;

    // Span section under a hogging moment, with the web alone.
    if (MMin < 0) {
      Etape("CalcAcier");
      CalcAcier(-MMin);
      if (CAinf > SAC) SAC = CAinf;
      if (CAsup > SAI) SAI = CAsup;
    }

    Am = 0.23 * Ft28 * B0 * D / Afe * 10000;

    Etape("ChoixAcier");
    int n = 0;
    ChoixAcier(Aap, Am, SAI, n, AI);
    Nli = n;
    Calc_A_Sup();

    if (FL_Edit_Aciers && SubCalcul::Dans_Plage) {
      if (!Test_Sec_E_Aciers()) Edit_Aciers();
    }
    if (IndC) FlErcal[11] = true;

    const double As = Section_Barres(S1, S2);
    SMO = Section(AI, Nli);

    // Right support: designed only when it carries a moment.
    Ainfsurappui = 0;
    if (MDCC == 0) {
      Sigma_bcA = 0;
      Sigma_stA = 0;
      Nls = 0;
    } else {
      // The next span shares the support; data entry keeps it right after this one. Should it
      // be missing, the support is designed with this span's own section.
      const std::size_t suivante = static_cast<std::size_t>(Module1::PoutreEditee + 1);
      const TPoutre* voisine = suivante < Module1::Poutre.size() && Module1::Poutre[suivante]
                                   ? Module1::Poutre[suivante].get()
                                   : nullptr;
      const double htVoisine = voisine ? voisine->Don[2] : Ht;
      const double planVoisine = voisine ? voisine->Don[5] : 0;

      if (Ht > htVoisine) Ht = htVoisine;
      D = Module1::Entet && Module1::Entet->FlAbais ? Ht - 0.085 : Ht - Enro - 0.035;
      Etape("CalcAcier");
      CalcAcier(std::fabs(MDCC));
      AA = CAinf;
      Ainfsurappui = CAsup;
      if (Ainfsurappui != 0) FlErcal[1] = true;
      Ht = Don[8] > 0 ? Don[8] : Don[2];
      D = d_reel;

      Etape("ChoixAcier");
      int ns = 0;
      if (Apg > 0 && planVoisine > 0)
        ChoixAcier(0, 0, AA, ns, AD);
      else
        ChoixAcier(0, Am, AA, ns, AD);
      Nls = ns;
      SMA = Section(AD, Nls);

      CAinf = SMA;
      CAsup = 0;
      Verif_ELS(std::fabs(MDCC) / Gamma);
      Sigma_bcA = CSbc;
      Sigma_stA = CSst;
    }

    // Service stresses in the span, with the flange.
    B0 = BT;
    CAinf = SMO;
    CAsup = IndC ? As : 0;
    Verif_ELS(MMax / Gamma);
    Sigma_bcT = CSbc;
    Sigma_stT = CSst;

    Etape("ArretNI");
    ArretNI();
    if (FL_Edit_Aciers && SubCalcul::Dans_Plage) {
      if (!Test_Arret_E_Aciers()) Edit_Arrets_barres();
    }
    B0 = Don[1];

    if (Num[1] > 0 && (Chapeaux_Gauche_Refaits == Module1::PoutreEditee || !Barres_Reelles(AG, Nlg))) {
      Chapeaux_Gauche_Propres();
      Chapeaux_Gauche_Refaits = Module1::PoutreEditee;
    }

    Etape("ArretNS");
    if (Num[1] > 0) ArretNS(-0.2, 0.2, 0.05, Num[2] == 0, false, 3, Nlg, AG);
    if (Num[2] > 0) ArretNS(Porte + 0.2, -0.2, -0.05, Num[1] == 0, false, 2, Nls, AD);

    A_015M0(0, 0) = 0;
    A_015M0(1, 0) = 0;
    A_015M0(2, 0) = 0;
    if (Module1::Entet && Module1::Entet->Fl015Mo && ((Num[1] == 0 && Apg > 0) || (Num[2] == 0 && Apd > 0))) {
      Etape("Aciers 0.15MO");
      Calc_A_015M0(As);
    }

    Etape("Cadres");
    Cadres();
    Choix_Aciers_bielles();
    Calc_barres_bateau();

    Etape("Vérif_Betonnage");
    Verif_Betonnage();
  }

  bool erreur = false;
  for (int i = 1; i <= 12; ++i) erreur = erreur || FlErcal[static_cast<std::size_t>(i)];

  if (erreur && SubCalcul::Dans_Plage) {
    Module1::FlBoolean = ecran.ListeErreurs();
    if (Module1::FlBoolean) erreur = false;
  }
  return !erreur;
}

bool TPoutre::Test_Arret_E_Aciers() {
  using SubCalcul::AI;
  using SubCalcul::E_AI;
  for (int i = 0; i < 4; ++i) {
    if (E_AI(i, 2) > AI(i, 2) + 0.01) return false;
    if (AI(i, 2) + AI(i, 3) - 0.01 > E_AI(i, 2) + E_AI(i, 3)) return false;
  }
  for (int j = 0; j < 4; ++j) {
    AI(j, 2) = E_AI(j, 2);
    AI(j, 3) = E_AI(j, 3);
  }
  return true;
}

void TPoutre::Edit_Arrets_barres() { SubCalcul::Display().EditAcier2(); }
