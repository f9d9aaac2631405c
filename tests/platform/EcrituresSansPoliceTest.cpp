// Texts in scripts that no installed font may cover (this machine has none for Devanagari, and
// under tests/fontconfig/une-police.conf there is one font, Liberation Sans, for everything):
// Qt sets them in a face of its own that the shaper cannot read. They are measured and inked
// as Qt draws them, never a crash, whatever the family asked for.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/TextMeasurer.h"

using namespace platform;

namespace {

std::string Fois(const std::string& mot, int n, const char* entre = " ") {
  std::string r;
  for (int k = 0; k < n; ++k) r += (k ? entre : "") + mot;
  return r;
}

// The starts of a text's characters, and its end.
std::vector<std::size_t> Debuts(const std::string& t) {
  std::vector<std::size_t> d;
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) d.push_back(i);
  d.push_back(t.size());
  return d;
}

struct Cas {
  const char* nom;
  std::string texte;
};

std::vector<Cas> Textes() {
  const std::string devanagari = "नमस्ते";
  std::string site;
  while (QString::fromStdString(site).size() < 60) site += "नमस्ते दुनिया ";
  site = QString::fromStdString(site).left(60).toStdString();
  return {
      {"devanagari x3", Fois(devanagari, 3, "")},
      {"devanagari x3 words", Fois(devanagari, 3)},
      {"khmer x3", Fois("សួស្តី", 3, "")},
      {"bengali x3", Fois("নমস্কার", 3, "")},
      {"tamil x10", Fois("வணக்கம்", 10)},
      {"gujarati x10", Fois("નમસ્તે", 10)},
      {"sinhala x10", Fois("ආයුබෝවන්", 10)},
      {"syriac x3", Fois("ܫܠܡܐ", 3)},
      {"thaana x3", Fois("ސަލާމް", 3)},
      {"tibetan x5", Fois("བཀྲ་ཤིས་", 5)},
      {"ethiopic x5", Fois("ሰላም", 5)},
      {"devanagari site of 60 characters", site},
      {"latin and devanagari", "Appui " + devanagari + " P12"},
      {"latin, syriac and thaana", "Voile ܫܠܡܐ 3 ސަލާމް (nord)"},
      {"stacked marks", "a\xCC\x81\xCC\x82\xCC\x83\xCC\xA3 e\xCC\x81\xCC\x81"},
      {"mark before devanagari", "\xCC\x83" + devanagari},
      {"emoji among latin", "poteau 🏗 file 👷\u200d♀️ 7 🧱🚧"},
      {"emoji between hebrew and latin", "קורה 🏗 poteau 👨\u200d🔧 בטון"},
  };
}

const char* const Familles[] = {"Helvetica", "Times", "Courier", "Sans Serif", "Monospace", "Liberation Sans",
                                "DejaVu Serif"};

bool Installee(const char* famille) {
  const std::string f = famille;
  if (f == "Helvetica" || f == "Times" || f == "Courier" || f == "Sans Serif" || f == "Monospace") return true;
  return QFontInfo(makeFont(famille, 10, false, false, false)).family() == QString::fromUtf8(famille);
}

}  // namespace

class EcrituresSansPoliceTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

// The whole text, every stretch between two characters' starts, every cut the measurer calls
// exact and the text's ink, against the engine's own answers for the same text alone.
TEST_F(EcrituresSansPoliceTest, TextsNoFontCoversAreMeasuredAsQtDrawsThem) {
  const std::vector<Cas> cas = Textes();
  Picture pic(100, 100);
  for (const char* famille : Familles) {
    if (!Installee(famille)) continue;
    for (const bool gras : {false, true})
      for (const double taille : {6.0, 10.0, 13.8}) {
        TextMeasurer m;
        m.setFont(famille, taille, gras);
        const QFontMetricsF f(makeFont(famille, taille, gras, false, false, &pic.image()), &pic.image());
        const auto qt = [&](const std::string& t) { return f.horizontalAdvance(QString::fromStdString(t)); };
        for (const Cas& c : cas) {
          const std::string lieu = std::string(famille) + (gras ? " gras " : " ") + std::to_string(taille) + ", " + c.nom;
          ASSERT_NEAR(m.width(c.texte), qt(c.texte), 1e-6) << lieu;
          const TextMetrics::Ink e = m.ink(c.texte);
          const QRectF r = f.tightBoundingRect(QString::fromStdString(c.texte));
          EXPECT_EQ(e.top, r.top()) << lieu;
          EXPECT_EQ(e.bottom, r.bottom()) << lieu;
          const std::vector<std::size_t> d = Debuts(c.texte);
          const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(c.texte);
          for (std::size_t a = 0; a < d.size(); ++a)
            for (std::size_t b = a + 1; b < d.size(); ++b) {
              // Of a long text, every part from its start or to its end, and the short ones.
              if (d.size() > 30 && a > 0 && b + 1 < d.size() && b > a + 8) continue;
              const std::string part = c.texte.substr(d[a], d[b] - d[a]);
              ASSERT_NEAR(s->width(d[a], d[b]), qt(part), 1e-6) << lieu << ": \"" << part << '"';
            }
          for (std::size_t k = 1; k + 1 < d.size(); ++k) {
            m.cutsKeepInk(c.texte, d[k], d[k]);
            if (!m.cutsExactly(c.texte, d[k], d[k])) continue;
            EXPECT_NEAR(qt(c.texte.substr(0, d[k])) + qt(c.texte.substr(d[k])), qt(c.texte), 1e-6)
                << lieu << " at " << d[k];
          }
        }
      }
  }
}

// A sign no font covers is a box in the font's own face, which Qt sets in the run it stands in
// as alone: it is cut beside like any of the face's glyphs, so that the words around it are
// summed from their parts, not measured whole for every line a name's search tries.
TEST_F(EcrituresSansPoliceTest, ASignNoFontCoversIsCutBesideLikeAnyGlyph) {
  const char* const conf = std::getenv("FONTCONFIG_FILE");
  if (!conf || std::string(conf).find("une-police") == std::string::npos)
    GTEST_SKIP() << "an emoji is covered by no font only under tests/fontconfig/une-police.conf";
  const std::string t = "poteau \xF0\x9F\x8F\x97 file";  // U+1F3D7, the building crane
  const std::size_t avant = t.find('\xF0'), apres = avant + 4;
  Picture pic(100, 100);
  for (const double taille : {8.0, 11.5}) {
    TextMeasurer m;
    m.setFont("Liberation Sans", taille);
    const QFontMetricsF f(makeFont("Liberation Sans", taille, false, false, false, &pic.image()), &pic.image());
    const auto qt = [&](const std::string& x) { return f.horizontalAdvance(QString::fromStdString(x)); };
    for (const std::size_t o : {avant, apres}) {
      EXPECT_TRUE(m.cutsExactly(t, o, o)) << taille << " at " << o;
      EXPECT_NEAR(qt(t.substr(0, o)) + qt(t.substr(o)), qt(t), 1e-6) << taille << " at " << o;
    }
    EXPECT_NEAR(m.stretches(t)->width(0, apres), qt(t.substr(0, apres)), 1e-6) << taille;
  }
}
