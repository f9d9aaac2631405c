#include "platform/Coupes_Texte.h"

#include <hb-aat.h>
#include <hb-ot.h>
#include <hb.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <bit>
#include <cstring>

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


// The flags of the glyphs just shaped in `tampon`, by byte of the text shaped: 1 a cluster's
// start, 2 unsafe to break, 4 unsafe to join.
void Lit_Drapeaux(hb_buffer_t* tampon, std::vector<std::uint8_t>& etat) {
  unsigned glyphes = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(tampon, &glyphes);
  for (unsigned g = 0; g < glyphes; ++g) {
    const unsigned c = infos[g].cluster;
    if (c >= etat.size()) continue;
    etat[c] |= 1;
    const hb_glyph_flags_t drapeaux = hb_glyph_info_get_glyph_flags(&infos[g]);
    if (drapeaux & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) etat[c] |= 2;
    if (drapeaux & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT) etat[c] |= 4;
  }
}

// Whether c is an embedding, override or isolate, or the end of one: what follows it (or
// precedes its end) is set in the direction it says, whatever its letters.
bool Reglant(char32_t c) {
  switch (QChar::direction(c)) {
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI: return true;
    default: return false;
  }
}

// Whether c is written from right to left (a letter of such a script, a tatweel, a
// right-to-left mark) or sets the direction of what follows, as Qt's line layout reads it.
bool Vers_La_Gauche(char32_t c) {
  const QChar::Direction d = QChar::direction(c);
  return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || Reglant(c);
}

// In a text of both directions with no embedding, isolate, tab or control character, the cuts
// where a part that starts or ends there is laid out at the levels the whole gives it: cuts
// where the nearest character of a strong direction or a number, on each side, is a letter of
// the whole's own direction (the direction of its first letter; on the left also a European
// number after such a letter, which takes its direction; nothing on that side counts as the
// whole's direction too, but on the right of a text set from right to left, where a part of
// signs alone would be set the other way). The part alone then starts in the whole's
// direction, and what it holds has the neighbours it has in the whole, or the part's ends of
// that same direction: its runs are the whole's, cut there. Every other cut is made unsafe.
// Inside a run shaped whole (`runs`, by byte) that holds a letter or number of another
// level, Qt parts the run where the levels change and shapes each part alone, so that the
// run's own flags say nothing of its cuts: only its start is kept.
// Returns that direction, as Coupes::sens() says it.
std::uint8_t Garde_Coupes_Du_Sens(std::string_view texte, const std::vector<std::uint32_t>& debuts,
                                  const std::vector<std::pair<std::size_t, std::size_t>>& runs,
                                  std::vector<std::uint8_t>& sur) {
  enum Sens : std::uint8_t { Neutre, Gauche, Droite, Nombre, Autre };
  std::vector<Sens> sens(debuts.size());
  for (std::size_t k = 0; k < debuts.size(); ++k) {
    switch (QChar::direction(Lit(texte, debuts[k]).c)) {
      case QChar::DirL: sens[k] = Gauche; break;
      case QChar::DirR:
      case QChar::DirAL: sens[k] = Droite; break;
      case QChar::DirEN: sens[k] = Nombre; break;
      case QChar::DirAN: sens[k] = Autre; break;
      default: sens[k] = Neutre; break;
    }
  }
  const auto lettre = std::find_if(sens.begin(), sens.end(), [](Sens s) { return s == Gauche || s == Droite; });
  const Sens base = lettre != sens.end() ? *lettre : Gauche;
  // Left of each character.
  std::vector<std::uint8_t> gauche_sure(debuts.size());
  bool sure = true;
  Sens forte = base;
  for (std::size_t k = 0; k < debuts.size(); ++k) {
    gauche_sure[k] = sure;
    switch (sens[k]) {
      case Gauche:
      case Droite: sure = sens[k] == base, forte = sens[k]; break;
      case Nombre: sure = base == Gauche && forte == Gauche; break;
      case Autre: sure = false; break;
      case Neutre: break;
    }
  }
  sure = base == Gauche;
  for (std::size_t k = debuts.size(); k-- > 0;) {
    if (sens[k] != Neutre) sure = sens[k] == base;
    if (!sure || !gauche_sure[k]) sur[debuts[k]] = 0;
  }
  // The characters set at the whole's own level: a letter of its direction, or from left to
  // right a European number after such a letter.
  std::vector<std::uint8_t> au_niveau(texte.size() + 1, 1);
  forte = base;
  for (std::size_t k = 0; k < debuts.size(); ++k) {
    const bool n = sens[k] == Neutre || sens[k] == base || (sens[k] == Nombre && base == Gauche && forte == Gauche);
    if (sens[k] == Gauche || sens[k] == Droite) forte = sens[k];
    au_niveau[debuts[k]] = n;
  }
  for (const auto& [de, a] : runs)
    if (!std::all_of(au_niveau.begin() + std::ptrdiff_t(de), au_niveau.begin() + std::ptrdiff_t(a), [](std::uint8_t n) { return n != 0; }))
      std::fill(sur.begin() + std::ptrdiff_t(de) + 1, sur.begin() + std::ptrdiff_t(a), 0);
  return base == Gauche ? 1 : 2;
}

bool Sans_Ecriture(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Whether one of the table's rules passes over base glyphs (its lookup flag 2): it may join
// glyphs on the two sides of any glyph, named by it or not.
bool Saute_Bases(hb_face_t* face, hb_tag_t table) {
  hb_blob_t* b = hb_face_reference_table(face, table);
  unsigned n = 0;
  const auto* d = reinterpret_cast<const unsigned char*>(hb_blob_get_data(b, &n));
  const auto mot = [&](std::size_t o) -> long { return o + 2 <= n ? long(d[o]) << 8 | d[o + 1] : -1; };
  bool saute = false;
  const long liste = mot(8);
  const long nombre = liste < 0 ? -1 : mot(std::size_t(liste));
  for (long i = 0; i < nombre && !saute; ++i) {
    const long o = mot(std::size_t(liste + 2 + 2 * i));
    const long drapeaux = o < 0 ? -1 : mot(std::size_t(liste + o + 2));
    saute = drapeaux < 0 || (drapeaux & 2) != 0;
  }
  hb_blob_destroy(b);
  return saute;
}

// The rules the shaper takes for script s at the desktop's language, in one of the layout
// tables: the required feature and the others, as the table lists them.
std::vector<unsigned> Regles(hb_face_t* face, hb_tag_t table, hb_script_t s, unsigned* script = nullptr,
                             unsigned* langue = nullptr) {
  hb_tag_t ecritures[HB_OT_MAX_TAGS_PER_SCRIPT], langues[HB_OT_MAX_TAGS_PER_LANGUAGE];
  unsigned ne = HB_OT_MAX_TAGS_PER_SCRIPT, nl = HB_OT_MAX_TAGS_PER_LANGUAGE;
  hb_ot_tags_from_script_and_language(s, hb_language_get_default(), &ne, ecritures, &nl, langues);
  unsigned si = 0, li = 0;
  hb_tag_t choisie = 0;
  hb_ot_layout_table_select_script(face, table, ne, ecritures, &si, &choisie);
  hb_ot_layout_script_select_language(face, table, si, nl, langues, &li);
  if (script) *script = si;
  if (langue) *langue = li;
  std::vector<unsigned> r(1, HB_OT_LAYOUT_NO_FEATURE_INDEX);
  hb_ot_layout_language_get_required_feature_index(face, table, si, li, &r[0]);
  unsigned n = hb_ot_layout_language_get_feature_indexes(face, table, si, li, 0, nullptr, nullptr);
  r.resize(1 + n);
  hb_ot_layout_language_get_feature_indexes(face, table, si, li, 0, &n, r.data() + 1);
  return r;
}

}  // namespace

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

namespace {

// The scripts whose texts may be summed from their pieces (see Inertes::lit), no script first.
constexpr hb_script_t Ecritures_Sommees[] = {HB_SCRIPT_COMMON,   HB_SCRIPT_LATIN,    HB_SCRIPT_GREEK,
                                             HB_SCRIPT_CYRILLIC, HB_SCRIPT_HAN,      HB_SCRIPT_HIRAGANA,
                                             HB_SCRIPT_KATAKANA};

// The rules the shaper applies to a text of script s, left to right, at the desktop's language,
// in each layout table: those of the features it turns on, as Qt shapes with none of its own.
void Appliquees(hb_face_t* face, hb_script_t s, hb_set_t* gsub, hb_set_t* gpos) {
  hb_segment_properties_t p = HB_SEGMENT_PROPERTIES_DEFAULT;
  p.direction = HB_DIRECTION_LTR;
  p.script = s;
  p.language = hb_language_get_default();
  hb_shape_plan_t* plan = hb_shape_plan_create(face, &p, nullptr, 0, nullptr);
  hb_ot_shape_plan_collect_lookups(plan, HB_OT_TAG_GSUB, gsub);
  hb_ot_shape_plan_collect_lookups(plan, HB_OT_TAG_GPOS, gpos);
  hb_shape_plan_destroy(plan);
}

// Positioning rule i read from the table's bytes: whether it only kerns pairs, so that a text's
// pairs add up one by one. Each of its parts moves the first glyph of a pair along the line
// (its advance or place, nothing up or down, which would change the ink) and leaves the second
// as it is (a rule that moves the second passes over it, and the pair after it is not set);
// one of classes moves no pair whose second glyph it leaves out of its classes, which the
// shaper does not name. `drapeaux`: the rule's flags.
bool Paires_Seules(const unsigned char* d, std::size_t n, unsigned i, unsigned& drapeaux) {
  const auto mot = [&](std::size_t o) -> long { return o + 2 <= n ? long(d[o]) << 8 | d[o + 1] : -1; };
  const auto long_mot = [&](std::size_t o) -> long {
    return o + 4 <= n ? long(d[o]) << 24 | long(d[o + 1]) << 16 | long(d[o + 2]) << 8 | d[o + 3] : -1;
  };
  const long liste = mot(8);
  if (liste < 0 || i >= unsigned(std::max(0L, mot(std::size_t(liste))))) return false;
  const long regle = mot(std::size_t(liste) + 2 + 2 * i);
  if (regle < 0) return false;
  const std::size_t r = std::size_t(liste + regle);
  long type = mot(r);
  const long f = mot(r + 2), parts = mot(r + 4);
  if (type < 0 || f < 0 || parts <= 0) return false;
  drapeaux = unsigned(f);
  for (long k = 0; k < parts; ++k) {
    const long o = mot(r + 6 + 2 * std::size_t(k));
    if (o < 0) return false;
    std::size_t t = r + std::size_t(o);
    long genre = type;
    if (type == 9) {  // an extension: the part stands further on
      genre = mot(t + 2);
      const long loin = long_mot(t + 4);
      if (loin < 0) return false;
      t += std::size_t(loin);
    }
    if (genre != 2) return false;
    const long format = mot(t), v1 = mot(t + 4), v2 = mot(t + 6);
    if ((format != 1 && format != 2) || v1 < 0 || v2 != 0 || (v1 & ~0x55L) != 0) return false;
    if (format == 1) continue;
    const long n1 = mot(t + 12), n2 = mot(t + 14);
    if (n1 < 0 || n2 <= 0) return false;
    const std::size_t taille = 2 * std::size_t(std::popcount(unsigned(v1)));
    for (long c = 0; c < n1; ++c) {
      const std::size_t e = t + 16 + std::size_t(c * n2) * taille;  // its record for the class 0
      if (e + taille > n) return false;
      for (std::size_t b = 0; b < taille; ++b)
        if (d[e + b] != 0) return false;
    }
  }
  return true;
}

// Whether one of the glyphs of set s is of the class the definitions give (GDEF).
bool Tient_Classe(hb_face_t* face, const hb_set_t* s, hb_ot_layout_glyph_class_t classe) {
  for (hb_codepoint_t g = HB_SET_VALUE_INVALID; hb_set_next(s, &g);)
    if (hb_ot_layout_get_glyph_class(face, g) == classe) return true;
  return false;
}

}  // namespace

std::uint8_t Inertes::Ecriture(std::uint32_t ecriture) {
  for (std::size_t k = 1; k < std::size(Ecritures_Sommees); ++k)
    if (Ecritures_Sommees[k] == hb_script_t(ecriture)) return std::uint8_t(1u << (k - 1));
  return 0;
}

Inertes::Inertes(hb_face_t* face, hb_font_t* font)
    : face_(face), font_(font), actifs_(hb_set_create()), paires_(hb_set_create()) {
  // A font the shaper sets by other tables, or whose rules skip base glyphs, keeps every text whole.
  const bool autres = hb_aat_layout_has_substitution(face) || hb_aat_layout_has_positioning(face) ||
                      hb_aat_layout_has_tracking(face) || Saute_Bases(face, HB_OT_TAG_GSUB) ||
                      Saute_Bases(face, HB_OT_TAG_GPOS);
  hb_blob_t* kern = hb_face_reference_table(face, HB_TAG('k', 'e', 'r', 'n'));
  table_kern_ = hb_blob_get_length(kern) > 0;
  hb_blob_destroy(kern);
  if (autres) {
    hb_set_invert(actifs_);  // every glyph named
    return;
  }
  // The rules applied to each script's texts, and to any.
  constexpr std::size_t N = std::size(Ecritures_Sommees);
  hb_set_t* appliquees[N][2];
  hb_set_t* toutes[2] = {hb_set_create(), hb_set_create()};
  for (std::size_t k = 0; k < N; ++k) {
    appliquees[k][0] = hb_set_create(), appliquees[k][1] = hb_set_create();
    Appliquees(face, Ecritures_Sommees[k], appliquees[k][0], appliquees[k][1]);
    for (int t = 0; t < 2; ++t) hb_set_union(toutes[t], appliquees[k][t]);
  }
  // The glyphs each names.
  const hb_tag_t tables[2] = {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS};
  std::unordered_map<unsigned, hb_set_t*> noms[2];
  hb_set_t* const parties[3] = {hb_set_create(), hb_set_create(), hb_set_create()};
  hb_set_t* sorties = hb_set_create();  // what the substitutions put in
  for (int t = 0; t < 2; ++t)
    for (hb_codepoint_t i = HB_SET_VALUE_INVALID; hb_set_next(toutes[t], &i);) {
      hb_set_t* s = hb_set_create();
      hb_ot_layout_lookup_collect_glyphs(face, tables[t], i, parties[0], parties[1], parties[2], s);
      if (t == 0) hb_set_union(sorties, s);
      for (hb_set_t* p : parties) hb_set_union(s, p), hb_set_clear(p);
      noms[t].emplace(i, s);
    }
  for (hb_set_t* p : parties) hb_set_destroy(p);
  // A kerning rule that passes over ligatures, or marks, may join two glyphs on the two sides of
  // a ligature (or mark) the substitutions make: only pairs side by side are measured.
  const bool substitue = !hb_set_is_empty(toutes[0]);
  const bool sans_classes = !hb_ot_layout_has_glyph_classes(face);
  const bool marques_mises = substitue && (sans_classes || Tient_Classe(face, sorties, HB_OT_LAYOUT_GLYPH_CLASS_MARK));
  hb_set_destroy(sorties);
  hb_blob_t* gpos = hb_face_reference_table(face, HB_OT_TAG_GPOS);
  unsigned taille = 0;
  const auto* octets = reinterpret_cast<const unsigned char*>(hb_blob_get_data(gpos, &taille));
  for (int t = 0; t < 2; ++t)
    for (const auto& [i, s] : noms[t]) {
      unsigned drapeaux = 0;
      const bool paires = t == 1 && Paires_Seules(octets, taille, i, drapeaux) &&
                          !((drapeaux & 4) && substitue) && !((drapeaux & 0xFF18) && marques_mises);
      hb_set_union(paires ? paires_ : actifs_, s);
    }
  hb_blob_destroy(gpos);
  hb_set_subtract(paires_, actifs_);
  // What sets a script's texts apart from those of no script.
  for (std::size_t k = 1; k < N; ++k) {
    hb_set_t* a = hb_set_create();
    for (int t = 0; t < 2; ++t) {
      hb_set_t* ecart = hb_set_copy(appliquees[k][t]);
      hb_set_symmetric_difference(ecart, appliquees[0][t]);
      for (hb_codepoint_t i = HB_SET_VALUE_INVALID; hb_set_next(ecart, &i);) hb_set_union(a, noms[t][i]);
      hb_set_destroy(ecart);
    }
    autres_regles_.push_back(a);
  }
  for (std::size_t k = 0; k < N; ++k) hb_set_destroy(appliquees[k][0]), hb_set_destroy(appliquees[k][1]);
  for (int t = 0; t < 2; ++t) {
    hb_set_destroy(toutes[t]);
    for (auto& e : noms[t]) hb_set_destroy(e.second);
  }
}

Inertes::~Inertes() {
  hb_set_destroy(actifs_);
  hb_set_destroy(paires_);
  for (hb_set_t* s : autres_regles_) hb_set_destroy(s);
}

bool Inertes::paires_sures(std::uint32_t ecriture) {
  std::uint8_t& e = ecritures_[ecriture];
  if (e & 1) return (e & 2) != 0;
  e = 1;
  // The shaper applies the old kerning table where the script's rules hold no kerning.
  unsigned si = 0, li = 0, k = 0;
  if (table_kern_) Regles(face_, HB_OT_TAG_GPOS, hb_script_t(ecriture), &si, &li);
  const bool sures = !table_kern_ || (hb_ot_layout_has_positioning(face_) &&
                                      hb_ot_layout_language_find_feature(face_, HB_OT_TAG_GPOS, si, li,
                                                                         HB_TAG('k', 'e', 'r', 'n'), &k));
  if (sures) e |= 2;
  return sures;
}

Inertes::Car Inertes::lit(char32_t c) {
  hb_unicode_funcs_t* const u = hb_unicode_funcs_get_default();
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return {};
  switch (hb_unicode_general_category(u, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return {};
    default: break;
  }
  // A sign written from right to left whatever its script (a tatweel, a right-to-left mark)
  // turns the line's direction, and Qt parts the text into runs by direction: shaped whole.
  if (Vers_La_Gauche(c)) return {};
  // The scripts the shaper sets glyph for glyph, left to right, with no rearranging or joining
  // of its own: every other one is shaped whole.
  const hb_script_t s = hb_unicode_script(u, c);
  switch (s) {
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA: break;
    default: return {};
  }
  hb_codepoint_t g = 0;
  if (!hb_font_get_nominal_glyph(font_, c, &g)) return {};
  // A glyph the font calls a mark is passed over by rules that skip marks.
  if (hb_ot_layout_get_glyph_class(face_, g) == HB_OT_LAYOUT_GLYPH_CLASS_MARK) return {};
  if (!paires_sures(s)) return {};
  std::uint8_t memes = 0;
  if (s == HB_SCRIPT_COMMON)
    for (std::size_t k = 0; k < autres_regles_.size(); ++k)
      if (!hb_set_has(autres_regles_[k], g)) memes |= std::uint8_t(1u << k);
  const Etat e = hb_set_has(actifs_, g) ? Actif : hb_set_has(paires_, g) ? Paire : Inerte;
  return {e, std::uint32_t(s), memes};
}

Inertes::Car Inertes::autre(char32_t c) {
  const auto i = autres_.find(c);
  if (i != autres_.end()) return i->second;
  return autres_.emplace(c, lit(c)).first->second;
}

bool Inertes::decoupe(std::string_view texte, std::vector<Piece>& r, std::uint32_t& ecriture, bool paires) {
  r.clear();
  ecriture = HB_SCRIPT_COMMON;
  for (std::size_t i = 0; i < texte.size();) {
    char32_t c = static_cast<unsigned char>(texte[i]);
    std::size_t n = 1;
    if (c >= 0x80) {
      const Lu l = Lit(texte, i);
      if (l.n == 0) return false;
      c = l.c, n = l.n;
    }
    const Car k = car(c);
    if (k.etat == Entier) return false;
    const bool lettre = k.ecriture != HB_SCRIPT_COMMON;
    if (lettre) {
      if (ecriture == HB_SCRIPT_COMMON) ecriture = k.ecriture;
      else if (k.ecriture != ecriture) return false;
    }
    const std::uint8_t memes = lettre ? 0xFF : k.memes;
    if (k.etat == Inerte || (paires && k.etat == Paire)) {
      r.push_back({std::uint32_t(i), std::uint32_t(n), c, k.etat == Inerte, k.etat == Paire, lettre, memes});
    } else {
      if (r.empty() || r.back().seul || r.back().paire) r.push_back({std::uint32_t(i), 0, 0, false, false, false, 0xFF});
      r.back().n += std::uint32_t(n);
      r.back().lettre = r.back().lettre || lettre;
      r.back().memes &= memes;
    }
    i += n;
  }
  return true;
}

bool Inertes::Seules_Sures(const std::vector<Piece>& r, std::uint32_t ecriture) {
  if (ecriture == HB_SCRIPT_COMMON) return true;
  const std::uint8_t bit = Ecriture(ecriture);
  const auto sans = [&](std::size_t i) { return i < r.size() && !r[i].seul && !r[i].lettre; };
  for (std::size_t i = 0; i < r.size(); ++i)
    if (sans(i) && (!r[i].paire || (i > 0 && sans(i - 1)) || sans(i + 1)) && !(r[i].memes & bit)) return false;
  return true;
}

std::uint8_t Coupes::Sens_Premier(std::string_view texte, std::size_t o) {
  for (std::size_t i = o; i < texte.size();) {
    const Lu l = Lit(texte, i);
    const QChar::Direction d = QChar::direction(l.c);
    if (d == QChar::DirL) return 1;
    if (d == QChar::DirR || d == QChar::DirAL) return 2;
    i += l.n == 0 ? 1 : l.n;
  }
  return 0;
}

Inertes* Faconneur::inertes(const QFont& police) { return inertes(famille(police)); }

void Faconneur::kernees(Coupes& r, std::string_view texte, Famille& fam) {
  Inertes* const in = inertes(fam);
  thread_local std::vector<Inertes::Piece> pieces;
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  if (!r.une_passe_ || r.partout_ || texte.size() > Run_Max || !in || !in->decoupe(texte, pieces, ecriture, true) ||
      !Inertes::Seules_Sures(pieces, ecriture))
    return;
  for (std::size_t k = 1; k < pieces.size(); ++k)
    if (!r.sure(pieces[k].o)) r.liees_[pieces[k].o] |= 4;
  r.encre_partout_ = true;
  for (std::size_t o = 1; o < texte.size() && r.encre_partout_; ++o)
    if ((static_cast<unsigned char>(texte[o]) & 0xC0) != 0x80 && !r.garde_encre(o)) r.encre_partout_ = false;
}

void Faconneur::range(Coupes& r, const std::vector<std::uint8_t>& sur, std::vector<std::uint8_t> lie) {
  const std::size_t n = sur.size() - 1;
  for (std::size_t o = 0; o <= n; ++o) lie[o] = sur[o] ? lie[o] : 0;
  r.liees_ = std::move(lie);
  r.suivante_.resize(n + 1);
  for (std::size_t o = n + 1; o-- > 0;) {
    if (sur[o]) r.sures_.push_back(static_cast<std::uint32_t>(o));
    r.suivante_[o] = static_cast<std::uint32_t>(r.sures_.size() - 1);  // reversed below
  }
  std::reverse(r.sures_.begin(), r.sures_.end());
  const std::uint32_t m = static_cast<std::uint32_t>(r.sures_.size() - 1);
  for (std::uint32_t& s : r.suivante_) s = m - s;
}

// A text none of whose cuts is safe, measured and inked only whole: where the font asked for
// has no face the shaper can read.
std::shared_ptr<const Coupes> Faconneur::Entieres(std::string_view texte) {
  auto r = std::make_shared<Coupes>();
  std::vector<std::uint8_t> sur(texte.size() + 1, 0);
  sur.front() = sur.back() = 1;
  range(*r, sur, std::vector<std::uint8_t>(texte.size() + 1, 0));
  r->une_passe_ = false;
  r->partout_ = false;
  return r;
}

Faconneur::Faconneur(Memoire* memoire)
    : propre_(memoire ? nullptr : std::make_unique<Memoire>(Memoire_Propre)),
      memoire_(memoire ? memoire : propre_.get()),
      tampon_(hb_buffer_create()) {}

Faconneur::~Faconneur() {
  for (Face& f : faces_) {
    hb_font_destroy(f.font);
    hb_face_destroy(f.face);
  }
  hb_buffer_destroy(tampon_);
}

int Faconneur::face(const QRawFont& r) {
  // No face to name: Qt found no font for the character (a script no installed font covers)
  // and draws it as boxes, from a face of its own that has no name and no tables, which the
  // shaper cannot read (nor can it read a face with no tables of its own).
  if (!r.isValid() || r.fontTable("head").isEmpty()) return -1;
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

// The face Qt sets the last character of `cars` in, laid out as they stand (-1 for none it
// could tell: the character in several runs).
int Faconneur::face_du_dernier(std::u32string_view cars, const QFont& police, const QPaintDevice* device) {
  const QString t = QString::fromUcs4(cars.data(), qsizetype(cars.size()));
  QTextLayout l(t, police, device);
  l.beginLayout();
  l.createLine();
  l.endLayout();
  // One or two UTF-16 units.
  const qsizetype n = cars.back() > 0xFFFF ? 2 : 1;
  const QList<QGlyphRun> runs = l.glyphRuns(int(t.size() - n), int(n));
  return runs.size() == 1 ? face(runs.front().rawFont()) : -1;
}

// The face Qt sets c in where the font lacks it: what it sets c in alone, as it does in a text
// of c's own script. Asked once for each font and character.
int Faconneur::secours(Famille& f, char32_t c, const QFont& police, const QPaintDevice* device) {
  if (const auto i = f.secours.find(c); i != f.secours.end()) return i->second;
  const int k = face_du_dernier(std::u32string_view(&c, 1), police, device);
  f.secours.emplace(c, k);
  return k;
}

int Faconneur::commun(Famille& f, std::uint32_t ecriture, char32_t lettre, char32_t c, const QFont& police,
                      const QPaintDevice* device) {
  const std::uint64_t cle = std::uint64_t(ecriture) << 32 | c;
  if (const auto i = f.communs.find(cle); i != f.communs.end()) return i->second;
  const char32_t deux[2] = {lettre, c};
  const int k = face_du_dernier(std::u32string_view(deux, 2), police, device);
  f.communs.emplace(cle, k);
  return k;
}

Inertes* Faconneur::inertes(Famille& f) {
  if (f.principale < 0) return nullptr;
  if (!f.inertes_lus) {
    const Face& p = faces_[std::size_t(f.principale)];
    f.inertes = std::make_unique<Inertes>(p.face, p.font);
    f.inertes_lus = true;
  }
  return f.inertes.get();
}

const std::vector<std::uint8_t>& Faconneur::piece(std::string_view texte, int face, std::uint32_t ecriture,
                                                   Inertes* inertes) {
  std::string cle(sizeof face + sizeof ecriture, '\0');
  std::memcpy(cle.data(), &face, sizeof face);
  std::memcpy(cle.data() + sizeof face, &ecriture, sizeof ecriture);
  cle += texte;
  constexpr std::uint32_t proprio = Memoire::Proprio(Memoire::Piece, 0);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t e = memoire_->cherche(proprio, cle, h); e != Memoire::Aucune) return memoire_->etat(e);
  std::vector<std::uint8_t> etat;
  if (!inertes || !par_paires(texte, face, ecriture, *inertes, etat)) {
    etat.assign(texte.size(), 0);
    hb_buffer_clear_contents(tampon_);
    hb_buffer_add_utf8(tampon_, texte.data(), int(texte.size()), 0, int(texte.size()));
    hb_buffer_set_script(tampon_, hb_script_t(ecriture));
    hb_buffer_set_direction(tampon_, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(tampon_);
    hb_buffer_set_flags(tampon_, HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
    hb_shape(faces_[std::size_t(face)].font, tampon_, nullptr, 0);
    Lit_Drapeaux(tampon_, etat);
  }
  // The flags returned are the latest's, and stay until the next call: kept, or here where
  // they weigh more than the memory holds.
  if (Memoire::Frais + cle.size() + etat.size() > memoire_->borne()) {
    seul_ = std::move(etat);
    return seul_;
  }
  return memoire_->etat(memoire_->ajouteEtat(proprio, cle, h, std::move(etat)));
}

// A run's flags from its glyphs that only kerning pairs name: each of them and each run of the
// others between them shaped alone, and the flag at each place between two of them from the two
// shaped together. No rule reaches across such a glyph further than its neighbour, so that what
// the shaper says there of the run it says of the pair: the run's words are shaped a pair at a
// time, pairs the runs of a project share.
bool Faconneur::par_paires(std::string_view texte, int face, std::uint32_t ecriture, Inertes& inertes,
                           std::vector<std::uint8_t>& etat) {
  std::vector<Inertes::Piece> f;
  std::uint32_t e = HB_SCRIPT_COMMON;
  if (!inertes.decoupe(texte, f, e, true) || f.size() < 3) return false;
  etat.assign(texte.size(), 0);
  for (std::size_t j = 0; j < f.size(); ++j) {
    const Inertes::Piece& k = f[j];
    if (k.paire || k.seul) {
      etat[k.o] = 1;  // one glyph, its cluster's start
    } else {
      const std::vector<std::uint8_t>& seule = piece(texte.substr(k.o, k.n), face, ecriture, nullptr);
      std::copy(seule.begin(), seule.end(), etat.begin() + k.o);
    }
    if (j > 0 && !f[j - 1].seul && !k.seul)
      etat[k.o] = piece(texte.substr(f[j - 1].o, f[j - 1].n + k.n), face, ecriture, nullptr)[f[j - 1].n];
  }
  return true;
}

// A text of one script whose every character the font sets in its own face, glyph for glyph:
// cut safely on the two sides of each glyph no rule names, and between those as each run of
// the others, shaped alone, says (no rule reaches across such a glyph, so that a run's glyphs
// and flags are the text's). A name's words and numbers are shaped once each, not each name.
std::shared_ptr<const Coupes> Faconneur::par_pieces(std::string_view texte, Famille& fam) {
  Inertes* const in = inertes(fam);
  thread_local std::vector<Inertes::Piece> pieces;
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  if (!in || !in->decoupe(texte, pieces, ecriture)) return nullptr;
  const std::size_t n = texte.size();
  auto r = std::make_shared<Coupes>();
  std::vector<std::uint8_t> sur(n + 1, 0), lie(n + 1, 0);
  r->debut_lie_ = true;
  for (const Inertes::Piece& k : pieces) {
    const std::size_t de = k.o, a = k.o + k.n;
    if (k.seul) {
      sur[de] = sur[a] = 1;
      lie[de] = lie[a] = 3;
      continue;
    }
    const std::vector<std::uint8_t>& etat = piece(texte.substr(de, a - de), fam.principale, ecriture, in);
    for (std::size_t o = 0; o < etat.size(); ++o) {
      sur[de + o] = (etat[o] & 3) == 1;
      lie[de + o] = etat[o] == 1;
    }
    if (de == 0) r->debut_lie_ = etat.empty() || (etat[0] & 4) == 0;
    // Beside a glyph no rule names, or at the text's start.
    sur[de] = 1;
    if (de > 0) lie[de] = 3;
  }
  sur[0] = sur[n] = 1;
  lie[n] = 0;
  r->partout_ = true;
  for (std::size_t o = 0; o < n; ++o)
    if ((static_cast<unsigned char>(texte[o]) & 0xC0) != 0x80 && !sur[o]) r->partout_ = false;
  range(*r, sur, std::move(lie));
  kernees(*r, texte, fam);
  return r;
}

std::shared_ptr<const Coupes> Faconneur::coupes(std::string_view texte, const QFont& police,
                                                const QPaintDevice* device) {
  const std::size_t n = texte.size();
  Famille& fam = famille(police);
  if (fam.principale < 0) return Entieres(texte);
  if (auto r = par_pieces(texte, fam)) return r;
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
    bool manque = false;   // a sign of no script the font's own face lacks
  };
  std::vector<Car> cars;
  cars.reserve(n);
  // Signs written from right to left whatever their script, and those that set a direction.
  bool vers_la_gauche = false, reglant = false;
  for (std::size_t i = 0; i < n;) {
    const Lu l = Lit(texte, i);
    if (l.n != 0 && l.c >= 0x590 && Vers_La_Gauche(l.c)) {
      vers_la_gauche = true;
      reglant = reglant || Reglant(l.c);
    }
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
      if (hb_font_get_nominal_glyph(principale, c, &glyphe)) {
        k.face = fam.principale;
      } else if (!k.marque) {
        // Where the font lacks a character, Qt sets it in the face it picks for it alone (a
        // box in the font's own face where no font has it). For a sign of no script that face
        // follows the script of the run it stands in: kept below only where the run's is the same.
        k.face = secours(fam, c, police, device);
        k.manque = Sans_Ecriture(k.ecriture);
      }
    }
    // A joiner the font lacks is no reason for Qt to take another face: it stays in the run of
    // the character before it, whose letters still join across it.
    if (k.marque && k.face < 0 && !cars.empty() && cars.back().face >= 0 && !cars.back().seul &&
        hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_FORMAT)
      k.face = cars.back().face;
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

  // A sign of no script in a run of a script the font's own face may not be picked for is set
  // in the face Qt picks for that script (where the font's name stands for a face chosen by
  // script, a desktop's "Monospace" with Hebrew): alone it would be set in the font's own. A
  // cut beside it is then never safe.
  const Car* lettre = nullptr;  // the last letter before
  struct {
    hb_script_t ecriture;
    char32_t signe;
    int face;
  } derniere{HB_SCRIPT_COMMON, 0, 0};
  for (Car& c : cars) {
    if (c.seul || c.marque) continue;
    if (!Sans_Ecriture(c.ecriture)) {
      lettre = &c;
      continue;
    }
    // Qt sets Latin runs in the faces it sets signs of no script in alone.
    if (c.face < 0 || Sans_Ecriture(c.suivie) || c.suivie == HB_SCRIPT_LATIN) continue;
    if (!c.manque && c.face != fam.principale) continue;
    // Signs the text starts with go with its first letter.
    const Car* l = lettre;
    for (std::size_t j = 0; !l && j < cars.size(); ++j)
      if (!cars[j].seul && !cars[j].marque && !Sans_Ecriture(cars[j].ecriture)) l = &cars[j];
    // Most such signs are spaces of one script's runs: the last answer serves again.
    const char32_t signe = Lit(texte, c.o).c;
    if (c.suivie != derniere.ecriture || signe != derniere.signe)
      derniere = {c.suivie, signe, commun(fam, c.suivie, Lit(texte, l->o).c, signe, police, device)};
    if (derniere.face != c.face) c.face = -1;
  }

  auto r = std::make_shared<Coupes>();
  std::vector<std::uint8_t> sur(n + 1, 0), lie(n + 1, 0);
  bool droite = false, gauche = false;  // letters written from right to left, and others
  // Each run of one face and script shaped, as Qt shapes it: the start of each of its
  // clusters is safe unless the shaper marks it unsafe.
  std::vector<std::uint8_t> etat;
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // the runs shaped, by byte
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
    etat.assign(a - de, 0);
    Lit_Drapeaux(tampon_, etat);
    for (std::size_t o = 0; o < etat.size(); ++o) {
      sur[de + o] = (etat[o] & 3) == 1;
      lie[de + o] = etat[o] == 1;
    }
    if (de == 0) r->debut_lie_ = etat.empty() || (etat[0] & 4) == 0;
    sur[de] = 1;  // a run's start: Qt shapes no further back
    runs.push_back({de, a});
    k = j;
  }

  // No cut is safe beside a character set in no face of its own, nor before a mark, whose
  // letter may be in another run.
  for (std::size_t k = 0; k < cars.size(); ++k) {
    const Car& c = cars[k];
    const std::size_t fin = k + 1 < cars.size() ? cars[k + 1].o : n;
    if (c.seul || c.face < 0) sur[c.o] = sur[fin] = 0;
    // Nor after one: Qt picks the face of a mark with the letter it stands on, which a part
    // that starts after the mark has not (a mark the text starts with before a letter only a
    // fallback face has).
    if (c.marque) sur[c.o] = sur[fin] = 0;
    if (c.seul) r->seuls_.push_back(c.o);
    if (c.seul || c.face < 0) r->sans_face_.push_back(c.o);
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
    // A mark's own cuts are unsafe whatever its face: only a sign set in none parts the run.
    for (; e < cars.size() && (sans(cars[e]) || cars[e].marque); ++e)
      sans_face = sans_face || (cars[e].face < 0 && !cars[e].marque);
    const bool entre_deux = apres && e < cars.size() && cars[e].ecriture != avant;
    if (entre_deux || sans_face)
      for (std::size_t j = k; j < e; ++j) sur[cars[j].o] = 0;
    if (sans_face && e < cars.size()) sur[cars[e].o] = 0;
    k = e;
  }
  // A text of signs of no script alone, none of them setting a direction, is one run for Qt, and
  // so is each part of it: each character is set in the face its own code picks (but a joiner, a
  // selector, a modifier or a mark, which Qt may set in the face of the one before), and the
  // faces' runs are shaped apart. Between a space of the font's own face and a character of a
  // fallback face that picks its own, the whole and any part are parted alike.
  const bool sans_lettre = !vers_la_gauche && std::all_of(cars.begin(), cars.end(), [](const Car& c) {
    return !c.seul && Sans_Ecriture(c.ecriture);
  });
  if (sans_lettre) {
    const auto espace = [&](const Car& c) { return c.face == fam.principale && texte[c.o] == ' '; };
    const auto propre = [&](const Car& c) {
      // A box Qt sets for a sign no font has is one too: set alone, whatever is beside it.
      if ((c.face >= 0 && !c.manque) || c.marque) return false;
      const hb_unicode_general_category_t g = hb_unicode_general_category(unicode, Lit(texte, c.o).c);
      return g != HB_UNICODE_GENERAL_CATEGORY_FORMAT && g != HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL;
    };
    for (std::size_t k = 1; k < cars.size(); ++k)
      if ((espace(cars[k - 1]) && propre(cars[k])) || (propre(cars[k - 1]) && espace(cars[k])))
        sur[cars[k].o] = 1, lie[cars[k].o] = 3;
  }
  // A text of both directions is laid out in the direction of its first letter, and so is each
  // part of it: a part that starts with a letter of the other direction is set otherwise.
  // A sign of no script written from right to left counts as a letter of that direction, and
  // a text that sets a direction is laid out as it says, whatever its parts do alone.
  // A letter from left to right counts though its run was not shaped (a character set in no
  // face of its own): Qt still lays the text out in both directions.
  droite = droite || vers_la_gauche;
  gauche = gauche || reglant;
  // A text that starts with a mark has no letter for it: Qt may then set the letters of its
  // first run in another face than each of them takes alone. It is measured whole.
  const bool marque_en_tete = !cars.empty() && cars.front().marque;
  if (marque_en_tete) std::fill(sur.begin(), sur.end(), 0);
  if (droite && !gauche)
    gauche = std::any_of(cars.begin(), cars.end(), [&](const Car& c) {
      return !c.seul && QChar::direction(Lit(texte, c.o).c) == QChar::DirL;
    });
  if (droite && gauche) {
    // A bracket's direction depends on what stands between it and its pair, however far: a
    // text that holds one (or any sign that turns with the direction) is measured whole.
    const bool miroir = std::any_of(cars.begin(), cars.end(), [&](const Car& c) { return QChar::hasMirrored(Lit(texte, c.o).c); });
    if (reglant || miroir || !r->seuls_.empty() || marque_en_tete) {
      std::fill(sur.begin(), sur.end(), 0);
    } else {
      std::vector<std::uint32_t> debuts(cars.size());
      for (std::size_t k = 0; k < cars.size(); ++k) debuts[k] = cars[k].o;
      r->formes_ = sur;
      r->formes_.front() = r->formes_.back() = 1;
      r->sens_ = Garde_Coupes_Du_Sens(texte, debuts, runs, sur);
    }
  }
  sur[0] = sur[n] = 1;
  r->faces_lues_ = true;

  range(*r, sur, std::move(lie));
  // Qt inks a text run by run, one for each script (a text from right to left holds runs of
  // each direction), and its box of the whole spans the highest of them and the tallest, which
  // is not their union where they differ. One run, of whatever faces, inks as their union.
  r->une_passe_ = !droite && r->seuls_.empty() && std::all_of(cars.begin(), cars.end(), [&](const Car& c) {
                    return c.suivie == cars.front().suivie;
                  });
  r->gauche_seule_ = !droite && r->seuls_.empty();
  r->partout_ = r->une_passe_ && std::all_of(cars.begin(), cars.end(), [&](const Car& c) { return sur[c.o]; });
  return r;
}

}  // namespace platform
