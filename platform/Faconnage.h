#pragma once
// A piece of text shaped as Qt shapes it: by HarfBuzz, in the face Qt sets it in, with that
// face's advances as Qt's font engine gives them (whole 64ths of a pixel) and the shaper's own
// positioning (kerning) over them. What is kept of it: each cluster's advance, and whether the
// shaper marks the cluster's start unsafe to concatenate or break at, so that a text's width may
// be read from its characters, and only the pieces where the shaper says they act on each other
// shaped again.
#include <QRawFont>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct hb_font_t;
struct hb_face_t;
struct hb_shape_plan_t;

namespace platform {

// A face as the shaper reads it: its tables as Qt reads them from the file it chose, scaled to
// 64ths of its pixel size, with Qt's engine giving the glyphs' advances.
class Police_Hb {
 public:
  // The shaper's face of a font file, read once for all its sizes: the shaper parses a face's
  // layout tables when it first shapes with it.
  class Face {
   public:
    explicit Face(const QRawFont& face);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    hb_face_t* face() const { return face_; }
    // The face in its own units, with its own advances: what is shaped there holds for every
    // size where the shaper moves no glyph from where its advance sets it.
    hb_font_t* unites() const { return unites_; }
    bool lisible() const { return lisible_; }
    // How the shaper shapes a run of script `ecriture` left to right in this face, made once.
    hb_shape_plan_t* plan(std::uint32_t ecriture) const;

   private:
    hb_face_t* face_ = nullptr;
    hb_font_t* unites_ = nullptr;
    mutable std::vector<std::pair<std::uint32_t, hb_shape_plan_t*>> plans_;
    bool lisible_ = false;
  };
  // `face` at its size, read through `commune`, which outlives it.
  Police_Hb(const QRawFont& face, const Face& commune);
  ~Police_Hb();
  Police_Hb(const Police_Hb&) = delete;
  Police_Hb& operator=(const Police_Hb&) = delete;
  hb_font_t* font() const { return font_; }
  const QRawFont& face() const { return face_; }
  const Face* commune() const { return commune_; }
  // Whether the shaper sets this face by the layout tables it marks unsafe joins in: a face set
  // by the tables of another make is not read here.
  bool lisible() const { return lisible_; }
  // Whether the face has a glyph of its own for c.
  bool tient(char32_t c) const;
  // Its advance as Qt's engine lays it out, in 64ths of a pixel, asked once a glyph.
  std::int32_t avance(std::uint32_t glyphe) const;

 private:
  QRawFont face_;
  const Face* commune_ = nullptr;
  hb_font_t* font_ = nullptr;
  bool lisible_ = false;
  mutable std::vector<std::int32_t> avances_;  // by glyph; INT32_MIN: not yet asked
};

// What a shaped piece of UTF-8 keeps, by byte: `Debut` where a cluster starts, `Colle` where the
// shaper marks that start unsafe to concatenate or to break at, `Casse` where unsafe to break;
// then, for each byte, the advance of the cluster that starts there (0 elsewhere), as four bytes.
namespace Faconnage {
constexpr std::uint8_t Debut = 1, Casse = 2, Colle = 4;
// Shapes `texte` left to right in script `ecriture` (an hb_script_t), as Qt shapes a run of it.
void Faconne(const Police_Hb& police, std::string_view texte, std::uint32_t ecriture, std::vector<std::uint8_t>& r);
// The same shaped in the face's own units (Police_Hb::Face::unites), whatever the size: the n
// bytes' flags, then 1 where the shaper moved a glyph (a kerning, a placement), then each
// glyph's cluster and index, four bytes each.
void Glyphes(const Police_Hb::Face& face, std::string_view texte, std::uint32_t ecriture, std::vector<std::uint8_t>& r);
// From those, the flags and advances at the size of `police`, as Faconne gives them, where
// the shaper moved no glyph; false where it did.
bool A_La_Taille(const Police_Hb& police, const std::vector<std::uint8_t>& glyphes, std::size_t n,
                 std::vector<std::uint8_t>& r);
inline std::int32_t Avance(const std::vector<std::uint8_t>& r, std::size_t n, std::size_t o) {
  std::int32_t a;
  __builtin_memcpy(&a, r.data() + n + 4 * o, 4);
  return a;
}
}  // namespace Faconnage

}  // namespace platform
