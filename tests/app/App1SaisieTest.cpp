// The data-entry commands: "Nouveau...", "Corriger..." and "Compléter..." run through the menu
// with their pages driven offscreen as a user would, and the project file they leave.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/App1.h"
#include "calc/CalculProjet.h"
#include "drawing/sheet/WDessin.h"
#include "platform/PageSetupQt.h"
#include "platform/Placement.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"
#include "project/Fichier.h"
#include "tests/app/Session.h"
#include "tests/ui/Pages.h"
#include "ui/Apercus.h"

namespace fs = std::filesystem;
using namespace testui;

namespace {

using testapp::Lit;
fs::path Dossier() { return testapp::Dossier_Test(); }

class App1Saisie : public testapp::Session {
 protected:
  void SetUp() override {
    Module1::Poutre.clear();
    Module1::OpenFile.clear();
    App1::Event_Open();
    NumberFormat::DecimalSeparator = '.';
    // The header page answers "Suite" unless told, the beam page runs `page`.
    seam.onDialog = [this](QDialog& d) {
      if (auto* p1 = dynamic_cast<ui::Page1*>(&d)) {
        if (entete) entete(*p1);
        else Appuie(finCorrection ? p1->PushButton2 : p1->PushButton1);
      } else if (auto* p2 = dynamic_cast<ui::Page2*>(&d)) {
        Active(*p2);
        if (page) page(*p2);
      }
    };
  }

  fs::path Copie(const char* exemple) {
    const fs::path p = Dossier() / exemple;
    fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "examples" / exemple, p,
                  fs::copy_options::overwrite_existing);
    return p;
  }

  platform::ScriptedSeam seam;
  std::function<void(ui::Page1&)> entete;
  std::function<void(ui::Page2&)> page;
  bool finCorrection = false;
};

TEST_F(App1Saisie, CorrigerEndedOnTheHeaderLeavesTheUnchangedFileAndShowsNoBeamPage) {
  const fs::path p = Copie("poutre-simple.CRVN");
  seam.openAnswers.push_back(p.string());
  const std::string avant = Lit(p);
  finCorrection = true;
  bool editionPendant = false;
  entete = [&](ui::Page1& p1) {
    editionPendant = Module1::FlEdition && !App1::Article("FileFermer")->isEnabled();
    EXPECT_TRUE(p1.PushButton2->isVisible());
    Appuie(p1.PushButton2);
  };
  fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto ecrit = fs::last_write_time(p);
  App1::Article("FileCorriger")->trigger();
  EXPECT_TRUE(editionPendant);
  EXPECT_EQ(seam.count("dialog: "), 1);
  EXPECT_FALSE(Module1::FlEdition);
  EXPECT_TRUE(App1::Article("FileFermer")->isEnabled());
  EXPECT_TRUE(App1::Article("FileCorriger")->isEnabled());
  EXPECT_EQ(fs::last_write_time(p), ecrit);  // unchanged: not written
  EXPECT_EQ(Lit(p), avant);
  App1::Execute("FileFermer");
}

// The seam, save that the save dialog and the page setup are Qt's own, made as the program
// makes them and shown offscreen where they open, then cancelled.
struct Places : platform::ScriptedSeam {
  std::vector<std::pair<std::string, QRect>> ouverts;
  void Montre(const std::string& nom, QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    ouverts.emplace_back(nom, d.frameGeometry());
    d.hide();
  }
  std::optional<std::string> saveFile(const platform::FileRequest& r) override {
    Montre(r.title, *platform::makeFileDialog(r, true));
    return ScriptedSeam::saveFile(r);
  }
  bool pageSetupDialog(platform::PageSetup& s) override {
    QPrinter printer(QPrinter::HighResolution);
    platform::applyPageSetup(s, printer);
    Montre("Mise en page", *platform::makePageSetupDialog(printer));
    return ScriptedSeam::pageSetupDialog(s);
  }
};

// After "Corriger..." and "Fin correction", the entry page gone from the top-left corner where
// it stood, "Nouveau..." and "Calculer..." chosen in the menu bar's strip open their dialogs
// whole, centred over where the page stood where they fit there, else in the middle of the
// screen: never held against the screen's edge in its corner.
TEST_F(App1Saisie, AfterTheEntryTheNextCommandsDialogsOpenCentredNotInTheCorner) {
  Places places;
  places.onDialog = [&](QDialog& d) {
    seam.onDialog(d);
    if (d.isVisible()) d.reject();  // the options' reminder of "Calculer...": "Annuler"
  };
  places.openAnswers.push_back(Copie("poutre-simple.CRVN").string());
  QRect page;
  this->page = [&](ui::Page2& p2) {
    page = p2.frameGeometry();
    Appuie(p2.FinCorrection);
  };
  App1::Article("FileCorriger")->trigger();
  ASSERT_FALSE(page.isEmpty());
  ASSERT_EQ(places.count("dialog: "), 2);
  App1::Format_Poutres = false;  // the beam sheet's page not asked yet in this session
  for (const char* commande : {"FileNouveau", "FileCalculer"}) {
    // Chosen in the strip, which a click makes the active window.
    App1::Montre_Barre(true);
    if (QMenuBar* b = App1::Barre(); b && b->isVisible()) QApplication::setActiveWindow(b);
    App1::Article(commande)->trigger();
  }
  ASSERT_EQ(places.count("save: "), 1);
  ASSERT_EQ(places.count("page setup"), 1);
  ASSERT_EQ(places.ouverts.size(), 2u);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& [nom, place] : places.ouverts) {
    EXPECT_TRUE(ecran.contains(place)) << nom;
    EXPECT_GT((place.topLeft() - ecran.topLeft()).manhattanLength(), 50) << nom << " at " << place.x() << ", "
                                                                          << place.y();
    const QPoint centre = platform::Tient_Au_Centre(page, place.size(), ecran) ? page.center() : ecran.center();
    EXPECT_LE((place.center() - centre).manhattanLength(), 2) << nom << " at " << place.x() << ", " << place.y();
  }
  App1::Execute("FileFermer");
}

TEST_F(App1Saisie, CorrectingASampleWalkingThroughItRewritesItByteForByte) {
  for (const char* exemple : {"poutre-simple.CRVN", "poutre-continue-3-travees.CRVN", "poutre-prefa.CRVN"}) {
    const fs::path p = Copie(exemple);
    const std::string avant = Lit(p);
    seam.openAnswers.push_back(p.string());
    int vues = 0;
    page = [&](ui::Page2& p2) {
      while (Module1::FlCorrig) {
        ++vues;
        Appuie(p2.Suite);
        ASSERT_LT(vues, 50);
      }
      Appuie(p2.FinCorrection);
      EXPECT_FALSE(p2.isVisible()) << exemple;
    };
    App1::Article("FileCorriger")->trigger();
    EXPECT_EQ(seam.count("message: "), 0) << exemple;
    EXPECT_EQ(Lit(p), avant) << exemple;
    App1::Execute("FileFermer");
    seam.log.clear();
  }
}

// "Corriger..." and "Suite" on the header: each preview draws its own view from its first paint,
// whatever the other draws meanwhile, and again once a field is left. The section's hatching
// lets pending events run, among them the elevation's first paint on the same scratch sheet.
TEST_F(App1Saisie, EachPreviewDrawsItsOwnViewFromItsFirstPaint) {
  const struct {
    const char* name;
    const char* exemple;
    std::function<void(TPoutre&)> change;
  } cases[] = {
      {"precast sample", "poutre-prefa.CRVN", nullptr},
      {"facing brick and wall starter", "poutre-simple.CRVN",
       [](TPoutre& b) {
         b.Planelles = {5, 0, 0};
         b.E_amorce_parpaings = 200;
         b.Dg_amorce_parpaings = 0;
       }},
  };
  // What each paint of a preview drew, every call of it.
  std::map<std::string, std::vector<std::vector<std::string>>> peint;
  // The pending events that the drawings let run, as the window system delivers them when the
  // page opens: within the view being drawn, the other preview's exposure.
  struct Evenements : platform::Services {
    const char* vue = nullptr;
    bool exposition = false;  // the other preview's, pending
    void processPendingEvents() override {
      if (!vue || !std::exchange(exposition, false)) return;
      ui::Apercu& autre = std::string(vue) == "coupe" ? static_cast<ui::Apercu&>(ui::Apercus::Elevation())
                                                      : ui::Apercus::Coupe();
      autre.Canvas1->repaint();
    }
  } evenements;
  platform::Services& avant = platform::services();
  platform::setServices(&evenements);
  // Put back on every way out, a failed assertion among them: the later tests must not run
  // with these services or the views' stand-ins, which point into this test's frame.
  struct Remet {
    platform::Services& avant;
    ~Remet() {
      platform::setServices(&avant);
      ui::Apercus::Vue_Coupe = ui::Apercus::Vue_Coupe_Poutre;
      ui::Apercus::Vue_Elevation = ui::Apercus::Vue_Elevation_Poutre;
    }
  } remet{avant};
  auto trace = [&](const char* vue, auto dessine) {
    return [&peint, &evenements, vue, dessine](TPoutre& b, WDessin& f) {
      const char* dehors = std::exchange(evenements.vue, vue);
      if (!dehors) evenements.exposition = true;
      dessine(b, f);
      evenements.vue = dehors;
      platform::RecordingGraphics g;
      f.Dessine_All(g);
      peint[vue].push_back(g.lines());
    };
  };
  ui::Apercus::Vue_Coupe = trace("coupe", ui::Apercus::Vue_Coupe_Poutre);
  ui::Apercus::Vue_Elevation = trace("elevation", ui::Apercus::Vue_Elevation_Poutre);
  for (const auto& c : cases) {
    peint.clear();
    const fs::path p = Copie(c.exemple);
    seam.openAnswers.push_back(p.string());
    App1::Execute("FileOuvrir");
    ASSERT_EQ(Module1::NBPoutre, 1) << c.name;
    if (c.change) c.change(*Module1::Poutre[0]);
    const std::string appui = Module1::Poutre[0]->AppuiG;
    page = [&](ui::Page2& p2) {
      ui::Apercu* apercus[] = {&ui::Apercus::Coupe(), &ui::Apercus::Elevation()};
      for (ui::Apercu* a : apercus) ASSERT_TRUE(QTest::qWaitForWindowExposed(a)) << c.name;
      QTRY_VERIFY(peint["coupe"].size() >= 1 && peint["elevation"].size() >= 1);
      const auto premieres = peint;
      // Each view drawn alone, nothing pending.
      for (ui::Apercu* a : apercus) {
        platform::RecordingGraphics g;
        platform::setServices(&avant);
        a->Canvas1_Paint(g);
        platform::setServices(&evenements);
      }
      const std::vector<std::string> coupe = peint["coupe"].back(), elevation = peint["elevation"].back();
      auto ecrit = [](const std::vector<std::string>& appels, const std::string& t) {
        return std::any_of(appels.begin(), appels.end(),
                           [&](const std::string& l) { return l.rfind("drawTextShape " + t + " ", 0) == 0; });
      };
      EXPECT_TRUE(ecrit(coupe, std::to_string(std::lround(100 * Module1::Poutre[0]->Don[2])))) << c.name << ": the height";
      EXPECT_FALSE(ecrit(coupe, appui)) << c.name << ": the support's name is the elevation's";
      EXPECT_TRUE(ecrit(elevation, appui)) << c.name;
      EXPECT_EQ(premieres.at("coupe").front(), coupe) << c.name << ": the section's first paint";
      EXPECT_EQ(premieres.at("elevation").front(), elevation) << c.name << ": the elevation's first paint";
      // A field entered and left: both repaint, each its own view.
      const std::size_t avant = peint["coupe"].size();
      Saisit(p2.EditFieldDon(0), p2.EditFieldDon(0)->text().toUtf8().constData());
      ASSERT_GT(peint["coupe"].size(), avant) << c.name;
      EXPECT_EQ(peint["coupe"].back(), coupe) << c.name << ": after a field is left";
      EXPECT_EQ(peint["elevation"].back(), elevation) << c.name << ": after a field is left";
      Appuie(p2.FinCorrection);
    };
    App1::Article("FileCorriger")->trigger();
    EXPECT_EQ(seam.count("message: "), 0) << c.name;
    App1::Execute("FileFermer");
    seam.log.clear();
  }
}

TEST_F(App1Saisie, CompleterAppendsABeamAndWritesNothing) {
  const fs::path p = Copie("poutre-continue-3-travees.CRVN");
  const std::string avant = Lit(p);
  seam.openAnswers.push_back(p.string());
  int n = -1;
  page = [&](ui::Page2& p2) {
    EXPECT_EQ(Module1::PoutreEditee, n);
    EXPECT_EQ(Module1::NBPoutre, n + 1);
    const TPoutre& b = *Module1::Poutre.back();
    EXPECT_TRUE(b.FlCoupe);
    EXPECT_EQ(b.Num[0], 0);
    EXPECT_TRUE(Module1::Fl_Completer);
    Saisit(p2.EditFieldNum(0), "9");
    Saisit(p2.EditFieldDon(0), "3");
    Saisit(p2.EditFieldDon(1), "0.2");
    Saisit(p2.EditFieldDon(2), "0.4");
    Saisit(p2.EditFieldDon(3), "0.2");
    Saisit(p2.EditFieldDon(4), "0.2");
    Appuie(p2.FinCorrection);
    EXPECT_FALSE(p2.isVisible());
  };
  // Opened by the command itself when no project is open.
  App1::Execute("FileOuvrir");
  n = Module1::NBPoutre;
  App1::Article("FileCompleter")->trigger();
  EXPECT_FALSE(Module1::Fl_Completer);
  EXPECT_EQ(Module1::NBPoutre, n + 1);
  EXPECT_EQ(Module1::Poutre.back()->Num[0], 9);
  EXPECT_EQ(Lit(p), avant);
  EXPECT_EQ(Module1::FDessin, nullptr);
  App1::Execute("FileFermer");
}

TEST_F(App1Saisie, ARightSupportWithFourDecimalsLetsTheNextBeamPass) {
  const fs::path f = Dossier() / "Appuis.CRVN";
  seam.saveAnswers.push_back(f.string());
  page = [&](ui::Page2& p) {
    Saisit(p.EditFieldNum(0), "1");
    Saisit(p.EditFieldNum(2), "2");
    Saisit(p.EditFieldDon(0), "5");
    Saisit(p.EditFieldDon(1), "0.2");
    Saisit(p.EditFieldDon(2), "0.4");
    Saisit(p.EditFieldDon(3), "0.2");
    Saisit(p.EditFieldDon(4), "0.2505");
    Appuie(p.Suite);
    ASSERT_EQ(Module1::PoutreEditee, 1);
    EXPECT_EQ(p.EditFieldDon(3)->text(), "0.251");
    Saisit(p.EditFieldDon(0), "4");
    Saisit(p.EditFieldDon(1), "0.2");
    Saisit(p.EditFieldDon(2), "0.4");
    Saisit(p.EditFieldDon(4), "0.2");
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  };
  App1::Article("FileNouveau")->trigger();
  EXPECT_EQ(seam.count("message: "), 0);
  ASSERT_EQ(Module1::NBPoutre, 2);
  EXPECT_EQ(Module1::Poutre[1]->Don[3], 0.2505);
  App1::Execute("FileFermer");
}

// "Nouveau...", the header, a two-span beam typed field by field; reopened, the file gives back
// exactly what was typed, and the calculation runs on it.
TEST_F(App1Saisie, EndToEndANewTwoSpanBeam) {
  const fs::path f = Dossier() / "Deux travées.CRVN";
  seam.saveAnswers.push_back(f.string());
  entete = [&](ui::Page1& p1) {
    Saisit(p1.EditField[1], "Ecole", false);
    Saisit(p1.EditField[4], "30", false);
    Clique(p1, "RadioButton5");
    Appuie(p1.PushButton1);
  };
  page = [&](ui::Page2& p) {
    EXPECT_EQ(Module1::NBPoutre, -1);
    const std::pair<QLineEdit*, const char*> travee1[] = {
        {p.EditFieldNum(0), "1"},   {p.EditFieldNum(1), "0"},   {p.EditFieldNum(2), "2"},
        {p.EditFieldDon(0), "5"},   {p.EditFieldDon(1), "0,20"}, {p.EditFieldDon(2), "0.50"},
        {p.EditFieldDon(3), "0.20"}, {p.EditFieldDon(4), "0.20"}, {p.EditField13, "P1"},
        {p.EditField14, "P2"},      {p.EditField22, "12,5"},     {p.EditField23, "7.5"}};
    for (auto [c, t] : travee1) Saisit(c, t);
    Appuie(p.Suite);
    ASSERT_EQ(Module1::PoutreEditee, 1);
    EXPECT_EQ(p.EditFieldNum(0)->text(), "2");
    // Pre-filled number, previous number and left support; the loads carried over.
    const std::pair<QLineEdit*, const char*> travee2[] = {
        {p.EditFieldNum(2), "0"},  {p.EditFieldDon(0), "4"}, {p.EditFieldDon(1), "0.2"},
        {p.EditFieldDon(2), "0.5"}, {p.EditFieldDon(4), "0.2"}, {p.EditField14, "P3"},
        {p.EditField19, "1"}};
    for (auto [c, t] : travee2) Saisit(c, t);
    Appuie(p.FinCorrection);
    EXPECT_FALSE(p.isVisible());
  };
  App1::Article("FileNouveau")->trigger();
  EXPECT_EQ(seam.count("message: "), 0);
  App1::Execute("FileFermer");

  seam.openAnswers.push_back(f.string());
  App1::Execute("FileOuvrir");
  ASSERT_EQ(Module1::NBPoutre, 2);
  EXPECT_EQ(Module1::Entet->Nomchan, "Ecole");
  EXPECT_EQ(Module1::Entet->Fc28, 30);
  const TPoutre& a = *Module1::Poutre[0];
  const TPoutre& b = *Module1::Poutre[1];
  EXPECT_EQ(a.Num, (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(b.Num, (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(a.Don[0], 5);
  EXPECT_EQ(b.Don[0], 4);
  for (const TPoutre* t : {&a, &b}) {
    EXPECT_EQ(t->Don[1], 0.2);
    EXPECT_EQ(t->Don[2], 0.5);
    EXPECT_EQ(t->Don[3], 0.2);
    EXPECT_EQ(t->Don[4], 0.2);
    EXPECT_EQ(t->G, 12.5 / 1000);
    EXPECT_EQ(t->Q, 7.5 / 1000);
    EXPECT_EQ(t->Nb_identique, 1);
    EXPECT_TRUE(t->FlCoupe);
  }
  EXPECT_EQ(a.AppuiG, "P1");
  EXPECT_EQ(b.AppuiG, "P2");
  EXPECT_EQ(b.AppuiD, "P3");
  const auto r = SubCalcul::Calcule_Projet();
  ASSERT_EQ(r.size(), 2u);
  for (const auto& t : r) {
    EXPECT_TRUE(t.Analyse);
    EXPECT_TRUE(t.Ok);
    EXPECT_GT(t.MMax, 0);
  }
  App1::Execute("FileFermer");
}

}  // namespace

namespace {

// Through the page and its dialogs on the precast sample: loads, trapezoids, starter bars,
// facing bricks and section options typed, the project written and read back whole.
TEST_F(App1Saisie, EveryDialogsValuesReachTheFileAndComeBack) {
  const fs::path p = Copie("poutre-prefa.CRVN");
  seam.openAnswers.push_back(p.string());
  auto tape = [](QDialog& d, std::initializer_list<std::pair<const char*, const char*>> champs) {
    for (auto [c, t] : champs) Tape(d, c, t);
  };
  page = [&](ui::Page2& p2) {
    seam.onDialog = [&](QDialog& d) {
      const std::string titre = d.windowTitle().toStdString();
      if (titre == "Charges concentrées") {
        tape(d, {{"EditFieldG(0)", "12.5"}, {"EditFieldQ(0)", "8"}, {"EditFieldX(0)", "1.5"},
                 {"EditFieldG(1)", "20"}, {"EditFieldX(1)", "3"}, {"EditFieldL(1)", "0.2"},
                 {"EditFieldH(1)", "0.4"}});
        Clique(d, "RadioButton2");
      } else if (titre == "Charges trapézoïdales...") {
        tape(d, {{"EditFieldX1(0)", "0.5"}, {"EditFieldX2(0)", "2"}, {"EditFieldG1(0)", "0"},
                 {"EditFieldG2(0)", "10"}, {"EditFieldX1(1)", "3"}, {"EditFieldX2(1)", "1.5"},
                 {"EditFieldQ1(1)", "6"}, {"EditFieldQ2(1)", "0"}});
      } else if (titre == "Attentes") {
        tape(d, {{"EditFieldDiam(0)", "10"}, {"EditFieldxd(0)", "0.5"}, {"EditFieldex(0)", "0.2"},
                 {"EditFieldnbex(0)", "3"}, {"EditFieldyd(0)", "0.05"}, {"EditFieldey(0)", "0.1"},
                 {"EditFieldnbey(0)", "1"}, {"EditFieldLb(0)", "0.4"}, {"EditFieldLh(0)", "0.6"},
                 {"EditFieldDiam(1)", "12"}, {"EditFieldxd(1)", "3"}, {"EditFieldnbex(1)", "0"},
                 {"EditFieldLb(1)", "0.5"}, {"EditFieldLh(1)", "0.8"}});
      } else if (titre == "Planelles") {
        for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3"})
          if (!Controle<QCheckBox>(d, c)->isChecked()) Clique(d, c);
        tape(d, {{"EditField1", "5"}, {"EditField2", "4"}, {"EditField3", "5"}});
      } else if (titre == "Options coupe...") {
        Clique(d, "CheckBox1");
        Clique(d, "CheckBox3");
        // A wall of 15 cm, 5 cm in from the edge of the beam's top, 20 cm wide.
        tape(d, {{"EditField1", "0.15"}, {"EditField2", "0.05"}, {"EditField5", "0.15"}});
      }
      Clique(d, "PushButton1");
    };
    for (int i = 0; i < 5; ++i) p2.LMenuEditer_Action(i);
    seam.onDialog = nullptr;
    while (Module1::FlCorrig) Appuie(p2.Suite);
    Appuie(p2.FinCorrection);
  };
  App1::Article("FileCorriger")->trigger();
  App1::Execute("FileFermer");
  seam.openAnswers.push_back(p.string());
  App1::Execute("FileOuvrir");
  const TPoutre& b = *Module1::Poutre[0];
  EXPECT_DOUBLE_EQ(b.Ch[1][1], 0.0125);
  EXPECT_DOUBLE_EQ(b.Ch[1][2], 0.008);
  EXPECT_DOUBLE_EQ(b.Ch[1][3], 1.5);
  EXPECT_DOUBLE_EQ(b.Ch[2][4], 0.2);
  EXPECT_DOUBLE_EQ(b.Ch[2][5], 0.4);
  EXPECT_FALSE(b.Fl_BarresBateaux);
  EXPECT_DOUBLE_EQ(b.ChTrapeze[1].G2, 0.01);
  EXPECT_DOUBLE_EQ(b.ChTrapeze[2].x2, 1.5);
  EXPECT_DOUBLE_EQ(b.ChTrapeze[2].Q1, 0.006);
  EXPECT_NEAR(b.Ch[20][1], 0.0019, 1e-12);  // decomposed again on reading
  EXPECT_EQ(b.Attentes[0].Diam, 10);
  EXPECT_EQ(b.Attentes[0].Nb_ex, 3);
  EXPECT_DOUBLE_EQ(b.Attentes[0].Lh, 0.6);
  EXPECT_EQ(b.Attentes[1].Diam, 12);
  EXPECT_DOUBLE_EQ(b.Attentes[1].Lh, 0.8);
  EXPECT_EQ(b.Planelles, (std::array<int, 3>{5, 4, 5}));
  EXPECT_EQ(b.E_amorce_parpaings, 150);
  EXPECT_EQ(b.Dg_amorce_parpaings, 50);
  EXPECT_EQ(b.L_attente_At, 150);
  App1::Execute("FileFermer");
}

}  // namespace
