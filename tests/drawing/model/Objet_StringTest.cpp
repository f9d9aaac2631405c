#include "drawing/model/Objet_String.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/OffscreenPicture.h"
#include "drawing/model/Palette.h"
#include "platform/core/Image.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/TextMetrics.h"
#include "tests/drawing/model/ObjetsCommuns.h"
#include "tests/DossierEssai.h"

namespace {

constexpr double Pi = 3.141592653589793;
using Args = std::vector<double>;

// A fixed measurement: every character 0.4 of the size wide, ascent 0.8 and line 1.2 of it.
// At size 10 the ten characters of "Chapeau 12" are 40 wide, with an ascent of 8.
struct FauxMesures : platform::TextMetrics {
  std::string police;
  double taille = 0;
  bool gras = false, italique = false, souligne = false;
  void setFont(const std::string& name, double size, bool bold, bool italic, bool underline) override {
    police = name;
    taille = size;
    gras = bold;
    italique = italic;
    souligne = underline;
  }
  double width(const std::string& text) override { return 0.4 * taille * double(text.size()); }
  double ascent() override { return 0.8 * taille; }
  double lineHeight() override { return 1.2 * taille; }
};

using essais::Lignes;
using essais::Boite;

class TexteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WDModule1::SetPalStandart();
    platform::setTextMetrics(&mesures);
  }
  void TearDown() override {
    platform::setTextMetrics(nullptr);
    WDModule1::MakeOffscreenPicture = nullptr;
  }

  // The text of the examples: "Chapeau 12" at size 10, anchored at (100, 50) by its middle, so
  // LPoints (80, 42) and (120, 50), and a box one line (12) high.
  std::shared_ptr<Objet_String> texte(std::int64_t alignement = 1, const std::string& t = "Chapeau 12") {
    auto s = std::make_shared<Objet_String>();
    s->Texte = t;
    s->Font = "Helvetica";
    s->Ep_Trait = 10;
    s->Option2 = alignement;
    s->CLine = 7;
    s->Place_Texte(100, 50, 10, false, false, false);
    s->Min_Max();
    return s;
  }

  FauxMesures mesures;
  platform::RecordingGraphics g;
};

Args points(const Objet_Dessin& o) { return {o.LPoints[0].x, o.LPoints[0].y, o.LPoints[1].x, o.LPoints[1].y}; }

}  // namespace

// ---- Placing, box, record ---------------------------------------------------------------------

TEST_F(TexteTest, AlignmentPlacesTheMeasuredRectangleAboutTheAnchor) {
  struct Cas {
    std::int64_t code;
    Args attendu;
  } cas[] = {
      {0, {100, 42, 140, 50}}, {1, {80, 42, 120, 50}}, {2, {60, 42, 100, 50}}, {3, {100, 42, 140, 50}},
      // Past the field's 16 bits: held at the bound, never cut into 2 or 1.
      {65538, {100, 42, 140, 50}}, {-65535, {100, 42, 140, 50}},
  };
  for (const Cas& c : cas) EXPECT_EQ(points(*texte(c.code)), c.attendu) << "code " << c.code;

  // Measured in the font, size and style it is placed with.
  auto s = std::make_shared<Objet_String>();
  s->Font = "Times";
  s->Texte = "ab";
  s->Place_Texte(0, 20, 10, true, false, true);
  EXPECT_EQ(mesures.police, "Times");
  EXPECT_EQ(mesures.taille, 10);
  EXPECT_TRUE(mesures.gras && !mesures.italique && mesures.souligne);
  EXPECT_EQ(points(*s), Args({0, 12, 8, 20}));
}

TEST_F(TexteTest, BoxIsTheStoredWidthAndOneLineOfTheStoredSizeInPlainStyle) {
  auto s = texte();
  EXPECT_EQ(Boite(*s), Args({80, 42, 120, 54}));
  EXPECT_FALSE(mesures.gras || mesures.italique || mesures.souligne);

  // Setters change neither the points nor the box; a later Min_Max changes only its bottom.
  s->AFont("Courier");
  s->AEp_Trait(20);
  s->AOption1(9);
  s->RotAngle = 45;
  EXPECT_EQ(Boite(*s), Args({80, 42, 120, 54}));
  s->Min_Max();
  EXPECT_EQ(Boite(*s), Args({80, 42, 120, 66}));
  EXPECT_EQ(points(*s), Args({80, 42, 120, 50}));
  EXPECT_FALSE(mesures.gras);

  auto vide = texte(0, "");
  EXPECT_EQ(Boite(*vide), Args({100, 42, 100, 54}));
  EXPECT_DOUBLE_EQ(s->Longueur_Objet(2), 2 * std::sqrt(40.0 * 40 + 8 * 8));
}

TEST_F(TexteTest, IsNeverDashed) {
  auto s = texte();
  s->AISPointille(true, 1, 2, 3, 4);
  EXPECT_FALSE(s->RIsPointille());
  EXPECT_EQ(s->RSPointille(), nullptr);
}

TEST_F(TexteTest, RecordPlacesTheTextByTheLeftEndOfItsBaseline) {
  auto s = texte();
  s->Ech_Obj = 50;
  s->Option1 = 9;
  s->CFond = 3;
  s->Rempli = true;
  s->RotAngle = 400;
  s->Num_Layer = 2;
  FluxTexte f;
  s->Fichier_Texte2(f);
  EXPECT_EQ(Lignes(f.Resultat()), std::vector<std::string>({"5", "10", "50", "7", "80", "50", "Chapeau 12",
                                                            "Helvetica", "9", "1", "3", "1", "400", "0", "0", "2"}));

  // Grouped: 17 lines, the first group number only. A line break in the text becomes a blank,
  // so that the lines after it stay in place; a drawing reduces the angle it writes.
  s->IsGrouped = true;
  s->Num_Group = {4, 8};
  s->Texte = "deux\nlignes";
  s->Option2 = 3;
  s->Dessine(g, 0, 0, 1);
  FluxTexte f2;
  s->Fichier_Texte2(f2);
  EXPECT_EQ(Lignes(f2.Resultat()), std::vector<std::string>({"5", "10", "50", "7", "80", "50", "deux lignes",
                                                             "Helvetica", "9", "3", "3", "1", "40", "1", "4", "0",
                                                             "2"}));
}

// ---- Editing --------------------------------------------------------------------------------

TEST_F(TexteTest, ScalingMovesTheRectangleAboutTheOriginAndTheSizeOnlyWithTheFlag) {
  struct Cas {
    double fx, fy;
    bool taille;
    Args pts;
    double ep;
  } cas[] = {
      {2, 2, true, {160, 84, 240, 100}, 20},
      {2, 2, false, {160, 84, 240, 100}, 10},
      {2, 1, true, {160, 42, 240, 50}, 15},
  };
  for (const Cas& c : cas) {
    auto s = texte();
    g.clear();
    s->Scale(&g, 0, 0, 1, c.fx, c.fy, c.taille);
    EXPECT_EQ(points(*s), c.pts);
    EXPECT_EQ(s->Ep_Trait, c.ep);
    EXPECT_EQ(g.named("drawTextShape").size(), 1u);  // drawn whatever the flag
  }
  auto s = texte();
  s->Scale(nullptr, 0, 0, 1, -1, 1, false);
  EXPECT_EQ(points(*s), Args({-80, 42, -120, 50}));
  EXPECT_EQ(s->Min_x, -80);
  EXPECT_EQ(s->Max_x, -120);
}

TEST_F(TexteTest, RotationMovesTheBoxCentreAndTurnsTheLetters) {
  auto s = texte();
  s->Rotate(100, 48, Pi / 2);  // about its own box centre
  EXPECT_EQ(points(*s), Args({80, 42, 120, 50}));
  EXPECT_DOUBLE_EQ(s->RotAngle, 89.9999999951583);

  auto t = texte();
  t->Rotate(0, 0, Pi);
  EXPECT_NEAR(t->LPoints[0].x, -120, 1e-9);
  EXPECT_NEAR(t->LPoints[0].y, -54, 1e-9);
  EXPECT_NEAR(t->LPoints[1].x, -80, 1e-9);
  EXPECT_NEAR(t->LPoints[1].y, -46, 1e-9);
  EXPECT_DOUBLE_EQ(t->RotAngle, 179.9999999903166);
  EXPECT_EQ(t->Min_x, 80);  // the caller recomputes the box
}

TEST_F(TexteTest, MirrorsReflectTheRectangleAndKeepTheLettersUpright) {
  auto s = texte();
  s->MirrorV(50);
  EXPECT_EQ(points(*s), Args({80, 50, 120, 58}));
  EXPECT_EQ(s->Min_y, 50);
  s = texte();
  s->MirrorH(100);
  EXPECT_EQ(points(*s), Args({80, 42, 120, 50}));
  s->MirrorH(0);
  EXPECT_EQ(points(*s), Args({-120, 42, -80, 50}));
  EXPECT_EQ(s->RotAngle, 0);

  g.clear();
  s = texte();
  s->Deplace(10, -5, &g, 0, 0, 1, false);
  EXPECT_EQ(points(*s), Args({90, 37, 130, 45}));
  EXPECT_EQ(Boite(*s), Args({90, 37, 130, 49}));
  EXPECT_TRUE(g.calls.empty());
}

TEST_F(TexteTest, HitTestsFollowTheBoxUprightAndTheTurnedRectangleOtherwise) {
  auto s = texte();
  EXPECT_FALSE(s->Clic_OnText(76.99, 50));
  EXPECT_FALSE(s->Selected);
  EXPECT_TRUE(s->Clic_OnText(77, 50));  // 3 left of Min_x
  EXPECT_TRUE(s->Selected);
  EXPECT_FALSE(s->Clic_On_Poignees(80, 42, 100));

  // At 90 degrees the text runs down through (100, 50), the tops of its letters to the right:
  // x from 97 to 111 and y from 27 to 73 with a tolerance of 3.
  s->RotAngle = 90;
  s->Selected = false;
  struct Cas {
    double x, y;
    bool touche;
  } cas[] = {{97.5, 50, true},  {96.5, 50, false}, {110.5, 28, true},  {111.5, 50, false},
             {104, 27.5, true}, {104, 26.5, false}, {104, 72.5, true}, {104, 73.5, false}};
  for (const Cas& c : cas) EXPECT_EQ(s->Clic_On(c.x, c.y, 3), c.touche) << c.x << "," << c.y;
  EXPECT_FALSE(s->Selected);
}

TEST_F(TexteTest, SnapsToTheCornersInOrderAndToTheRectangleCentre) {
  auto s = texte();
  Geometrie::M_x = 82;
  Geometrie::M_y = 42;
  EXPECT_TRUE(s->Extremite_Near(4));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({80, 42}));
  Geometrie::M_x = 82.01;
  Geometrie::M_y = 42;
  EXPECT_FALSE(s->Extremite_Near(4));
  EXPECT_EQ(Geometrie::M_x, 82.01);

  // The corner being dragged is left out; the others are tried in their order.
  s->Modif = true;
  s->x_modif = 0;
  s->y_modif = 0;
  Geometrie::M_x = 80;
  Geometrie::M_y = 42;
  EXPECT_FALSE(s->Extremite_Near(1));
  EXPECT_TRUE(s->Extremite_Near(64));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({80, 50}));  // left end of the baseline

  Geometrie::M_x = 100;
  Geometrie::M_y = 48;
  EXPECT_TRUE(s->Centre_Near(4));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({100, 46}));
}

// ---- Drawing --------------------------------------------------------------------------------

TEST_F(TexteTest, UprightTextIsAShapeAnchoredByTheMiddleOfItsBaseline) {
  auto s = texte();
  s->Dessine(g, 10, 5, 2);
  const auto formes = g.named("drawTextShape");
  ASSERT_EQ(formes.size(), 1u);
  // origin 0 0, position ((100 + 10) 2, (50 + 5) 2), size 20, no turn, black, opaque.
  EXPECT_EQ(formes[0].args, Args({0, 0, 220, 110, 20, 0, 0, 0, 0, 0, 0, 0, 100}));
  EXPECT_EQ(formes[0].text, "Chapeau 12");
  // The context keeps the text's font and zoomed size.
  EXPECT_EQ(g.textFont(), "Helvetica");
  EXPECT_EQ(g.textSize(), 20);
  EXPECT_TRUE(g.named("drawFigure").empty());
}

TEST_F(TexteTest, AngleIsReducedInPlaceBelowAFullTurn) {
  struct Cas {
    double avant, apres;
  } cas[] = {{360, 0}, {725, 5}, {-30, -30}, {359, 359}};
  for (const Cas& c : cas) {
    auto s = texte();
    s->RotAngle = c.avant;
    g.clear();
    s->Dessine(g, 0, 0, 1);
    EXPECT_EQ(s->RotAngle, c.apres);
    ASSERT_EQ(g.named("drawTextShape").size(), 1u);
    EXPECT_DOUBLE_EQ(g.named("drawTextShape")[0].args[5], c.apres * 0.01745329252);
  }
  // A huge angle is reduced at once rather than by a turn at a time; an infinite one cannot be
  // reduced, and the text is drawn and hit upright.
  auto s = texte();
  s->RotAngle = 1e300;
  s->Dessine(g, 0, 0, 1);
  EXPECT_GE(s->RotAngle, 0);
  EXPECT_LT(s->RotAngle, 360);
  s->RotAngle = INFINITY;
  g.clear();
  s->Dessine(g, 0, 0, 1);
  EXPECT_EQ(s->RotAngle, INFINITY);
  EXPECT_EQ(g.named("drawTextShape").at(0).args[5], 0);
  EXPECT_FALSE(s->Clic_On(0, 0, 1));
}

TEST_F(TexteTest, StyleCodeSetsBoldItalicUnderline) {
  struct Cas {
    std::int64_t code;
    Args biu;
  } cas[] = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {2, {1, 0, 0}},  {3, {0, 1, 0}},  {4, {0, 0, 1}},  {5, {1, 1, 0}},
             {6, {1, 0, 1}}, {7, {0, 1, 1}}, {8, {0, 0, 0}}, {9, {1, 1, 1}}, {10, {0, 0, 0}}, {-1, {0, 0, 0}},
             {65538, {0, 0, 0}}, {-65527, {0, 0, 0}}};
  for (const Cas& c : cas) {
    auto s = texte();
    s->AOption1(c.code);
    g.clear();
    s->Dessine(g, 0, 0, 1);
    const Args a = g.named("drawTextShape").at(0).args;
    EXPECT_EQ(Args(a.begin() + 6, a.begin() + 9), c.biu) << "code " << c.code;
  }
  auto s = texte();
  s->AOption1(1 << 20);
  s->AOption2(-(1 << 20));
  EXPECT_EQ(s->Option1, 32767);
  EXPECT_EQ(s->Option2, -32768);
}

TEST_F(TexteTest, SmallTextIsAGreyBoxAndTheBackgroundIsOneColour) {
  struct Cas {
    double ep, zoom;
    bool lettres;
  } cas[] = {{10, 0.5, false}, {10.02, 0.5, true}, {0, 1, false}, {-4, 1, false}, {10, 0, false}};
  for (const Cas& c : cas) {
    auto s = texte();
    s->Ep_Trait = c.ep;
    s->Rempli = true;
    s->CFond = 3;
    g.clear();
    s->Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.named("drawTextShape").size(), c.lettres ? 1u : 0u) << c.ep << " at " << c.zoom;
    ASSERT_EQ(g.named("drawFigure").size(), 1u);
    const Args f = g.named("drawFigure")[0].args;
    const platform::Color attendu = c.lettres ? WDModule1::mColors[3] : platform::Color{126, 126, 126};
    EXPECT_EQ(Args(f.begin() + 2, f.begin() + 8),
              Args({double(attendu.r), double(attendu.g), double(attendu.b), double(attendu.r),
                    double(attendu.g), double(attendu.b)}));
  }

  // Upright, the background spans X0 to X1 and one line of the zoomed size down from Y0.
  auto s = texte(1, "");
  s->LPoints[0].x = 80;  // an empty text keeps the box of its stored points
  s->LPoints[1].x = 120;
  s->Rempli = true;
  g.clear();
  s->Dessine(g, 0, 0, 2);
  ASSERT_EQ(g.named("drawFigure").size(), 1u);
  const Args f = g.named("drawFigure")[0].args;
  EXPECT_EQ(Args(f.begin() + 8, f.end()), Args({160, 84, 240, 84, 240, 108, 160, 108}));
}

namespace {

// An off-screen picture that records what is drawn into it, in a trace the test keeps.
struct Trace {
  int fois = 0, w = 0, h = 0, profondeur = 0, transparent = 0;
  platform::RecordingGraphics g;
};
struct FausseImage : OffscreenPicture, platform::Image {
  explicit FausseImage(Trace& t) : trace(t) {}
  platform::Graphics& graphics() override { return trace.g; }
  const platform::Image& image() override { return *this; }
  void setTransparent(int mode) override { trace.transparent = mode; }
  int width() const override { return trace.w; }
  int height() const override { return trace.h; }
  std::string toPng() const override { return {}; }
  Trace& trace;
};

}  // namespace

TEST_F(TexteTest, TurnedTextOnAPrinterPageGoesThroughAPicture) {
  Trace trace;
  WDModule1::MakeOffscreenPicture = [&](int w, int h, int depth) {
    ++trace.fois;
    trace.w = w;
    trace.h = h;
    trace.profondeur = depth;
    return std::make_unique<FausseImage>(trace);
  };
  // At 90 degrees the text box (80, 42)-(120, 54) turns about (100, 50) into x 96 to 108 and
  // y 30 to 70: 12 by 40.
  auto s = texte();
  s->RotAngle = 90;
  s->Rempli = true;
  g.setPageRange(1, 2);
  s->Dessine(g, 0, 0, 1);
  ASSERT_EQ(trace.fois, 1);
  EXPECT_EQ(trace.w, 17);
  EXPECT_EQ(trace.h, 45);
  EXPECT_EQ(trace.profondeur, 16);
  EXPECT_EQ(trace.transparent, 1);
  const auto dedans = trace.g.named("drawTextShape");
  ASSERT_EQ(dedans.size(), 1u);
  EXPECT_NEAR(dedans[0].args[0], 0, 1e-9);
  EXPECT_NEAR(dedans[0].args[2], 100 - 96, 1e-6);  // the pivot, relative to the box corner
  EXPECT_NEAR(dedans[0].args[3], 50 - 30, 1e-6);
  const auto pix = g.named("drawPixmap");
  ASSERT_EQ(pix.size(), 1u);
  EXPECT_EQ(pix[0].text, "17x45");
  const Args attendu = {96, 30, 6, 20};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pix[0].args[i], attendu[i], 1e-6);
  EXPECT_TRUE(g.named("drawTextShape").empty());

  // The turned background box follows the turn: top-left corner (80, 42) goes to (108, 30).
  const Args fond = g.named("drawFigure").at(0).args;
  EXPECT_NEAR(fond[8], 108, 1e-6);
  EXPECT_NEAR(fond[9], 30, 1e-6);

  // Upright text on a page, and turned text on a screen, are drawn directly.
  g.clear();
  s->RotAngle = 0;
  s->Dessine(g, 0, 0, 1);
  EXPECT_EQ(trace.fois, 1);
  EXPECT_EQ(g.named("drawTextShape").size(), 1u);
  platform::RecordingGraphics ecran;
  s->RotAngle = 90;
  s->Dessine(ecran, 0, 0, 1);
  EXPECT_EQ(trace.fois, 1);
  const auto direct = ecran.named("drawTextShape");
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_NEAR(direct[0].args[0], 96, 1e-6);
  EXPECT_NEAR(direct[0].args[1], 30, 1e-6);

  // When no picture can be made the letters are left out; the background stays.
  WDModule1::MakeOffscreenPicture = [](int, int, int) { return std::unique_ptr<OffscreenPicture>(); };
  g.clear();
  s->Dessine(g, 0, 0, 1);
  EXPECT_TRUE(g.named("drawPixmap").empty() && g.named("drawTextShape").empty());
  EXPECT_EQ(g.named("drawFigure").size(), 1u);

  // Without a picture maker installed, the page takes the turned text directly.
  WDModule1::MakeOffscreenPicture = nullptr;
  g.clear();
  s->Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("drawTextShape").size(), 1u);
}

TEST_F(TexteTest, ColourOutsideThePaletteEndsTheProgramWithItsLabel) {
  const essais::DossierEssai dossier;  // the child's crash report
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = dossier.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fputs(t.c_str(), stderr); };
        auto s = texte();
        s->CLine = -1;
        s->Dessine(g, 0, 0, 1);
      },
      ::testing::ExitedWithCode(1), "Objet_String:Dessine");
}
