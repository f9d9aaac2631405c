// The texts measured: each text's width and ink kept by font, summed from its parts between
// safe cuts where the shaper says they shape alike, else measured whole.
#include "platform/TextMeasurer.h"

#include <hb.h>

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

template <class V>
const V* TextMeasurer::Table<V>::cherche(std::string_view texte, std::uint64_t h) const {
  if (cases_.empty()) return nullptr;
  const std::size_t masque = cases_.size() - 1;
  for (std::size_t i = h & masque;; i = (i + 1) & masque) {
    const Case& c = cases_[i];
    if (c.h == 0) return nullptr;
    if (c.h == h && c.longueur == texte.size() &&
        std::memcmp(textes_.data() + c.debut, texte.data(), texte.size()) == 0)
      return &c.v;
  }
}

template <class V>
void TextMeasurer::Table<V>::ajoute(std::string_view texte, std::uint64_t h, const V& v) {
  if (2 * (n_ + 1) > cases_.size()) agrandit();
  const std::size_t masque = cases_.size() - 1;
  std::size_t i = h & masque;
  while (cases_[i].h != 0) i = (i + 1) & masque;
  cases_[i] = {h, static_cast<std::uint32_t>(textes_.size()), static_cast<std::uint32_t>(texte.size()), v};
  textes_.append(texte);
  ++n_;
}

template <class V>
void TextMeasurer::Table<V>::agrandit() {
  std::vector<Case> anciennes(std::max<std::size_t>(256, 2 * cases_.size()));
  anciennes.swap(cases_);
  const std::size_t masque = cases_.size() - 1;
  for (const Case& c : anciennes) {
    if (c.h == 0) continue;
    std::size_t i = c.h & masque;
    while (cases_[i].h != 0) i = (i + 1) & masque;
    cases_[i] = c;
  }
}

namespace {

// The tables' own fingerprint of a text, eight bytes at a time: it never leaves the process,
// so any well-mixed one serves, and the texts are measured by the hundred thousand. Never 0,
// the empty case's mark.
std::uint64_t Empreinte_Texte(std::string_view s) {
  constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xFF51AFD7ED558CCDull;
  const char* p = s.data();
  std::size_t n = s.size();
  std::uint64_t h = k1 ^ n;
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
  return h | 1;
}

QString En_QString(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

void TextMeasurer::garde() {
  if (++largeurs_ <= bornes_.largeurs) return;
  // Only the measures kept go: the fonts, the texts' cuts and what was kept elsewhere of this
  // measurer's answers all still hold.
  for (auto& f : polices_) f.second->largeurs = {}, f.second->encres = {};
  liaisons_ = {};
  largeurs_ = 1;
}

namespace {
// The UTF-16 units of a text, as Qt counts a run's length: two for a character past U+FFFF.
std::size_t Unites(std::string_view t) {
  std::size_t n = 0;
  for (const char c : t) {
    const auto b = static_cast<unsigned char>(c);
    n += (b & 0xC0) != 0x80 ? 1 : 0;
    n += b >= 0xF0 ? 1 : 0;
  }
  return n;
}
}  // namespace

template <class Mesure>
double TextMeasurer::gardee(Police& p, std::string_view texte, Mesure&& mesure) {
  const std::uint64_t h = Empreinte_Texte(texte);
  if (const double* w = p.largeurs.cherche(texte, h)) return *w;
  double w = 0;
  if (!mesure(w)) w = p.metrics.horizontalAdvance(En_QString(texte));
  garde();
  p.largeurs.ajoute(texte, h, w);
  return w;
}

double TextMeasurer::largeur(Police& p, std::string_view texte) {
  return gardee(p, texte, [&](double& w) { return somme(p, texte, w) || tranches(p, texte, w); });
}

double TextMeasurer::seule(Police& p, std::string_view piece) {
  return gardee(p, piece, [](double&) { return false; });
}

namespace {
constexpr char32_t Avances_Max = 0x800;
}  // namespace

// Kept as floats: an advance is a whole number of 64ths of a point, which a float holds exactly
// up to 262,144 points.
double TextMeasurer::avance(Police& p, char32_t c, std::string_view car) {
  if (c >= Avances_Max) return seule(p, car);
  if (p.avances.empty()) p.avances.assign(Avances_Max, NAN);
  float& a = p.avances[c];
  if (std::isnan(a)) {
    const double w = p.metrics.horizontalAdvance(En_QString(car));
    if (static_cast<double>(static_cast<float>(w)) != w) return w;
    a = static_cast<float>(w);
  }
  return a;
}

namespace {
// The character that is all of `t`, below Avances_Max; else none (0).
char32_t Seul_Caractere(std::string_view t) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  if (t.size() == 1 && b(0) < 0x80) return b(0);
  if (t.size() == 2 && b(0) >= 0xC2 && b(0) < 0xE0 && (b(1) & 0xC0) == 0x80)
    return char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  return 0;
}
}  // namespace

// One character alone is what the table of its advances holds, and its ink that of its one
// glyph: Qt measures and inks it as it does any text.
double TextMeasurer::largeurPartLue(Police& p, std::string_view part) {
  if (const char32_t c = Seul_Caractere(part)) return avance(p, c, part);
  return largeur(p, part);
}

TextMetrics::Ink TextMeasurer::encrePartLue(Police& p, std::string_view part) {
  const char32_t c = Seul_Caractere(part);
  if (c == 0) return encre(p, part);
  if (p.encres_car.empty()) p.encres_car.assign(Avances_Max, {NAN, NAN});
  std::array<float, 2>& k = p.encres_car[c];
  if (std::isnan(k[0])) {
    // Kept as floats where they hold it exactly, as the advances are.
    const Ink e = encreQt(p, part);
    if (double(float(e.top)) != e.top || double(float(e.bottom)) != e.bottom) return e;
    k = {float(e.top), float(e.bottom)};
  }
  return {k[0], k[1]};
}

// A text of one script cut into its pieces (Inertes::decoupe): its words between glyphs no rule
// names, or with `paires` its glyphs only kerning pairs name apart too. False where it is to be
// measured whole: a character the font's rules leave to the whole, or two scripts.
bool TextMeasurer::decoupe(Police& p, std::string_view texte, std::vector<Inertes::Piece>& r, std::uint32_t& ecriture,
                           bool paires) {
  if (texte.size() > Run_Max && Unites(texte) > Run_Max) return false;
  if (!p.inertes_lus) p.inertes = faconneur_->inertes(p.font), p.inertes_lus = true;
  ecriture = HB_SCRIPT_COMMON;
  return p.inertes && p.inertes->decoupe(texte, r, ecriture, paires) && Inertes::Seules_Sures(r, ecriture);
}

// The font engine's advances are whole 64ths of a point: the sum of the pieces' widths is the
// text's, bit for bit, where each piece's glyphs are the text's. A text's words are kept: a
// note's lines and a sheet's values share them.
bool TextMeasurer::somme(Police& p, std::string_view texte, double& w) {
  thread_local std::vector<Inertes::Piece> l;
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  if (texte.size() < 2 || !decoupe(p, texte, l, ecriture, false)) return false;
  if (l.size() == 1) return paires(p, texte, ecriture, w);
  double s = 0;
  for (const Inertes::Piece& k : l) {
    const std::string_view t = texte.substr(k.o, k.n);
    s += k.seul ? avance(p, k.c, t) : mot(p, t, ecriture);
  }
  w = s;
  return true;
}

// Qt shapes a run of one script and direction in parts of Run_Max UTF-16 units, each alone,
// whatever joins across: a longer text of one script is the sum of its parts.
bool TextMeasurer::tranches(Police& p, std::string_view texte, double& w) {
  if (texte.size() <= Run_Max || Unites(texte) <= Run_Max) return false;
  if (!p.inertes_lus) p.inertes = faconneur_->inertes(p.font), p.inertes_lus = true;
  thread_local std::vector<Inertes::Piece> l;
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  if (!p.inertes || !p.inertes->decoupe(texte, l, ecriture)) return false;
  // Each part measured alone is shaped by its own letters' script: one without a letter would
  // be shaped by the rules of no script.
  double s = 0;
  std::size_t de = 0, unites = 0;
  bool lettre = ecriture == HB_SCRIPT_COMMON;
  for (std::size_t i = 0; i < texte.size();) {
    const Lu c = Lit(texte, i);
    const std::size_t u = c.c >= 0x10000 ? 2 : 1;
    if (unites + u > Run_Max) {
      // Qt parts the character's two units, or the part has no letter.
      if (unites != Run_Max || !lettre) return false;
      s += largeur(p, texte.substr(de, i - de));
      de = i, unites = 0, lettre = false;
    }
    lettre = lettre || p.inertes->car(c.c).ecriture != HB_SCRIPT_COMMON;
    unites += u;
    i += c.n;
  }
  if (!lettre) return false;
  w = s + largeur(p, texte.substr(de));
  return true;
}

double TextMeasurer::mot(Police& p, std::string_view mot, std::uint32_t ecriture) {
  return gardee(p, mot, [&](double& w) { return paires(p, mot, ecriture, w); });
}

// The sum of its pieces with glyphs only kerning pairs name apart, and of what each two side by
// side add (the kerning of the one's last glyph before the other's first), each pair measured
// once: no rule reaches further than a pair across such a glyph.
bool TextMeasurer::paires(Police& p, std::string_view texte, std::uint32_t ecriture, double& w) {
  // Asked of a text, or one of its words, that its cutting into words let through.
  thread_local std::vector<Inertes::Piece> l;
  std::uint32_t e = HB_SCRIPT_COMMON;
  if (!p.inertes->decoupe(texte, l, e, true) || l.size() < 2 || (l.size() == 2 && !l[0].seul && !l[1].seul) ||
      !Inertes::Seules_Sures(l, ecriture))
    return false;
  double s = 0, avant = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Inertes::Piece& k = l[i];
    const std::string_view t = texte.substr(k.o, k.n);
    const double a = k.seul || k.paire ? avance(p, k.c, t) : seule(p, t);
    s += a;
    if (i > 0 && !k.seul && !l[i - 1].seul) s += seule(p, texte.substr(l[i - 1].o, l[i - 1].n + k.n)) - avant - a;
    avant = a;
  }
  w = s;
  return true;
}

TextMetrics::Ink TextMeasurer::encre(Police& p, std::string_view texte) {
  const std::uint64_t h = Empreinte_Texte(texte);
  if (const Ink* e = p.encres.cherche(texte, h)) return *e;
  // Qt inks a run of glyphs from the highest of them to the lowest, each where it stands: a text
  // of one script inks as its pieces together, kerning moving them only along the line.
  thread_local std::vector<Inertes::Piece> l;
  std::uint32_t ecriture = HB_SCRIPT_COMMON;
  Ink e;
  if (texte.size() >= 2 && decoupe(p, texte, l, ecriture, true) && l.size() >= 2) {
    for (const Inertes::Piece& k : l) {
      const Ink g = k.seul || k.paire ? encrePart(p, texte.substr(k.o, k.n)) : encreSeule(p, texte.substr(k.o, k.n));
      e.top = std::min(e.top, g.top);
      e.bottom = std::max(e.bottom, g.bottom);
    }
  } else {
    e = encreQt(p, texte);
  }
  garde();
  p.encres.ajoute(texte, h, e);
  return e;
}

TextMetrics::Ink TextMeasurer::encreQt(Police& p, std::string_view texte) {
  const QRectF r = p.metrics.tightBoundingRect(En_QString(texte));
  return {r.top(), r.bottom()};
}

TextMetrics::Ink TextMeasurer::encreSeule(Police& p, std::string_view piece) {
  const std::uint64_t h = Empreinte_Texte(piece);
  if (const Ink* e = p.encres.cherche(piece, h)) return *e;
  const Ink e = encreQt(p, piece);
  garde();
  p.encres.ajoute(piece, h, e);
  return e;
}

namespace {
// A text's key in the answers of debutLie and finLiee: its font's form, then the text, then for
// finLiee the cut asked.
std::string Cle_Liaison(std::uint32_t forme, std::string_view texte) {
  std::string cle(sizeof forme, '\0');
  std::memcpy(cle.data(), &forme, sizeof forme);
  cle += texte;
  return cle;
}
}  // namespace

bool TextMeasurer::finLiee(Police& p, std::string_view texte, std::size_t o) {
  std::string cle = Cle_Liaison(p.forme, texte);
  cle += '\0';
  cle += std::to_string(o);
  const std::uint64_t h = Empreinte_Texte(cle);
  if (const std::uint8_t* l = liaisons_.cherche(cle, h)) return *l != 0;
  const bool l = faconneur_->coupes(texte, p.font, &picture_.image())->liee(o);
  garde();
  liaisons_.ajoute(cle, h, l ? 1 : 0);
  return l;
}

bool TextMeasurer::debutLie(Police& p, std::string_view texte) {
  const std::string cle = Cle_Liaison(p.forme, texte);
  const std::uint64_t h = Empreinte_Texte(cle);
  if (const std::uint8_t* l = liaisons_.cherche(cle, h)) return *l != 0;
  const bool l = faconneur_->coupes(texte, p.font, &picture_.image())->debut_lie();
  garde();
  liaisons_.ajoute(cle, h, l ? 1 : 0);
  return l;
}

}  // namespace platform
