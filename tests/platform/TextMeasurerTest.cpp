#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/TextMeasurer.h"
#include "platform/DesktopServices.h"

using namespace platform;

namespace {

std::string Utf8(std::u32string_view s) {
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

// The draws of the texts below, one after the other from `graine`.
std::size_t Tire(std::uint32_t& graine, std::size_t n) {
  graine = graine * 1664525u + 1013904223u;
  return (graine >> 8) % n;
}

// `nombre` runs of `signes` drawn at random, the i-th of `longueur(i)` signs.
template <class Longueur>
std::vector<std::string> Signes_Au_Hasard(std::u32string_view signes, std::uint32_t graine, int nombre,
                                          Longueur&& longueur) {
  std::vector<std::string> r;
  for (int i = 0; i < nombre; ++i) {
    std::u32string t;
    for (int k = 0; k < longueur(i); ++k) t += signes[Tire(graine, signes.size())];
    r.push_back(Utf8(t));
  }
  return r;
}

// Words drawn at random, a space between, until the text holds `taille` bytes.
template <std::size_t N>
std::string Mots_Au_Hasard(const char* (&mots)[N], std::uint32_t graine, std::size_t taille) {
  std::string r;
  while (r.size() < taille) r += std::string(r.empty() ? "" : " ") + mots[Tire(graine, N)];
  return r;
}

}  // namespace

class TextMeasurerTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

TEST_F(TextMeasurerTest, HelveticaIsMeasuredInPointsWithItsOwnMetrics) {
  EXPECT_EQ(makeFont("Helvetica", 12, false, false, false).family(), "Liberation Sans");
  TextMeasurer m;
  m.setFont("Helvetica", 12);
  // "Hello" is 2278 units of 1000 wide in Helvetica's metrics: 27.34 points at 12.
  EXPECT_NEAR(m.width("Hello"), 27.34, 0.3);
  EXPECT_GT(m.ascent(), 8.0);
  EXPECT_LT(m.ascent(), 12.0);
  EXPECT_GT(m.lineHeight(), 12.0);
  EXPECT_LT(m.lineHeight(), 16.0);
  EXPECT_DOUBLE_EQ(m.width(""), 0.0);
  m.setFont("Helvetica", 24);
  EXPECT_NEAR(m.width("Hello"), 2 * 27.34, 0.6);
  m.setFont("Helvetica", 12, true);
  EXPECT_GT(m.width("Hello"), 27.5);
}

// Text sizes are device units: a picture at twice the resolution measures the same.
TEST_F(TextMeasurerTest, SizesAreDeviceUnitsOnAnyDevice) {
  QImage hiRes(100, 100, QImage::Format_ARGB32_Premultiplied);
  hiRes.setDotsPerMeterX(5669);  // 144 dpi
  hiRes.setDotsPerMeterY(5669);
  QPainterGraphics g(&hiRes);
  g.setTextFont("Helvetica");
  g.setTextSize(12);
  TextMeasurer m;
  m.setFont("Helvetica", 12);
  EXPECT_NEAR(g.textWidth("Poutre 1"), m.width("Poutre 1"), 0.05);
  EXPECT_NEAR(g.textAscent(), m.ascent(), 0.05);
}

TEST_F(TextMeasurerTest, RecorderMeasuresAsThePicture) {
  installDesktopServices();
  RecordingGraphics rec;
  rec.setTextFont("Helvetica");
  rec.setTextSize(10);
  Picture pic(100, 100);
  pic.graphics().setTextFont("Helvetica");
  pic.graphics().setTextSize(10);
  EXPECT_DOUBLE_EQ(rec.textWidth("Chantier : "), pic.graphics().textWidth("Chantier : "));
  EXPECT_DOUBLE_EQ(rec.textHeight(), pic.graphics().textHeight());
  // A size of 0 measures nothing wide rather than failing.
  rec.setTextSize(0);
  EXPECT_LT(rec.textWidth("abc"), 0.01);
}

// Widths are kept by font, size, style and text: measured again in any order, each font
// gives what the picture's own context measures, never another font's width.
TEST_F(TextMeasurerTest, KeptWidthsAnswerForTheirOwnFontOnly) {
  struct Cas {
    const char* font;
    double size;
    bool bold, italic;
  };
  const Cas cas[] = {{"Helvetica", 12, false, false}, {"Helvetica", 12, true, false},
                     {"Helvetica", 12, false, true},  {"Helvetica", 12.5, false, false},
                     {"Times", 12, false, false},     {"Courier", 9, true, true}};
  const char* textes[] = {"Poutre 12", "HA 10", "", "é = 0,25 m"};
  TextMeasurer m;
  Picture pic(100, 100);
  Graphics& g = pic.graphics();
  std::size_t gardees = 0;
  for (int tour = 0; tour < 2; ++tour) {
    if (tour == 1) gardees = m.cachedWidths();
    for (const Cas& c : cas) {
      m.setFont(c.font, c.size, c.bold, c.italic);
      g.setTextFont(c.font);
      g.setTextSize(c.size);
      g.setBold(c.bold);
      g.setItalic(c.italic);
      const std::string nom = std::string(c.font) + " " + std::to_string(c.size) +
                              (c.bold ? " bold" : "") + (c.italic ? " italic" : "");
      for (const char* t : textes) EXPECT_DOUBLE_EQ(m.width(t), g.textWidth(t)) << nom << " " << t;
      EXPECT_DOUBLE_EQ(m.ascent(), g.textAscent()) << nom;
      EXPECT_DOUBLE_EQ(m.lineHeight(), g.textHeight()) << nom;
    }
  }
  // Each text, or each piece it is summed from, kept once for each font: the second round
  // measures nothing anew.
  EXPECT_GE(gardees, std::size(cas) * (std::size(textes) - 1));
  EXPECT_EQ(m.cachedWidths(), gardees);
}

// What the measurer keeps of its texts (widths, inks, cuts, the shaper's runs) is one memory of
// one bound in bytes, each entry weighed by what it holds: a session of ever new names (each
// beam its own) never holds more than the bound, measured from what is there, and once full it
// stays full, letting only the least recently used go rather than starting afresh. A small
// bound, so that it is passed many times over, and every measure still the engine's.
TEST_F(TextMeasurerTest, TheMemoryHoldsNoMoreThanItsBoundAndLetsTheLeastRecentlyUsedGo) {
  TextMeasurer::Bornes bornes;
  bornes.memoire = 16384;
  TextMeasurer m(bornes);
  Picture pic(100, 100);
  Graphics& g = pic.graphics();
  g.setTextFont("Helvetica");
  g.setTextSize(10);
  m.setFont("Helvetica", 10);
  // Some 150 bytes of words of its own, of kerned and joined letters: shaped for its cuts, and
  // its words' runs kept.
  const auto nom = [](int i) {
    std::string n = "Appui";
    for (int k = 0; k < 20; ++k) {
      n += ' ';
      for (int c = i * 20 + k; c > 0; c /= 10) n += "AVTWYfilry"[c % 10];
    }
    return n;
  };
  // The heaviest entry, a name's cuts, is well under this: a memory that lets only the least
  // used go is never emptier, once full, than the bound less one entry.
  constexpr std::size_t Une_Entree = 4096;
  const std::string ancien = "Travée ancienne", recent = "Travée récente";
  ASSERT_DOUBLE_EQ(m.width(ancien), g.textWidth(ancien));
  ASSERT_DOUBLE_EQ(m.width(recent), g.textWidth(recent));
  std::size_t plein = 0;  // the most held
  bool rempli = false;
  int oublie = -1;  // the name at which the width measured first and never since went
  for (int i = 0; i < 300; ++i) {
    const std::string n = nom(i);
    ASSERT_DOUBLE_EQ(m.width(n), g.textWidth(n)) << n;
    const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(n);
    ASSERT_DOUBLE_EQ(s->width(0, 9), g.textWidth(n.substr(0, 9))) << n;
    // The width measured again after each name, so used since every entry but this name's,
    // stays; the one measured once goes.
    ASSERT_TRUE(m.widthKept(recent)) << "name " << i;
    ASSERT_DOUBLE_EQ(m.width(recent), g.textWidth(recent));
    if (oublie < 0 && !m.widthKept(ancien)) oublie = i;
    const std::size_t tenu = m.held();
    ASSERT_LE(tenu, bornes.memoire) << "name " << i;
    if (rempli) {
      ASSERT_GE(tenu, bornes.memoire - Une_Entree) << "name " << i;
    }
    rempli = rempli || tenu >= bornes.memoire - Une_Entree;
    plein = std::max(plein, tenu);
  }
  EXPECT_TRUE(rempli);
  EXPECT_GT(plein, bornes.memoire - Une_Entree);
  // It went once the memory was full, long before the names ran out.
  EXPECT_GE(oublie, 0);
  EXPECT_LT(oublie, 100);
  m.clearCache();
  EXPECT_EQ(m.held(), 0u);
  EXPECT_FALSE(m.widthKept(recent));
}

// A font installed or removed can change what a name stands for: the kept widths go.
TEST_F(TextMeasurerTest, KeptWidthsAreForgottenWhenTheFontsChange) {
  QFile fichier(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  if (!fichier.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no font file to install";
  TextMeasurer m;
  m.setFont("Helvetica", 10);
  const double w = m.width("Poutre");
  ASSERT_GT(m.cachedWidths(), 0u);
  const int id = QFontDatabase::addApplicationFontFromData(fichier.readAll());
  ASSERT_GE(id, 0);
  EXPECT_EQ(m.cachedWidths(), 0u);
  EXPECT_DOUBLE_EQ(m.width("Poutre"), w);
  QFontDatabase::removeApplicationFont(id);
  EXPECT_EQ(m.cachedWidths(), 0u);
}

// A new text is as wide, to the last bit, as the shaped text is on the picture, for the sheets'
// own words, every pair of the signs they use and runs of them drawn at random, regular and
// bold, in each family.
TEST_F(TextMeasurerTest, TextsAreAsWideAsShaped) {
  const std::u32string signes =
      U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-+=()/%°'\"*<>"
      U"éèêëàâçùûôîïÉÈÀÇ²µ";
  std::vector<std::string> textes = {
      "Poutre 12", "Travée 3", "Coefficient de Caquot : 8,5", "Effort tranchant", "Flèche",
      "2HA12 L=4,35", "e=20", "Aciers inférieurs", "TAVERNE", "AVAL", "Wy", "Type", "1/4 ff",
      "Offre", "affiche", "Moment (kN.m)", "Étrier Ø8", "x = 0,25 m", "Fissuration préjudiciable"};
  for (char32_t a : signes)
    for (char32_t b : signes) textes.push_back(Utf8(std::u32string{a, b}));
  for (std::string& t : Signes_Au_Hasard(signes, 12345, 3000, [](int i) { return 3 + i % 9; }))
    textes.push_back(std::move(t));
  for (const char* famille : {"Helvetica", "Times", "Courier"})
    for (bool gras : {false, true}) {
      TextMeasurer m;
      m.setFont(famille, 10, gras);
      Picture pic(100, 100);
      Graphics& g = pic.graphics();
      g.setTextFont(famille);
      g.setTextSize(10);
      g.setBold(gras);
      for (const std::string& t : textes)
        ASSERT_EQ(m.width(t), g.textWidth(t)) << famille << (gras ? " gras " : " ") << t;
    }
}

// The support names' lines are inked as their whole text is: a line of words set apart by
// spaces inks as the highest and lowest of its words do, whatever its neighbours.
TEST_F(TextMeasurerTest, LatinWordsInkAlikeAloneAndInLines) {
  std::vector<std::string> textes = {
      "Appui de rive Nord-Est (voile BA 20 cm)", "Poteau P12 — niveau R+1, file Ç",
      "offre affiche effluve ﬁn? fi fl ffi ffl", "ÉTAGE Œuvre «Voile» 2,50 m … 12 €",
      "gjpqy ÀÉÎÕÜ ÿ ç Q_@ {x} [y] |z| /w/", "‘a’ “b” – c — d"};
  const char* mots[] = {"Appui", "poteau", "voile", "Éstacade", "gj", "Ä", "fi", "(B)", "12,5"};
  textes.push_back(Mots_Au_Hasard(mots, 7, 400));
  for (const char* famille : {"Helvetica", "Times"})
    for (double taille : {8.0, 10.0, 12.0})
      for (bool gras : {false, true}) {
        TextMeasurer m;
        m.setFont(famille, taille, gras);
        for (const std::string& t : textes) {
          std::vector<std::string> mots_t;
          for (std::size_t i = 0; i < t.size();) {
            const std::size_t j = std::min(t.find(' ', i), t.size());
            if (j > i) mots_t.push_back(t.substr(i, j - i));
            i = j + 1;
          }
          // Every run of consecutive words, as the lines of some width would be.
          for (std::size_t a = 0; a < mots_t.size(); ++a) {
            std::string ligne;
            double haut = 0, bas = 0;
            for (std::size_t b = a; b < mots_t.size() && b < a + 12; ++b) {
              ligne += (b > a ? " " : "") + mots_t[b];
              const TextMetrics::Ink e = m.ink(mots_t[b]);
              haut = std::min(haut, e.top), bas = std::max(bas, e.bottom);
              const TextMetrics::Ink l = m.ink(ligne);
              ASSERT_EQ(l.top, haut) << famille << ' ' << taille << (gras ? " gras " : " ") << ligne;
              ASSERT_EQ(l.bottom, bas) << famille << ' ' << taille << (gras ? " gras " : " ") << ligne;
            }
          }
          double haut = 0, bas = 0;
          for (const std::string& w : mots_t) haut = std::min(haut, m.ink(w).top), bas = std::max(bas, m.ink(w).bottom);
          EXPECT_EQ(m.ink(t).top, haut) << t;
          EXPECT_EQ(m.ink(t).bottom, bas) << t;
        }
      }
}

// A text is inked as the tight box of the shaped text, to the last bit, for pieces cut anywhere
// (inside words too, as a name too long for its room is), accents, descenders and signs, in
// each family, size and weight; and a text's stretches, summed from its one shaping, are as
// wide as each measured alone, ligatures, another script or a control character in them or not.
TEST_F(TextMeasurerTest, TextsInkedByTheirGlyphsAndStretchesSummedAsMeasuredAlone) {
  const std::u32string signes =
      U"abcdeghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-+=()/%°'\"*<>_@{}[]|"
      U"éèêëàâçùûôîïÉÈÀÇÕÜÿŒœ²µ«»";
  std::vector<std::string> textes = {"Appui de rive Nord-Est (voile BA 20 cm)", "gjpqy", " ", "  a  ", "Q_",
                                     "offre affiche", "f", "fj", "ÉTAGE Œuvre «Voile» 2,50 m",
                                     "Appui Ω 20 – fin", "voile\tbéton", "xfa fa f af", "文字 mur"};
  for (std::string& t : Signes_Au_Hasard(signes, 2024, 2000, [](int i) { return 1 + i % 40; }))
    textes.push_back(std::move(t));
  for (const char* famille : {"Helvetica", "Times", "Courier"})
    for (double taille : {8.0, 10.0, 12.0})
      for (bool gras : {false, true}) {
        TextMeasurer m;
        m.setFont(famille, taille, gras);
        Picture pic(100, 100);
        const QFontMetricsF f(makeFont(famille, taille, gras, false, false, &pic.image()), &pic.image());
        for (const std::string& t : textes) {
          const QRectF r = f.tightBoundingRect(QString::fromStdString(t));
          const TextMetrics::Ink e = m.ink(t);
          ASSERT_EQ(e.top, r.top()) << famille << ' ' << taille << (gras ? " gras " : " ") << t;
          ASSERT_EQ(e.bottom, r.bottom()) << famille << ' ' << taille << (gras ? " gras " : " ") << t;
          // Every stretch of a short text, from each character to the end and from the start
          // to each character of a longer one.
          std::vector<std::size_t> debuts;
          for (std::size_t i = 0; i <= t.size(); ++i)
            if (i == t.size() || (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) debuts.push_back(i);
          const auto etendues = m.stretches(t);
          for (std::size_t a = 0; a < debuts.size(); ++a)
            for (std::size_t b = a; b < debuts.size(); ++b) {
              if (debuts.size() > 16 && a > 0 && b + 1 < debuts.size()) continue;
              ASSERT_EQ(etendues->width(debuts[a], debuts[b]),
                        f.horizontalAdvance(QString::fromStdString(t.substr(debuts[a], debuts[b] - debuts[a]))))
                  << famille << ' ' << t << ' ' << debuts[a] << ' ' << debuts[b];
            }
        }
      }
}

// Every stretch of a text, between any two of its characters' starts, read in any order, is as
// wide as the stretch measured alone: the sums kept agree with the text's own measure to the
// last bit, through another script, control and stray bytes (which are shaped whole), ligatures,
// and past the length the shaper takes in one run.
TEST_F(TextMeasurerTest, EveryStretchIsAsWideAsMeasuredAlone) {
  struct Cas {
    const char* nom;
    std::string texte;
  };
  const char* mots[] = {"Appui", "poteau", "Éstacade", "«voile»", "2,50", "m²", "ÿ", "Œuvre", "gj", "(B)"};
  const std::string latin = Mots_Au_Hasard(mots, 3, 300);
  std::string long_;
  while (long_.size() < 70000) long_ += latin + ' ';
  const Cas cas[] = {
      {"ASCII", "Appui de rive Nord-Est (voile BA 20 cm) ~ {x} [y] |z|"},
      {"accents", "ÉTAGE Œuvre «Voile» àâçéèêëîïôùûüÿ ² µ ¼ Ç"},
      {"f avant une lettre", "offre affiche fi fl ff f. f f é fÉ xfa f"},
      {"f en fin", "ff"},
      {"lettre seule", "W"},
      {"autre écriture", "Appui Ω 20 – fin 文字 mur € ɐ"},
      {"contrôle", std::string("a\tb\nc\0d\x7F" "e\xC2\x80" "f\xC2\x9F" "g\x01", 18)},
      {"octets isolés", "a\x80" "b\xC0\xC1" "c\xFF" "d\xC3" "e\xE2\x82" "f\xF0\x9F\x98\x80" "g\xC3"},
      {"latin, 300 octets", latin},
      {"long", long_},
  };
  // The starts of well-formed UTF-8 characters, and every byte of the ill-formed ones.
  const auto debuts = [](const std::string& t) {
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < t.size();) {
      d.push_back(i);
      const auto o = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
      const std::size_t n = o(i) < 0x80 ? 1 : o(i) >= 0xC2 && o(i) < 0xE0 ? 2 : o(i) >= 0xE0 && o(i) < 0xF0 ? 3
                            : o(i) >= 0xF0 && o(i) < 0xF5                   ? 4 : 0;
      bool bien = n > 0 && i + n <= t.size();
      for (std::size_t k = 1; bien && k < n; ++k) bien = (o(i + k) & 0xC0) == 0x80;
      i += bien ? n : 1;
    }
    d.push_back(t.size());
    return d;
  };
  for (const char* famille : {"Helvetica", "Times", "Courier"})
    for (bool gras : {false, true}) {
      Picture pic(100, 100);
      const QFontMetricsF reference(makeFont(famille, 9, gras, false, false, &pic.image()), &pic.image());
      for (const Cas& c : cas) {
        const std::vector<std::size_t> d = debuts(c.texte);
        // All pairs of a short text; of a long one, from its first characters to its every
        // thousandth, and every sixteenth to the next few.
        std::vector<std::pair<std::size_t, std::size_t>> etendues;
        const bool court = d.size() <= 400;
        for (std::size_t a = 0; a < d.size(); a += court ? 1 : 16)
          for (std::size_t b = a; b < d.size() && (court || b < a + 4); ++b) etendues.emplace_back(d[a], d[b]);
        for (std::size_t a = 0; !court && a < 4; ++a)
          for (std::size_t b = 1000; b < d.size() + 1000; b += 1000) etendues.emplace_back(d[a], d[std::min(b, d.size() - 1)]);
        // Asked from the start on, and from the whole text back: the text read a little at a
        // time, or at once before the font has measured any of its characters.
        for (bool a_rebours : {false, true}) {
          TextMeasurer m;
          m.setFont(famille, 9, gras);
          const auto s = m.stretches(c.texte);
          for (std::size_t k = 0; k < etendues.size(); ++k) {
            const auto [de, a] = etendues[a_rebours ? etendues.size() - 1 - k : k];
            ASSERT_EQ(s->width(de, a), reference.horizontalAdvance(QString::fromStdString(c.texte.substr(de, a - de))))
                << famille << (gras ? " gras, " : ", ") << c.nom << (a_rebours ? ", à rebours" : "") << " [" << de
                << ", " << a << ")";
          }
        }
      }
    }
}

// A name's lines, drawn and boxed once it is broken, are parts of it measured from its own
// shaping: each as wide and as high as the font engine has it alone, wherever in the name it
// stands, at the size it is set in, and after another text was broken since.
// Names of kerned capitals, as a project's supports may be named, inked whole at each size
// their lines are tried at: from the characters' inks where another name has inked them at that
// size already, and from their parts where not (a letter not inked yet, an accent, a digit), as
// high and as deep as the engine has them, the name's lines too.
TEST_F(TextMeasurerTest, KernedCapitalsInkWholeAsTheEngineAtEverySize) {
  const char* mots[] = {"AVAT", "TOWER", "LYAW", "PAVE", "YVAL", "FATWA", "VOTA", "LTTA"};
  const std::string premier = Mots_Au_Hasard(mots, 5, 400);
  std::vector<std::string> noms = {Mots_Au_Hasard(mots, 9, 400), Mots_Au_Hasard(mots, 13, 120) + " ÉTAI",
                                   Mots_Au_Hasard(mots, 17, 200) + " P12", "AVAT QZXJ " + Mots_Au_Hasard(mots, 21, 100)};
  for (const char* famille : {"Helvetica", "Times"})
    for (bool gras : {false, true}) {
      TextMeasurer m;
      Picture pic(100, 100);
      m.setFont(famille, 12, gras);
      const auto a = m.stretches(premier);
      for (const std::string& nom : noms) {
        m.setFont(famille, 12, gras);
        const auto s = m.stretches(nom);
        for (double taille : {12.0, 11.0, 9.5, 8.0}) {
          const QFontMetricsF f(makeFont(famille, taille, gras, false, false, &pic.image()), &pic.image());
          m.setFont(famille, taille, gras);
          m.ink(premier);  // the capitals inked at this size
          const QRectF r = f.tightBoundingRect(QString::fromStdString(nom));
          const TextMetrics::Ink e = m.ink(nom);
          EXPECT_EQ(e.top, r.top()) << famille << ' ' << taille << " [" << nom << ']';
          EXPECT_EQ(e.bottom, r.bottom()) << famille << ' ' << taille << " [" << nom << ']';
          for (std::size_t de = 0; de + 30 < nom.size(); de += 31) {
            const std::string l = nom.substr(de, 30);
            const QRectF q = f.tightBoundingRect(QString::fromStdString(l));
            EXPECT_EQ(m.ink(l).top, q.top()) << famille << ' ' << taille << " [" << l << ']';
            EXPECT_EQ(m.ink(l).bottom, q.bottom()) << famille << ' ' << taille << " [" << l << ']';
          }
        }
      }
    }
}

TEST_F(TextMeasurerTest, APartOfATextBrokenLatelyMeasuresAsItDoesAlone) {
  const char* mots[] = {"Appui", "poteau", "préfabriqué", "«voile»", "2,50", "file", "affaissement", "AVAT", "Ω"};
  const std::string nom = Mots_Au_Hasard(mots, 11, 400);
  const std::string autre = "Voile V14 ép. 25 cm en attente, corbeau béton, file C, poteau P27";
  for (const char* famille : {"Helvetica", "Times"})
    for (double taille : {8.0, 12.0}) {
      TextMeasurer m;
      Picture pic(100, 100);
      const QFontMetricsF f(makeFont(famille, taille, false, false, false, &pic.image()), &pic.image());
      m.setFont(famille, 12);
      const auto s = m.stretches(nom);  // broken at 12 points
      m.setFont(famille, taille);
      // Lines as the breaking makes them, the whole, and parts that start or end inside a word.
      std::vector<std::string> parties = {nom, nom.substr(0, 37), nom.substr(3, 50), nom.substr(nom.size() - 30)};
      for (std::size_t de = 0; de + 40 < nom.size(); de += 41) parties.push_back(nom.substr(de, 40));
      for (const std::string& p : parties) {
        if ((static_cast<unsigned char>(p[0]) & 0xC0) == 0x80) continue;
        const QString q = QString::fromStdString(p);
        EXPECT_EQ(m.width(p), f.horizontalAdvance(q)) << famille << ' ' << taille << " [" << p << ']';
        const TextMetrics::Ink e = m.ink(p);
        EXPECT_EQ(e.top, f.tightBoundingRect(q).top()) << famille << ' ' << taille << " [" << p << ']';
        EXPECT_EQ(e.bottom, f.tightBoundingRect(q).bottom()) << famille << ' ' << taille << " [" << p << ']';
      }
      // Another text broken since: the name's parts are measured as themselves again.
      m.stretches(autre);
      EXPECT_EQ(m.width(nom.substr(5, 60)), f.horizontalAdvance(QString::fromStdString(nom.substr(5, 60))));
      EXPECT_EQ(m.width(autre.substr(10, 30)), f.horizontalAdvance(QString::fromStdString(autre.substr(10, 30))));
      // A beam's two names broken in turn, their lines asked in turn at two sizes: each
      // answers from its own text and size, never from the other's.
      const std::string droit = Mots_Au_Hasard(mots, 29, 400);
      const QFontMetricsF f12(makeFont(famille, 12, false, false, false, &pic.image()), &pic.image());
      m.stretches(droit);
      for (std::size_t de = 0; de + 48 < nom.size(); de += 49)
        for (const std::string* t : {&nom, &droit})
          for (const QFontMetricsF* g : {&f, &f12}) {
            const std::string p = t->substr(de, 48);
            if ((static_cast<unsigned char>(p[0]) & 0xC0) == 0x80) continue;
            m.setFont(famille, g == &f ? taille : 12.0);
            EXPECT_EQ(m.width(p), g->horizontalAdvance(QString::fromStdString(p))) << famille << " [" << p << ']';
            EXPECT_EQ(m.ink(p).bottom, g->tightBoundingRect(QString::fromStdString(p)).bottom()) << famille << " [" << p << ']';
          }
    }
}
