// The texts measured: each text's width and ink kept by font, summed from its parts between
// safe cuts where the shaper says they shape alike, else measured whole.
#include "platform/TextMeasurer.h"

#include <hb.h>

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

namespace platform {

namespace {

QString En_QString(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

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
  const std::uint32_t proprio = p.cle_largeurs;
  const std::uint64_t h = Memoire::Empreinte(texte, p.graine_largeurs);
  if (const std::uint32_t e = memoire_.cherche(proprio, texte, h); e != Memoire::Aucune)
    return memoire_.valeur(e).a;
  double w = 0;
  if (!mesure(w)) w = p.metrics.horizontalAdvance(En_QString(texte));
  memoire_.ajoute(proprio, texte, h, {w, 0});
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
  const std::uint32_t proprio = p.cle_encres;
  const std::uint64_t h = Memoire::Empreinte(texte, p.graine_encres);
  if (const std::uint32_t k = memoire_.cherche(proprio, texte, h); k != Memoire::Aucune)
    return {memoire_.valeur(k).a, memoire_.valeur(k).b};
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
  memoire_.ajoute(proprio, texte, h, {e.top, e.bottom});
  return e;
}

TextMetrics::Ink TextMeasurer::encreQt(Police& p, std::string_view texte) {
  const QRectF r = p.metrics.tightBoundingRect(En_QString(texte));
  return {r.top(), r.bottom()};
}

TextMetrics::Ink TextMeasurer::encreSeule(Police& p, std::string_view piece) {
  const std::uint32_t proprio = p.cle_encres;
  const std::uint64_t h = Memoire::Empreinte(piece, p.graine_encres);
  if (const std::uint32_t k = memoire_.cherche(proprio, piece, h); k != Memoire::Aucune)
    return {memoire_.valeur(k).a, memoire_.valeur(k).b};
  const Ink e = encreQt(p, piece);
  memoire_.ajoute(proprio, piece, h, {e.top, e.bottom});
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
  constexpr std::uint32_t proprio = Memoire::Proprio(Memoire::Liaison, 0);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t k = memoire_.cherche(proprio, cle, h); k != Memoire::Aucune)
    return memoire_.valeur(k).a != 0;
  const bool l = faconneur_->coupes(texte, p.font, &picture_.image())->liee(o);
  memoire_.ajoute(proprio, cle, h, {l ? 1.0 : 0.0, 0});
  return l;
}

bool TextMeasurer::debutLie(Police& p, std::string_view texte) {
  const std::string cle = Cle_Liaison(p.forme, texte);
  constexpr std::uint32_t proprio = Memoire::Proprio(Memoire::Liaison, 0);
  const std::uint64_t h = Memoire::Empreinte(cle, proprio);
  if (const std::uint32_t k = memoire_.cherche(proprio, cle, h); k != Memoire::Aucune)
    return memoire_.valeur(k).a != 0;
  const bool l = faconneur_->coupes(texte, p.font, &picture_.image())->debut_lie();
  memoire_.ajoute(proprio, cle, h, {l ? 1.0 : 0.0, 0});
  return l;
}

}  // namespace platform

namespace platform {

std::uint32_t Memoire::place(std::uint32_t proprio, std::string_view texte, std::uint64_t h) const {
  const std::size_t masque = index_.size() - 1;
  for (std::size_t i = h & masque;; i = (i + 1) & masque) {
    const std::uint32_t e = index_[i];
    if (e == Aucune) return Aucune;
    const Entree& c = entrees_[e];
    if (c.h == h && c.proprio == proprio && c.longueur == texte.size() &&
        std::memcmp(textes_.data() + c.debut, texte.data(), texte.size()) == 0)
      return static_cast<std::uint32_t>(i);
  }
}

bool Memoire::tient(std::uint32_t proprio, std::string_view texte) const {
  return place(proprio, texte, Empreinte(texte, proprio)) != Aucune;
}

std::uint32_t Memoire::ajoute(std::uint32_t proprio, std::string_view texte, std::uint64_t h, const Valeur& v,
                              std::size_t poids) {
  const std::size_t p = Frais + texte.size() + poids;
  if (p > borne_) return Aucune;
  if (poids_ + p > borne_ && !ordonne_) {
    for (std::uint32_t e = 0; e < entrees_.size(); ++e)
      if (entrees_[e].proprio != Aucune) ordre_.emplace_back(entrees_[e].vu, e);
    std::make_heap(ordre_.begin(), ordre_.end(), std::greater<>());
    ordonne_ = true;
  }
  while (poids_ + p > borne_) {
    // The heap's first is the least recently used if its time is its entry's own; else that
    // entry was used since, and goes back with the time it was.
    std::pop_heap(ordre_.begin(), ordre_.end(), std::greater<>());
    const auto [vu, e] = ordre_.back();
    if (entrees_[e].vu != vu) {
      ordre_.back().first = entrees_[e].vu;
      std::push_heap(ordre_.begin(), ordre_.end(), std::greater<>());
      continue;
    }
    ordre_.pop_back();
    ote(e);
  }
  if (2 * (n_ + 1) > index_.size()) agrandit();
  if (perdus_ > 4096 && 2 * perdus_ > textes_.size()) [[unlikely]]
    compacte();
  const Entree c{h, ++horloge_, static_cast<std::uint32_t>(textes_.size()), static_cast<std::uint32_t>(texte.size()),
                 proprio, static_cast<std::uint32_t>(p), v};
  std::uint32_t e;
  if (libres_.empty()) [[likely]] {
    e = static_cast<std::uint32_t>(entrees_.size());
    entrees_.push_back(c);
  } else {
    e = libres_.back();
    libres_.pop_back();
    entrees_[e] = c;
  }
  textes_.append(texte);
  const std::size_t masque = index_.size() - 1;
  std::size_t i = h & masque;
  while (index_[i] != Aucune) i = (i + 1) & masque;
  index_[i] = e;
  if (ordonne_) {
    ordre_.emplace_back(c.vu, e);
    std::push_heap(ordre_.begin(), ordre_.end(), std::greater<>());
  }
  poids_ += p;
  ++n_;
  return e;
}

namespace {

// A slot of `cases` to fill: one an evicted entry left, else a new one at the end.
template <class T>
std::size_t Case_Libre(std::vector<T>& cases, std::vector<std::uint32_t>& libres) {
  if (libres.empty()) {
    cases.emplace_back();
    return cases.size() - 1;
  }
  const std::size_t k = libres.back();
  libres.pop_back();
  return k;
}

}  // namespace

std::uint32_t Memoire::ajouteCoupes(std::uint32_t proprio, std::string_view texte, std::uint64_t h,
                                    std::shared_ptr<const Coupes> c) {
  const std::size_t k = Case_Libre(coupes_, coupes_libres_);
  const std::size_t poids = c->octets();
  coupes_[k] = std::move(c);
  const std::uint32_t e = ajoute(proprio, texte, h, {double(k), 0}, poids);
  if (e == Aucune) coupes_[k] = nullptr, coupes_libres_.push_back(static_cast<std::uint32_t>(k));
  return e;
}

std::uint32_t Memoire::ajouteEtat(std::uint32_t proprio, std::string_view texte, std::uint64_t h,
                                  std::vector<std::uint8_t> etat) {
  const std::size_t k = Case_Libre(etats_, etats_libres_);
  const std::size_t poids = etat.size();
  etats_[k] = std::move(etat);
  const std::uint32_t e = ajoute(proprio, texte, h, {double(k), 0}, poids);
  if (e == Aucune) etats_[k] = {}, etats_libres_.push_back(static_cast<std::uint32_t>(k));
  return e;
}

void Memoire::ote(std::uint32_t e) {
  Entree& c = entrees_[e];
  // Out of the index, the entries after it in its run moved back where their probe finds them.
  const std::size_t masque = index_.size() - 1;
  std::size_t i = place(c.proprio, std::string_view(textes_.data() + c.debut, c.longueur), c.h);
  for (std::size_t j = (i + 1) & masque; index_[j] != Aucune; j = (j + 1) & masque) {
    const std::size_t k = entrees_[index_[j]].h & masque;
    // Moved back to i where its home is not cyclically after i and at or before j.
    if ((j > i && (k <= i || k > j)) || (j < i && k <= i && k > j)) {
      index_[i] = index_[j];
      i = j;
    }
  }
  index_[i] = Aucune;
  const Genre g = static_cast<Genre>(c.proprio & 7);
  if (g == Coupe || g == Piece) {
    const auto k = static_cast<std::uint32_t>(c.v.a);
    if (g == Coupe)
      coupes_[k] = nullptr, coupes_libres_.push_back(k);
    else
      etats_[k] = {}, etats_libres_.push_back(k);
  }
  poids_ -= c.poids;
  perdus_ += c.longueur;
  c = {};
  libres_.push_back(e);
  --n_;
}

void Memoire::agrandit() {
  std::vector<std::uint32_t> ancien(std::max<std::size_t>(256, 2 * index_.size()), Aucune);
  ancien.swap(index_);
  const std::size_t masque = index_.size() - 1;
  for (const std::uint32_t e : ancien) {
    if (e == Aucune) continue;
    std::size_t i = entrees_[e].h & masque;
    while (index_[i] != Aucune) i = (i + 1) & masque;
    index_[i] = e;
  }
}

// The keys' texts of the entries kept, one after the other again.
void Memoire::compacte() {
  std::string t;
  t.reserve(textes_.size() - perdus_);
  for (Entree& c : entrees_) {
    if (c.proprio == Aucune) continue;
    const std::uint32_t d = static_cast<std::uint32_t>(t.size());
    t.append(textes_, c.debut, c.longueur);
    c.debut = d;
  }
  textes_.swap(t);
  perdus_ = 0;
}

void Memoire::vide() {
  poids_ = 0;
  horloge_ = 0;
  entrees_ = {};
  libres_ = {};
  index_.assign(256, Aucune);
  textes_ = {};
  perdus_ = 0;
  n_ = 0;
  ordre_ = {};
  ordonne_ = false;
  coupes_ = {};
  etats_ = {};
  coupes_libres_ = {};
  etats_libres_ = {};
}

std::size_t Memoire::tenu() const {
  std::size_t n = 0;
  for (const Entree& c : entrees_) {
    if (c.proprio == Aucune) continue;
    n += Frais + c.longueur;
    const auto k = static_cast<std::size_t>(c.v.a);
    if ((c.proprio & 7) == Coupe) n += coupes_[k]->octets();
    if ((c.proprio & 7) == Piece) n += etats_[k].size();
  }
  return n;
}

std::size_t Memoire::nombre(Genre g) const {
  std::size_t n = 0;
  for (const Entree& c : entrees_) n += c.proprio != Aucune && (c.proprio & 7) == g ? 1 : 0;
  return n;
}

}  // namespace platform
