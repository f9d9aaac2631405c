// Printing a sheet layer by layer in one job: the beams, notes or rows of curves of a run are
// each drawn at the same place on a layer of their own, and each gets pages of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "drawing/model/Layer.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

struct Progression : Progression_Impression {
  std::vector<std::string> log;
  void Montre() override {}
  void Nombre_Pages(std::int64_t n) override { log.push_back("sur " + std::to_string(n)); }
  void Page(std::int64_t n) override { log.push_back("page " + std::to_string(n)); }
  void Ferme() override {}
};

struct Utilisateur : platform::Services {
  int arret = 0, appels = 0;
  bool userCancelled() override { return ++appels == arret; }
};

struct Garde : platform::RecordingGraphics {
  Garde(int w, int h, std::vector<std::string>& out) : RecordingGraphics(w, h), out_(out) {}
  ~Garde() override { out_ = lines(); }
  std::vector<std::string>& out_;
};

class ImpressionCalques : public ::testing::Test, protected FeuilleTest {
 protected:
  ImpressionCalques() {
    platform::setServices(&user);
    // The user is asked before every object, so that a cancel can fall within a page.
    WDessin::Delai_Annulation = std::chrono::milliseconds(0);
    // Three layers, one line each at the same place; the third layer hidden.
    for (int c = 0; c < 3; ++c) {
      if (c > 0) {
        f->New_Layer();
        f->Actif_Layer = c;
      }
      f->Add_Line(10, 20 + c, 30, 20 + c, 0.25, 7, false, false);
    }
    f->Tab_Layers[2]->Fl_Visible = false;
  }
  ~ImpressionCalques() override {
    platform::setServices(nullptr);
    WDessin::Delai_Annulation = delai;
  }

  void Imprime(bool parCalque, int premiere = 0, int derniere = 0) {
    lignes.clear();
    progression.log.clear();
    f->Imprime_Dessin(
        [&](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
          s.setResolution(72, 72);
          auto g = std::make_unique<Garde>(2000, 2000, lignes);
          g->setPageRange(premiere, derniere);
          return g;
        },
        progression, parCalque);
  }
  std::vector<std::string> Appels(const std::string& debut) const {
    std::vector<std::string> v;
    for (const auto& l : lignes)
      if (l.rfind(debut, 0) == 0) v.push_back(l);
    return v;
  }
  std::vector<std::string> Dessin() const {
    std::vector<std::string> v;
    for (const auto& l : lignes)
      if (l.rfind("drawLine", 0) == 0 || l.rfind("nextPage", 0) == 0) v.push_back(l);
    return v;
  }

  const std::chrono::milliseconds delai = WDessin::Delai_Annulation;
  Utilisateur user;
  Progression progression;
  std::vector<std::string> lignes;
};

TEST_F(ImpressionCalques, EachVisibleLayerOnAPageOfItsOwn) {
  Imprime(true);
  EXPECT_EQ(progression.log, (std::vector<std::string>{"sur 2", "page 1", "page 2"}));
  EXPECT_EQ(Dessin(), (std::vector<std::string>{"drawLine 10 20 30 20", "nextPage", "drawLine 10 21 30 21"}));
  // The layers together, as before: one page, both visible lines.
  Imprime(false);
  EXPECT_EQ(Appels("nextPage").size(), 0u);
  EXPECT_EQ(Appels("drawLine").size(), 2u);
}

TEST_F(ImpressionCalques, TheRangeAndTheCancelHoldForTheWholeJob) {
  Imprime(true, 2, 2);
  EXPECT_EQ(Dessin(), (std::vector<std::string>{"drawLine 10 21 30 21"}));
  user.appels = 0;
  user.arret = 2;  // during the first layer's page
  Imprime(true);
  EXPECT_EQ(Appels("abortJob").size(), 1u);
  EXPECT_EQ(Appels("nextPage").size(), 0u);
}

// Each layer's objects print in drawing order however the layers interleave in the sheet; an
// object whose layer the sheet does not hold prints with none.
TEST_F(ImpressionCalques, EachLayerKeepsItsDrawingOrder) {
  f->Actif_Layer = 0;
  f->Add_Line(10, 30, 30, 30, 0.25, 7, false, false);
  f->Actif_Layer = 1;
  f->Add_Line(10, 31, 30, 31, 0.25, 7, false, false);
  f->Add_Line(10, 32, 30, 32, 0.25, 7, false, false);
  f->Liste_Objet.back()->Num_Layer = 7;
  Imprime(true);
  EXPECT_EQ(Dessin(), (std::vector<std::string>{"drawLine 10 20 30 20", "drawLine 10 30 30 30", "nextPage",
                                                "drawLine 10 21 30 21", "drawLine 10 31 30 31"}));
}

}  // namespace
