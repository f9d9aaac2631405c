#pragma once
// Transverse steel, support steel and struts: the routines of SubCalcul behind TPoutre::Cadres,
// TPoutre::Choix_Aciers_bielles and TPoutre::Calc_barres_bateau. Inputs and results pass
// through the globals of calc/SubCalcul.h.

#include <memory>
#include <string>
#include <type_traits>

namespace SubCalcul {

// Transverse steel needed per metre of span (m²/m) for the design shear stress tau (MPa) and
// the coefficient k, with the inclination Ang in force; never below the 0.4 MPa minimum ratio.
double Calcul_Et(double tau, double k);

// Calcul_Et with the coefficient k and what the globals give read once, for the many stresses
// of one spacing layout; the same results to the last bit.
class Acier_Transversal {
 public:
  explicit Acier_Transversal(double k);
  double operator()(double tau) const {
    double r = (tau - beton_) * 1.15 / incline_;
    if (r < 0.4) r = 0.4;
    return r * b0_ / afet_;
  }

 private:
  double beton_;    // MPa, share of the concrete, 0.3 ft28 k
  double incline_;  // 0.9 (cos + sin) of the inclination
  double b0_;
  int afet_;
};

// Spacing in cm (not rounded) of transverse sets of section Aset (cm²) that carry the steel
// per metre A (m²/m) and the hung load w (MN/m). 0 when the set has no section.
double Espacement_Cadres(double A, double Aset, double w);

// Shear stresses at both supports from TGC_R, TDC_R, B0, D; the limits Tau_u_ul and Tau_u_li,
// the inclination Ang and flag 10 for the cracking case of Module1::Entet; label 9 shows an
// inclined choice. Returns the larger stress; k receives the coefficient of the shear formula.
double Verif_Cisaillement(double& k);

// What the spacing layout needs besides the spacing each set requires.
struct Options_Repartition {
  double Porte = 0;              // m
  double AMax = 0;               // m, section of the largest span moment, where the series meet
  double D = 0;                  // m, effective depth
  bool Flsismique = false;       // close spacing within 1.5 d of the ends, at most d/2
  bool FlEspac_libre = true;     // spacing left to the design; else the series u, u + inc ...
  int Espact_utilisateur = 0;    // cm, first spacing of the fixed series
  int Inc_Espact_utilisateur = 0;  // cm, its step
  int Repetition = 1;            // spacings laid at once
  int smax = 0;                  // cm, largest spacing
  int Fi_transversal = 0;        // mm, T(1,1)
  double Fi_longitudinal = 0;    // mm, diameter of the first bottom layer
  bool Reaction_gauche = true;   // RGC_R is not 0
};

// Spacings laid at once along a series: with a spacing left to the design and boat-shaped bars,
// half the span in metres and at least 3; otherwise 1.
int Repetition_Cadres(double Porte, bool FlEspac_libre, bool Fl_BarresBateaux);

// Spacing (cm, not rounded) that the set at abscissa x needs; p is the spacing in force (cm).
// A reference to the function or object that answers, which must outlive the layout: it is
// asked once a set, where the cost of a copied or wrapped function would show.
class Espacement_requis {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Espacement_requis> &&
             std::is_invocable_r_v<double, F&, double, int>)
  Espacement_requis(F&& f) {  // converts implicitly, as the std::function it replaces did
    using T = std::remove_reference_t<F>;
    if constexpr (std::is_function_v<T>) {
      fonction_ = &f;
      appel_ = [](const Espacement_requis& e, double x, int p) -> double { return e.fonction_(x, p); };
    } else {
      objet_ = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
      appel_ = [](const Espacement_requis& e, double x, int p) -> double {
        return (*static_cast<T*>(e.objet_))(x, p);
      };
    }
  }
  double operator()(double x, int p) const { return appel_(*this, x, p); }

 private:
  void* objet_ = nullptr;
  double (*fonction_)(double, int) = nullptr;
  double (*appel_)(const Espacement_requis&, double, int) = nullptr;
};

// Lays the sets from each support towards AMax and writes Espact, Ntr and rel (the middle gap
// in cm). gauche and droite give the needed spacing in the left and right series. The pieces
// of Espact add up to the span in whole centimetres and never run past it.
void Repartition_Cadres(const Options_Repartition& o, const Espacement_requis& gauche,
                        const Espacement_requis& droite);

// The middle pieces that fill a gap of g cm between the two series with spacing m cm (the
// text before the right series), and the sets they add (-1 when the series meet).
std::string Pieces_Milieu(int g, int m, int& sets);

// Steel to anchor on the supports (Aap) and the strut checks of both supports: strut stresses,
// bent-bar areas in A_bielle_gauche / A_bielle_droite, flags 2 and 3.
void AsurAppui();

// Steel (cm²) of the boat-shaped bars that hang up the point load G, Q (MN) of a secondary
// beam H high (m): legs at 45° over its height, at fe/1.15, in the share H / Ht.
double Section_Bateau(double G, double Q, double H);

// n bars of one diameter for an area A (cm²): from n bars on (at least 1), the first count
// whose even diameter is available and not above Fimax; when no available diameter is that
// small, the smallest available one. Returns the diameter, n the count.
int Choix_Barres(double A, int& n);

}  // namespace SubCalcul
