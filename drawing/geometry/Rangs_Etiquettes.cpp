#include "drawing/geometry/Rangs_Etiquettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace Rangs {

namespace {

// A row's labels placed so far, in their order: their indexes in the list.
using Rang = std::vector<std::size_t>;

struct Etat {
  const std::vector<Etiquette>& e;
  std::vector<Pose>& p;
  double ecart;

  double Demi(std::size_t i) const { return e[i].largeurs[p[i].taille] / 2; }
  double Mini(std::size_t i) const { return e[i].milieu - e[i].jeu; }
  double Maxi(std::size_t i) const { return e[i].milieu + e[i].jeu; }

  // Moves the labels of row r up to its k-th leftwards so that the k-th one's middle is at most
  // m, each as little as it must, none past its least middle. False, and nothing moved, where
  // one of them cannot.
  bool Recule(const Rang& r, std::size_t k, double m) {
    std::vector<std::pair<std::size_t, double>> faits;
    for (std::size_t j = k + 1; j-- > 0;) {
      const std::size_t i = r[j];
      if (p[i].milieu <= m) break;
      if (m < Mini(i) - 1e-9) {
        for (auto [q, v] : faits) p[q].milieu = v;
        return false;
      }
      faits.emplace_back(i, p[i].milieu);
      p[i].milieu = m;
      if (j > 0) m = m - Demi(i) - ecart - Demi(r[j - 1]);
    }
    return true;
  }

  // Whether label i fits at size t on row r after its last label, that one moving left if it
  // must: set there if so.
  bool Essaie(std::size_t i, std::size_t t, Rang& r, int numero) {
    p[i].taille = t;
    double m = std::clamp(e[i].milieu, Mini(i), Maxi(i));
    if (!r.empty()) {
      const std::size_t g = r.back();
      const double besoin = p[g].milieu + Demi(g) + ecart + Demi(i);
      if (m < besoin) m = std::min(besoin, Maxi(i));
      if (m < besoin && !Recule(r, r.size() - 1, m - Demi(i) - ecart - Demi(g))) return false;
    }
    p[i].milieu = m;
    p[i].rang = numero;
    r.push_back(i);
    return true;
  }
};

}  // namespace

std::vector<Pose> Dispose(const std::vector<Etiquette>& e, double ecart, std::optional<std::size_t> troisieme) {
  std::vector<Pose> p(e.size());
  std::array<Rang, 3> rangs;
  Etat s{e, p, ecart};
  for (std::size_t i = 0; i < e.size(); ++i) {
    p[i].milieu = e[i].milieu;
    if (e[i].largeurs.empty()) continue;
    const int premier = e[i].rang == 1 ? 1 : 0;
    bool pose = false;
    auto essaie = [&](std::size_t de, std::size_t a, std::initializer_list<int> lesquels) {
      for (std::size_t t = de; t < std::min(a, e[i].largeurs.size()) && !pose; ++t)
        for (const int r : lesquels)
          if (!pose) pose = s.Essaie(i, t, rangs[std::size_t(r)], r);
    };
    const std::size_t sous = troisieme ? *troisieme : e[i].largeurs.size();
    essaie(0, sous, {premier, 1 - premier});
    if (troisieme) essaie(0, e[i].largeurs.size(), {2});
    essaie(sous, e[i].largeurs.size(), {premier, 1 - premier});
    // Else its row's last label smaller, a size at a time, leaves it room at one of its sizes.
    for (const int r : {premier, 1 - premier, 2}) {
      if (r == 2 && !troisieme) continue;
      Rang& rang = rangs[std::size_t(r)];
      if (pose || rang.empty()) continue;
      const std::size_t g = rang.back(), avant = p[g].taille;
      while (!pose && p[g].taille + 1 < e[g].largeurs.size()) {
        ++p[g].taille;
        for (std::size_t t = 0; t < e[i].largeurs.size() && !pose; ++t) pose = s.Essaie(i, t, rang, r);
      }
      if (!pose) p[g].taille = avant;
    }
    if (!pose) p[i] = {-1, e[i].milieu, 0};
  }
  return p;
}

}  // namespace Rangs
