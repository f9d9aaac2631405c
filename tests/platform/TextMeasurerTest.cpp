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
  for (int tour = 0; tour < 2; ++tour)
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
  EXPECT_EQ(m.cachedWidths(), std::size(cas) * std::size(textes));
}

// A font installed or removed can change what a name stands for: the kept widths go.
TEST_F(TextMeasurerTest, KeptWidthsAreForgottenWhenTheFontsChange) {
  QFile fichier(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  if (!fichier.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no font file to install";
  TextMeasurer m;
  m.setFont("Helvetica", 10);
  const double w = m.width("Poutre");
  ASSERT_EQ(m.cachedWidths(), 1u);
  const int id = QFontDatabase::addApplicationFontFromData(fichier.readAll());
  ASSERT_GE(id, 0);
  EXPECT_EQ(m.cachedWidths(), 0u);
  EXPECT_DOUBLE_EQ(m.width("Poutre"), w);
  QFontDatabase::removeApplicationFont(id);
  EXPECT_EQ(m.cachedWidths(), 0u);
}

// A new text is measured from its characters and their pairs: to the last bit, that is the
// width the shaped text has on the picture, for the sheets' own words, every pair of the
// signs they use and runs of them drawn at random, regular and bold, in each family.
TEST_F(TextMeasurerTest, TextsMeasuredByTheirPairsAreAsWideAsShaped) {
  const std::u32string signes =
      U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-+=()/%°'\"*<>"
      U"éèêëàâçùûôîïÉÈÀÇ²µ";
  const auto utf8 = [](std::u32string_view s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
  };
  std::vector<std::string> textes = {
      "Poutre 12", "Travée 3", "Coefficient de Caquot : 8,5", "Effort tranchant", "Flèche",
      "2HA12 L=4,35", "e=20", "Aciers inférieurs", "TAVERNE", "AVAL", "Wy", "Type", "1/4 ff",
      "Offre", "affiche", "Moment (kN.m)", "Étrier Ø8", "x = 0,25 m", "Fissuration préjudiciable"};
  for (char32_t a : signes)
    for (char32_t b : signes) textes.push_back(utf8(std::u32string{a, b}));
  std::uint32_t graine = 12345;
  for (int i = 0; i < 3000; ++i) {
    std::u32string t;
    const int n = 3 + i % 9;
    for (int k = 0; k < n; ++k) {
      graine = graine * 1664525u + 1013904223u;
      t += signes[(graine >> 8) % signes.size()];
    }
    textes.push_back(utf8(t));
  }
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
  std::uint32_t graine = 7;
  const char* mots[] = {"Appui", "poteau", "voile", "Éstacade", "gj", "Ä", "fi", "(B)", "12,5"};
  std::string long_;
  while (long_.size() < 400) {
    graine = graine * 1664525u + 1013904223u;
    long_ += std::string(long_.empty() ? "" : " ") + mots[(graine >> 8) % std::size(mots)];
  }
  textes.push_back(long_);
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

// A text of Latin letters is inked from its glyphs, each inked alone: to the last bit, that is
// the tight box of the shaped text, for pieces cut anywhere (inside words too, as a name too
// long for its room is), accents, descenders and signs, in each family, size and weight; and a
// text's stretches, summed from its characters measured once, are as wide as each measured
// alone, an 'f' before a letter, another script or a control character in them or not.
TEST_F(TextMeasurerTest, TextsInkedByTheirGlyphsAndStretchesSummedAsMeasuredAlone) {
  const std::u32string signes =
      U"abcdeghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-+=()/%°'\"*<>_@{}[]|"
      U"éèêëàâçùûôîïÉÈÀÇÕÜÿŒœ²µ«»";
  const auto utf8 = [](std::u32string_view s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
  };
  std::vector<std::string> textes = {"Appui de rive Nord-Est (voile BA 20 cm)", "gjpqy", " ", "  a  ", "Q_",
                                     "offre affiche", "f", "fj", "ÉTAGE Œuvre «Voile» 2,50 m",
                                     "Appui Ω 20 – fin", "voile\tbéton", "xfa fa f af", "文字 mur"};
  std::uint32_t graine = 2024;
  for (int i = 0; i < 2000; ++i) {
    std::u32string t;
    const int n = 1 + i % 40;
    for (int k = 0; k < n; ++k) {
      graine = graine * 1664525u + 1013904223u;
      t += signes[(graine >> 8) % signes.size()];
    }
    textes.push_back(utf8(t));
  }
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
              ASSERT_EQ(etendues->width(debuts[a], debuts[b]), m.width(t.substr(debuts[a], debuts[b] - debuts[a])))
                  << famille << ' ' << t << ' ' << debuts[a] << ' ' << debuts[b];
            }
        }
      }
}
