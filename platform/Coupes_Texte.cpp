#include "platform/Coupes_Texte.h"

#include <hb-ot.h>
#include <hb.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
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

void Faconneur::Range(Coupes& r, const std::vector<std::uint8_t>& sur, std::vector<std::uint8_t> lie) {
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
  Range(*r, sur, std::vector<std::uint8_t>(texte.size() + 1, 0));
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

// The glyphs of `texte` shaped alone in a face and script, as Qt shapes a run of them: for each
// glyph, its cluster, its index and how far the shaper moves it up or down, four bytes each.
// Kept by face, script and text.
const std::vector<std::uint8_t>& Faconneur::piece(std::string_view texte, int face, std::uint32_t ecriture) {
  std::string cle(sizeof face + sizeof ecriture, '\0');
  std::memcpy(cle.data(), &face, sizeof face);
  std::memcpy(cle.data() + sizeof face, &ecriture, sizeof ecriture);
  cle += texte;
  constexpr std::uint32_t proprio = Memoire::Proprio(Memoire::Piece, 0);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t e = memoire_->cherche(proprio, cle, h); e != Memoire::Aucune) return memoire_->etat(e);
  hb_buffer_clear_contents(tampon_);
  hb_buffer_add_utf8(tampon_, texte.data(), int(texte.size()), 0, int(texte.size()));
  hb_buffer_set_script(tampon_, hb_script_t(ecriture));
  const hb_direction_t sens = hb_script_get_horizontal_direction(hb_script_t(ecriture));
  hb_buffer_set_direction(tampon_, sens == HB_DIRECTION_INVALID ? HB_DIRECTION_LTR : sens);
  hb_buffer_guess_segment_properties(tampon_);
  hb_shape(faces_[std::size_t(face)].font, tampon_, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(tampon_, &n);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(tampon_, &n);
  std::vector<std::uint8_t> glyphes(12 * std::size_t(n));
  for (unsigned g = 0; g < n; ++g) {
    std::memcpy(glyphes.data() + 12 * g, &infos[g].cluster, 4);
    std::memcpy(glyphes.data() + 12 * g + 4, &infos[g].codepoint, 4);
    std::memcpy(glyphes.data() + 12 * g + 8, &positions[g].y_offset, 4);
  }
  // The glyphs returned are the latest's, and stay until the next call: kept, or here where
  // they weigh more than the memory holds.
  if (Memoire::Frais + cle.size() + glyphes.size() > memoire_->borne()) {
    seul_ = std::move(glyphes);
    return seul_;
  }
  return memoire_->etat(memoire_->ajouteEtat(proprio, cle, h, std::move(glyphes)));
}

// The piece between the safe cuts on the two sides of o holds the whole's glyphs (the cuts are
// safe); where its two sides shaped alone hold the same glyphs, each as high, the shaper changed
// nothing across o but where glyphs stand along the line. Read when first asked: only a name
// whose lines are inked as the whole asks it.
bool Faconneur::garde_encre(const Coupes& r, std::string_view texte, std::size_t o) {
  if (r.sure(o)) return true;
  if (!r.une_passe_ || o == 0 || o >= texte.size() || r.marque(o)) return false;
  if (o >= r.gardes_.size()) return false;
  std::uint8_t& g = r.gardes_[o];
  if (g == 0) {
    g = 1;
    const std::size_t de = r.sures_[r.suivante(o) - 1], a = r.sures_[r.suivante(o)];
    const auto run = std::find_if(r.runs_.begin(), r.runs_.end(), [&](const Coupes::Run& k) { return k.de <= de && a <= k.a; });
    if (run == r.runs_.end()) return false;
    const std::vector<std::uint8_t> entier = piece(texte.substr(de, a - de), run->face, run->ecriture);
    const std::vector<std::uint8_t> avant = piece(texte.substr(de, o - de), run->face, run->ecriture);
    const std::vector<std::uint8_t>& apres = piece(texte.substr(o, a - o), run->face, run->ecriture);
    if (avant.size() + apres.size() != entier.size()) return false;
    if (std::memcmp(avant.data(), entier.data(), avant.size()) != 0) return false;
    for (std::size_t k = 0; k < apres.size(); k += 12) {
      std::uint32_t c = 0;
      std::memcpy(&c, apres.data() + k, 4);
      c += std::uint32_t(o - de);
      if (std::memcmp(&c, entier.data() + avant.size() + k, 4) != 0 ||
          std::memcmp(apres.data() + k + 4, entier.data() + avant.size() + k + 4, 8) != 0)
        return false;
    }
    g = 2;
  }
  return g == 2;
}

std::shared_ptr<const Coupes> Faconneur::coupes(std::string_view texte, const QFont& police,
                                                const QPaintDevice* device) {
  const std::size_t n = texte.size();
  Famille& fam = famille(police);
  if (fam.principale < 0) return Entieres(texte);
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
    if (c.face < 0 || Sans_Ecriture(c.suivie)) continue;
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
    r->runs_.push_back({std::uint32_t(de), std::uint32_t(a), cars[k].face, std::uint32_t(cars[k].suivie)});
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

  Range(*r, sur, std::move(lie));
  // Qt inks a text run by run, one for each script (a text from right to left holds runs of
  // each direction), and its box of the whole spans the highest of them and the tallest, which
  // is not their union where they differ. One run, of whatever faces, inks as their union.
  r->une_passe_ = !droite && r->seuls_.empty() && std::all_of(cars.begin(), cars.end(), [&](const Car& c) {
                    return c.suivie == cars.front().suivie;
                  });
  r->gauche_seule_ = !droite && r->seuls_.empty();
  r->partout_ = r->une_passe_ && std::all_of(cars.begin(), cars.end(), [&](const Car& c) { return sur[c.o]; });
  // Made now, so that the memory weighs the cuts with it.
  if (r->une_passe_ && !r->partout_) r->gardes_.assign(n + 1, 0);
  return r;
}

}  // namespace platform
