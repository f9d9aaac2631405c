#pragma once
// Where a text may be cut and keep, on each side, the glyphs it has in the whole, as the shaper
// says: a text shaped once, then its parts' widths summed from it. The shaper marks a place
// unsafe where the glyphs on its two sides act on each other (a ligature, a kerning pair, a
// mark on its letter, letters that join); no rule of ours says which letters do, since that is
// each font's business.
#include <QFont>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TextMeasurer_Memoire.h"

struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;
struct hb_set_t;
class QPaintDevice;

namespace platform {

// The code point of the UTF-8 character at s[i] and its length; a length of 0 for a byte of no
// character (an overlong form, a surrogate, past Unicode's code points, or cut short).
struct Lu {
  char32_t c = 0;
  std::size_t n = 0;
};
Lu Lit(std::string_view s, std::size_t i);

// Qt shapes at most this many UTF-16 units of one script as one run, and a longer run in
// several, each alone, whatever joins across: a part longer than this (in bytes, never fewer
// than its UTF-16 units) is measured whole.
constexpr std::size_t Run_Max = 4096;

// One text's cuts. Offsets are bytes of its UTF-8.
class Coupes {
 public:
  std::size_t taille() const { return suivante_.size() - 1; }
  // Whether a part may begin or end at o and keep the glyphs the whole has.
  bool sure(std::size_t o) const { return sures_[suivante_[o]] == o; }
  // Whether, besides, a change of the text on one side of o leaves the glyphs on the other
  // side as they are: a part that ends after o may keep the whole's glyphs up to o and be
  // shaped anew only from there, if its own shaping says the same of its start.
  bool liee(std::size_t o) const { return (liees_[o] & 1) != 0; }
  // Whether it is beside a glyph no rule names (Inertes): the two sides shape apart whatever
  // either holds, and a part shaped anew from (or up to) o joins the rest as it is.
  bool libre(std::size_t o) const { return (liees_[o] & 3) == 3; }
  // Whether this text's own shaping says so of its start (the test just named).
  bool debut_lie() const { return debut_lie_; }
  // The safe cuts in order (the text's start and end among them), and the index among them of
  // the first at or after o.
  const std::vector<std::uint32_t>& sures() const { return sures_; }
  std::uint32_t suivante(std::size_t o) const { return suivante_[o]; }
  // Whether the bytes from `de` to `a` hold a character that is measured only with the whole
  // part it stands in (a tab, whose advance depends on where it stands; a control character; a
  // byte of no character).
  // Inline: every stretch asks it, and most texts hold none.
  bool seul_dedans(std::size_t de, std::size_t a) const {
    if (seuls_.empty()) [[likely]]
      return false;
    const auto i = std::lower_bound(seuls_.begin(), seuls_.end(), de);
    return i != seuls_.end() && *i < a;
  }
  // Whether every character from `de` to `a` is set, in the run it stands in, in the face Qt
  // sets it in alone; false where that was not read.
  bool faces_seules(std::size_t de, std::size_t a) const {
    if (!faces_lues_) return false;
    const auto i = std::lower_bound(sans_face_.begin(), sans_face_.end(), de);
    return i == sans_face_.end() || *i >= a;
  }
  // In a text of both directions (sens() not 0), whether a part that is laid out as one run, of
  // the direction and script the text gives its characters, may begin or end at o and keep the
  // glyphs the whole has: a safe cut but for the direction of what stands around it.
  bool forme_sure(std::size_t o) const { return o < formes_.size() && formes_[o] != 0; }
  // Whether the character at o is a mark (or takes the script of the one before it).
  bool marque(std::size_t o) const { return std::binary_search(marques_.begin(), marques_.end(), o); }
  // Whether Qt takes the text in one run, of one script and direction (whatever its faces): its
  // ink is then the union of its parts' between safe cuts.
  bool une_passe() const { return une_passe_; }
  // Whether it holds nothing written from right to left, nor a character measured only with
  // its part (read for a text Qt takes in several runs).
  bool gauche_seule() const { return gauche_seule_; }
  // Whether it is, and every character's start is a safe cut.
  bool partout() const { return partout_; }
  // Whether a part may begin or end at o and keep the glyphs the whole has, though the whole's
  // kerning may set them apart along the line: a safe cut, or one beside a glyph that only
  // kerning pairs name (Inertes).
  bool garde_encre(std::size_t o) const { return (liees_[o] & 4) != 0 || sure(o); }
  // Whether every character's start does, in a text Qt takes in one run.
  bool encre_partout() const { return encre_partout_; }
  // In a text of both directions whose cuts are kept where its own direction holds on both
  // sides, that direction (its first letter's): 1 from left to right, 2 from right to left.
  // Else 0.
  std::uint8_t sens() const { return sens_; }
  // The direction of the first letter from o on, as sens() says it; 0 for none.
  static std::uint8_t Sens_Premier(std::string_view texte, std::size_t o);

 private:
  friend class Faconneur;
  std::vector<std::uint32_t> sures_;
  std::vector<std::uint32_t> suivante_;  // by byte offset, 0 to the text's size
  std::vector<std::uint32_t> seuls_;     // offsets of the characters measured only with their part
  std::vector<std::uint32_t> marques_;   // offsets of the marks
  std::vector<std::uint32_t> sans_face_;  // offsets of the characters whose face is their neighbours' business
  bool faces_lues_ = false;
  bool gauche_seule_ = false;
  std::vector<std::uint8_t> formes_;  // by byte, in a text of both directions (forme_sure)
  std::vector<std::uint8_t> liees_;      // by byte offset: 1 liee, 3 libre as well; 4 kerned apart (garde_encre)
  bool debut_lie_ = false;
  bool une_passe_ = true;
  bool partout_ = true;
  bool encre_partout_ = false;
  std::uint8_t sens_ = 0;

 public:
  // The bytes it holds, as a memory weighs it.
  std::size_t octets() const {
    return sizeof(*this) + 4 * (sures_.capacity() + suivante_.capacity() + seuls_.capacity() + marques_.capacity() +
                                sans_face_.capacity()) +
           formes_.capacity() + liees_.capacity();
  }
};

// The glyphs of a font that none of the rules the shaper applies names, in any part of a rule
// (matched, before, after or put in): where such a glyph stands between two pieces of a text,
// the text shapes as the two do alone, so that its width is the sum of theirs, whatever the
// pieces hold. A font whose shaping the shaper takes from other tables (a kerning table its
// rules leave to apply, the layout tables of another make), or whose rules pass over base
// glyphs, has none; so has a character of a script the shaper rearranges or joins, a mark, a
// control or format character and one the font lacks, for which a text is shaped whole.
//
// A glyph that only kerning pairs name (`Paire`) parts pieces too, but it moves its neighbours
// along the line: a text is then the sum of its pieces and, for each two side by side, of what
// their pair adds, measured once for the pair.
class Inertes {
 public:
  enum Etat : std::uint8_t { Entier = 0, Actif, Paire, Inerte, Inconnu };
  struct Car {
    Etat etat = Entier;
    std::uint32_t ecriture = 0;  // its script (hb_script_t)
    // A sign of no script: by bit of Ecriture(), the scripts whose rules set it as those of
    // no script do, so that it shapes alike alone and among their letters.
    std::uint8_t memes = 0;
  };
  // A text's pieces, in order: each glyph no rule names alone (`seul`, with its code point),
  // the runs of the others between them whole (`lettre` where one holds a letter of a script).
  // Asked with `paires`, a glyph only kerning pairs name stands alone too (`paire`).
  struct Piece {
    std::uint32_t o = 0, n = 0;  // its bytes
    char32_t c = 0;
    bool seul = false;
    bool paire = false;
    bool lettre = false;
    std::uint8_t memes = 0xFF;  // its signs of no script's, together
  };
  // False where a character of the text is shaped whole, or the text holds two scripts (Qt
  // runs each apart); else its pieces, and its script (HB_SCRIPT_COMMON for none).
  bool decoupe(std::string_view texte, std::vector<Piece>& r, std::uint32_t& ecriture, bool paires = false);
  // Whether pieces cut with `paires`, each measured alone and with its neighbour, shape as in
  // the text of script `ecriture`: signs of no script measured without a letter of that script
  // beside them (a run of them alone, or a pair of such) are shaped by the rules of no script,
  // in the text by its script's, and the font must set them alike.
  static bool Seules_Sures(const std::vector<Piece>& r, std::uint32_t ecriture);
  // The bit of Car::memes for a script of letters.
  static std::uint8_t Ecriture(std::uint32_t ecriture);
  Inertes(hb_face_t* face, hb_font_t* font);
  ~Inertes();
  Inertes(const Inertes&) = delete;
  Inertes& operator=(const Inertes&) = delete;
  Car car(char32_t c) {
    if (c < Petits) [[likely]] {
      if (petits_[c].etat == Inconnu) petits_[c] = lit(c);
      return petits_[c];
    }
    return autre(c);
  }

 private:
  static constexpr char32_t Petits = 0x800;
  Car lit(char32_t c);
  Car autre(char32_t c);
  // Whether the font's kerning table, or its rules' own kerning, sets the pairs of script s.
  bool paires_sures(std::uint32_t ecriture);
  hb_face_t* face_;
  hb_font_t* font_;
  hb_set_t* actifs_ = nullptr;
  hb_set_t* paires_ = nullptr;
  // By bit of Ecriture(): the glyphs named by a rule the shaper applies to that script's texts
  // and not to those of no script, or the other way round.
  std::vector<hb_set_t*> autres_regles_;
  bool table_kern_ = false;
  std::vector<Car> petits_ = std::vector<Car>(Petits, Car{Inconnu, 0, 0});
  std::unordered_map<char32_t, Car> autres_;
  std::unordered_map<std::uint32_t, std::uint8_t> ecritures_;  // bit 1 paires_sures, bit 0 read
};

// The shaper's side: the fonts' faces, and for a font asked by name and style, which face Qt
// sets each character in.
class Faconneur {
 public:
  // The runs' flags are kept in `memoire` (the measurer's, that its texts' other memories
  // share), or where none is given in one of the shaper's own of this many bytes.
  static constexpr std::size_t Memoire_Propre = 1 << 22;
  explicit Faconneur(Memoire* memoire = nullptr);
  ~Faconneur();
  Faconneur(const Faconneur&) = delete;
  Faconneur& operator=(const Faconneur&) = delete;

  // The cuts of `texte` set in `police` (its size does not change them) on `device`.
  std::shared_ptr<const Coupes> coupes(std::string_view texte, const QFont& police, const QPaintDevice* device);
  // The glyphs of `police`'s own face that no rule names (whatever its size); null where there
  // are none. Lasts as long as this shaper.
  Inertes* inertes(const QFont& police);

 private:
  struct Face {
    QString cle;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
  };
  // A font asked for: its own face, and the face Qt falls back on for each character it lacks.
  struct Famille {
    int principale = -1;
    std::unordered_map<char32_t, int> secours;  // -1: none that stands alone (see coupes)
    std::unordered_map<std::uint64_t, int> communs;  // (script, sign): see commun
    std::unique_ptr<Inertes> inertes;
    bool inertes_lus = false;
  };
  // The face r names (-1 for none: a face Qt made for characters no font has).
  int face(const QRawFont& r);
  static std::shared_ptr<const Coupes> Entieres(std::string_view texte);
  Famille& famille(const QFont& police);
  Inertes* inertes(Famille& f);
  std::shared_ptr<const Coupes> par_pieces(std::string_view texte, Famille& fam);
  // Sets r's cuts kerned apart (Coupes::garde_encre).
  void kernees(Coupes& r, std::string_view texte, Famille& fam);
  // Sets r's safe cuts in order and, by byte, the index of the first at or after it, from `sur`;
  // a cut is kept as joining (`lie`, 1, or 3 for libre) only where it is safe.
  static void range(Coupes& r, const std::vector<std::uint8_t>& sur, std::vector<std::uint8_t> lie);
  // The flags of a run's glyphs shaped alone in the face and script given, by byte: 1 a
  // cluster's start, 2 unsafe to break, 4 unsafe to join; kept.
  // With `inertes`, a run cut by glyphs only kerning pairs name is read a pair at a time.
  const std::vector<std::uint8_t>& piece(std::string_view texte, int face, std::uint32_t ecriture, Inertes* inertes);
  bool par_paires(std::string_view texte, int face, std::uint32_t ecriture, Inertes& inertes,
                  std::vector<std::uint8_t>& etat);
  // Kept by face, script and text.
  std::unique_ptr<Memoire> propre_;
  Memoire* memoire_;
  std::vector<std::uint8_t> seul_;  // flags too heavy to keep, the latest
  int secours(Famille& f, char32_t c, const QFont& police, const QPaintDevice* device);
  int face_du_dernier(std::u32string_view cars, const QFont& police, const QPaintDevice* device);
  // The face Qt sets sign c of no script in after `lettre`, a letter of `ecriture` (-1 for none
  // it could tell): the face it picks for that script's runs, which for a name that stands for a
  // face chosen by script is not always the font's own. Kept for each script and sign.
  int commun(Famille& f, std::uint32_t ecriture, char32_t lettre, char32_t c, const QFont& police,
             const QPaintDevice* device);

  std::vector<Face> faces_;
  std::unordered_map<std::string, Famille> familles_;
  hb_buffer_t* tampon_ = nullptr;
};

}  // namespace platform
