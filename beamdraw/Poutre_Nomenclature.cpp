// The rows of the bar schedule families.

#include "beamdraw/Poutre_Nomenclature.h"

#include <cmath>
#include <string>

#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/SubDessin.h"
#include "calc/Module1_Acier.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

using namespace Nomenclature;
using Module1::rtoa;
using SubCalcul::AI;
using SubCalcul::Lod;

namespace {

// Values for the type argument of SubDessin::Nomenclature: Adx goes to the lifting bars and to the
// transverse bars when Afet is 235, HA to the other families.
constexpr int HA = 1, Adx = 2;

// The one row protocol: SubCalcul::Lod holds the length of one bar; the texts, the sketch,
// the mark and the next cell, then the weight of one beam and the run totals.
template <class Croquis>
void Ligne(const TPoutre& t, WDessin& w, double n, double d, int type, Croquis croquis) {
  // The caller must have set Lod before this point. It is read again for the weights after the
  // sketch has run, so a croquis must not change it.
  SubDessin::Nomenclature(w, rtoa(n, 0), rtoa(d, 0), rtoa(Lod, 2), type);
  croquis();
  SubDessin::Nomenclature_DesRect(w);
  SubCalcul::Pda += Poids(n, d, Lod);
  Module1::PoidTotal(n, d, Lod, t.Nb_identique);
}

// Takes x and y as they come, so a caller drawing inside a cell adds SubDessin::xo and yo itself,
// unlike with Trait.
void Texte(WDessin& w, const std::string& texte, double x, double y, int taille) {
  w.Add_String(texte, x, y, taille, 0, false, false, false, 7, 0, "Helvetica", false, 0);
}

void Trait(WDessin& w, double x1, double y1, double x2, double y2) {
  using SubDessin::xo;
  using SubDessin::yo;
  // The end points are offsets from xo and yo, read at the time of the call, which lets a sketch
  // use the same fixed numbers in whichever cell is current.
  w.Add_Line(xo + x1, yo + y1, xo + x2, yo + y2, 1.0, 7, false, false);
}

void Uappui(TPoutre& t, WDessin& w, double V, bool decale, double appui) {
  // The qualifier is needed: inside this function the bare name finds the local Uappui, which
  // hides the one brought in by the using directive.
  const Ligne_U u = Nomenclature::Uappui(V, decale, appui);
  SubCalcul::rel = u.jambe;
  Lod = u.Lod;
  Ligne(t, w, u.n, u.d, HA, [&] { SubDessin::Nomenclature_DessinUH(w, u.ame, u.jambe, true); });
}

}  // namespace

void Nomenclature_AcierInf(TPoutre& t, WDessin& w) {
  for (int i = 0; i < SubCalcul::Nli; ++i) {
    // The hooks come first because the bar length, the code stored in column 4 of AI and the
    // sketch all depend on them.
    const Crochets c = Extremites_AcierInf(t, i);
    const int d = SubCalcul::Entier(AI(i, 1));
    Lod = Longueur_Crochets(AI(i, 3), d, c.gauche, c.droite);
    AI(i, 4) = Code_Crochets(c);
    Ligne(t, w, AI(i, 0), d, HA, [&] {
      // Sketch lengths are passed times 100, so 5.2 in the table becomes 520.
      SubDessin::Nomenclature_DessinAcier(w, 100 * AI(i, 3), Crochet_Croquis(d), c.gauche, c.droite);
    });
  }
}

void Nomenclature_Uappui_Gauche(TPoutre& t, WDessin& w) {
  using namespace SubCalcul;
  // End reaction corrected by the difference of the end moments over the span, so Porte must not
  // be zero. With moments 30 and 50, Porte 5 and RGC 80: -20 / 5 + 80 = 76.
  Uappui(t, w, std::fabs((MDCD - MGCC) / Porte + RGC), t.Decalgauche, Apg);
}

void Nomenclature_Uappui_Droit(TPoutre& t, WDessin& w) {
  using namespace SubCalcul;
  // The reaction is subtracted here, so the raw value can be negative and fabs keeps the size
  // only: moments 30 and 50, Porte 5 and RDC 80 give -4 - 80, hence 84.
  Uappui(t, w, std::fabs((MDCC - MGDC) / Porte - RDC), t.Decaldroite, Apd);
}

void Nomenclature_AMontage(TPoutre& t, WDessin& w) {
  const Montage m = AMontage(t);
  // The start and end found by AMontage are kept in SubCalcul as well, beyond what this row itself
  // needs.
  SubCalcul::Debut_montage = m.debut;
  SubCalcul::Fin_montage = m.fin;
  Lod = m.Lod;
  const int S2 = SubCalcul::S2;
  Ligne(t, w, SubCalcul::S1, S2, HA, [&] {
    SubDessin::Nomenclature_DessinAcier(w, m.droit * 100, Crochet_Croquis(S2), m.crochets.gauche,
                                        m.crochets.droite);
  });
}

void Nomenclature_Chapeaux(TPoutre& t, WDessin& w) {
  using SubCalcul::AG;
  for (int i = 0; i < SubCalcul::Nlg; ++i) {
    Crochets c;
    // Longueur_Chapeau also receives c, which the sketch reads below, so this call has to come
    // before Ligne.
    Lod = Longueur_Chapeau(i, c);
    // Serves the sketch only; the scheduled length is Lod. The two extents count by size whatever
    // their sign: -1.2 and 1.5 with Apg 0.3 give 3.0, drawn as 300.
    const double droit = std::fabs(AG(i, 2)) + std::fabs(AG(i, 3)) + SubCalcul::Apg;
    Ligne(t, w, AG(i, 0), AG(i, 1), HA, [&] {
      SubDessin::Nomenclature_DessinAcier(w, 100 * droit, Crochet_Croquis(AG(i, 1)), c.gauche, c.droite);
    });
  }
}

// A cote of 1 means the left support; any other value is handled as the right one.
void Nomenclature_Aciers_015M0(TPoutre& t, WDessin& w, int cote) {
  const Aciers_015M0 a = Acier_015M0(t, cote);
  (cote == 1 ? SubCalcul::Ancrage_015Mo_gauche : SubCalcul::Ancrage_015Mo_droit) = a.recul;
  SubCalcul::rel = a.rel;
  Lod = a.Lod;
  Ligne(t, w, a.n, a.d, HA, [&] {
    // The plie end lies on the support side and crochet_travee on the span side, so the two flags
    // swap places between left and right.
    const bool gauche = cote == 1 ? a.plie : a.crochet_travee, droite = cote == 1 ? a.crochet_travee : a.plie;
    SubDessin::Nomenclature_DessinAcier(w, 100 * a.rel, Crochet_Croquis(a.d), gauche, droite);
  });
}

void Nomenclature_AcierTrans(TPoutre& t, WDessin& w) {
  using namespace SubCalcul;
  const double b = B0 - 2 * Nomenclature::Entete().Enr_lateral;
  const int type = Afet == 235 ? Adx : HA;
  for (int i = 1; i <= 2; ++i) {
    // Rows 1 and 2 of T are used, and a zero diameter marks an empty one. Skipping row 1 also
    // skips both changes to Ntr below.
    const int d = T[i][1], genre = T[i][2];
    if (d == 0) continue;
    // Ntr is shared and changed in place, here and at the end of the pass, so it must be set
    // afresh before each call.
    if (i == 1 && (Apg == 0 || Apd == 0)) --Ntr;
    const double h = Jambe_Transversale(t);
    Lod = Longueur_Transversale(genre, d, h, b);
    rel = h;
    Ligne(t, w, Ntr, d, type, [&] {
      // The genre picks the shape; an unlisted one leaves the sketch empty, but the row and its
      // weight are still written.
      switch (genre) {
        case 1: SubDessin::Nomenclature_Cadre(w, b, h); break;
        case 2: SubDessin::Nomenclature_DessinUV(w, b, h, true, true); break;
        case 3: SubDessin::Nomenclature_Etrier(w, Entier(Round(100 * h))); break;
        case 4: SubDessin::Nomenclature_Epingle(w, Entier(Round(100 * h))); break;
        default: break;
      }
    });
    // One inner piece for each intermediate bar of the first layer at every stirrup.
    if (i == 1) Ntr = Entier(Round((AI(0, 0) - 2) * Ntr));
  }
}

void Nomenclature_AdePeau(TPoutre& t, WDessin& w) {
  const auto& A = Nomenclature::Entete().Armapo;
  const Peau p = AdePeau(t);
  // Stored before the early return, so a beam without these bars leaves 0 in SubCalcul and not an
  // earlier count.
  SubCalcul::Nlp = p.Nlp;
  if (p.Nlp == 0) return;
  Lod = p.L;
  Ligne(t, w, p.Nlp, A[2], HA, [&] { SubDessin::Nomenclature_DessinAcier(w, 100 * p.L, 0, false, false); });
  if (!p.fl_epingles) return;
  // The second row needs its own length in Lod, set only after the first Ligne has used the
  // previous one.
  Lod = p.Lp;
  Ligne(t, w, p.epingles, A[4], HA, [&] {
    const double largeur = SubCalcul::B0 - 2 * Nomenclature::Entete().Enr_lateral;
    SubDessin::Nomenclature_Epingle(w, SubCalcul::Entier(SubCalcul::Round(100 * largeur)));
    Texte(w, "e=" + rtoa(A[5], 0), SubDessin::xo + 194, SubDessin::yo + 15, 12);
  });
}

void Nomenclature_Barres_Bielles(TPoutre& t, WDessin& w) {
  using namespace SubCalcul;
  const auto* tables = &A_bielle_gauche;
  // The pointer starts on the left table and moves to the right one in the loop step, in time with
  // cote, which selects the matching support width.
  for (int cote = 0; cote < 2; ++cote, tables = &A_bielle_droite) {
    const double a = cote == 0 ? Apg : Apd;
    for (int k = 1; k <= 2; ++k) {
      const int n = (*tables)[k][1], d = (*tables)[k][2];
      if (!(n > 0)) continue;
      Lod = Longueur_Bielle(d, a, Cla);
      // The straight part is the anchorage d * Cla plus the support width. The hook is drawn at
      // 1.5 * d, so 24 for a diameter of 16, and on the right end only.
      Ligne(t, w, n, d, HA, [&] { SubDessin::Nomenclature_DessinAcier(w, (d * Cla + a) * 100, 1.5 * d, false, true); });
    }
  }
}

void Nomenclature_Barres_bateau(TPoutre& t, WDessin& w) {
  for (int k = 1; k <= 10; ++k) {
    const int n = SubCalcul::B_bateau[k][1], d = SubCalcul::B_bateau[k][2];
    if (!(n > 0)) continue;
    // The same k indexes both tables, so row k of B_bateau must describe the bars of row k of
    // t.Ch.
    const double L = t.Ch[k][4], H = t.Ch[k][5];
    Lod = Longueur_Bateau(L, H, d, SubCalcul::Cla);
    Ligne(t, w, n, d, HA, [&] {
      // The length inside the boat, clear of its slanted legs; the leg's length a little right
      // of the leg's top end, where it would touch the leg.
      SubDessin::Nomenclature_Cote(w, rtoa((L + 0.05) * 100, 0), 170, 15, 168.5, 189.5);
      // A leg at 45 degrees over height H is H times the square root of 2 long: H = 0.30 is
      // labelled 42.
      SubDessin::Nomenclature_Cote(w, rtoa(H * 1.4142 * 100, 0), 204, 18, 198, 231);
      // The boat's own outline: heavier than the sketches of the other families.
      Trait(w, 145, 4, 155, 4);
      // Rises 14 over a run of 14, which keeps the drawn slope in line with the 45 degree leg
      // length in the label.
      Trait(w, 155, 4, 169, 18);
      Trait(w, 169, 18, 189, 18);
      Trait(w, 189, 18, 203, 4);
      Trait(w, 203, 4, 213, 4);
    });
  }
}

void Nomenclature_A_Attentes(TPoutre& t, WDessin& w) {
  for (const TAttentes& g : t.Attentes) {
    if (!(g.Diam > 0)) continue;
    // The 0.1 is the end hook, labelled with the fixed text "10" in the sketch; change the two
    // together.
    Lod = g.Lh + g.Lb + 0.1;
    // In reals: the two counts come from the project, and their int product could overflow.
    const double n = (g.Nb_ex + 1.0) * (g.Nb_ey + 1.0);
    Ligne(t, w, n, g.Diam, HA, [&] {
      // Either side of the top face's line, the upper part clear of the hook.
      SubDessin::Nomenclature_Cote(w, rtoa(g.Lb * 100, 0), 155, 11, 0, 173);
      SubDessin::Nomenclature_Cote(w, rtoa(g.Lh * 100, 0), 179, 11, 175, 197);
      SubDessin::Nomenclature_Cote(w, "10", 210, 15, 207, 231);
      Trait(w, 150, 13, 205, 13);
      Trait(w, 205, 13, 198, 6);
      Trait(w, 174, 8, 174, 18);  // the top face, dashed
      // The call names no object, so keep it directly after the Trait that is to be dashed.
      w.Pointille_Object(2.0, 2.0, 0.0, 0.0);
    });
  }
}

void Nomenclature_Aciers_Levage(TPoutre& t, WDessin& w) {
  // Two legs, two horizontal parts and a fixed 0.1: LV 0.8 and LH 0.3 give 1.6 + 0.6 + 0.1 = 2.3.
  Lod = 2 * t.LV_levage + 2 * t.LH_levage + 0.1;
  // The cast applies to the first factor, so the multiplication itself runs in double and not in
  // int.
  const double n = static_cast<double>(t.nb_file_levage) * t.nb_levages_par_file;
  Ligne(t, w, n, t.Fi_levage, Adx, [&] { SubDessin::Nomenclature_Levage(w, t.LV_levage, t.LH_levage); });
}
