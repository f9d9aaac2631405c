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

struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;
class QPaintDevice;

namespace platform {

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
  bool liee(std::size_t o) const { return liees_[o] != 0; }
  // Whether this text's own shaping says so of its start (the test just named).
  bool debut_lie() const { return debut_lie_; }
  // The safe cuts in order (the text's start and end among them), and the index among them of
  // the first at or after o.
  const std::vector<std::uint32_t>& sures() const { return sures_; }
  std::uint32_t suivante(std::size_t o) const { return suivante_[o]; }
  // Whether the bytes from `de` to `a` hold a character that is measured only with the whole
  // part it stands in (a tab, whose advance depends on where it stands; a control character; a
  // byte of no character).
  bool seul_dedans(std::size_t de, std::size_t a) const;
  // Whether the character at o is a mark (or takes the script of the one before it).
  bool marque(std::size_t o) const { return std::binary_search(marques_.begin(), marques_.end(), o); }
  // Whether Qt takes the text in one run, of one script and direction (whatever its faces): its
  // ink is then the union of its parts' between safe cuts.
  bool une_passe() const { return une_passe_; }
  // Whether it is, and every character's start is a safe cut.
  bool partout() const { return partout_; }

 private:
  friend class Faconneur;
  std::vector<std::uint32_t> sures_;
  std::vector<std::uint32_t> suivante_;  // by byte offset, 0 to the text's size
  std::vector<std::uint32_t> seuls_;     // offsets of the characters measured only with their part
  std::vector<std::uint32_t> marques_;   // offsets of the marks
  std::vector<std::uint8_t> liees_;      // by byte offset
  bool debut_lie_ = false;
  bool une_passe_ = true;
  bool partout_ = true;
};

// The shaper's side: the fonts' faces, and for a font asked by name and style, which face Qt
// sets each character in.
class Faconneur {
 public:
  Faconneur();
  ~Faconneur();
  Faconneur(const Faconneur&) = delete;
  Faconneur& operator=(const Faconneur&) = delete;

  // The cuts of `texte` set in `police` (its size does not change them) on `device`.
  std::shared_ptr<const Coupes> coupes(std::string_view texte, const QFont& police, const QPaintDevice* device);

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
  };
  int face(const QRawFont& r);
  Famille& famille(const QFont& police);
  int secours(Famille& f, char32_t c, const QFont& police, const QPaintDevice* device);

  std::vector<Face> faces_;
  std::unordered_map<std::string, Famille> familles_;
  hb_buffer_t* tampon_ = nullptr;
};

}  // namespace platform
