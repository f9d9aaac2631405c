// A piece of text shaped by the shaper in the face Qt sets it in is as wide as the engine
// measures it, read at the size from the piece shaped once in the face's own units where the
// shaper moves no glyph, and the flags that let a text be read from its characters and pieces
// say so only where the pieces shape alike together.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Faconnage.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"

using namespace platform;

namespace {

class FaconnageTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

// The face Qt sets a space of `police` in on `device`, as the measurer reads it.
QRawFont Face_Qt(const QFont& police, const QPaintDevice* device) {
  QTextLayout l(QStringLiteral(" "), police, device);
  l.beginLayout();
  l.createLine();
  l.endLayout();
  const QList<QGlyphRun> runs = l.glyphRuns();
  return runs.size() == 1 ? runs.front().rawFont() : QRawFont();
}

double Largeur(const std::vector<std::uint8_t>& r, std::size_t n) {
  std::int64_t s = 0;
  for (std::size_t o = 0; o < n; ++o)
    if (r[o] & Faconnage::Debut) s += Faconnage::Avance(r, n, o);
  return double(s) / 64;
}

}  // namespace

TEST_F(FaconnageTest, APieceIsAsWideAsTheEngineMeasuresItAtEverySize) {
  // Kerned pairs, a letter kerned with a space, ligatures, digits and accents.
  const std::vector<std::string> pieces = {"A ", " A", "AV", "To", "ffi", "office", "12,35", "Wa.", "é è", "LT-Y", "r,"};
  constexpr std::uint32_t Latin = 0x4C61746E;  // HB_SCRIPT_LATIN
  Picture pic(100, 100);
  for (const char* famille : {"Helvetica", "Times", "Courier", "DejaVu Sans"})
    for (const double taille : {6.3, 10.0, 13.2}) {
      const QFont police = makeFont(famille, taille, false, false, false, &pic.image());
      const QRawFont face = Face_Qt(police, &pic.image());
      ASSERT_TRUE(face.isValid()) << famille;
      const Police_Hb::Face commune(face);
      ASSERT_TRUE(commune.lisible()) << famille;
      const Police_Hb hb(face, commune);
      const QFontMetricsF moteur(police, &pic.image());
      int lues = 0;
      for (const std::string& t : pieces) {
        std::vector<std::uint8_t> r, g, a;
        Faconnage::Faconne(hb, t, Latin, r);
        const double attendu = moteur.horizontalAdvance(QString::fromStdString(t));
        EXPECT_EQ(Largeur(r, t.size()), attendu) << famille << ' ' << taille << " \"" << t << '"';
        // Read at the size from the piece shaped once, where the shaper moved no glyph.
        Faconnage::Glyphes(commune, t, Latin, g);
        if (Faconnage::A_La_Taille(hb, g, t.size(), a)) {
          ++lues;
          EXPECT_EQ(a, r) << famille << ' ' << taille << " \"" << t << '"';
        }
      }
      // Digits and accented words are set without kerning in these faces.
      EXPECT_GT(lues, 0) << famille;
    }
}

// Where the shaper sets a kerned pair, it marks the second glyph: a text is never read as its
// two characters laid end to end there. Where it marks nothing, the pair is as wide as its
// characters alone.
TEST_F(FaconnageTest, APairIsMarkedWhereItsCharactersActOnEachOther) {
  constexpr std::uint32_t Latin = 0x4C61746E;
  Picture pic(100, 100);
  for (const char* famille : {"Helvetica", "Times", "DejaVu Sans"}) {
    const QFont police = makeFont(famille, 11, false, false, false, &pic.image());
    const QRawFont face = Face_Qt(police, &pic.image());
    const Police_Hb::Face commune(face);
    const Police_Hb hb(face, commune);
    const QFontMetricsF moteur(police, &pic.image());
    int marquees = 0;
    for (const char* deux : {"AV", "To", "Ta", "Yo", "LT", "fi", "ab", "12", "e ", "mn", "P.", "VA"}) {
      std::vector<std::uint8_t> r;
      Faconnage::Faconne(hb, deux, Latin, r);
      const QString q = QString::fromUtf8(deux);
      const double seuls = moteur.horizontalAdvance(q.left(1)) + moteur.horizontalAdvance(q.mid(1));
      const bool marquee = (r[1] & (Faconnage::Debut | Faconnage::Colle)) != Faconnage::Debut;
      marquees += marquee ? 1 : 0;
      if (!marquee) {
        EXPECT_EQ(moteur.horizontalAdvance(q), seuls) << famille << " \"" << deux << '"';
      }
      if (moteur.horizontalAdvance(q) != seuls) {
        EXPECT_TRUE(marquee) << famille << " \"" << deux << '"';
      }
    }
    EXPECT_GT(marquees, 0) << famille;
  }
}
