#include "platform/Coupes_Texte.h"

#include <hb.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

namespace platform {

namespace {

// The font's tables as Qt reads them from the file it chose, for the shaper's own face.
hb_blob_t* Table(hb_face_t*, hb_tag_t tag, void* donnees) {
  const auto* police = static_cast<const QRawFont*>(donnees);
  const char nom[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
  auto* t = new QByteArray(police->fontTable(nom));
  if (t->isEmpty()) {
    delete t;
    return nullptr;
  }
  return hb_blob_create(t->constData(), static_cast<unsigned>(t->size()), HB_MEMORY_MODE_READONLY, t,
                        [](void* p) { delete static_cast<QByteArray*>(p); });
}

// The code point of the UTF-8 character at s[i] and its length; a length of 0 for a byte of no
// character.
struct Lu {
  char32_t c = 0;
  std::size_t n = 0;
};
Lu Lit(std::string_view s, std::size_t i) {
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = o(i);
  if (b < 0x80) return {b, 1};
  const std::size_t n = b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return {};
  char32_t c = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((o(i + k) & 0xC0) != 0x80) return {};
    c = (c << 6) | (o(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past Unicode's are no characters either.
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c < 0xE000)) return {};
  return {c, n};
}

bool Sans_Ecriture(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

bool Coupes::seul_dedans(std::size_t de, std::size_t a) const {
  const auto i = std::lower_bound(seuls_.begin(), seuls_.end(), de);
  return i != seuls_.end() && *i < a;
}

Faconneur::Faconneur() : tampon_(hb_buffer_create()) {}

Faconneur::~Faconneur() {
  for (Face& f : faces_) {
    hb_font_destroy(f.font);
    hb_face_destroy(f.face);
  }
  hb_buffer_destroy(tampon_);
}

int Faconneur::face(const QRawFont& r) {
  const QString cle = r.familyName() + u'|' + r.styleName() + u'|' + QString::number(r.weight()) + u'|' +
                      QString::number(int(r.style()));
  for (std::size_t k = 0; k < faces_.size(); ++k)
    if (faces_[k].cle == cle) return int(k);
  hb_face_t* f = hb_face_create_for_tables(Table, new QRawFont(r), [](void* p) { delete static_cast<QRawFont*>(p); });
  faces_.push_back({cle, f, hb_font_create(f)});
  return int(faces_.size() - 1);
}

Faconneur::Famille& Faconneur::famille(const QFont& police) {
  const std::string cle = (police.family() + u'|' + QString::number(police.weight()) + u'|' +
                           QString::number(int(police.style())) + u'|' + QString::number(police.stretch()))
                              .toStdString();
  Famille& f = familles_[cle];
  if (f.principale < 0) f.principale = face(QRawFont::fromFont(police));
  return f;
}

// The face Qt sets c in where the font lacks it: what it sets c in alone, as it does in a text
// of c's own script. Asked once for each font and character.
int Faconneur::secours(Famille& f, char32_t c, const QFont& police, const QPaintDevice* device) {
  if (const auto i = f.secours.find(c); i != f.secours.end()) return i->second;
  QTextLayout l(QString::fromUcs4(&c, 1), police, device);
  l.beginLayout();
  l.createLine();
  l.endLayout();
  const QList<QGlyphRun> runs = l.glyphRuns();
  const int k = runs.size() == 1 ? face(runs.front().rawFont()) : -1;
  f.secours.emplace(c, k);
  return k;
}

std::shared_ptr<const Coupes> Faconneur::coupes(std::string_view texte, const QFont& police,
                                                const QPaintDevice* device) {
  const std::size_t n = texte.size();
  Famille& fam = famille(police);
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  hb_font_t* const principale = faces_[std::size_t(fam.principale)].font;

  // Each character: where it starts, its face (-1 for none it is set in whatever its
  // neighbours), its script as Qt runs it, and what sets it apart.
  struct Car {
    std::uint32_t o;
    int face;
    hb_script_t ecriture;  // its own
    hb_script_t suivie;    // the run's it is shaped in
    bool marque;           // a mark, or a character that takes the script of the one before
    bool seul;             // measured only with its part
  };
  std::vector<Car> cars;
  cars.reserve(n);
  for (std::size_t i = 0; i < n;) {
    const Lu l = Lit(texte, i);
    Car k{static_cast<std::uint32_t>(i), -1, HB_SCRIPT_COMMON, HB_SCRIPT_COMMON, false, false};
    const char32_t c = l.c;
    if (l.n == 0 || c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFFFC) {
      k.seul = true;
    } else {
      k.ecriture = hb_unicode_script(unicode, c);
      const hb_unicode_general_category_t g = hb_unicode_general_category(unicode, c);
      k.marque = k.ecriture == HB_SCRIPT_INHERITED || g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                 g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
      hb_codepoint_t glyphe = 0;
      if (hb_font_get_nominal_glyph(principale, c, &glyphe)) k.face = fam.principale;
      // Where the font lacks a sign of no script of its own, the face Qt picks for it follows
      // the script of the run it stands in: a cut beside it is never safe.
      else if (!Sans_Ecriture(k.ecriture) && !k.marque) k.face = secours(fam, c, police, device);
    }
    cars.push_back(k);
    i += l.n == 0 ? 1 : l.n;
  }

  // The scripts as Qt runs them: a sign of no script, or a mark, goes with the run before it;
  // those the text starts with, with the first run.
  hb_script_t courante = HB_SCRIPT_COMMON;
  std::size_t en_tete = 0;  // how many at the start have had none yet
  for (std::size_t k = 0; k < cars.size(); ++k) {
    Car& c = cars[k];
    if (c.seul || c.marque || Sans_Ecriture(c.ecriture)) {
      c.suivie = courante;
      if (courante == HB_SCRIPT_COMMON) ++en_tete;
      continue;
    }
    if (courante == HB_SCRIPT_COMMON)
      for (std::size_t j = k - en_tete; j < k; ++j) cars[j].suivie = c.ecriture;
    c.suivie = courante = c.ecriture;
  }

  auto r = std::make_shared<Coupes>();
  std::vector<std::uint8_t> sur(n + 1, 0), lie(n + 1, 0);
  bool droite = false, gauche = false;  // letters written from right to left, and others
  // Each run of one face and script shaped, as Qt shapes it: the start of each of its
  // clusters is safe unless the shaper marks it unsafe.
  std::vector<std::uint8_t> etat;
  for (std::size_t k = 0; k < cars.size();) {
    std::size_t j = k + 1;
    if (cars[k].seul || cars[k].face < 0) {
      k = j;
      continue;
    }
    while (j < cars.size() && !cars[j].seul && cars[j].face == cars[k].face && cars[j].suivie == cars[k].suivie) ++j;
    const std::size_t de = cars[k].o, a = j < cars.size() ? cars[j].o : n;
    hb_buffer_clear_contents(tampon_);
    hb_buffer_add_utf8(tampon_, texte.data() + de, int(a - de), 0, int(a - de));
    hb_buffer_set_script(tampon_, cars[k].suivie);
    const hb_direction_t sens = hb_script_get_horizontal_direction(cars[k].suivie);
    hb_buffer_set_direction(tampon_, sens == HB_DIRECTION_INVALID ? HB_DIRECTION_LTR : sens);
    (sens == HB_DIRECTION_RTL ? droite : gauche) |= !Sans_Ecriture(cars[k].suivie);
    hb_buffer_guess_segment_properties(tampon_);
    hb_buffer_set_flags(tampon_, HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
    hb_shape(faces_[std::size_t(cars[k].face)].font, tampon_, nullptr, 0);
    unsigned glyphes = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(tampon_, &glyphes);
    etat.assign(a - de, 0);
    for (unsigned g = 0; g < glyphes; ++g) {
      const unsigned c = infos[g].cluster;
      if (c >= etat.size()) continue;
      etat[c] |= 1;
      const hb_glyph_flags_t drapeaux = hb_glyph_info_get_glyph_flags(&infos[g]);
      if (drapeaux & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) etat[c] |= 2;
      if (drapeaux & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT) etat[c] |= 4;
    }
    for (std::size_t o = 0; o < etat.size(); ++o) {
      sur[de + o] = (etat[o] & 3) == 1;
      lie[de + o] = etat[o] == 1;
    }
    if (de == 0) r->debut_lie_ = etat.empty() || (etat[0] & 4) == 0;
    sur[de] = 1;  // a run's start: Qt shapes no further back
    k = j;
  }

  // No cut is safe beside a character set in no face of its own, nor before a mark, whose
  // letter may be in another run.
  for (std::size_t k = 0; k < cars.size(); ++k) {
    const Car& c = cars[k];
    const std::size_t fin = k + 1 < cars.size() ? cars[k + 1].o : n;
    if (c.seul || c.face < 0) sur[c.o] = sur[fin] = 0;
    if (c.marque) sur[c.o] = 0;
    if (c.seul) r->seuls_.push_back(c.o);
    if (c.marque) r->marques_.push_back(c.o);
  }
  // Signs of no script between runs of two scripts go with the first; a part that starts at
  // or among them takes them into the second. Where the font lacks one of them, the face it is
  // set in follows the run's script. A cut there is not safe: a part keeps them with the letters
  // before them.
  const auto sans = [&](const Car& c) { return c.seul || (Sans_Ecriture(c.ecriture) && !c.marque); };
  bool apres = false;  // after a letter of some script
  hb_script_t avant = HB_SCRIPT_COMMON;
  for (std::size_t k = 0; k < cars.size();) {
    if (!sans(cars[k])) {
      if (!cars[k].marque) apres = true, avant = cars[k].ecriture;
      ++k;
      continue;
    }
    std::size_t e = k;
    bool sans_face = false;
    for (; e < cars.size() && (sans(cars[e]) || cars[e].marque); ++e) sans_face = sans_face || cars[e].face < 0;
    const bool entre_deux = apres && e < cars.size() && cars[e].ecriture != avant;
    if (entre_deux || sans_face)
      for (std::size_t j = k; j < e; ++j) sur[cars[j].o] = 0;
    if (sans_face && e < cars.size()) sur[cars[e].o] = 0;
    k = e;
  }
  // A text of both directions is laid out in the direction of its first letter, and so is each
  // part of it: a part that starts with a letter of the other direction is set otherwise.
  if (droite && gauche) std::fill(sur.begin(), sur.end(), 0);
  sur[0] = sur[n] = 1;

  for (std::size_t o = 0; o <= n; ++o) lie[o] = lie[o] && sur[o];
  r->liees_ = std::move(lie);
  r->suivante_.resize(n + 1);
  for (std::size_t o = n + 1; o-- > 0;) {
    if (sur[o]) r->sures_.push_back(static_cast<std::uint32_t>(o));
    r->suivante_[o] = static_cast<std::uint32_t>(r->sures_.size() - 1);  // reversed below
  }
  std::reverse(r->sures_.begin(), r->sures_.end());
  const std::uint32_t m = static_cast<std::uint32_t>(r->sures_.size() - 1);
  for (std::uint32_t& s : r->suivante_) s = m - s;
  // Qt inks a text run by run, one for each script (a text from right to left holds runs of
  // each direction), and its box of the whole spans the highest of them and the tallest, which
  // is not their union where they differ. One run, of whatever faces, inks as their union.
  r->une_passe_ = !droite && r->seuls_.empty() && std::all_of(cars.begin(), cars.end(), [&](const Car& c) {
                    return c.suivie == cars.front().suivie;
                  });
  r->partout_ = r->une_passe_ && std::all_of(cars.begin(), cars.end(), [&](const Car& c) { return sur[c.o]; });
  return r;
}

}  // namespace platform
