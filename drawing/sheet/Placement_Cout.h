#pragma once
// What the searches for a text's place share: how badly a place is taken (its cost), the
// keeping of the least costly place tried, and the walk round a place, nearest first. The
// placer of the texts held back, the skin bars' marks and the support names each offer their
// own places in their own order; they weigh and walk them with these.
#include <compare>
#include <optional>
#include <tuple>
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

// How badly a text would stand at a place, in the order a reader minds it: its ink off the
// printable area, over another text or a mark's frame, a line through it or against it, and
// last what reads with it along its line (a text within an em, a stretch over which another
// text is read on, a line of a name beginning with a digit). Counts, compared in that order.
struct Cout_Place {
  int hors = 0;
  int textes = 0;
  int traits = 0;
  int lus = 0;
  // Set over nothing: the text is read whole, though maybe with another.
  bool Sur_Rien() const { return hors == 0 && textes == 0 && traits == 0; }
  bool Nul() const { return Sur_Rien() && lus == 0; }
  Cout_Place& operator+=(const Cout_Place& c) {
    hors += c.hors, textes += c.textes, traits += c.traits, lus += c.lus;
    return *this;
  }
  friend bool operator<(const Cout_Place& a, const Cout_Place& b) {
    return std::tie(a.hors, a.textes, a.traits, a.lus) < std::tie(b.hors, b.textes, b.traits, b.lus);
  }
  friend bool operator==(const Cout_Place&, const Cout_Place&) = default;
};

// What a search asks of a place: that nothing spoils it nor reads with it; that it is set over
// nothing; or its whole cost, to compare it with the others. Weighing a place for the first two
// may stop at the first fault that refuses it.
enum class Exigence { Libre, Sur_Rien, Tout };
inline bool Satisfait(const Cout_Place& c, Exigence e) {
  return e == Exigence::Libre ? c.Nul() : e == Exigence::Sur_Rien ? c.Sur_Rien() : true;
}

// The one search for a text's place. `offre(e, essaie)` offers the places in its order of
// preference, calling essaie(lieu) for each until it returns true; `juge(lieu, e)` weighs one.
// The first free place; else the first set over nothing; else, of the places offered for
// Exigence::Tout, the least costly (the first of equal costs). None when nothing is offered.
// The offers may differ with e: a place only worth taking where nothing reads with the text is
// offered for Exigence::Libre alone, the last resorts for Exigence::Tout alone.
template <class Lieu, class Offre, class Juge>
std::optional<Lieu> Cherche(Offre&& offre, Juge&& juge) {
  for (const Exigence e : {Exigence::Libre, Exigence::Sur_Rien}) {
    std::optional<Lieu> r;
    offre(e, [&](const Lieu& l) {
      if (!Satisfait(juge(l, e), e)) return false;
      r = l;
      return true;
    });
    if (r) return r;
  }
  std::optional<Lieu> r;
  Cout_Place moindre;
  offre(Exigence::Tout, [&](const Lieu& l) {
    const Cout_Place c = juge(l, Exigence::Tout);
    if (!r || c < moindre) r = l, moindre = c;
    return false;
  });
  return r;
}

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
