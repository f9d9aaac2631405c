#pragma once
// What the searches for a text's place share: how badly a place is taken (its cost), the
// keeping of the least costly place tried, and the walk round a place, nearest first. The
// placer of the texts held back, the skin bars' marks and the support names each offer their
// own places in their own order; they weigh and walk them with these.
#include <compare>
#include <utility>

namespace Placement {

// How badly a text would stand at a place: `faute`, what spoils its reading (its box off the
// area, on a text or against a line, as Occupation::Gene weighs it, and 10 for each text or
// frame its leader runs through); `fins`, the fine lines its leader crosses (a dimension line,
// another leader), which only make the place less good.
struct Cout {
  int faute = 0;
  int fins = 0;
  // Free: nothing spoils it and its leader crosses nothing.
  bool Nul() const { return faute == 0 && fins == 0; }
  // A fine line crossed weighed as a point of fault.
  int Somme() const { return faute + fins; }
  friend Cout operator+(const Cout& a, const Cout& b) { return {a.faute + b.faute, a.fins + b.fins}; }
  // Faults first; the fine lines crossed only between places of equal faults.
  friend auto operator<=>(const Cout&, const Cout&) = default;
};

// The two orders the searches keep. The placer of the texts held back weighs faults and fine
// lines alike: a leader across three dimension lines is as bad as a text against a line. The
// skin bars' marks take any place whose frame and leader spoil nothing before one that does,
// however many hatching lines the leader must cross to reach its bar.
struct Par_Somme {
  bool operator()(const Cout& a, const Cout& b) const { return a.Somme() < b.Somme(); }
};
struct Par_Ordre {
  bool operator()(const Cout& a, const Cout& b) const { return a < b; }
};

// The least costly of the places a search tries, in the order of `Moins`: the first of equal
// costs is kept, so that the search's own order of preference breaks ties.
template <class Place, class Moins>
class Meilleure {
 public:
  // Takes p at cost c when it is the first place tried or costs less than the one kept;
  // whether it is free, where a search looking no further stops.
  bool Essaie(const Place& p, const Cout& c) {
    if (!trouvee_ || Moins{}(c, cout_)) place_ = p, cout_ = c, trouvee_ = true;
    return c.Nul();
  }
  bool Trouvee() const { return trouvee_; }
  bool Libre() const { return trouvee_ && cout_.Nul(); }
  const Place& Lieu() const { return place_; }
  const Cout& Prix() const { return cout_; }

 private:
  Place place_{};
  Cout cout_{};
  bool trouvee_ = false;
};

// The k-th step of a walk along a line round a place, `pas` apart, the near side first:
// 0, -pas, pas, -2 pas, 2 pas...
inline double Zigzag(int k, double pas) { return (k % 2 == 0 ? 1 : -1) * pas * double((k + 1) / 2); }
// Calls f(x0 + Zigzag(k, pas)) for k from 0 to n, until it returns true; whether one did.
template <class F>
bool Parcourt_Zigzag(double x0, double pas, int n, F&& f) {
  for (int k = 0; k <= n; ++k)
    if (f(x0 + Zigzag(k, pas))) return true;
  return false;
}

// The rings round a place that a lifted text walks when none of its own places is free: from
// the nearest, 12 points off, to the farthest, 60 off, 6 apart.
inline constexpr double Anneau_Premier = 12;
inline constexpr double Anneau_Dernier = 60;
inline constexpr double Anneau_Pas = 6;
// Calls f(dx, dy) for the offsets of the rings, ring by ring from the nearest, each its row
// above (dy = -r) then its row below (dy = r), from left to right, Anneau_Pas apart; until f
// returns true. Whether one did.
template <class F>
bool Parcourt_Anneaux(F&& f) {
  for (double r = Anneau_Premier; r <= Anneau_Dernier; r += Anneau_Pas)
    for (const double dy : {-r, r})
      for (double dx = -r; dx <= r; dx += Anneau_Pas)
        if (f(dx, dy)) return true;
  return false;
}

}  // namespace Placement
