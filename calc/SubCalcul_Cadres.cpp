// Shear check and the spacing layout of the transverse sets.

#include "calc/SubCalcul_Cadres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "records/Module1.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"

namespace SubCalcul {

namespace {
// A whole number as the program writes one with no decimals.
void Ajoute_Nombre(std::string& s, int v) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, r.ptr);
}

std::string Nombre(int v) {
  std::string s;
  Ajoute_Nombre(s, v);
  return s;
}

// A layout never needs more sets than this; it only stops a series whose end is not a number.
constexpr int kMaxPas = 100000;

// Counts of sets and spacings held to 1e9 (a span of 10000 km at 1 cm), so that adding two of
// them never overflows whatever a project holds.
int Somme(long long a, long long b) { return static_cast<int>(std::clamp(a + b, -1000000000LL, 1000000000LL)); }
}  // namespace

Acier_Transversal::Acier_Transversal(double k)
    : beton_(0.3 * std::min(Ft28, 3.3) * k),
      incline_(0.9 * (std::cos(Ang) + std::sin(Ang))),
      b0_(B0),
      afet_(Afet) {}

double Calcul_Et(double tau, double k) { return Acier_Transversal(k)(tau); }

double Espacement_Cadres(double A, double Aset, double w) {
  if (!(Aset > 0)) return 0;
  const double den = A / Aset + 1.15 * w / Aset / Afet;
  if (!(den > 0)) return 1e9;  // nothing to carry: as wide as anything the caps allow
  return 0.01 / den;
}

double Coef_K() {
  if (!Module1::Entet) return 0;
  const TEntet& E = *Module1::Entet;
  // Very harmful cracking leaves the concrete no share of the shear.
  return E.Fis == 0 || E.Fis == 1 ? E.CK : 0;
}

double Verif_Cisaillement(double& k) {
  const TEntet& E = *Module1::Entet;
  const double bd = B0 * D;
  Tau_ug = bd > 0 ? std::fabs(TGC_R) / B0 / D : 0;
  Tau_ud = bd > 0 ? std::fabs(TDC_R) / B0 / D : 0;
  const double tau = std::max(Tau_ug, Tau_ud);
  const double fc = Fc28;

  Ang = 0;
  Tau_u_ul = 0.18 * fc;
  if (Tau_u_ul > 7) Tau_u_ul = 7;
  // A section of no size cannot carry any shear.
  if (tau < Tau_u_ul && bd > 0)
    Ang = 0.7854;
  else
    FlErcal[10] = true;

  double borne;
  if (E.Fis == 0) {
    borne = std::min(0.157 * fc, 6.0);
    Tau_u_li = std::min(0.1333 * fc, 5.0);
  } else {
    borne = std::min(0.14 * fc, 5.5);
    Tau_u_li = std::min(0.1 * fc, 4.0);
  }
  k = Coef_K();
  if (tau < borne) Ang = 0.3927;
  if (tau < Tau_u_li) Ang = 0;

  if (Ang > 0.7)
    Display().StaticTextCalcul(9, "Cadres  45°", true);
  else if (Ang > 0.3)
    Display().StaticTextCalcul(9, "Cadres  67,5°", true);
  return tau;
}

int Repetition_Cadres(double Porte, bool FlEspac_libre, bool Fl_BarresBateaux) {
  if (FlEspac_libre && Fl_BarresBateaux) return std::max(3, Entier(Round(Porte / 2)));
  return 1;
}

std::string Pieces_Milieu(int g, int m, int& sets) {
  if (g <= 0) {
    sets = -1;  // the two series meet: their last sets are one
    return "";
  }
  if (g > m && m > 0) {
    const int q = g / m;
    if (q <= 1) {
      sets = 1;
      return Nombre(m) + "-" + Nombre(g - m) + "-";
    }
    sets = q;
    return Nombre(q) + "x" + Nombre(m) + "-" + Nombre(g - q * m) + "-";
  }
  sets = 0;
  return Nombre(g) + "-";
}

namespace {

// Whole centimetres in a length of m metres. The lengths the layout floors are sums of whole
// centimetres, which a double can land a hair below: a micrometre of tolerance keeps the last
// bit of a double from costing a centimetre.
int Centimetres(double m) { return Entier(std::floor(100 * m + 1e-4)); }

// One series of sets, laid from its support towards AMax. The left series runs from x = 0 up
// to AMax; the right one from x = l down to where the left one stopped, gL short of AMax.
struct Serie {
  const Options_Repartition& o;
  int sens;   // +1 from the left end, -1 from the right end
  double gL;  // 0 for the left series
  const Espacement_requis& besoin;

  Serie(const Options_Repartition& o_, int sens_, double gL_, const Espacement_requis& besoin_)
      : o(o_), sens(sens_), gL(gL_), besoin(besoin_) {}

  // Results: the pieces from the support inwards (the half first spacing, then "NxP" groups),
  // where the last set stands, the step of the fixed series reached, the sets laid. A piece is
  // kept as its numbers, written out once the layout is done.
  struct Piece {
    int n;  // sets of the group; 0 for the half first spacing
    int p;  // cm
  };
  std::vector<Piece> pieces;
  double x = 0;
  int u = 0, sets = 0;

  // A set at fin lies past the bound, in the direction of the series.
  bool Au_Dela(double fin, double borne) const { return sens > 0 ? fin > borne : borne > fin; }

  void Pose() {
    const double l = o.Porte, d = o.D, amax = o.AMax;
    const double depart = sens > 0 ? 0 : l;
    const double borne = amax - gL;  // the right series never passes the last left set
    const int inc = o.Inc_Espact_utilisateur;
    // Distances from AMax, from the series' own support and from the other one.
    auto reste = [&] { return sens * (amax - x); };
    auto propre = [&] { return sens > 0 ? x : l - x; };
    auto loin = [&] { return sens > 0 ? l - x : x; };
    auto passe = [&](int n, int s) { return Au_Dela(x + sens * (static_cast<double>(n) * s / 100.0), borne); };

    x = depart;
    u = o.Espact_utilisateur;
    pieces.reserve(8);
    int p = 0, N = 0;
    for (int pas = 0; pas < kMaxPas; ++pas) {
      // The left series looks one spacing ahead for the far seismic zone, the right one does not.
      const double avance = sens > 0 ? p / 100.0 : 0;
      const bool va = reste() - 0.01 > p / 100.0 ||
                      (o.Flsismique && (1.5 * d > propre() || 1.5 * d > loin() - avance) &&
                       reste() + gL > p / 100.0);
      if (!va) break;
      int n = o.Repetition;
      int s = Entier(std::floor(besoin(x, p)));
      if (s > o.smax) s = o.smax;
      if (!o.FlEspac_libre) {
        if (s >= Somme(u, inc)) u = Somme(u, inc);
        if (u < s) s = u;
      }
      if (o.Flsismique && (1.5 * d > propre() || 1.5 * d > loin() - static_cast<double>(n) * s / 100.0)) {
        s = std::min(s, Entier(std::floor(24.0 * o.Fi_transversal / 10)));
        s = std::min(s, Entier(std::floor(8 * o.Fi_longitudinal / 10)));
        s = std::min(s, Centimetres(d / 4));
        n = 1;
      }
      // A spacing under 1 cm would keep the series at its start for ever.
      if (s < 1) s = 1;
      if (x == depart) {
        // On a span shorter than a spacing the first set stops at the bound all the same.
        const int h = std::min(s / 2, std::max(0, Centimetres(sens * (borne - depart))));
        pieces.push_back({0, h});
        x = depart + sens * (h / 100.0);
        p = s;
      }
      // The sets that still fit before the bound, counted down from an estimate one or two above
      // it: a repetition as large as a long span asks for is not walked down one by one.
      const double tient = std::floor(sens * (borne - x) * 100 / s);
      if (tient + 2 < n) n = std::max(0, Entier(tient + 2));
      while (n > 0 && passe(n, s)) n = n - 1;
      if (n == 0) {
        s = Centimetres(reste());
        n = 1;
      }
      // A spacing never decreases along the series and one that grows by less than 2 cm joins
      // the current group, unless that would carry the sets past the bound: a spacing cut
      // short there stays short, so that the layout never runs past its span; with no room
      // left for a set the series ends.
      if (s - p < 2) {
        if (!(s < p && passe(n, p))) {
          N = Somme(N, n);
          s = p;
        } else if (s < 1) {
          break;
        }
      }
      if (s != p) {
        if (N > 0) pieces.push_back({N, p});
        N = n;
      }
      x = x + sens * (static_cast<double>(n) * s / 100.0);
      sets = Somme(sets, n);
      p = s;
    }
    // The last group is closed whenever the series laid sets, so that the pieces add up to the
    // span even where a support reaction is 0.
    if (N > 0) pieces.push_back({N, p});
  }
};

// Writes the piece after a dash when apres.
void Ajoute_Piece(std::string& s, Serie::Piece piece, bool apres) {
  char buf[32];  // a dash, two numbers of at most 11 characters and an x
  char* const fin = buf + sizeof buf;
  char* q = buf;
  if (apres) *q++ = '-';
  if (piece.n > 0) {
    q = std::to_chars(q, fin - 1, piece.n).ptr;
    *q++ = 'x';
  }
  q = std::to_chars(q, fin, piece.p).ptr;
  s.append(buf, q);
}

}  // namespace

void Repartition_Cadres(const Options_Repartition& options, const Espacement_requis& gauche,
                        const Espacement_requis& droite) {
  // The series meet inside the span. A short span between two long ones can have its largest
  // moment just outside it; a series aimed past its support would run a set past the span.
  Options_Repartition o = options;
  if (o.AMax < 0) o.AMax = 0;
  if (o.AMax > o.Porte) o.AMax = o.Porte;
  Serie G(o, +1, 0, gauche);
  G.Pose();
  Espact.clear();
  for (std::size_t i = 0; i < G.pieces.size(); ++i) Ajoute_Piece(Espact, G.pieces[i], i > 0);
  if (G.pieces.size() > 1 || o.Reaction_gauche) Espact += "-";
  const double gL = o.AMax - G.x;

  Serie D(o, -1, gL, droite);
  D.Pose();
  Ntr = Somme(2, Somme(G.sets, D.sets));

  // Middle gap between the last sets of the two series.
  const int g = Centimetres(D.x - o.AMax + gL);
  rel = g;
  int m = o.smax;
  if (!o.FlEspac_libre && D.u < o.smax) m = D.u;
  int sets = 0;
  Espact += Pieces_Milieu(g, m, sets);
  // The right series is written from the left end, its last piece first.
  for (auto it = D.pieces.rbegin(); it != D.pieces.rend(); ++it)
    Ajoute_Piece(Espact, *it, it != D.pieces.rbegin());
  Espact += '-';
  Ntr = Somme(Ntr, sets);
}

}  // namespace SubCalcul
