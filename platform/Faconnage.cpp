/*
 * Shapes UTF-8 text with HarfBuzz over a Qt face and packs flags and advances into plain byte
 * vectors. There are two ways to the same layout: Faconne shapes at a given size, while Glyphes
 * shapes once in the face's own units and A_La_Taille turns that into any size by summing Qt's
 * advances, refusing where a glyph was moved. Both shapings go through Faconne_Hb, whose buffer is
 * reused within a thread, so its glyph arrays must be read before the next shaping. Plans and
 * advances are cached on first use.
 */
#include "platform/Faconnage.h"

#include <hb-aat.h>
#include <hb.h>

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <climits>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The face's tables as Qt reads them from the file it chose.
hb_blob_t* Table_Qt(hb_face_t*, hb_tag_t tag, void* donnees) {
  const auto* face = static_cast<const QRawFont*>(donnees);
  // A tag holds its four letters from the high byte down: 0x6B65726E gives "kern".
  const char nom[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
  // The blob reads these bytes in place, so the array lives on the heap until HarfBuzz drops the
  // blob and calls the deleter.
  auto* t = new QByteArray(face->fontTable(nom));
  // A table the face lacks comes back empty; HarfBuzz takes null as having no such table.
  if (t->isEmpty()) {
    delete t;
    return nullptr;
  }
  return hb_blob_create(t->constData(), static_cast<unsigned>(t->size()), HB_MEMORY_MODE_READONLY, t,
                        [](void* p) { delete static_cast<QByteArray*>(p); });
}

// Qt's advances of glyphs, in 64ths of a pixel: the shaper then kerns over the advances Qt's
// engine lays out with, as Qt's own shaping does.
void Avances_Qt(hb_font_t*, void* donnees, unsigned n, const hb_codepoint_t* glyphe, unsigned pas_glyphe,
                hb_position_t* avance, unsigned pas_avance, void*) {
  const auto* police = static_cast<const Police_Hb*>(donnees);
  // The strides count bytes, not elements, hence the steps through char pointers.
  for (unsigned i = 0; i < n; ++i)
    *reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(avance) + i * pas_avance) = police->avance(
        *reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyphe) + i * pas_glyphe));
}

// One immutable table serves every size, since the font's own data comes with each call. Only the
// advances are replaced: whatever else the shaper asks falls through to the parent font.
hb_font_funcs_t* Fonctions_Qt() {
  static hb_font_funcs_t* const f = [] {
    hb_font_funcs_t* r = hb_font_funcs_create();
    hb_font_funcs_set_glyph_h_advances_func(r, Avances_Qt, nullptr, nullptr);
    hb_font_funcs_make_immutable(r);
    return r;
  }();
  return f;
}

}  // namespace

// HarfBuzz asks for tables lazily, so the face owns a copy of the QRawFont and frees it at its own
// end. A face with Apple's substitution, positioning or tracking tables is marked not readable.
Police_Hb::Face::Face(const QRawFont& face)
    : face_(hb_face_create_for_tables(Table_Qt, new QRawFont(face), [](void* p) { delete static_cast<QRawFont*>(p); })) {
  lisible_ = !hb_aat_layout_has_substitution(face_) && !hb_aat_layout_has_positioning(face_) &&
             !hb_aat_layout_has_tracking(face_);
  unites_ = hb_font_create(face_);
}

Police_Hb::Face::~Face() {
  for (auto& [e, plan] : plans_) hb_shape_plan_destroy(plan);
  hb_font_destroy(unites_);
  hb_face_destroy(face_);
}

Police_Hb::Police_Hb(const QRawFont& face, const Face& commune) : face_(face), commune_(&commune), lisible_(commune.lisible()) {
  hb_font_t* parent = hb_font_create(commune.face());
  // Qt's engine works in 64ths of a pixel, y downward.
  const int echelle = int(std::lround(face.pixelSize() * 64));
  // A 12 pixel face gives a scale of 768 and -768.
  hb_font_set_scale(parent, echelle, -echelle);
  // The sub-font takes its scale from the parent and holds its own reference to it, so the parent
  // can be released here.
  font_ = hb_font_create_sub_font(parent);
  hb_font_destroy(parent);
  // `this` is handed over as the callback's data: the object must stay at its address, which the
  // deleted copy ensures.
  hb_font_set_funcs(font_, Fonctions_Qt(), this, nullptr);
}

Police_Hb::~Police_Hb() { hb_font_destroy(font_); }

// Glyph 0 is the "missing" glyph, so it counts as not held.
bool Police_Hb::tient(char32_t c) const {
  hb_codepoint_t g = 0;
  return hb_font_get_nominal_glyph(font_, c, &g) && g != 0;
}

std::int32_t Police_Hb::avance(std::uint32_t glyphe) const {
  // Grown before the reference below is taken, as resizing may move the table.
  if (glyphe >= avances_.size()) avances_.resize(std::size_t(glyphe) + 1, INT32_MIN);
  std::int32_t& a = avances_[glyphe];
  if (a == INT32_MIN) {
    const QList<QPointF> q = face_.advancesForGlyphIndexes(QList<quint32>{glyphe}, QRawFont::SeparateAdvances);
    // An advance of 7.25 pixels is kept as 464. An empty answer is kept as 0 and not asked for
    // again.
    a = q.isEmpty() ? 0 : std::int32_t(std::lround(q.front().x() * 64));
  }
  return a;
}

namespace {
// Shared by the plan and the buffer, because HarfBuzz requires both to have the same properties
// when the plan is executed.
hb_segment_properties_t Proprietes(std::uint32_t ecriture) {
  hb_segment_properties_t p = HB_SEGMENT_PROPERTIES_DEFAULT;
  p.direction = HB_DIRECTION_LTR;
  p.script = hb_script_t(ecriture);
  p.language = hb_language_get_default();
  return p;
}
}  // namespace

hb_shape_plan_t* Police_Hb::Face::plan(std::uint32_t ecriture) const {
  for (const auto& [e, plan] : plans_)
    if (e == ecriture) return plan;
  const hb_segment_properties_t p = Proprietes(ecriture);
  plans_.emplace_back(ecriture, hb_shape_plan_create_cached(face_, &p, nullptr, 0, nullptr));
  return plans_.back().second;
}

namespace {
// Shapes `texte` as Qt shapes a run of it: left to right, in its script, at the desktop's language.
hb_buffer_t* Faconne_Hb(hb_font_t* font, const Police_Hb::Face& face, std::string_view texte, std::uint32_t ecriture) {
  const std::size_t n = texte.size();
  thread_local hb_buffer_t* const tampon = hb_buffer_create();
  hb_buffer_clear_contents(tampon);
  // Added as UTF-8, so each glyph's cluster is a byte offset into `texte`.
  hb_buffer_add_utf8(tampon, texte.data(), int(n), 0, int(n));
  const hb_segment_properties_t p = Proprietes(ecriture);
  hb_buffer_set_segment_properties(tampon, &p);
  // Without this flag the shaper does not mark the starts unsafe to concatenate at.
  hb_buffer_set_flags(tampon, HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
  hb_shape_plan_execute(face.plan(ecriture), font, tampon, nullptr, 0);
  return tampon;
}

// Unsafe to break implies unsafe to concatenate: the result is 7 for the first, 5 for the second
// alone, 1 for neither.
std::uint8_t Drapeaux(const hb_glyph_info_t& g) {
  const hb_glyph_flags_t f = hb_glyph_info_get_glyph_flags(&g);
  return std::uint8_t(Faconnage::Debut |
                      (f & (HB_GLYPH_FLAG_UNSAFE_TO_CONCAT | HB_GLYPH_FLAG_UNSAFE_TO_BREAK) ? Faconnage::Colle : 0) |
                      (f & HB_GLYPH_FLAG_UNSAFE_TO_BREAK ? Faconnage::Casse : 0));
}
}  // namespace

void Faconnage::Glyphes(const Police_Hb::Face& face, std::string_view texte, std::uint32_t ecriture,
                        std::vector<std::uint8_t>& r) {
  const std::size_t n = texte.size();
  hb_buffer_t* const tampon = Faconne_Hb(face.unites(), face, texte, ecriture);
  unsigned g = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(tampon, &g);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(tampon, &g);
  // Three bytes shaped to two glyphs take 3 + 1 + 16 = 20 bytes.
  r.assign(n + 1 + 8 * std::size_t(g), 0);
  for (unsigned i = 0; i < g; ++i) {
    const std::uint32_t c = std::min<std::uint32_t>(infos[i].cluster, std::uint32_t(n - 1));
    // Several glyphs may share a cluster, so their flags are merged.
    r[c] |= Drapeaux(infos[i]);
    const std::uint32_t glyphe = infos[i].codepoint;
    // A single glyph off its plain advance or origin rules out the whole piece for A_La_Taille.
    if (positions[i].x_advance != hb_font_get_glyph_h_advance(face.unites(), glyphe) || positions[i].x_offset != 0 ||
        positions[i].y_offset != 0)
      r[n] = 1;
    std::memcpy(r.data() + n + 1 + 8 * i, &c, 4);
    std::memcpy(r.data() + n + 5 + 8 * i, &glyphe, 4);
  }
}

// `n` must be the length of the text given to Glyphes, as it locates everything after the flags.
// On false, `r` is left untouched.
bool Faconnage::A_La_Taille(const Police_Hb& police, const std::vector<std::uint8_t>& glyphes, std::size_t n,
                            std::vector<std::uint8_t>& r) {
  if (glyphes[n] != 0) return false;
  r.assign(5 * n, 0);
  std::memcpy(r.data(), glyphes.data(), n);
  for (std::size_t e = n + 1; e + 8 <= glyphes.size(); e += 8) {
    std::uint32_t c = 0, glyphe = 0;
    std::memcpy(&c, glyphes.data() + e, 4);
    std::memcpy(&glyphe, glyphes.data() + e + 4, 4);
    std::int32_t a = 0;
    // With n = 3, the advance of cluster 2 sits at byte 3 + 8 = 11, hence unaligned and copied by
    // memcpy. Glyphs of one cluster add up.
    std::memcpy(&a, r.data() + n + 4 * c, 4);
    a += police.avance(glyphe);
    std::memcpy(r.data() + n + 4 * c, &a, 4);
  }
  return true;
}

void Faconnage::Faconne(const Police_Hb& police, std::string_view texte, std::uint32_t ecriture,
                        std::vector<std::uint8_t>& r) {
  const std::size_t n = texte.size();
  r.assign(5 * n, 0);
  hb_buffer_t* const tampon = Faconne_Hb(police.font(), *police.commune(), texte, ecriture);
  unsigned g = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(tampon, &g);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(tampon, &g);
  for (unsigned i = 0; i < g; ++i) {
    const std::size_t c = std::min<std::size_t>(infos[i].cluster, n - 1);
    r[c] |= Drapeaux(infos[i]);
    std::int32_t a = 0;
    std::memcpy(&a, r.data() + n + 4 * c, 4);
    // This advance already includes the kerning; the glyph offsets are not kept.
    a += positions[i].x_advance;
    std::memcpy(r.data() + n + 4 * c, &a, 4);
  }
}

}  // namespace platform
