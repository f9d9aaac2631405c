#pragma once
// The labels of a chain's runs laid out on the rows beside its line, left to right: each label
// centred over its run as far as its neighbours on its row leave room, a neighbour moving aside
// within its own run to make it, then on the other row, then smaller, then beside a neighbour
// set smaller. A label's middle stays
// over its run, so that it reads as that run's value; two labels of one row keep a gap of
// `ecart` between them, so that they never read as one number.
#include <cstddef>
#include <optional>
#include <vector>

namespace Rangs {

struct Etiquette {
  double milieu = 0;  // where its middle would be, centred over its run
  double jeu = 0;     // how far its middle may move either way and stay over its run, >= 0
  int rang = 0;       // the row it is tried on first, 0 or 1 (never the third)
  // Its width at each size it may take, largest first (12 points, 11 ... down to 8).
  std::vector<double> largeurs;
};

struct Pose {
  int rang = -1;       // the row it stands on (2, the third); -1 where no row has room at any size
  double milieu = 0;   // its middle; where it has no room, where it would be
  std::size_t taille = 0;  // the index of the size it takes in its `largeurs`
};

// The places of `e`, in their order. A label left without room (rang -1) keeps its own middle
// and its largest size, and moves no neighbour. With `troisieme`, a third row (2) takes a label
// that rows 0 and 1 would hold only at its size of index *troisieme or smaller, before they
// hold it so: a label set that small there reads poorly beside its neighbours.
std::vector<Pose> Dispose(const std::vector<Etiquette>& e, double ecart,
                          std::optional<std::size_t> troisieme = std::nullopt);

}  // namespace Rangs
