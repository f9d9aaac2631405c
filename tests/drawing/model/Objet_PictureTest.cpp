/*
 * Checks how a picture object is drawn, written to a drawing file, hit, snapped to and left alone
 * by style changes. A helper wraps a small PNG built in memory in a picture with two corners; the
 * tests then draw it into a recording context or write it to a text stream and compare the result.
 * Snapping takes its cursor from the shared Geometrie::M_x and M_y and writes the answer back
 * there, so both are set again before each attempt.
 */
#include "drawing/model/Objet_Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/core/Base64.h"
#include "platform/core/Image.h"
#include "platform/core/RecordingGraphics.h"

namespace {

// The start of a PNG file of w × h pixels (signature and header chunk), then filler bytes:
// enough for the size and for several lines of Base64.
std::string Png(int w, int h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  s += std::string("\0\0\0\x0dIHDR", 8);
  // Each size goes out as four bytes, highest first: 200 becomes 0, 0, 0, 200.
  for (int v : {w, h})
    for (int k = 3; k >= 0; --k) s += char((v >> (8 * k)) & 0xFF);
  s += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
  // With the 33 bytes before it this makes 333 bytes, or 444 Base64 characters: five full lines of
  // 76 and one of 64.
  for (int i = 0; i < 300; ++i) s += char(i * 7);
  return s;
}

Objet_Picture Picture(double x1, double y1, double x2, double y2, int w = 200, int h = 100) {
  Objet_Picture p;
  p.MPict = std::make_shared<platform::PngImage>(Png(w, h));
  p.LPoints[0] = {x1, y1};
  p.LPoints[1] = {x2, y2};
  p.Texte = "logo";
  p.Min_Max();
  return p;
}

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> out;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

}  // namespace

// Offsets are added before the zoom: corner (10, 20) with offset 5 and zoom 2 lands on (30, 50),
// and the 100 × 50 box becomes 200 × 100. The last four arguments are the whole image in its own
// pixels.
TEST(Objet_PictureTest, DrawnStretchedIntoItsBox) {
  struct Cas {
    double x1, y1, x2, y2;
    int w, h;
    std::vector<double> attendu;
  } const cas[] = {
      {10, 20, 110, 70, 200, 100, {30, 50, 200, 100, 0, 0, 200, 100}},
      {110, 70, 10, 20, 200, 100, {30, 50, 200, 100, 0, 0, 200, 100}},  // corners reversed
      {0, 0, 300, 100, 100, 100, {10, 10, 600, 200, 0, 0, 100, 100}},   // not kept square
  };
  for (const auto& c : cas) {
    platform::RecordingGraphics g;
    Picture(c.x1, c.y1, c.x2, c.y2, c.w, c.h).Dessine(g, 5, 5, 2);
    ASSERT_EQ(g.calls.size(), 1u);  // no frame, no handles
    EXPECT_EQ(g.calls[0].name, "drawPicture");
    EXPECT_EQ(g.calls[0].args, c.attendu);
  }
}

TEST(Objet_PictureTest, RecordCarriesThePngInBase64LinesOf76) {
  Objet_Picture p = Picture(10, 20, 110, 70);
  p.Ech_Obj = 50;
  FluxTexte flux;
  p.Fichier_Texte2(flux);
  const auto lignes = Lignes(flux.Resultat());
  const std::vector<std::string> tete = {"6", "1", "50", "1", "10", "20", "110", "70", "String_Picture"};
  ASSERT_GT(lignes.size(), tete.size() + 5);
  EXPECT_EQ(std::vector<std::string>(lignes.begin(), lignes.begin() + 9), tete);
  const std::vector<std::string> fin = {"The_End", "0", "0", "0", "0"};
  EXPECT_EQ(std::vector<std::string>(lignes.end() - 5, lignes.end()), fin);

  std::string base64;
  // Nine lines of head and five of tail enclose the Base64; only its last line may be shorter than
  // 76.
  const std::size_t debut = 9, bout = lignes.size() - 5;
  ASSERT_GT(bout - debut, 1u);
  for (std::size_t i = debut; i < bout; ++i) {
    if (i + 1 < bout) {
      EXPECT_EQ(lignes[i].size(), 76u) << "line " << i;
    }
    EXPECT_LE(lignes[i].size(), 76u);
    base64 += lignes[i];
  }
  EXPECT_EQ(base64.rfind("iVBORw0KGgo", 0), 0u);  // the PNG signature
  EXPECT_EQ(platform::decodeBase64(base64), p.MPict->toPng());
  EXPECT_EQ(flux.Resultat().find("logo"), std::string::npos);  // the text is not written
}

TEST(Objet_PictureTest, GroupedRecordEndsWithTheGroupNumber) {
  Objet_Picture p = Picture(0, 0, 10, 10);
  p.IsGrouped = true;
  p.Num_Group[0] = 3;
  p.Num_Layer = 4;
  FluxTexte flux;
  p.Fichier_Texte2(flux);
  const auto lignes = Lignes(flux.Resultat());
  const std::vector<std::string> fin = {"The_End", "0", "1", "3", "0", "4"};
  EXPECT_EQ(std::vector<std::string>(lignes.end() - 6, lignes.end()), fin);
}

TEST(Objet_PictureTest, HitAnywhereInTheGrownBoxAndSnapToCorners) {
  Objet_Picture p = Picture(0, 0, 10, 10);
  struct Cas {
    double x, y;
    bool touche;
  } const cas[] = {{5, 5, true}, {-1, 5, true}, {11, 11, true}, {-1.01, 5, false}, {5, 11.5, false}};
  for (const auto& c : cas) EXPECT_EQ(p.Clic_On(c.x, c.y, 1), c.touche) << c.x << ", " << c.y;

  Geometrie::M_x = 1;
  Geometrie::M_y = 1;
  EXPECT_TRUE(p.Extremite_Near(2));
  EXPECT_EQ(Geometrie::M_x, 0);
  EXPECT_EQ(Geometrie::M_y, 0);
  // Corner 0 is now the one being dragged, so it no longer attracts the cursor, which stays at 1.
  p.Modif = true;
  p.x_modif = 0;
  p.y_modif = 0;
  Geometrie::M_x = 1;
  Geometrie::M_y = 1;
  EXPECT_FALSE(p.Extremite_Near(2));
  EXPECT_EQ(Geometrie::M_x, 1);
}

TEST(Objet_PictureTest, StyleAndRotationLeaveAPictureUnchanged) {
  Objet_Picture p = Picture(0, 0, 10, 20);
  p.Rotate(0, 0, 1);
  p.AEp_Trait(3);
  p.ACLine(5);
  p.ACFond(5);
  p.ARempli(true);
  p.AISPointille(true, 1, 1, 1, 1);
  EXPECT_EQ(p.LPoints[0], (Point{0, 0}));
  EXPECT_EQ(p.LPoints[1], (Point{10, 20}));
  EXPECT_FALSE(p.RIsPointille());
  EXPECT_EQ(p.RSPointille(), nullptr);
  platform::RecordingGraphics g;
  p.Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.calls.size(), 1u);
}
