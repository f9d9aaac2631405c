// A text's width read from its characters, each as the engine measures it alone, where the
// shaper, shaping two characters side by side, sets them as each alone and marks neither unsafe
// to concatenate at: no rule of the font then acts across them, nor across more than two (a
// rule that reaches further is marked in the pair too). The pairs are shaped once for every
// text and size of the face. Where the shaper does not set two characters apart (a kerning, a
// ligature, or a rule it cannot rule out), only the piece around them is shaped again, from
// the nearest place before to the nearest after where, with one character more on each side,
// it says nothing on the other side acts on the piece.
#include <hb.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/TextMeasurer.h"

namespace platform {

namespace {

// Whether Qt lays c out apart from its neighbours, or in a run of its own: a control or format
// character, a separator of lines, a mark (set with the letter it stands on, in that letter's
// run), or one written from right to left or that sets a direction.
bool A_Part(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: break;
  }
  switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON: return false;
    default: return true;
  }
}

bool Sans_Ecriture(std::uint32_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// The UTF-16 units of a text, as Qt counts a run's length: two for a character past U+FFFF.
std::size_t Unites_Mots(std::string_view t) {
  std::size_t n = 0;
  for (const char c : t) {
    const auto b = static_cast<unsigned char>(c);
    n += (b & 0xC0) != 0x80 ? 1 : 0;
    n += b >= 0xF0 ? 1 : 0;
  }
  return n;
}

// The face of each glyph run Qt lays `t` out in, on `device`: true where there is one run, in
// the face `propre`.
bool Une_Face(const QString& t, const QFont& police, const QPaintDevice* device, const QRawFont& propre) {
  QTextLayout l(t, police, device);
  l.beginLayout();
  l.createLine();
  l.endLayout();
  const QList<QGlyphRun> runs = l.glyphRuns();
  if (runs.size() != 1) return false;
  const QRawFont r = runs.front().rawFont();
  return r.familyName() == propre.familyName() && r.styleName() == propre.styleName() &&
         r.weight() == propre.weight() && r.style() == propre.style();
}

}  // namespace

Police_Hb* TextMeasurer::policeHb(Police& p) {
  if (p.hb_lu) return p.hb.get();
  p.hb_lu = true;
  // The face Qt sets a space of the font in on the picture (QRawFont::fromFont sizes a face
  // for the screen, not for the picture).
  QTextLayout l(QStringLiteral(" "), p.font, &picture_.image());
  l.beginLayout();
  l.createLine();
  l.endLayout();
  const QList<QGlyphRun> runs = l.glyphRuns();
  if (runs.size() != 1) return nullptr;
  const QRawFont r = runs.front().rawFont();
  // A face Qt made for characters no font has holds no tables the shaper could read.
  if (!r.isValid() || r.fontTable("head").isEmpty() || r.fontTable("cmap").isEmpty()) return nullptr;
  const std::string cle = (r.familyName() + u'|' + r.styleName() + u'|' + QString::number(r.weight()) + u'|' +
                           QString::number(int(r.style())))
                              .toStdString();
  auto& face = faces_hb_[cle];
  if (!face.first) face = {std::make_unique<Police_Hb::Face>(r), std::uint32_t(faces_hb_.size())};
  if (!face.first->lisible()) return nullptr;
  p.hb = std::make_unique<Police_Hb>(r, *face.first);
  p.face_hb = face.second;
  return p.hb.get();
}

std::uint32_t TextMeasurer::ecritureMot(Police& p, char32_t c) {
  constexpr char32_t Petits = 0x800;
  std::uint32_t* k = nullptr;
  if (c < Petits) {
    if (p.cars_hb.empty()) p.cars_hb.assign(Petits, 0);
    k = &p.cars_hb[c];
  } else {
    k = &p.autres_cars_hb[c];
  }
  if (*k == 0) {
    const std::uint32_t s = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    const bool refuse = A_Part(c) || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN ||
                        hb_script_get_horizontal_direction(hb_script_t(s)) == HB_DIRECTION_RTL || !p.hb->tient(c);
    *k = refuse ? Refuse : s;
  }
  return *k;
}

// Qt sets a run of a script in the face it picks for that script, which for a font's name that
// stands for faces chosen by script need not be the one it sets signs of no script in alone:
// asked of Qt once for each script and character, with a letter of the script before it.
bool TextMeasurer::faceQt(Police& p, std::uint32_t ecriture, char32_t lettre, char32_t c) {
  constexpr char32_t Petits = 0x800;
  std::uint8_t* petit = nullptr;
  if (c < Petits) {
    if (p.ecriture_qt != ecriture) p.faces_qt_petits.assign(Petits, 0), p.ecriture_qt = ecriture;
    petit = &p.faces_qt_petits[c];
    if (*petit) return *petit == 1;
  }
  // The same for every size of the face: kept in the measurer's memory by the face, the script
  // and the character.
  char cle[8];
  std::memcpy(cle, &ecriture, 4);
  std::memcpy(cle + 4, &c, 4);
  const std::string_view k(cle, sizeof cle);
  const std::uint32_t proprio = Memoire::Proprio(Memoire::Reponse, p.face_hb);
  const std::uint64_t h = Memoire::Empreinte(k, proprio);
  if (const std::uint32_t e = memoire_.cherche(proprio, k, h); e != Memoire::Aucune) {
    const bool b = memoire_.valeur(e).a != 0;
    if (petit) *petit = b ? 1 : 2;
    return b;
  }
  const char32_t deux[2] = {lettre, c};
  const bool b = Une_Face(QString::fromUcs4(deux, lettre == c ? 1 : 2), p.font, &picture_.image(), p.hb->face());
  memoire_.ajoute(proprio, k, h, {b ? 1.0 : 0.0, 0});
  if (petit) *petit = b ? 1 : 2;
  return b;
}

const std::vector<std::uint8_t>& TextMeasurer::glyphes(Police& p, std::uint32_t ecriture, std::string_view piece) {
  char court[64];
  thread_local std::string long_;
  char* const tampon = piece.size() + sizeof ecriture <= sizeof court ? court : (long_.resize(piece.size() + sizeof ecriture), long_.data());
  std::memcpy(tampon, &ecriture, sizeof ecriture);
  std::memcpy(tampon + sizeof ecriture, piece.data(), piece.size());
  const std::string_view cle(tampon, piece.size() + sizeof ecriture);
  const std::uint32_t proprio = Memoire::Proprio(Memoire::Piece, 1u << 28 | p.face_hb);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t e = memoire_.cherche(proprio, cle, h); e != Memoire::Aucune) return memoire_.etat(e);
  thread_local std::vector<std::uint8_t> r;
  Faconnage::Glyphes(*p.hb->commune(), piece, ecriture, r);
  if (Memoire::Frais + cle.size() + r.size() > memoire_.borne()) return r;
  const std::uint32_t e = memoire_.ajouteEtat(proprio, cle, h, r);
  return e == Memoire::Aucune ? r : memoire_.etat(e);
}

const std::vector<std::uint8_t>& TextMeasurer::faconne(Police& p, std::uint32_t ecriture, std::string_view piece) {
  char court[64];
  thread_local std::string long_;
  char* const tampon = piece.size() + sizeof ecriture <= sizeof court ? court : (long_.resize(piece.size() + sizeof ecriture), long_.data());
  std::memcpy(tampon, &ecriture, sizeof ecriture);
  std::memcpy(tampon + sizeof ecriture, piece.data(), piece.size());
  const std::string_view cle(tampon, piece.size() + sizeof ecriture);
  const std::uint32_t proprio = Memoire::Proprio(Memoire::Piece, p.id + 1);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t e = memoire_.cherche(proprio, cle, h); e != Memoire::Aucune) return memoire_.etat(e);
  // Shaped once in the face's own units for every size, and read at this size from its glyphs'
  // advances; shaped again at this size where the shaper moves a glyph, by an amount it scales
  // to the size.
  thread_local std::vector<std::uint8_t> r;
  if (!Faconnage::A_La_Taille(*p.hb, glyphes(p, ecriture, piece), piece.size(), r))
    Faconnage::Faconne(*p.hb, piece, ecriture, r);
  if (Memoire::Frais + cle.size() + r.size() > memoire_.borne()) return r;
  const std::uint32_t e = memoire_.ajouteEtat(proprio, cle, h, r);
  return e == Memoire::Aucune ? r : memoire_.etat(e);
}

std::uint8_t TextMeasurer::paire(Police& p, std::uint32_t ecriture, std::string_view deux, std::size_t premier,
                                 char32_t c0, char32_t c1) {
  std::uint8_t* k = nullptr;
  // Others are kept in the measurer's memory, by the face, the two characters and the script.
  char cle[12];
  const std::string_view kc(cle, sizeof cle);
  const std::uint32_t proprio = Memoire::Proprio(Memoire::Reponse, p.face_hb);
  std::uint64_t h = 0;
  if (c0 >= 0x100 || c1 >= 0x100) {
    std::memcpy(cle, &c0, 4);
    std::memcpy(cle + 4, &c1, 4);
    std::memcpy(cle + 8, &ecriture, 4);
    h = Memoire::Empreinte(kc, proprio);
    if (const std::uint32_t e = memoire_.cherche(proprio, kc, h); e != Memoire::Aucune)
      return std::uint8_t(memoire_.valeur(e).a);
  } else {
    if (p.ecriture_paires != ecriture || !p.paires_hb) {
      auto& t = paires_hb_[std::uint64_t(p.face_hb) << 32 | ecriture];
      if (t.empty()) t.assign(0x100 * 0x100, 0);
      p.paires_hb = t.data(), p.ecriture_paires = ecriture;
    }
    k = &p.paires_hb[std::size_t(c0) << 8 | c1];
    if (*k) return *k;
  }
  const std::vector<std::uint8_t>& g = glyphes(p, ecriture, deux);
  // Apart: the shaper sets the second where the first alone ends, and says nothing before or
  // after it acts on it; with the start's flag of the pair.
  const bool apart = premier == deux.size() || (g[premier] & (Faconnage::Debut | Faconnage::Colle)) == Faconnage::Debut;
  const std::uint8_t r = std::uint8_t((apart ? 1 : 2) | (g[0] & Faconnage::Colle ? 4 : 0));
  if (k) *k = r;
  else memoire_.ajoute(proprio, kc, h, {double(r), 0});
  return r;
}

bool TextMeasurer::parMots(Police& p, std::string_view texte, double& w, std::vector<std::uint8_t>* sures) {
  const std::size_t n = texte.size();
  if (n < 2 || (n > Run_Max && Unites_Mots(texte) > Run_Max)) return false;
  // One character is its own advance, which is kept as the text's width (avance): it is not
  // read here, where the width of the text being measured would be kept twice.
  if (Lit(texte, 0).n == n) return false;
  if (p.hb_lu ? !p.hb : !policeHb(p)) return false;
  // One script (none, or that of its letters, which Qt gives the signs among them), each
  // character in the font's own face; each character alone: where it starts, its advance as the
  // engine measures it alone, and whether the shaper sets it apart from the one before (paire).
  struct Car {
    std::uint32_t o;
    std::int32_t avance;
    bool apart;
  };
  thread_local std::vector<Car> cars;
  cars.clear();
  std::int64_t total = 0;
  std::size_t liees = 0;  // pairs not set apart
  std::uint8_t* paires = nullptr;  // the script's table of pairs of the first 256 characters
  char32_t prec = 0;                // the character before
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  char32_t lettre = 0;
  cars.reserve(n);
  for (std::size_t i = 0, avant = 0; i < n;) {
    // Most characters are ASCII, read from the tables without decoding.
    char32_t c = static_cast<unsigned char>(texte[i]);
    if (c < 0x80 && paires && i > 0 && prec < 0x100) [[likely]] {
      // An ASCII character after another, all of it asked before in this script: read from the tables.
      const std::uint32_t s = p.cars_hb[c];
      const std::int32_t a = p.avances64[c];
      const std::uint8_t e = paires[std::size_t(prec) << 8 | c];
      const bool lue = s != 0 && s != Refuse && a != INT32_MIN && e != 0 &&
                       (Sans_Ecriture(s) || s == ecriture);
      if (lue) {
        const bool apart = (e & 1) != 0;
        liees += apart ? 0 : 1;
        cars.push_back({std::uint32_t(i), a, apart});
        total += a;
        avant = i, prec = c;
        ++i;
        continue;
      }
    }
    std::size_t l = 1;
    if (c >= 0x80) {
      const Lu u = Lit(texte, i);
      if (u.n == 0) return false;
      c = u.c, l = u.n;
    }
    const std::uint32_t s = c < p.cars_hb.size() && p.cars_hb[c] != 0 ? p.cars_hb[c] : ecritureMot(p, c);
    if (s == Refuse) return false;
    if (!Sans_Ecriture(s)) {
      if (ecriture == HB_SCRIPT_COMMON) {
        // Qt sets the run in the face it picks for the script: the font's own where it sets a
        // letter of the script and a space after it there, as it then does every character of
        // the run the face has. The signs before it are set in its run: the pairs read so far,
        // in no script, again.
        ecriture = s, lettre = c, paires = nullptr;
        if (!faceQt(p, ecriture, lettre, U' ')) return false;
        if (i > 0) {
          std::size_t j = 0;
          char32_t dp = 0;
          for (Car& k : cars) {
            char32_t d = 0;
            const std::size_t lk = (j + 1 < cars.size() ? cars[j + 1].o : i) - k.o;
            d = lk == 1 ? static_cast<unsigned char>(texte[k.o]) : Lit(texte, k.o).c;
            if (j > 0) {
              const bool apart = (paire(p, ecriture, texte.substr(cars[j - 1].o, k.o + lk - cars[j - 1].o),
                                        k.o - cars[j - 1].o, dp, d) & 1) != 0;
              liees += (apart ? 0 : 1) - (k.apart ? 0 : 1);
              k.apart = apart;
            }
            dp = d;
            ++j;
          }
        }
      } else if (s != ecriture) {
        return false;
      }
    }
    std::int32_t a = c < 0x80 ? p.avances64[c] : INT32_MIN;
    if (a == INT32_MIN) [[unlikely]] {
      const double v = avance(p, c, texte.substr(i, l)) * 64;
      a = std::int32_t(v);
      if (double(a) != v || a == INT32_MIN) return false;
      if (c < 0x80) p.avances64[c] = a;
    }
    bool apart = true;
    if (i > 0) {
      std::uint8_t e = 0;
      if (paires && prec < 0x100 && c < 0x100) [[likely]]
        e = paires[std::size_t(prec) << 8 | c];
      if (e == 0) {
        e = paire(p, ecriture, texte.substr(avant, i + l - avant), i - avant, prec, c);
        if (p.ecriture_paires == ecriture) paires = p.paires_hb;
      }
      apart = (e & 1) != 0;
      liees += apart ? 0 : 1;
    }
    cars.push_back({std::uint32_t(i), a, apart});
    total += a;
    avant = i, prec = c;
    i += l;
  }
  // Where the shaper does not set two characters apart, the piece from the character before
  // them to the one after is shaped again, as the text holds it: its glyphs are the text's where
  // the shaper, given one character more on each side, says nothing on the other side of its
  // ends acts on it (or the text ends there).
  const std::size_t k_max = cars.size();
  std::size_t pris = 0;  // the characters before it are read
  // With `sures`, the pieces shaped again, by their characters: [x, y) shaped, [de, a) read.
  thread_local std::vector<std::array<std::size_t, 4>> pieces;
  pieces.clear();
  for (std::size_t k = 1; liees > 0 && k < k_max; ++k) {
    if (cars[k].apart) continue;
    std::size_t de = std::max(pris, k - 1), a = k + 1;
    while (a < k_max && !cars[a].apart) ++a;
    for (int essai = 0;; ++essai) {
      const std::size_t x = de > 0 ? de - 1 : 0, y = a < k_max ? a + 1 : k_max;
      const std::size_t o = cars[x].o, f = y < k_max ? cars[y].o : n;
      const std::size_t od = cars[de].o, oa = a < k_max ? cars[a].o : n;
      // What the piece adds to its characters alone, kept by the piece and where its ends are.
      char court[64];
      thread_local std::string long_;
      const std::size_t lc = 2 + f - o;
      char* const cle = lc <= sizeof court ? court : (long_.resize(lc), long_.data());
      cle[0] = char(od - o), cle[1] = char((de == 0 ? 1 : 0) | (a == k_max ? 2 : 0));
      std::memcpy(cle + 2, texte.data() + o, f - o);
      const std::string_view c(cle, lc);
      const std::uint32_t proprio = Memoire::Proprio(Memoire::Liaison, p.id + 1);
      const std::uint64_t h = Memoire::Empreinte(c, proprio);
      bool tient = false;
      std::int64_t s = 0;
      if (const std::uint32_t e = memoire_.cherche(proprio, c, h); e != Memoire::Aucune) {
        tient = memoire_.valeur(e).b != 0;
        s = std::int64_t(memoire_.valeur(e).a);
      } else {
        const std::vector<std::uint8_t>& r = faconne(p, ecriture, texte.substr(o, f - o));
        const std::size_t m = f - o;
        const auto sur = [&](std::size_t b) { return (r[b - o] & (Faconnage::Debut | Faconnage::Colle)) == Faconnage::Debut; };
        tient = (de == 0 || sur(od)) && (a == k_max || sur(oa));
        for (std::size_t j = od; tient && j < oa; ++j)
          if (r[j - o] & Faconnage::Debut) s += Faconnage::Avance(r, m, j - o);
        if (tient)
          for (std::size_t j = de; j < a; ++j) s -= cars[j].avance;
        memoire_.ajoute(proprio, c, h, {double(s), tient ? 1.0 : 0.0});
      }
      if (tient) {
        total += s;
        if (sures) pieces.push_back({x, y, de, a});
        pris = a;
        k = a;
        break;
      }
      const bool plus_tot = de > pris, plus_tard = a < k_max;
      if (essai == 3 || (!plus_tot && !plus_tard)) return false;
      if (plus_tot) --de;
      if (plus_tard)
        for (++a; a < k_max && !cars[a].apart;) ++a;
    }
  }
  w = double(total) / 64;
  if (sures) {
    // The text's safe cuts: its ends, between two characters the shaper sets apart, and in a
    // piece shaped again where its flags say so (its ends among them, which it vouched for).
    // A safe cut where the shaper says nothing either side does acts on the other joins as it
    // is (3, Coupes::liee); 1 where it is only safe.
    std::vector<std::uint8_t>& sur = *sures;
    sur.assign(n + 1, 0);
    sur[0] = sur[n] = 1;
    for (std::size_t k = 1; k < k_max; ++k) sur[cars[k].o] = cars[k].apart ? 3 : 0;
    for (const auto& [x, y, de, a] : pieces) {
      const std::size_t o = cars[x].o, f = y < k_max ? cars[y].o : n;
      const std::size_t od = cars[de].o, oa = a < k_max ? cars[a].o : n;
      const std::vector<std::uint8_t>& r = faconne(p, ecriture, texte.substr(o, f - o));
      for (std::size_t j = od; j <= oa && j < f; ++j)
        if (r[j - o] & Faconnage::Debut)
          sur[j] = (r[j - o] & Faconnage::Casse) ? 0 : (r[j - o] & Faconnage::Colle) ? 1 : 3;
      sur[od] = sur[od] ? sur[od] : 1;
      sur[oa] = sur[oa] ? sur[oa] : 1;
    }
    sures->push_back(std::uint8_t(ecriture));  // the script, in four bytes after the flags
    sures->push_back(std::uint8_t(ecriture >> 8));
    sures->push_back(std::uint8_t(ecriture >> 16));
    sures->push_back(std::uint8_t(ecriture >> 24));
  }
  return true;
}

std::shared_ptr<const Coupes> TextMeasurer::coupesParMots(Police& p, std::string_view texte) {
  thread_local std::vector<std::uint8_t> sur;
  double w = 0;
  if (texte.size() < 2 || !parMots(p, texte, w, &sur)) return nullptr;
  const std::size_t n = texte.size();
  std::uint32_t ecriture = 0;
  std::memcpy(&ecriture, sur.data() + n + 1, 4);
  sur.resize(n + 1);
  std::vector<std::uint8_t> lie(n + 1);
  for (std::size_t o = 0; o <= n; ++o) lie[o] = sur[o] == 3 ? 1 : 0;
  lie[n] = 0;
  auto r = std::make_shared<Coupes>();
  Faconneur::Range(*r, sur, std::move(lie));
  // One run, of one script from left to right, every character in the font's own face.
  r->faces_lues_ = true;
  r->gauche_seule_ = true;
  r->une_passe_ = true;
  r->partout_ = true;
  for (std::size_t o = 0; o < n && r->partout_; ++o)
    if ((static_cast<unsigned char>(texte[o]) & 0xC0) != 0x80 && !sur[o]) r->partout_ = false;
  const int face = faconneur_->facePropre(p.font);
  if (face >= 0) r->runs_.push_back({0, std::uint32_t(n), face, ecriture});
  if (!r->partout_) r->gardes_.assign(n + 1, 0);
  return r;
}

}  // namespace platform
