#pragma once
// What a text's measuring answered (its lines, its fit), kept for the next time the same text is
// asked at the same width and font: a project's site line and a beam's support names are asked
// again on every sheet and at every place a search tries. Kept for one measurer only (another
// measurer, or the same with other fonts, renews its serial), and up to a weight, after which
// it starts afresh, so that a long session's ever new texts stay bounded.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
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
  // The same key over the caller's texts, looked up without copying them: a site line of
  // thousands of characters is looked up on every sheet.
  struct Vue {
    std::array<std::uint64_t, N> nombres{};
    std::array<std::string_view, S> textes{};
  };

  explicit Memoire_Mesures(std::size_t poids_max) : poids_max_(poids_max) {}

  // The answer kept for this key under today's measurer, or null.
  const Valeur* Trouve(const Cle& cle) { return Cherche(cle); }
  // (A template, so that a key written as a braced list is a Cle.)
  template <std::same_as<Vue> V>
  const Valeur* Trouve(const V& cle) {
    return Cherche(cle);
  }

  // Keeps the answer, of the given weight; the reference stays valid until the next Garde or
  // until the measurer changes.
  const Valeur& Garde(Cle cle, Valeur v, std::size_t poids) {
    Suit_Mesureur();
    if (poids_ + poids > poids_max_) Oublie();
    poids_ += poids;
    dernier_ = &*connues_.insert_or_assign(std::move(cle), std::move(v)).first;
    return dernier_->second;
  }
  template <std::same_as<Vue> V>
  const Valeur& Garde(const V& cle, Valeur v, std::size_t poids) {
    Cle c{cle.nombres, {}};
    for (std::size_t k = 0; k < S; ++k) c.textes[k] = std::string(cle.textes[k]);
    return Garde(std::move(c), std::move(v), poids);
  }

 private:
  // The entry found or kept last answers first, without hashing the key: a text's measures
  // are most often asked again right after (a name's lines, then their boxes and ink).
  template <class K>
  const Valeur* Cherche(const K& cle) {
    Suit_Mesureur();
    if (dernier_ && Egal{}(dernier_->first, cle)) return &dernier_->second;
    const auto i = connues_.find(cle);
    if (i == connues_.end()) return nullptr;
    dernier_ = &*i;
    return &i->second;
  }
  void Oublie() {
    connues_.clear();
    poids_ = 0;
    dernier_ = nullptr;
  }
  // A text's part of the hash: the whole of a short one; of a long one its length, its two
  // ends and words taken evenly across it, so that a look-up does not read thousands of
  // characters. Texts alike there share a bucket and the keys' comparison tells them apart.
  static std::size_t Empreinte(std::string_view t) {
    constexpr std::size_t Court = 128, Bout = 32, Prises = 16;
    if (t.size() <= Court) return std::hash<std::string_view>{}(t);
    char lus[2 * Bout + Prises * 8];
    std::memcpy(lus, t.data(), Bout);
    std::memcpy(lus + Bout, t.data() + t.size() - Bout, Bout);
    const std::size_t pas = (t.size() - 2 * Bout - 8) / (Prises - 1);
    for (std::size_t k = 0; k < Prises; ++k) std::memcpy(lus + 2 * Bout + 8 * k, t.data() + Bout + k * pas, 8);
    return std::hash<std::string_view>{}(std::string_view(lus, sizeof lus)) ^ (t.size() * 0x9e3779b97f4a7c15ULL);
  }
  struct Hache {
    using is_transparent = void;
    template <class K>
    std::size_t operator()(const K& c) const {
      // Each part folded in after the others, so that two texts swapped or alike do not cancel.
      std::size_t h = 0;
      auto mele = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
      for (const auto& t : c.textes) mele(Empreinte(t));
      for (const std::uint64_t v : c.nombres) mele(std::hash<std::uint64_t>{}(v));
      return h;
    }
  };
  struct Egal {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.nombres != b.nombres) return false;
      for (std::size_t k = 0; k < S; ++k)
        if (std::string_view(a.textes[k]) != std::string_view(b.textes[k])) return false;
      return true;
    }
  };
  // Another measurer, or the fonts changed: what was kept will not be asked again.
  void Suit_Mesureur() {
    if (const std::uint64_t m = platform::textMetrics().serial(); m != mesure_) Oublie(), mesure_ = m;
  }

  std::unordered_map<Cle, Valeur, Hache, Egal> connues_;
  const std::pair<const Cle, Valeur>* dernier_ = nullptr;  // an entry of connues_, whose nodes stay put
  std::size_t poids_max_, poids_ = 0;
  std::uint64_t mesure_ = 0;
};

}  // namespace Placement
