/*
 * Checks how a Layer and a Layout are turned into one tab-separated line and read back, and how a
 * layer keeps its colour swatch in step. Init makes a new swatch, while Lit_Fichier repaints the
 * existing one or makes it if there is none. Painting takes its colours from the global palette,
 * so the layer tests load the standard one first.
 */
#include "drawing/model/Layer.h"

#include <gtest/gtest.h>

#include "drawing/model/Layout.h"
#include "drawing/model/Palette.h"

namespace {

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override { WDModule1::SetPalStandart(); }
};

// The frame in palette entry 0, the inside in `couleur`.
void AttendVignette(const Layer& l, int couleur) {
  // A fatal assertion leaves this helper alone, not the test that called it; it is here to stop
  // the dereferences below.
  ASSERT_TRUE(l.ColorPict);
  const platform::Color blanc = WDModule1::mColors[0];
  const platform::Color dedans = WDModule1::mColors[couleur];
  // The swatch is 12 by 12, so indices 0 and 11 are its border and 1 to 10 its inside. The two
  // reads that must throw lie just past the edges.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(l.ColorPict->Pixel(i, 0), blanc);
    EXPECT_EQ(l.ColorPict->Pixel(i, 11), blanc);
    EXPECT_EQ(l.ColorPict->Pixel(0, i), blanc);
    EXPECT_EQ(l.ColorPict->Pixel(11, i), blanc);
  }
  EXPECT_EQ(l.ColorPict->Pixel(1, 1), dedans);
  EXPECT_EQ(l.ColorPict->Pixel(10, 10), dedans);
  EXPECT_EQ(l.ColorPict->Pixel(5, 6), dedans);
  EXPECT_THROW(l.ColorPict->Pixel(12, 0), std::out_of_range);
  EXPECT_THROW(l.ColorPict->Pixel(0, -1), std::out_of_range);
}

}  // namespace

TEST_F(LayerTest, InitGivesBlackVisibleAndANewSwatch) {
  Layer l;
  EXPECT_FALSE(l.ColorPict);
  l.Init(3, 50, "Layer3");
  EXPECT_EQ(l.Couleur, 7);
  EXPECT_TRUE(l.Fl_Visible);
  EXPECT_FALSE(l.Fl_Actif);
  EXPECT_FALSE(l.Fl_Color);
  // The order is name, scale, colour, active, visible, imposed colour, which is also the order
  // read back for version 2.
  EXPECT_EQ(l.Fichier_Texte(), "Layer3\t50\t7\t0\t1\t0");
  AttendVignette(l, 7);

  const auto premiere = l.ColorPict;
  l.Init(3, 50, "Layer3");
  EXPECT_NE(l.ColorPict, premiere);

  l.Fl_Actif = true;  // the first layer of a sheet
  EXPECT_EQ(l.Fichier_Texte(), "Layer3\t50\t7\t1\t1\t0");
}

TEST_F(LayerTest, ReadsALineOfEitherVersion) {
  // In version 2 the colour is the third field and the flags follow it. In version 1.5 the colour
  // is not read and becomes 255. A number loses its fraction, so 7.9 gives 7 and -0.5 gives 0. A
  // flag is set by exactly "1": "true", " 1" and "01" all read as false, as does a missing field.
  struct Cas {
    const char* ligne;
    double version;
    const char* nom;
    double echelle;
    std::int64_t couleur;
    bool actif, visible, couleurImposee;
  } cas[] = {
      {"Plan\t20\t5\t1\t0\t1", 2, "Plan", 20, 5, true, false, true},
      {"Plan\t20\t5\t1\t0\t1", 1.5, "Plan", 20, 255, true, false, false},  // flags from 6 to 8
      {"Plan\t20\tx\tx\tx\t1\t0\t1", 1.5, "Plan", 20, 255, true, false, true},
      {"", 2, "", 0, 0, false, false, false},
      {"Sans tabulation", 2, "Sans tabulation", 0, 0, false, false, false},
      {"A\t1\t7.9\ttrue\t 1\t01", 2, "A", 1, 7, false, false, false},
      {"A\t1\t-0.5\t1\t1\t1", 2, "A", 1, 0, true, true, true},
      {"A\t12.5\t250", 2, "A", 12.5, 250, false, false, false},
      // Past the 32 bits an object keeps a colour in: held at their bound.
      {"A\t1\t4294967296\t1\t1\t1", 2, "A", 1, 2147483647, true, true, true},
      {"A\t1\t-1e300\t1\t1\t1", 2, "A", 1, -2147483648LL, true, true, true},
  };
  for (const Cas& c : cas) {
    Layer l;
    l.Lit_Fichier(c.ligne, c.version);
    EXPECT_EQ(l.Name, c.nom) << c.ligne;
    EXPECT_EQ(l.Scale, c.echelle) << c.ligne;
    EXPECT_EQ(l.Couleur, c.couleur) << c.ligne;
    EXPECT_EQ(l.Fl_Actif, c.actif) << c.ligne;
    EXPECT_EQ(l.Fl_Visible, c.visible) << c.ligne;
    EXPECT_EQ(l.Fl_Color, c.couleurImposee) << c.ligne;
    ASSERT_TRUE(l.ColorPict) << c.ligne;
  }
}

TEST_F(LayerTest, ReadingPaintsTheSwatchItHasOrMakesOne) {
  Layer l;
  l.Lit_Fichier("Plan\t20\t5\t1\t0\t1", 2);
  AttendVignette(l, 5);

  const auto vignette = l.ColorPict;
  l.Lit_Fichier("Plan\t20\t3\t1\t0\t1", 2);
  EXPECT_EQ(l.ColorPict, vignette);
  AttendVignette(l, 3);

  // A colour the palette does not hold leaves the inside in the frame's colour.
  l.Lit_Fichier("Plan\t20\t300\t1\t0\t1", 2);
  // The number read is kept as it is; the fallback concerns the picture only.
  EXPECT_EQ(l.Couleur, 300);
  AttendVignette(l, 0);
}

TEST_F(LayerTest, ALineReadsBackToTheSameLayer) {
  Layer a;
  a.Init(0, 33.3, "Coupe A");
  a.Fl_Actif = true;
  // Both flags are set against their Init values, so a reader that skipped them would fail the
  // final comparison.
  a.Fl_Color = true;
  Layer b;
  b.Lit_Fichier(a.Fichier_Texte(), 2);
  EXPECT_EQ(b.Name, a.Name);
  EXPECT_EQ(b.Scale, a.Scale);
  EXPECT_EQ(b.Couleur, a.Couleur);
  EXPECT_EQ(b.Fichier_Texte(), a.Fichier_Texte());
}

TEST(Layout, WritesAndReadsItsLine) {
  Layout vide;
  // The third field is the last index of the list, not its size: -1 stands for an empty list, and
  // 1 announces two layer numbers.
  EXPECT_EQ(vide.Fichier_Texte(), "\t0\t-1");
  Layout relu;
  relu.Lit_Fichier(vide.Fichier_Texte());
  EXPECT_TRUE(relu.Tab_Num_Layers.empty());

  Layout l;
  l.Lit_Fichier("Plan\t2\t1\t0\t3");
  EXPECT_EQ(l.Name, "Plan");
  EXPECT_EQ(l.Activ_Layer, 2);
  EXPECT_EQ(l.Tab_Num_Layers, (std::vector<std::int64_t>{0, 3}));
  EXPECT_EQ(l.Fichier_Texte(), "Plan\t2\t1\t0\t3");
  l.Lit_Fichier("Plan\t2\t1\t0\t3");  // the list is not emptied first
  EXPECT_EQ(l.Tab_Num_Layers, (std::vector<std::int64_t>{0, 3, 0, 3}));
}

TEST(Layout, MissingNumbersReadAsZeroAndAHugeCountStopsAtTheLinesLength) {
  Layout l;
  // A last index of 3 asks for four numbers; the line supplies 7 and the other three become 0.
  l.Lit_Fichier("Plan\t2\t3\t7");
  EXPECT_EQ(l.Tab_Num_Layers, (std::vector<std::int64_t>{7, 0, 0, 0}));

  Layout grand;
  // The line has 18 characters, so a loop bounded by its length stays under the limit of 20
  // checked below.
  grand.Lit_Fichier("P\t0\t999999999999\t4");
  ASSERT_FALSE(grand.Tab_Num_Layers.empty());
  EXPECT_EQ(grand.Tab_Num_Layers[0], 4);
  EXPECT_LE(grand.Tab_Num_Layers.size(), 20u);
}
