#pragma once
// What a text's measuring answered (its lines, its fit), kept for the next time the same text is
// asked at the same width and font: a project's site line and a beam's support names are asked
// again on every sheet and at every place a search tries. Kept for one measurer only (another
// measurer, or the same with other fonts, renews its serial), and up to a weight: past it the
// answers used least recently go first, so that a long session's ever new texts stay bounded
// while a working set a little over the bound keeps what it asks most.
//
// An answer is handed out shared: the memory may drop it at the next Garde (or when the
// measurer changes), and whoever holds it keeps it whole, without a copy of a name's lines or a
// text's stretches on every look-up.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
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
  using Reponse = std::shared_ptr<const Valeur>;

  explicit Memoire_Mesures(std::size_t poids_max) : poids_max_(poids_max) {}
  Memoire_Mesures(const Memoire_Mesures&) = delete;
  Memoire_Mesures& operator=(const Memoire_Mesures&) = delete;

  // The answer kept for this key under today's measurer, or null; it becomes the most recently
  // used.
  Reponse Trouve(const Cle& cle) { return Cherche(cle); }
  // (A template, so that a key written as a braced list is a Cle.)
  template <std::same_as<Vue> V>
  Reponse Trouve(const V& cle) {
    return Cherche(cle);
  }

  // Keeps the answer, of the given weight, in place of any kept under the same key, and drops
  // the least recently used answers until the weight is within the bound. An answer heavier
  // than the bound alone is answered but not kept.
  Reponse Garde(Cle cle, Valeur v, std::size_t poids) {
    Suit_Mesureur();
    const std::size_t h = Hache{}(cle);
    auto n = std::make_shared<Noeud>(Noeud{std::move(cle), std::move(v), poids, h});
    Reponse r(n, &n->valeur);
    // The key hashed once: the set asks each node for the hash it holds.
    auto [i, neuve] = connues_.insert(n);
    if (!neuve) {
      Retire(i);
      i = connues_.insert(n).first;
    }
    if (poids > poids_max_) {
      connues_.erase(i);
      return r;
    }
    while (ancien_ && poids_ + poids > poids_max_) Retire(connues_.find(static_cast<const Noeud*>(ancien_)));
    En_Tete(n);
    poids_ += poids;
    return r;
  }
  template <std::same_as<Vue> V>
  Reponse Garde(const V& cle, Valeur v, std::size_t poids) {
    Cle c{cle.nombres, {}};
    for (std::size_t k = 0; k < S; ++k) c.textes[k] = std::string(cle.textes[k]);
    return Garde(std::move(c), std::move(v), poids);
  }

  // The weight of what is kept, and how many answers.
  std::size_t Poids() const { return poids_; }
  std::size_t Nombre() const { return connues_.size(); }

 private:
  // An answer and its key, linked in the order of use, the most recent first.
  struct Noeud {
    Cle cle;
    Valeur valeur;
    std::size_t poids = 0;
    std::size_t hache = 0;   // the key's
    Noeud* avant = nullptr;  // used more recently
    Noeud* apres = nullptr;  // used less recently
  };

  // The most recently used entry answers first, without hashing the key: a text's measures are
  // most often asked again right after (a name's lines, then their boxes and ink).
  template <class K>
  Reponse Cherche(const K& cle) {
    Suit_Mesureur();
    if (tete_ && Egal{}(tete_->cle, cle)) return Reponse(tete_, &tete_->valeur);
    const auto i = connues_.find(cle);
    if (i == connues_.end()) return nullptr;
    Detache(i->get());
    En_Tete(*i);
    return Reponse(*i, &(*i)->valeur);
  }

  void Detache(Noeud* n) {
    (n->avant ? n->avant->apres : recent_) = n->apres;
    (n->apres ? n->apres->avant : ancien_) = n->avant;
    n->avant = n->apres = nullptr;
  }
  void En_Tete(const std::shared_ptr<Noeud>& n) {
    n->apres = recent_;
    (recent_ ? recent_->avant : ancien_) = n.get();
    recent_ = n.get();
    tete_ = n;
  }
  template <class I>
  void Retire(I i) {
    if (tete_ == *i) tete_.reset();
    Detache(i->get());
    poids_ -= (*i)->poids;
    connues_.erase(i);
  }
  void Oublie() {
    connues_.clear();
    tete_.reset();
    recent_ = ancien_ = nullptr;
    poids_ = 0;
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
  // The key of a node of the set, or a key itself.
  static const Cle& De(const std::shared_ptr<Noeud>& n) { return n->cle; }
  static const Cle& De(const Noeud* n) { return n->cle; }
  template <class K>
  static const K& De(const K& k) {
    return k;
  }
  struct Hache {
    using is_transparent = void;
    // A node's hash is the one its key was given when it was stored.
    std::size_t operator()(const std::shared_ptr<Noeud>& n) const { return n->hache; }
    std::size_t operator()(const Noeud* n) const { return n->hache; }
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
    // A node sought by its address (the least recent, dropped) is that node.
    bool operator()(const Noeud* a, const std::shared_ptr<Noeud>& b) const { return a == b.get(); }
    bool operator()(const std::shared_ptr<Noeud>& a, const Noeud* b) const { return a.get() == b; }
    template <class A, class B>
    bool operator()(const A& x, const B& y) const {
      const auto& a = De(x);
      const auto& b = De(y);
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

  // The nodes, each owned here and by the answers handed out of it.
  std::unordered_set<std::shared_ptr<Noeud>, Hache, Egal> connues_;
  Noeud* recent_ = nullptr;  // the most recently used node, then on by `apres`
  std::shared_ptr<Noeud> tete_;  // recent_ as the set holds it, or null once it was dropped
  Noeud* ancien_ = nullptr;  // the least recently used
  std::size_t poids_max_, poids_ = 0;
  std::uint64_t mesure_ = 0;
};

}  // namespace Placement
