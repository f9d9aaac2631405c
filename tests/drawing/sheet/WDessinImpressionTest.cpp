#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "drawing/geometry/Pages_Impression.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

struct Progression : Progression_Impression {
  std::vector<std::string> log;
  void Montre() override { log.push_back("montre"); }
  void Nombre_Pages(std::int64_t n) override { log.push_back("sur " + std::to_string(n)); }
  void Page(std::int64_t n) override { log.push_back("page " + std::to_string(n)); }
  void Ferme() override { log.push_back("ferme"); }
};

// A user who asks to stop at the given call of the cancel test (0: never).
struct Utilisateur : platform::Services {
  int arret = 0, appels = 0, bips = 0;
  std::vector<std::string> messages;
  bool userCancelled() override { return ++appels == arret; }
  void beep() override { ++bips; }
  void showMessage(const std::string& text) override { messages.push_back(text); }
};

class WDessinImpressionTest : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinImpressionTest() { platform::setServices(&user); }
  ~WDessinImpressionTest() override {
    platform::setServices(nullptr);
    WDessin::Delai_Annulation = delai;
  }
  const std::chrono::milliseconds delai = WDessin::Delai_Annulation;

  // Keeps the calls made on the printing context when printing releases it.
  struct Garde : platform::RecordingGraphics {
    Garde(int w, int h, std::vector<std::string>& out) : RecordingGraphics(w, h), out_(out) {}
    ~Garde() override { out_ = lines(); }
    std::vector<std::string>& out_;
  };

  // Prints through a printer at `dpi` whose pages are pw x ph device units, with a page range.
  void Imprime(int dpi, int pw, int ph, int premiere = 0, int derniere = 0) {
    f->Imprime_Dessin(
        [&](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
          s.setResolution(dpi, dpi);
          auto g = std::make_unique<Garde>(pw, ph, lignes);
          g->setPageRange(premiere, derniere);
          return g;
        },
        progression);
  }
  std::vector<std::string> Appels(const std::vector<std::string>& noms) const {
    std::vector<std::string> v;
    for (const auto& l : lignes)
      for (const auto& n : noms)
        if (l.rfind(n, 0) == 0) v.push_back(l);
    return v;
  }

  Utilisateur user;
  Progression progression;
  std::vector<std::string> lignes;
};

}  // namespace

TEST(DecoupePages, ColumnsAndRowsAreTheQuotientRoundedUp) {
  struct Cas {
    std::int64_t taille, page, attendu;
  };
  const Cas cas[] = {{500, 600, 1}, {600, 600, 1}, {1200, 600, 2}, {1201, 600, 3},
                     {1799, 600, 3}, {0, 600, 1},  {500, 0, 1}};
  for (const Cas& c : cas) EXPECT_EQ(Nombre_Pages_Axe(c.taille, c.page), c.attendu) << c.taille << " " << c.page;
}

TEST(DecoupePages, TilesRunLeftToRightThenDownWithTheirOffsetsInPoints) {
  // 2 x 2 pages of 1000 x 700 device units at 288 dpi (zoom 4).
  const double z = 4;
  const Decoupage d = Decoupe_Pages(2000, 1400, 1000, 700, z);
  ASSERT_EQ(d.nx, 2);
  ASSERT_EQ(d.ny, 2);
  ASSERT_EQ(d.tuiles.size(), 4u);
  const std::int64_t attendus[4][3] = {{1, 0, 0}, {2, -250, 0}, {3, 0, -175}, {4, -250, -175}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d.tuiles[i].n, attendus[i][0]);
    EXPECT_EQ(d.tuiles[i].deltax, attendus[i][1]);
    EXPECT_EQ(d.tuiles[i].deltay, attendus[i][2]);
  }
  // A fraction is cut towards zero: the tiles overlap by less than a point, never part.
  EXPECT_EQ(Decoupe_Pages(2000, 700, 999, 700, z).tuiles[1].deltax, -249);
}

TEST(DecoupePages, PageRangeZeroAndZeroMeansEveryPage) {
  EXPECT_TRUE(Page_Choisie(4, 0, 0));
  EXPECT_TRUE(Page_Choisie(2, 2, 3));
  EXPECT_FALSE(Page_Choisie(1, 2, 3));
  EXPECT_FALSE(Page_Choisie(4, 2, 3));
}

TEST_F(WDessinImpressionTest, ASheetOnOnePagePrintsOnceAtThePrintersResolution) {
  f->Add_Line(10, 20, 30, 20, 0.25, 7, false, false);
  f->Selectionne_Objet();
  f->Coef_Zoom = 1.5;
  const auto largeur = f->Largeur_Dessin;
  Imprime(144, 2000, 2000);
  EXPECT_EQ(progression.log, (std::vector<std::string>{"montre", "sur 1", "page 1", "ferme"}));
  EXPECT_EQ(Appels({"nextPage", "abortJob"}).size(), 0u);
  // Drawn at zoom 2, offsets 0.
  ASSERT_EQ(Appels({"drawLine"}).size(), 1u);
  EXPECT_EQ(Appels({"drawLine"})[0], "drawLine 20 40 60 40");
  EXPECT_EQ(f->Coef_Zoom, 1.5);
  EXPECT_EQ(f->Largeur_Dessin, largeur);
  EXPECT_EQ(f->NbSelected, 0);
  EXPECT_EQ(f->MyPSetup->maxHorizontalResolution(), -1);
  EXPECT_EQ(f->MyPSetup->maxVerticalResolution(), -1);
}

TEST_F(WDessinImpressionTest, TwoPagesWideGivesTwoColumnsAndOneUnitMoreThree) {
  f->Largeur_Dessin_initiale = 2 * 279;
  Imprime(72, 279, 2000);
  EXPECT_EQ(progression.log[1], "sur 2");
  progression.log.clear();
  f->Largeur_Dessin_initiale = 2 * 279 + 1;
  Imprime(72, 279, 2000);
  EXPECT_EQ(progression.log[1], "sur 3");
}

TEST_F(WDessinImpressionTest, APageRangePrintsItsTilesWithOneNewPageBetween) {
  // 2 x 2 tiles of 300 x 410 device units at 72 dpi; a line across every tile.
  f->Add_Line(0, 0, 559, 806, 0.25, 7, false, false);
  f->New_Layer();
  f->Actif_Layer = 1;
  f->Add_Line(0, 0, 559, 806, 0.25, 7, false, false);
  f->Tab_Layers[1]->Fl_Visible = false;  // never printed
  Imprime(72, 300, 410, 2, 3);
  EXPECT_EQ(progression.log,
            (std::vector<std::string>{"montre", "sur 4", "page 1", "page 2", "page 3", "page 4",
                                      "ferme"}));
  // Tile 2 (deltax -300, deltay 0), a new page, tile 3 (deltax 0, deltay -410).
  EXPECT_EQ(Appels({"drawLine", "nextPage"}),
            (std::vector<std::string>{"drawLine -300 0 259 806", "nextPage",
                                      "drawLine 0 -410 559 396"}));
  EXPECT_EQ(f->deltax, -300);  // the last tile visited
  EXPECT_EQ(f->deltay, -410);
}

TEST_F(WDessinImpressionTest, FirstAndLastPageZeroPrintsEveryTileEvenBlank) {
  Imprime(72, 300, 410);
  EXPECT_EQ(Appels({"nextPage"}).size(), 3u);
}

TEST_F(WDessinImpressionTest, ACancelledPrintDialogBeepsAndChangesNothing) {
  f->Selectionne_Objet(0, false);
  f->Imprime_Dessin([](platform::PageSetup&) { return nullptr; }, progression);
  EXPECT_EQ(user.bips, 1);
  EXPECT_TRUE(user.messages.empty());  // the user's own "Annuler" needs no word
  EXPECT_TRUE(progression.log.empty());
  EXPECT_EQ(f->NbSelected, 1);
}

TEST_F(WDessinImpressionTest, ACancelAbandonsTheJobAndEndsTheRun) {
  for (int i = 0; i < 3; ++i) f->Add_Line(0, 10.0 * i, 559, 10.0 * i, 0.25, 7, false, false);
  WDessin::Delai_Annulation = std::chrono::milliseconds(0);  // asked before every object
  user.arret = 2;  // while the first page draws its second object
  Imprime(72, 300, 410);
  EXPECT_EQ(Appels({"drawLine", "nextPage", "abortJob"}),
            (std::vector<std::string>{"drawLine 0 0 559 0", "abortJob"}));
  EXPECT_EQ(progression.log, (std::vector<std::string>{"montre", "sur 4", "page 1", "ferme"}));
  EXPECT_EQ(f->Coef_Zoom, 1);
  EXPECT_EQ(user.messages, std::vector<std::string>{WDessin::Message_Annulation()});
  // A cancel between two pages, too.
  lignes.clear();
  progression.log.clear();
  user.appels = 0;
  user.arret = 4;  // the test after the first page's three objects
  Imprime(72, 300, 410);
  EXPECT_EQ(Appels({"nextPage", "abortJob"}), (std::vector<std::string>{"abortJob"}));
  EXPECT_EQ(progression.log.back(), "ferme");
  EXPECT_EQ(user.messages.size(), 2u);
}

namespace {

// Asking processes the desktop's events, which costs far more than drawing an object: within
// the delay the user is asked once a page, however many objects it holds.
TEST_F(WDessinImpressionTest, TheUserIsAskedOnceAPageNotOnceAnObject) {
  for (int i = 0; i < 40; ++i) f->Add_Line(0, 10.0 * i, 559, 10.0 * i, 0.25, 7, false, false);
  WDessin::Delai_Annulation = std::chrono::hours(1);
  Imprime(72, 300, 410);
  EXPECT_EQ(Appels({"nextPage"}).size(), 3u);
  EXPECT_EQ(user.appels, 4);
}

}  // namespace
