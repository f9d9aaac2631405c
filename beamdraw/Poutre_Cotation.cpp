// The dimensions of the elevation: overall line, bar-start chains, stirrup spacings.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <span>
#include <utility>
#include <vector>

#include "base/Error_Crash.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/geometry/Rangs_Etiquettes.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
constexpr std::int64_t Noir = 7;
// How far in from its group's end ticks a stirrup label's leader ends at the least: beside a
// tick it would read as ending at the neighbouring group's interval as much as at its own.
constexpr double Ecart_Renvoi_Bouts = 1.5;
// How far off a dimension line a lifted value's leader ends, over it or under it, points: a
// point clear of the line it reads against.
constexpr double Renvoi_Hors_Ligne = 1;
// The ink two neighbouring stirrup labels on one row keep apart: a text's margin from another
// text, and half a point more; why the half point is not recorded.
constexpr double Entre_Etiquettes_Cadres = Placement::Marge + 0.5;
// The shifts a stirrup label tries from its group's middle on either row, nearer first, and
// how far inside its group's half length a shifted label's middle keeps.
constexpr double Decalages_Cadres[] = {0., 2., -2., 4., -4., 6., -6.};
constexpr double Dedans_Decalage_Cadres = 0.5;
// How far past the line's overrun a first or last group's label stands beyond the chain's end
// tick, points: clear of the overrun's end.
constexpr double Au_Dela_Depasse = 2;
// The rows a stirrup label lifted off its line may take, baselines under the underside, points,
// the lowest first, 12 apart: over the spacings' line and up among the bar starts' chains, where
// no chain's values stand there (asked of each row).
constexpr double Rangs_Cadres_Leves[] = {58, 46, 34};
// The shifts a lifted label tries beyond its group's own ones, 8 points at a time.
constexpr double Decalages_Cadres_Leves[] = {8., -8., 16., -16., 24., -24., 32., -32.};
// The span's value on the lowest chain: its ink this much narrower than the span's ticks apart
// at the least to stand between them, points; lifted, its baseline Levee_Portee over the line,
// tried at these shifts from mid-span, nearer first.
constexpr double Jeu_Portee = 2;
constexpr double Levee_Portee = 15;
constexpr double Decalages_Portee[] = {0., 6., -6., 12., -12., 18., -18., 24., -24., 30., -30., 45., -45., 60., -60.};

// The leading number of a text; 0 when it has none, so a malformed group draws nothing.
double Valeur(const std::string& s) {
  const char* debut = s.c_str();
  char* fin = nullptr;
  const double v = std::strtod(debut, &fin);
  return fin != debut && std::isfinite(v) ? v : 0;
}

// Where the bottom layers start, as dimensioned: layer 0 and the layers starting in the span
// chained on one line from the left support's inner face, the others starting in the support on
// the line above. Layer 0 starting in the span is the chain's first link, from the inner face:
// so the face has its tick and every value reads as the distance between its own ticks. The
// other starts, those in the support and those in the span short of where the chain has
// reached, dimensioned each from the inner face, would nest, the longer one's value standing
// over the shorter one's ticks and reading as an interval it is not: they form a chain of their
// own through the face, each value between its own ticks.
struct Departs {
  std::vector<std::pair<double, double>> chaine;  // its links, from and to, m from the inner face
  std::vector<double> appui;  // the ticks of the chain through the face, increasing, 0 among them; or none
};

Departs Departs_Inferieurs() {
  const TabAcier& AI = SubCalcul::AI;
  Departs r;
  const double s0 = AI(0, 2);
  r.chaine.push_back({std::min(s0, 0.0), std::max(s0, 0.0)});
  double atteint = std::max(s0, 0.0);
  for (int i = 1; i < SubCalcul::Nli; ++i) {
    const double s = AI(i, 2);
    if (s > atteint) {
      r.chaine.push_back({atteint, s});
      atteint = s;
    } else if (s != s0 && s < atteint) {
      r.appui.push_back(s);
    }
  }
  if (!r.appui.empty()) {
    r.appui.push_back(0);
    std::sort(r.appui.begin(), r.appui.end());
    r.appui.erase(std::unique(r.appui.begin(), r.appui.end()), r.appui.end());
  }
  return r;
}

// The left end of the chain through the face: the farthest start in the support at a whole
// point, as a lone one always was; the other ticks at their lengths from it.
double Debut_Departs_Appui(const std::vector<double>& t) {
  using namespace SubDessin;
  return t[0] < 0 ? std::round(Xd + (SubCalcul::Apg + t[0]) * E) : Xd + SubCalcul::Apg * E;
}

// A stirrup group as its label reads it: its label, where its run starts and half its length,
// points.
struct Groupe_Cadres {
  std::string texte;
  double debut = 0, demi = 0;
  bool dernier = false;  // no group read after it
};

// The sizes a stirrup label may take where its neighbours leave no room at a text's size, a
// point at a time, as a dimension's value is set down to Taille_Min_Cote between its ticks.
const std::vector<double>& Tailles_Cadres() {
  static const std::vector<double> tailles = [] {
    std::vector<double> t;
    for (double x = Placement::Style_Texte{}.taille; x >= SubDessin::Taille_Min_Cote; --x) t.push_back(x);
    return t;
  }();
  return tailles;
}

// The stirrup spacings' groups from SubCalcul::Espact, read group by group from the left
// support at x0, their ticks drawn on the line at yc; the groups of no spacing draw nothing.
std::vector<Groupe_Cadres> Groupes_Cadres(WDessin& w, double x0, double yc) {
  using namespace SubDessin;
  std::vector<Groupe_Cadres> r;
  double curseur = x0;
  std::string& espact = SubCalcul::Espact;
  while (!espact.empty()) {
    std::string groupe;
    if (const auto tiret = espact.find('-'); tiret != std::string::npos) {
      groupe = espact.substr(0, tiret);
      espact.erase(0, tiret + 1);
    } else {
      groupe.swap(espact);
    }
    std::string nombre = groupe, pas;
    if (const auto x = groupe.find('x'); x != std::string::npos) {
      nombre = groupe.substr(0, x);
      pas = groupe.substr(x + 1);
    }
    if (pas.empty()) {
      pas = nombre;
      nombre = "1";
    }
    // The schedule's cursor holds the group's count as the loop always left it there.
    dy = Valeur(nombre);
    const double n = dy, espacement = Valeur(pas) / 100;
    platform::services().processPendingEvents();
    if (!(espacement > 0)) continue;
    for (int j = 1; j <= n; ++j) {
      const double x = curseur + j * espacement * E;
      w.Add_Line(x, yc - Demi_Trait_Cote, x, yc + Demi_Trait_Cote, 0.25, Noir, false, false);
    }
    r.push_back({n == 1 ? pas : groupe, curseur, n * espacement * E / 2, espact.empty()});
    curseur += n * espacement * E;
  }
  return r;
}

// The leading number of a text as Valeur reads one the calculation wrote; 0 when it has none.
double Valeur_Vue(std::string_view s) {
  double v = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  return erreur == std::errc{} && std::isfinite(v) ? v : 0;
}

// The groups of `espact` as Groupes_Cadres reads them from x0 at E points a metre, the text left
// as it is and nothing drawn.
std::vector<Groupe_Cadres> Lit_Groupes(std::string_view reste, double x0, double E) {
  std::vector<Groupe_Cadres> r;
  double curseur = x0;
  while (!reste.empty()) {
    const std::size_t tiret = reste.find('-');
    const std::string_view groupe = reste.substr(0, tiret);
    reste = tiret == std::string_view::npos ? std::string_view{} : reste.substr(tiret + 1);
    // A group of no count, or of no spacing after its count, is one spacing of its number.
    const std::size_t x = groupe.find('x');
    const bool compte = x != std::string_view::npos && x + 1 < groupe.size();
    const std::string_view pas = compte ? groupe.substr(x + 1) : groupe.substr(0, x);
    const double n = compte ? Valeur_Vue(groupe.substr(0, x)) : 1;
    const double espacement = Valeur_Vue(pas) / 100;
    if (!(espacement > 0)) continue;
    r.push_back({std::string(n == 1 ? pas : groupe), curseur, n * espacement * E / 2, reste.empty()});
    curseur += n * espacement * E;
  }
  return r;
}

// The index of the first of Tailles_Cadres under Plancher_Cadres of a text's size.
std::size_t Sous_Plancher_Cadres() {
  const std::vector<double>& t = Tailles_Cadres();
  std::size_t k = 0;
  while (k < t.size() && !(t[k] < Plancher_Cadres * t[0])) ++k;
  return k;
}

// The rows over and under the stirrups' line where the groups' labels stand, laid out together:
// each label over its own run, on its row (above and below in turn) as far as its neighbours
// there leave room once they have moved aside within their own runs, else on the other row,
// else smaller; with a third row (`troisieme`), there before under Plancher_Cadres of its size.
// Only a label that has room nowhere at 8 points is lifted off the line.
std::vector<Rangs::Pose> Dispose_Cadres(const std::vector<Groupe_Cadres>& g, bool troisieme) {
  const std::vector<double>& tailles = Tailles_Cadres();
  std::vector<Rangs::Etiquette> e;
  e.reserve(g.size());
  for (std::size_t k = 0; k < g.size(); ++k) {
    // Its middle as far from its group's ends as a lifted label's keeps.
    Rangs::Etiquette x{g[k].debut + g[k].demi, g[k].demi - Placement::Dedans(0, 2 * g[k].demi), int(k % 2), {}};
    // Measured at the first size, smaller in proportion: the placer holds each to its real ink.
    const double l = Placement::Boite_Texte(g[k].texte, 0, 0, {}).Largeur();
    x.largeurs.reserve(tailles.size());
    for (const double t : tailles) x.largeurs.push_back(l * t / tailles[0]);
    e.push_back(std::move(x));
  }
  return Rangs::Dispose(e, Entre_Etiquettes_Cadres, troisieme ? std::optional(Sous_Plancher_Cadres()) : std::nullopt);
}

// The stirrup spacings' line under the beam, its ticks and its groups' labels, held back as
// values of the line at yB + Sous_Poutre.cadres: where Dispose_Cadres has them, else centred on
// their groups on either row, else beyond the chain's end (its first and last group), else
// lifted with a leader ending over their group.
void Cote_Cadres(WDessin& w, double yB) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg, Porte = SubCalcul::Porte;
  const double x0 = Xd + Apg * E, yc = yB + Sous_Poutre.cadres;
  w.Add_Line(x0 - Depasse_Ligne_Cote, yc, Xd + (Apg + Porte) * E + Depasse_Ligne_Cote, yc, 0.25, Noir, false, false);
  w.Add_Line(x0, yc - Demi_Trait_Cote, x0, yc + Demi_Trait_Cote, 0.25, Noir, false, false);
  // Laid out with the elevation's place, where these are the spacings it laid out there.
  const Etiquettes_Cadres* disposees = Cadres_Elevation.get();
  if (disposees && !(disposees->espact == SubCalcul::Espact && disposees->x0 == x0 && disposees->E == E)) disposees = nullptr;
  const std::vector<Groupe_Cadres> groupes = Groupes_Cadres(w, x0, yc);
  if (disposees && disposees->poses.size() != groupes.size()) disposees = nullptr;
  const bool troisieme = disposees ? disposees->rangs > 2 : Ligne_Basse.rangs_cadres > 2;
  const std::vector<Rangs::Pose> poses = disposees ? disposees->poses : Dispose_Cadres(groupes, troisieme);
  // The rows a label lifted off the line may take. Never where a dimension chain's values
  // stand: a bare spacing there reads as one of them. The chains are all drawn: the labels
  // are only held back.
  const double rangs[] = {yB + Rangs_Cadres_Leves[0], yB + Rangs_Cadres_Leves[1], yB + Rangs_Cadres_Leves[2]};
  const SubDessin::Rang_De_Cote lignes[] = {SubDessin::Rang_De_Cote(rangs[0]), SubDessin::Rang_De_Cote(rangs[1]),
                                            SubDessin::Rang_De_Cote(rangs[2])};
  for (std::size_t k = 0; k < groupes.size(); ++k) {
    const Groupe_Cadres& g = groupes[k];
    const Rangs::Pose& q = poses[k];
    const double curseur = g.debut, demi = g.demi;
    Placement::A_Poser a;
    a.texte = g.texte;
    if (q.rang >= 0) a.style.taille = Tailles_Cadres()[q.taille];
    const double sens = double(k % 2);
    // A row's baseline: over the line, or (rang 1) under it, or (rang 2) under that row.
    const auto rang = [&](double r) {
      return r > 1 ? yB + Bas_Etiquettes_Cadres()
                   : yc - Etiquette_Cadres_Dessus + (Etiquette_Cadres_Dessus + Etiquette_Cadres_Dessous) * r;
    };
    const double cote[3] = {rang(sens), rang(1 - sens), rang(2)};
    const Placement::Boite encre = Placement::Boite_Texte(a.texte, 0, 0, a.style);
    const double centre = curseur + demi - (encre.x1 + encre.x2) / 2;
    // Where the labels laid out together have it first; then shifted a little where a
    // neighbour is near, as long as its middle stays over its group.
    if (q.rang >= 0) a.candidats.push_back({centre + q.milieu - (curseur + demi), rang(double(q.rang))});
    for (double y : std::span(cote, troisieme ? 3 : 2))
      for (double d : Decalages_Cadres)
        if (std::abs(d) < demi - Dedans_Decalage_Cadres || d == 0) a.candidats.push_back({centre + d, y});
    // The first and the last group may have their value beyond the chain's end tick on its
    // line, as a short end interval of any chain has, clear of the line's overrun: read there
    // as that interval's, where no other chain's value is read.
    const std::size_t bouts = a.candidats.size();
    const double au_dela = Depasse_Ligne_Cote + Au_Dela_Depasse;
    if (curseur == x0) a.candidats.push_back({x0 - au_dela - encre.x2, yc - Valeur_Sur_Ligne});
    if (g.dernier) a.candidats.push_back({curseur + 2 * demi + au_dela - encre.x1, yc - Valeur_Sur_Ligne});
    // Where those are taken, lifted off the line with a leader to its group's middle: set
    // beside its group, it would stand over the next group's ticks and read as their spacing.
    // Over its group first, then to one side, the leader slanting back to it.
    a.leve = a.candidats.size();
    // Read as the spacing of any interval of its group, all equal, its leader may end over
    // any of them where it crosses least, the group's middle first; off its end ticks, so that
    // it ends in no neighbour's interval.
    const double bout = std::min(demi, Ecart_Renvoi_Bouts);
    a.attache = {curseur + bout, yc - Renvoi_Hors_Ligne};
    a.attache_fin = {curseur + 2 * demi - bout, yc - Renvoi_Hors_Ligne};
    // Its middle over its own group, which it reads as the spacing of.
    const double dedans = Placement::Dedans(curseur, curseur + 2 * demi);
    a.milieu_min = curseur + dedans;
    a.milieu_max = curseur + 2 * demi - dedans;
    auto libre = [&](double x, std::size_t r) { return !lignes[r].Sur(x + encre.x1, x + encre.x2); };
    for (std::size_t r = 0; r < 3; ++r)
      for (double d : Decalages_Cadres)
        if ((std::abs(d) < demi - Dedans_Decalage_Cadres || d == 0) && libre(centre + d, r)) a.candidats.push_back({centre + d, rangs[r]});
    for (double d : Decalages_Cadres_Leves)
      for (std::size_t r = 0; r < 3; ++r)
        if (libre(centre + d, r)) a.candidats.push_back({centre + d, rangs[r]});
    // Set under the line by the wider search, its leader rises to a point under it, not across
    // it to the point above.
    a.dessous = a.candidats.size();
    a.attache_dessous = {curseur + bout, yc + Renvoi_Hors_Ligne};
    a.attache_dessous_fin = {curseur + 2 * demi - bout, yc + Renvoi_Hors_Ligne};
    Pose_Valeur(w, std::move(a), yc, bouts);
  }
  dx = double(groupes.size() % 2);
}
}  // namespace

std::vector<Ligne_Cote> Lignes_Sous_Elevation() {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg, Porte = SubCalcul::Porte, yB = Yd + Hd;
  constexpr double d = Depasse_Ligne_Cote;
  std::vector<Ligne_Cote> r;
  r.push_back({yB + Ligne_Basse.ligne, Xd - d, Xd + Ld + d});
  r.push_back({yB + Sous_Poutre.cadres, Xd + Apg * E - d, Xd + (Apg + Porte) * E + d});
  const Departs p = Departs_Inferieurs();
  r.push_back({yB + Sous_Poutre.departs, Xd + (Apg + p.chaine.front().first) * E - d,
               Xd + (Apg + p.chaine.back().second) * E + d});
  if (!p.appui.empty()) {
    const double x0 = Debut_Departs_Appui(p.appui);
    r.push_back({yB + Sous_Poutre.departs_appui, x0 - d, x0 + (p.appui.back() - p.appui.front()) * E + d});
  }
  return r;
}

double Debut_Etiquettes_Cadres() {
  using namespace SubDessin;
  const std::vector<Groupe_Cadres> g = Lit_Groupes(SubCalcul::Espact, Xd + SubCalcul::Apg * E, E);
  if (g.empty()) return INFINITY;
  return g[0].debut + g[0].demi - Placement::Boite_Texte(g[0].texte, 0, 0, {}).Largeur() / 2;
}

std::shared_ptr<const Etiquettes_Cadres> Dispose_Etiquettes_Cadres(double x0, double E) {
  auto r = std::make_shared<Etiquettes_Cadres>();
  r->espact = SubCalcul::Espact;
  r->x0 = x0;
  r->E = E;
  const std::vector<Groupe_Cadres> g = Lit_Groupes(SubCalcul::Espact, x0, E);
  r->poses = Dispose_Cadres(g, false);
  const std::vector<double>& t = Tailles_Cadres();
  if (std::any_of(r->poses.begin(), r->poses.end(),
                  [&](const Rangs::Pose& q) { return q.rang >= 0 && t[q.taille] < Plancher_Cadres * t[0]; })) {
    r->rangs = 3;
    r->poses = Dispose_Cadres(g, true);
  }
  return r;
}

void CotationElevation(TPoutre& t, WDessin& w, bool final) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg, Apd = SubCalcul::Apd, Porte = SubCalcul::Porte;
  const double yB = Yd + Hd;
  // The values are set once their chains are drawn, also in the preview, which sets its other
  // texts at once.
  const bool differe = Differe;
  Differe = true;

  if (Apg > 0) Cote_horizontal(w, Xd, yB + Ligne_Basse.ligne, 0, 100, Apg, true, false, true);
  Cote_horizontal(w, Xd + Apg * E, yB + Ligne_Basse.ligne, 0, 100, Porte, true, true, false);
  std::string portee = SubDessin::Texte_Centimetres(Porte);
  if (t.Fl_Prefa) {
    if (!Module1::Entet) throw Error_Crash::NilObjectException("Entet");
    const double apprefa = Module1::Entet->Apprefa;
    if (apprefa > 0) {
      const double lp = Apg > 0 && Apd > 0 ? Porte + 0.02 * apprefa : Porte + apprefa / 100;
      portee += " ( Préfa. " + Module1::rtoa(100 * lp, 0) + " )";
    }
  }
  {
    // The span over its dimension line, or lifted with a leader when it does not fit between
    // the span's ticks: set across them it would read as another length.
    Placement::A_Poser a;
    a.texte = portee;
    a.style.alignement = 1;
    const double xm = Xd + (Apg + Porte / 2) * E;
    // Its ink 3 points above the line: the parentheses of a precast length go below the baseline.
    const Placement::Boite encre = Placement::Boite_Texte(portee, 0, 0, a.style);
    if (encre.Largeur() + Jeu_Portee <= std::abs(Porte * E)) a.candidats.push_back({xm, yB + Ligne_Basse.valeur_dessus - encre.y2});
    a.leve = a.candidats.size();
    a.attache = {xm, yB + (Ligne_Basse.ligne - Renvoi_Hors_Ligne)};
    // Lifted, its middle stays over the span, beside a support's interval that would read it.
    const double dedans = Placement::Dedans(Xd + Apg * E, Xd + (Apg + Porte) * E);
    if (Apg > 0) a.milieu_min = Xd + Apg * E + dedans;
    if (Apd > 0) a.milieu_max = Xd + (Apg + Porte) * E - dedans;
    // As near its middle as the supports' values allow: moved further than it needs, it takes
    // the place beyond the chain's end where a support's value goes when the span's is over it.
    for (double d : Decalages_Portee) a.candidats.push_back({xm + d, yB + (Ligne_Basse.ligne - Levee_Portee)});
    // Where the stirrup spacings written under their line leave it no room over the line,
    // under it, clear of the ticks, its leader rising to the line.
    a.dessous = a.candidats.size();
    a.attache_dessous = {xm, yB + (Ligne_Basse.ligne + Renvoi_Hors_Ligne)};
    for (double d : Decalages_Portee) a.candidats.push_back({xm + d, yB + Ligne_Basse.valeur_dessous - encre.y1});
    Pose_Valeur(w, std::move(a), yB + Ligne_Basse.ligne);
  }
  if (Apd > 0) Cote_horizontal(w, Xd + Ld - Apd * E, yB + Ligne_Basse.ligne, 0, 100, Apd, false, true, true);
  auto fin = [&] {
    if (differe) return;
    Pose_Textes(w);
    Differe = false;
  };
  if (!final) return fin();

  const Departs departs = Departs_Inferieurs();
  for (std::size_t k = 0; k < departs.chaine.size(); ++k) {
    const auto [de, a] = departs.chaine[k];
    Cote_horizontal(w, Xd + (Apg + de) * E, yB + Sous_Poutre.departs, 0, 100, a - de, k == 0, true, true);
    platform::services().processPendingEvents();
  }
  if (const std::vector<double>& t = departs.appui; !t.empty())
    Chaine_Cotes(w, Debut_Departs_Appui(t), yB + Sous_Poutre.departs_appui, t);

  Cote_Cadres(w, yB);
  fin();
}
