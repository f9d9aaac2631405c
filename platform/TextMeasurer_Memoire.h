#pragma once
// The one memory of what the measurer keeps of the texts it has measured: their widths and
// inks, what the shaper said of their joins, their cuts and the flags of the runs shaped for
// them. One bound in bytes holds for all of it together, each entry weighed by the bytes it
// holds (its key, its value and its share of the memory's own tables); when a new entry would
// pass the bound, the entries least recently used go first, whatever their kind.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Coupes;

class Memoire {
 public:
  enum Genre : std::uint32_t { Largeur = 0, Encre, Liaison, Coupe, Piece };
  // What an entry holds: two numbers (a width; an ink's top and bottom; a join's answer), or
  // a cut's or a run's flags, kept beside (Memoire::coupes, Memoire::etat).
  struct Valeur {
    double a = 0, b = 0;
  };
  static constexpr std::uint32_t Aucune = UINT32_MAX;

  explicit Memoire(std::size_t borne) : borne_(borne), index_(256, Aucune) {}
  Memoire(const Memoire&) = delete;
  Memoire& operator=(const Memoire&) = delete;

  // The key of an entry: its kind, and who it belongs to (a font's number, or 0 where the text
  // names its owner itself), then the text.
  static constexpr std::uint32_t Proprio(Genre g, std::uint32_t n) { return n << 3 | g; }
  // The memory's own fingerprint of a text, eight bytes at a time, from its owner's seed: it
  // never leaves the process, so any well-mixed one serves, and texts are looked up by the
  // hundred thousand. A font keeps its seeds, so that a look-up starts from them.
  static constexpr std::uint64_t Graine(std::uint32_t proprio) { return K1 + std::uint64_t{proprio} * K2; }
  static std::uint64_t Empreinte(std::string_view s, std::uint64_t graine);
  static std::uint64_t Empreinte(std::string_view s, std::uint32_t proprio) { return Empreinte(s, Graine(proprio)); }

  // The entry kept under the key, now the latest used; Aucune for none.
  [[gnu::always_inline]] inline std::uint32_t cherche(std::uint32_t proprio, std::string_view texte,
                                                      std::uint64_t h);
  Valeur& valeur(std::uint32_t e) { return entrees_[e].v; }
  // Keeps a value under a key not kept yet, after letting the least recently used go until it
  // fits (an entry heavier than the bound is not kept at all); `poids` is what it holds beside
  // its key and the memory's tables (a cut's or a run's flags). Returns the entry, or Aucune.
  std::uint32_t ajoute(std::uint32_t proprio, std::string_view texte, std::uint64_t h, const Valeur& v,
                       std::size_t poids = 0);
  // The values kept beside: a cut, a run's flags. They stay until their entry goes.
  const std::shared_ptr<const Coupes>& coupes(std::uint32_t e) const {
    return coupes_[static_cast<std::size_t>(entrees_[e].v.a)];
  }
  std::vector<std::uint8_t>& etat(std::uint32_t e) { return etats_[static_cast<std::size_t>(entrees_[e].v.a)]; }
  std::uint32_t ajouteCoupes(std::uint32_t proprio, std::string_view texte, std::uint64_t h,
                             std::shared_ptr<const Coupes> c);
  std::uint32_t ajouteEtat(std::uint32_t proprio, std::string_view texte, std::uint64_t h,
                           std::vector<std::uint8_t> etat);

  void vide();
  std::size_t borne() const { return borne_; }
  // The bytes the entries hold, counted from what is there rather than from the weights they
  // were kept with; and the entries of one kind.
  std::size_t tenu() const;
  std::size_t nombre(Genre g) const;
  // Whether an entry is kept under the key, without marking it used.
  bool tient(std::uint32_t proprio, std::string_view texte) const;

  // What an entry costs beside its key's bytes and what it keeps beside: itself, its places in
  // the index (kept at most half full) and in the order of eviction.
  struct Entree {
    std::uint64_t h = 0;
    std::uint64_t vu = 0;  // when last used
    std::uint32_t debut = 0, longueur = 0;  // its key's text in textes_
    std::uint32_t proprio = Aucune;         // Aucune: a free entry
    std::uint32_t poids = 0;
    Valeur v;
  };
  static constexpr std::size_t Frais = sizeof(Entree) + 2 * sizeof(std::uint32_t) + 16;

 private:
  static constexpr std::uint64_t K1 = 0x9E3779B97F4A7C15ull, K2 = 0xFF51AFD7ED558CCDull;
  std::uint32_t place(std::uint32_t proprio, std::string_view texte, std::uint64_t h) const;
  void ote(std::uint32_t e);
  void agrandit();
  void compacte();
  std::size_t borne_;
  std::size_t poids_ = 0;
  std::uint64_t horloge_ = 0;
  std::vector<Entree> entrees_;
  std::vector<std::uint32_t> libres_;   // free entries
  std::vector<std::uint32_t> index_;    // by hash, linear probing; Aucune: empty
  std::string textes_;                  // the keys' texts, one after the other
  std::size_t perdus_ = 0;              // textes_' bytes no entry's any more
  std::size_t n_ = 0;
  // A min-heap of (when used, entry): each entry kept has one there at or before its last use,
  // so that the heap's first whose time is its entry's is the least recently used. Made when
  // the bound is first reached (ordonne_), which most sessions never do.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> ordre_;
  bool ordonne_ = false;
  std::vector<std::shared_ptr<const Coupes>> coupes_;
  std::vector<std::vector<std::uint8_t>> etats_;
  std::vector<std::uint32_t> coupes_libres_, etats_libres_;
};

inline std::uint64_t Memoire::Empreinte(std::string_view s, std::uint64_t graine) {
  constexpr std::uint64_t k1 = K1, k2 = K2;
  const char* p = s.data();
  std::size_t n = s.size();
  std::uint64_t h = graine ^ n;
  const auto lit8 = [](const char* q) {
    std::uint64_t w;
    std::memcpy(&w, q, 8);
    return w;
  };
  const auto lit4 = [](const char* q) {
    std::uint32_t w;
    std::memcpy(&w, q, 4);
    return std::uint64_t{w};
  };
  for (; n > 8; p += 8, n -= 8) {
    h = (h ^ lit8(p)) * k2;
    h ^= h >> 32;
  }
  // The last one to eight bytes, by loads that may overlap.
  std::uint64_t w = 0;
  if (n >= 4)
    w = lit4(p) | (lit4(p + n - 4) << 32);
  else if (n > 0)
    w = static_cast<unsigned char>(p[0]) | (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
        (std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16);
  h = (h ^ w) * k2;
  h ^= h >> 29;
  h *= k1;
  h ^= h >> 32;
  return h;
}

inline std::uint32_t Memoire::cherche(std::uint32_t proprio, std::string_view texte, std::uint64_t h) {
  const std::size_t masque = index_.size() - 1;
  for (std::size_t i = h & masque;; i = (i + 1) & masque) {
    const std::uint32_t e = index_[i];
    if (e == Aucune) return Aucune;
    Entree& c = entrees_[e];
    if (c.h == h && c.longueur == texte.size() && c.proprio == proprio &&
        std::memcmp(textes_.data() + c.debut, texte.data(), texte.size()) == 0) {
      c.vu = ++horloge_;
      return e;
    }
  }
}

}  // namespace platform
