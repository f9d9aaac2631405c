#pragma once
// What a text's measuring answered (its lines, its fit), kept for the next time the same text is
// asked at the same width and font: a project's site line and a beam's support names are asked
// again on every sheet and at every place a search tries. Kept for one measurer only (another
// measurer, or the same with other fonts, renews its serial), and up to a weight, after which
// it starts afresh, so that a long session's ever new texts stay bounded.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/TextMetrics.h"

namespace Placement {

// A number of a key, by its bits: a NaN finds its own entry.
inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// N numbers and S texts make a key; the measurer's serial is added to it by the memory.
template <class Valeur, std::size_t N, std::size_t S>
class Memoire_Mesures {
 public:
  struct Cle {
    std::array<std::uint64_t, N> nombres{};
    std::array<std::string, S> textes{};
    bool operator==(const Cle&) const = default;
  };

  explicit Memoire_Mesures(std::size_t poids_max) : poids_max_(poids_max) {}

  // The answer kept for this key under today's measurer, or null.
  const Valeur* Trouve(const Cle& cle) {
    Suit_Mesureur();
    const auto i = connues_.find(cle);
    return i == connues_.end() ? nullptr : &i->second;
  }

  // Keeps the answer, of the given weight; the reference stays valid until the next Garde or
  // until the measurer changes.
  const Valeur& Garde(Cle cle, Valeur v, std::size_t poids) {
    Suit_Mesureur();
    if (poids_ + poids > poids_max_) connues_.clear(), poids_ = 0;
    poids_ += poids;
    return connues_.insert_or_assign(std::move(cle), std::move(v)).first->second;
  }

 private:
  struct Hache {
    std::size_t operator()(const Cle& c) const {
      // Each part folded in after the others, so that two texts swapped or alike do not cancel.
      std::size_t h = 0;
      auto mele = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
      for (const std::string& t : c.textes) mele(std::hash<std::string>{}(t));
      for (const std::uint64_t v : c.nombres) mele(std::hash<std::uint64_t>{}(v));
      return h;
    }
  };
  // Another measurer, or the fonts changed: what was kept will not be asked again.
  void Suit_Mesureur() {
    if (const std::uint64_t m = platform::textMetrics().serial(); m != mesure_)
      connues_.clear(), poids_ = 0, mesure_ = m;
  }

  std::unordered_map<Cle, Valeur, Hache> connues_;
  std::size_t poids_max_, poids_ = 0;
  std::uint64_t mesure_ = 0;
};

}  // namespace Placement
