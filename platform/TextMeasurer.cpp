#include "platform/TextMeasurer.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <functional>

#include "platform/QPainterGraphics.h"

namespace platform {

TextMeasurer::TextMeasurer() : picture_(100, 100) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    suivi_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [this] { clearCache(); });
}

TextMeasurer::~TextMeasurer() { QObject::disconnect(suivi_); }

std::size_t TextMeasurer::HashCle::operator()(const Cle& c) const {
  std::size_t h = std::hash<std::string>{}(c.name);
  h ^= std::hash<std::uint64_t>{}(c.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h ^ (c.style * 0x85ebca6bU);
}

void TextMeasurer::setFont(const std::string& name, double size, bool bold, bool italic,
                           bool underline) {
  // The same font again (the usual case): nothing to change, not even the name copied.
  if (std::bit_cast<std::uint64_t>(size) == std::bit_cast<std::uint64_t>(size_) && bold == bold_ &&
      italic == italic_ && underline == underline_ && name == name_)
    return;
  changeFont(name, size, bold, italic, underline);
}

// Out of line, so that the usual case above costs no more than its tests.
[[gnu::noinline]] void TextMeasurer::changeFont(const std::string& name, double size, bool bold,
                                                bool italic, bool underline) {
  courante_ = nullptr;
  name_ = name;
  size_ = size;
  bold_ = bold;
  italic_ = italic;
  underline_ = underline;
}

TextMeasurer::Police& TextMeasurer::trouvePolice() {
  const unsigned style = (bold_ ? 1u : 0u) | (italic_ ? 2u : 0u) | (underline_ ? 4u : 0u);
  const auto taille = std::bit_cast<std::uint64_t>(size_);
  // Texts go back and forth between a few fonts (a title, its value): the last ones used are
  // found without hashing the name.
  for (const Recente& r : recentes_)
    if (r.police && r.taille == taille && r.style == style && r.nom == name_) return *(courante_ = r.police);
  Cle cle{name_, taille, style};
  auto& p = polices_[cle];
  if (!p) {
    // The picture's own font and device, as its drawing context measures.
    const QImage& device = picture_.image();
    const QFont font = makeFont(name_, size_, bold_, italic_, underline_, &device);
    p = std::make_unique<Police>(Police{QFontMetricsF(font, &device), 0, 0, {}, {}, {}, {}, {}});
    p->ascent = p->metrics.ascent();
    p->lineHeight = p->metrics.lineSpacing();
  }
  recentes_[prochaine_] = {name_, taille, style, p.get()};
  prochaine_ = (prochaine_ + 1) % recentes_.size();
  courante_ = p.get();
  return *p;
}

// ---- The texts measured -----------------------------------------------------------------------

const double* TextMeasurer::Largeurs::cherche(std::string_view texte, std::uint64_t h) const {
  if (cases_.empty()) return nullptr;
  const std::size_t masque = cases_.size() - 1;
  for (std::size_t i = h & masque;; i = (i + 1) & masque) {
    const Case& c = cases_[i];
    if (c.h == 0) return nullptr;
    if (c.h == h && c.longueur == texte.size() &&
        std::memcmp(textes_.data() + c.debut, texte.data(), texte.size()) == 0)
      return &c.largeur;
  }
}

void TextMeasurer::Largeurs::ajoute(std::string_view texte, std::uint64_t h, double largeur) {
  if (2 * (n_ + 1) > cases_.size()) agrandit();
  const std::size_t masque = cases_.size() - 1;
  std::size_t i = h & masque;
  while (cases_[i].h != 0) i = (i + 1) & masque;
  cases_[i] = {h, static_cast<std::uint32_t>(textes_.size()), static_cast<std::uint32_t>(texte.size()), largeur};
  textes_.append(texte);
  ++n_;
}

void TextMeasurer::Largeurs::agrandit() {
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

// The widths' table's own fingerprint of a text, eight bytes at a time: it never leaves the
// process, so any well-mixed one serves, and the texts are measured by the hundred thousand.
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
  return h;
}

constexpr char32_t kLatin = 0x250;  // Latin letters and signs up to here shape pair by pair

// The advance of c, or the pair of printable ASCII a, b, if the font's tables already hold it;
// NaN if not. Read inline where a long text asks them for each of its characters.
double Avance_Connue(const std::vector<double>& avances, long c) {
  return c >= 0 && std::size_t(c) < avances.size() ? avances[std::size_t(c)] : std::numeric_limits<double>::quiet_NaN();
}
double Paire_Connue(const std::vector<float>& paires_ascii, long a, long b) {
  if (!(a >= 0x20 && a < 0x80 && b >= 0x20 && b < 0x80) || paires_ascii.empty())
    return std::numeric_limits<double>::quiet_NaN();
  return paires_ascii[std::size_t(a - 0x20) * 96 + std::size_t(b - 0x20)];
}

// The pairs of printable ASCII after c, in the ASCII pairs' table: c's row of it; a row of
// none after no character that pairs (-1); none (null) after another letter, whose pairs are
// in the map.
const float* Ligne_Apres(const float* paires, long c) {
  static constexpr float Aucune[96] = {};
  if (c < 0) return Aucune;
  return c >= 0x20 && c < 0x7F ? paires + std::size_t(c - 0x20) * 96 : nullptr;
}

// The next code point of valid UTF-8 at s[i], i moved past it; -1 when the bytes are not.
long Suivant(std::string_view s, std::size_t& i) {
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = o(i);
  if (b < 0x80) return s[i++];
  if (b >= 0xC2 && b < 0xE0 && i + 1 < s.size() && (o(i + 1) & 0xC0) == 0x80) {
    const long c = ((b & 0x1F) << 6) | (o(i + 1) & 0x3F);
    i += 2;
    return c;
  }
  return -1;  // three bytes and more: beyond the Latin letters anyway
}

}  // namespace

namespace {
// Whether x is a whole number of 64ths of a point, far from where a sum of such stops being
// exact in a double.
bool En_64e(double x) {
  const double y = x * 64;
  return std::fabs(x) < 0x1p30 && y == static_cast<double>(static_cast<std::int64_t>(y));
}
}  // namespace

void TextMeasurer::faitTables(Police& p) {
  if (p.avances.empty()) p.avances.assign(kLatin, std::numeric_limits<double>::quiet_NaN());
  if (p.paires_ascii.empty()) p.paires_ascii.assign(96 * 96, std::numeric_limits<float>::quiet_NaN());
}

double TextMeasurer::avance(Police& p, char32_t c) {
  if (p.avances.empty()) p.avances.assign(kLatin, std::numeric_limits<double>::quiet_NaN());
  double& a = p.avances[c];
  if (std::isnan(a)) {
    a = p.metrics.horizontalAdvance(QString(QChar(static_cast<char16_t>(c))));
    p.en_64e = p.en_64e && En_64e(a);
  }
  return a;
}

double TextMeasurer::paire(Police& p, char32_t a, char32_t b) {
  if (a >= 0x20 && a < 0x80 && b >= 0x20 && b < 0x80) {
    if (p.paires_ascii.empty()) p.paires_ascii.assign(96 * 96, std::numeric_limits<float>::quiet_NaN());
    float& d = p.paires_ascii[(a - 0x20) * 96 + (b - 0x20)];
    if (std::isnan(d)) d = static_cast<float>(ecartPaire(p, a, b));
    return d;
  }
  const std::uint32_t cle = (static_cast<std::uint32_t>(a) << 16) | b;
  if (const auto it = p.paires.find(cle); it != p.paires.end()) return it->second;
  const double d = ecartPaire(p, a, b);
  p.paires.emplace(cle, d);
  return d;
}

double TextMeasurer::ecartPaire(Police& p, char32_t a, char32_t b) {
  const QChar deux[2] = {QChar(static_cast<char16_t>(a)), QChar(static_cast<char16_t>(b))};
  const double d = p.metrics.horizontalAdvance(QString(deux, 2)) - avance(p, a) - avance(p, b);
  p.en_64e = p.en_64e && En_64e(d);
  return d;
}

bool TextMeasurer::parCaracteres(Police& p, std::string_view texte, double& largeur) {
  faitTables(p);
  const double* const avances = p.avances.data();
  const float* const paires = p.paires_ascii.data();
  double w = 0;
  long precedent = -1;
  const float* ligne = Ligne_Apres(paires, precedent);
  for (std::size_t i = 0; i < texte.size();) {
    const unsigned b = static_cast<unsigned char>(texte[i]);
    // Printable ASCII after printable ASCII or after none, both measures known: the usual case.
    if (const unsigned k = b - 0x20u; k < 0x5Fu && ligne) {
      const double a = avances[b];
      const double d = ligne[k];
      if (!std::isnan(a) && !std::isnan(d)) {
        if (precedent == 'f' && (b | 0x20u) - 'a' < 26u) return false;
        w += a;
        if (precedent >= 0) w += d;
        precedent = static_cast<long>(b);
        ligne = paires + std::size_t(k) * 96;
        ++i;
        continue;
      }
    }
    const long c = Suivant(texte, i);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= static_cast<long>(kLatin)) return false;
    // fi, fl, ff and their like may join into one sign, and ffi into one with the next.
    if (precedent == 'f' && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    const double a = Avance_Connue(p.avances, c);
    w += std::isnan(a) ? avance(p, static_cast<char32_t>(c)) : a;
    if (precedent >= 0) {
      const double d = Paire_Connue(p.paires_ascii, precedent, c);
      w += std::isnan(d) ? paire(p, static_cast<char32_t>(precedent), static_cast<char32_t>(c)) : d;
    }
    precedent = c;
    ligne = Ligne_Apres(paires, c);
  }
  largeur = w;
  return true;
}

double TextMeasurer::width(const std::string& text) {
  Police& p = police();
  const std::uint64_t h = Empreinte_Texte(text) | 1;  // never 0, the empty case's mark
  if (const double* w = p.largeurs.cherche(text, h)) return *w;
  double w = 0;
  if (!parCaracteres(p, text, w)) w = p.metrics.horizontalAdvance(QString::fromStdString(text));
  if (largeurs_ >= Largeurs_Max) {
    // Only the widths kept go: the fonts, their characters' measures and what was kept
    // elsewhere of this measurer's answers all still hold.
    for (auto& f : polices_) f.second->largeurs = {};
    largeurs_ = 0;
  }
  p.largeurs.ajoute(text, h, w);
  ++largeurs_;
  return w;
}

// A text's characters from parCaracteres's side: each one's advance and its pair with the one
// before, summed from the text's start, as far as its stretches have been asked (a title
// block's cell breaks the first lines of a site of thousands of characters at each size it
// tries). The font's advances are in 64ths of a point, and so are their sums while they stay
// far under 2^47 points: every partial sum is then exact, whatever the order, and a stretch's
// sum is the difference of two, bit for bit what parCaracteres adds up for the stretch alone.
// Otherwise the stretch is summed over again, in parCaracteres's order, from the font's own
// tables. Its font is the measurer's, which lasts as long as the measurer's serial (as does
// any memory of its answers).
class TextMeasurer::Etendues : public TextMetrics::Stretches {
 public:
  Etendues(TextMeasurer& m, Police& p, std::string texte)
      : m_(m),
        p_(p),
        texte_(std::move(texte)),
        n_(texte_.size()),
        // Left unset: the text is read only as far as asked, and every offset read is written.
        pas_(std::make_unique_for_overwrite<Pas[]>(n_ + 1)) {}
  Etendues(const Etendues&) = delete;
  Etendues& operator=(const Etendues&) = delete;

  double width(std::size_t from, std::size_t to) override {
    if (from >= to) return 0;
    if (to >= i_ && i_ < n_) return litPuisMesure(from, to);
    return mesure(from, to);
  }

 private:
  // Out of line, so that a stretch already read costs no call and no saved register.
  [[gnu::noinline]] double litPuisMesure(std::size_t from, std::size_t to) {
    lit(std::min(to + 1, n_));
    return mesure(from, to);
  }
  double mesure(std::size_t from, std::size_t to) const {
    const Pas& a = pas_[from];
    const Pas& b = pas_[to];
    // A character that does not shape pair by pair, or an 'f' before a letter, in the stretch
    // (a letter at `from` after an 'f' is the stretch's first and joins nothing before it).
    if (b.compte >> 1 != (a.compte + 1) >> 1) return entiere(from, to);
    if (!exactes_) return resommee(from, to);
    return b.somme - a.somme - (std::isnan(a.paire) ? paireA(from) : double{a.paire});
  }

  // By byte offset: the sum of the advances and pairs of the characters before the one there;
  // that character's pair with the one before it (0 past its first byte; NaN where a float
  // does not hold it, asked again of the font's tables); and twice the count of characters
  // before it that do not shape pair by pair or are letters after an 'f', plus 1 if it is
  // such a letter itself (a text under 2^31 bytes).
  struct Pas {
    double somme;
    float paire;
    std::uint32_t compte;
  };

  [[gnu::noinline]] double entiere(std::size_t from, std::size_t to) const {
    return p_.metrics.horizontalAdvance(QString::fromStdString(texte_.substr(from, to - from)));
  }
  // In parCaracteres's order, from the font's tables, which hold every measure lit used.
  [[gnu::noinline]] double resommee(std::size_t from, std::size_t to) const {
    double w = 0;
    for (std::size_t o = from; o < to; ++o)
      if (debut(o)) {
        w += avanceA(o);
        if (o > from) w += paireA(o);
      }
    return w;
  }

  // The character starting at o as lit reads it: its code point (-1 for a byte of no
  // character, which stands alone), and whether it shapes pair by pair.
  struct Caractere {
    long c;
    bool hors;
  };
  Caractere lu(std::size_t o) const {
    std::size_t i = o;
    const long c = static_cast<unsigned char>(texte_[i]) < 0x80 ? texte_[i] : Suivant(texte_, i);
    return {c, c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= static_cast<long>(kLatin)};
  }
  // Whether a character starts at o: all do but the second byte of two, the only length read.
  bool debut(std::size_t o) const {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(texte_[k]); };
    return !(o > 0 && (b(o) & 0xC0) == 0x80 && b(o - 1) >= 0xC2 && b(o - 1) < 0xE0);
  }
  // What lit added at o: the advance of the character starting there, and its pair with the
  // one before; 0 for a character that does not shape pair by pair or past a first byte.
  double avanceA(std::size_t o) const {
    const Caractere k = lu(o);
    return k.hors ? 0 : m_.avance(p_, static_cast<char32_t>(k.c));
  }
  [[gnu::noinline]] double paireA(std::size_t o) const {
    if (o == 0 || !debut(o)) return 0;
    const Caractere k = lu(o);
    if (k.hors) return 0;
    const Caractere j = lu(debut(o - 1) ? o - 1 : o - 2);
    return j.hors ? 0 : m_.paire(p_, static_cast<char32_t>(j.c), static_cast<char32_t>(k.c));
  }

  // Reads the characters that start before `fin`, and sums them: every offset up to `fin` is
  // then known (at the text's end, its end too).
  void lit(std::size_t fin) {
    faitTables(p_);
    const double* const avances = p_.avances.data();
    const float* const paires = p_.paires_ascii.data();
    // On locals, which the stores into the array leave in registers.
    Pas* const pas = pas_.get();
    const char* const t = texte_.data();
    std::size_t i = i_;
    double total = total_;
    std::uint32_t compte = compte_;  // twice the count
    long precedent = precedent_;
    const float* ligne = Ligne_Apres(paires, precedent);
    while (i < fin) {
      const unsigned b = static_cast<unsigned char>(t[i]);
      // Printable ASCII after printable ASCII or after none, both measures known: the usual case.
      if (const unsigned k = b - 0x20u; k < 0x5Fu && ligne) {
        const float d = ligne[k];
        const double ad = avances[b] + double{d};
        if (!std::isnan(ad)) {
          const std::uint32_t apres_f = precedent == 'f' && (b | 0x20u) - 'a' < 26u;
          pas[i] = {total, d, compte + apres_f};
          compte += 2 * apres_f;
          total += ad;
          precedent = static_cast<long>(b);
          ligne = paires + std::size_t(k) * 96;
          ++i;
          continue;
        }
      }
      const std::size_t o = i;
      const long c = b < 0x80 ? static_cast<long>(t[i++]) : Suivant(texte_, i);
      if (c < 0) i = o + 1;  // a byte of no character: the stretches across it are shaped whole
      for (std::size_t k = o + 1; k < i; ++k) pas[k] = {total, 0.0f, compte};
      if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= static_cast<long>(kLatin)) {
        pas[o] = {total, 0.0f, compte};
        compte += 2;
        precedent = -1;
        ligne = Ligne_Apres(paires, -1);
        continue;
      }
      const std::uint32_t apres_f = precedent == 'f' && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
      const double a_connue = Avance_Connue(p_.avances, c);
      const double a = std::isnan(a_connue) ? m_.avance(p_, static_cast<char32_t>(c)) : a_connue;
      const double d_connue = precedent >= 0 ? Paire_Connue(p_.paires_ascii, precedent, c) : 0;
      const double d = std::isnan(d_connue) ? m_.paire(p_, static_cast<char32_t>(precedent), static_cast<char32_t>(c))
                                            : d_connue;
      const float d_f = static_cast<float>(d);
      pas[o] = {total, double{d_f} == d ? d_f : std::numeric_limits<float>::quiet_NaN(), compte + apres_f};
      compte += 2 * apres_f;
      total += a + d;
      precedent = c;
      ligne = Ligne_Apres(paires, c);
    }
    if (i >= n_) pas[n_] = {total, 0.0f, compte};
    i_ = i, total_ = total, compte_ = compte, precedent_ = precedent;
    // Each advance and pair a whole number of 64ths under 2^30 points, and fewer than 2^16 of
    // them: every partial sum is a whole number of 64ths under 2^47 points, exact in a double.
    exactes_ = exactes_ && p_.en_64e && n_ < (std::size_t{1} << 16);
  }

  TextMeasurer& m_;
  Police& p_;
  std::string texte_;
  std::size_t n_;
  std::unique_ptr<Pas[]> pas_;
  // How far it is read, and what was summed and counted up to there.
  std::size_t i_ = 0;
  double total_ = 0;
  std::uint32_t compte_ = 0;
  long precedent_ = -1;
  bool exactes_ = true;
};

std::unique_ptr<TextMetrics::Stretches> TextMeasurer::stretches(const std::string& text) {
  return std::make_unique<Etendues>(*this, police(), text);
}

double TextMeasurer::ascent() { return police().ascent; }
double TextMeasurer::lineHeight() { return police().lineHeight; }

const TextMetrics::Ink& TextMeasurer::encre(Police& p, char32_t c) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // Grown to the characters asked: most fonts are asked the ink of a digit alone.
  if (c >= p.encres.size()) p.encres.resize(c + 1, Ink{nan, nan});
  Ink& e = p.encres[c];
  if (std::isnan(e.top)) {
    const QRectF r = p.metrics.tightBoundingRect(QString(QChar(static_cast<char16_t>(c))));
    e = {r.top(), r.bottom()};
  }
  return e;
}

bool TextMeasurer::encreParCaracteres(Police& p, std::string_view texte, Ink& e) {
  constexpr std::size_t Run_Max = 4096;  // UTF-16 units the shaper takes in one run at most
  if (texte.size() >= Run_Max) return false;
  // The characters it holds first, then their glyphs' inks: a long name repeats a few dozen
  // letters, and the highest and lowest ink do not depend on the order they are met in.
  std::array<std::uint64_t, (kLatin + 63) / 64> tenus{};
  long precedent = -1;
  for (std::size_t i = 0; i < texte.size();) {
    const long c = static_cast<unsigned char>(texte[i]) < 0x80 ? texte[i++] : Suivant(texte, i);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= static_cast<long>(kLatin)) return false;
    if (precedent == 'f' && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    tenus[std::size_t(c) / 64] |= std::uint64_t{1} << (std::size_t(c) % 64);
    precedent = c;
  }
  double haut = INFINITY, bas = -INFINITY;
  for (std::size_t k = 0; k < tenus.size(); ++k)
    for (std::uint64_t bits = tenus[k]; bits != 0; bits &= bits - 1) {
      const std::size_t c = 64 * k + std::size_t(std::countr_zero(bits));
      // A glyph's ink already known read from the table here, as its advance is.
      const bool connue = c < p.encres.size() && !std::isnan(p.encres[c].top);
      const Ink& g = connue ? p.encres[c] : encre(p, static_cast<char32_t>(c));
      haut = std::min(haut, g.top);
      bas = std::max(bas, g.bottom);
    }
  e = {haut, bas};
  return true;
}

TextMetrics::Ink TextMeasurer::ink(const std::string& text) {
  if (text.empty()) return {};
  Police& p = police();
  if (Ink e; encreParCaracteres(p, text, e)) return e;
  const QRectF r = p.metrics.tightBoundingRect(QString::fromStdString(text));
  return {r.top(), r.bottom()};
}

void TextMeasurer::clearCache() {
  measuresChanged();
  courante_ = nullptr;
  recentes_ = {};
  polices_.clear();
  largeurs_ = 0;
}

}  // namespace platform
