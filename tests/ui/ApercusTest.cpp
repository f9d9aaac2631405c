// The live previews: their places on the screen, their paint from the scratch sheet, and the
// per-beam dialogs opened from the beam entry page, after which both repaint, section first.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/Error_Crash.h"
#include "drawing/geometry/Boite.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "drawing/model/WDModule1.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/ui/Pages.h"
#include "ui/Apercus.h"
#include "ui/DialogAttentes.h"
#include "ui/Page3.h"

using namespace testui;

namespace {

class Apercus : public Pages {
 protected:
  void SetUp() override {
    Pages::SetUp();
    // The drawing style the sheet's objects draw with, as at start.
    WDModule1::Init_Defauts_DRNFL();
  }
  void TearDown() override {
    ui::Apercus::Ferme();
    ui::Apercus::Vue_Coupe = ui::Apercus::Vue_Coupe_Poutre;
    ui::Apercus::Vue_Elevation = ui::Apercus::Vue_Elevation_Poutre;
    Module1::FDessin.reset();
    Pages::TearDown();
  }
  // The canvas painted over a red image: what the paint leaves red it did not touch.
  static QImage Peint(ui::Apercu& a) {
    QImage im(a.Canvas1->size(), QImage::Format_RGB32);
    im.fill(Qt::red);
    a.Canvas1->render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
    return im;
  }
  static int Noirs(const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) {
        const QRgb c = im.pixel(x, y);
        n += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
      }
    return n;
  }
  std::vector<std::string> journal;
  void Vues() {
    ui::Apercus::Vue_Coupe = [this](TPoutre& p, WDessin& f) {
      journal.push_back("coupe " + std::to_string(p.Num[0]));
      f.Add_Line(10, 10, 90, 10, 1, 7, false, false);
    };
    ui::Apercus::Vue_Elevation = [this](TPoutre& p, WDessin& f) {
      journal.push_back("elevation " + std::to_string(p.Num[0]));
      f.Add_Line(20, 80, 200, 80, 1, 7, false, false);
    };
  }
};

TEST_F(Apercus, PlacedFromTheMainScreensSize) {
  struct Cas {
    platform::ScreenSize ecran;
    QRect coupe, elevation;
  } const cas[] = {{{1280, 800}, {530, 44, 500, 306}, {10, 380, 1000, 320}},
                   {{1000, 768}, {530, 44, 460, 306}, {10, 380, 980, 320}}};
  for (const Cas& c : cas) {
    ui::DialogCoupe d;
    d.Event_Open(c.ecran);
    EXPECT_EQ(QRect(d.pos(), d.size()), c.coupe);
    ui::DialogElevation e;
    e.Event_Open(c.ecran);
    EXPECT_EQ(QRect(e.pos(), e.size()), c.elevation);
    EXPECT_EQ(d.windowTitle(), "Coupe");
    EXPECT_EQ(e.windowTitle(), QString::fromUtf8("Elévation"));
    EXPECT_TRUE(e.windowFlags() & Qt::WindowCloseButtonHint);  // the page's way out
    EXPECT_TRUE(e.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(e.minimumHeight(), e.maximumHeight());
  }
}

// While the modal page is open its previews still take the mouse (to be moved and resized),
// and the close box of each of the three windows is the page's "Fin": refused while the beam
// does not end the run, then ending the entry with the beam stored.
TEST_F(Apercus, ThePreviewsAreThePagesCompanionsAndEveryCloseBoxIsFin) {
  struct Souris : QObject {
    int appuis = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      appuis += e->type() == QEvent::MouseButtonPress;
      return false;
    }
  };
  const struct {
    const char* name;
    std::function<QWidget*(ui::Page2&)> fenetre;
  } cases[] = {
      {"page", [](ui::Page2& p) { return static_cast<QWidget*>(&p); }},
      {"section", [](ui::Page2&) { return static_cast<QWidget*>(&ui::Apercus::Coupe()); }},
      {"elevation", [](ui::Page2&) { return static_cast<QWidget*>(&ui::Apercus::Elevation()); }},
  };
  for (const auto& c : cases) {
    Run({Poutre(1, 0, 0), Poutre(2, 0, 5)});
    Module1::FlCorrig = true;
    ui::Apercus::Montre();
    Page([&](ui::Page2& p) {
      for (ui::Apercu* a : {static_cast<ui::Apercu*>(&ui::Apercus::Coupe()),
                            static_cast<ui::Apercu*>(&ui::Apercus::Elevation())}) {
        ASSERT_TRUE(a->isVisible()) << c.name;
        Souris souris;
        a->Canvas1->installEventFilter(&souris);
        QTest::mouseClick(a->windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
        EXPECT_EQ(souris.appuis, 1) << c.name << ": a preview held by the page's modality";
      }
      EXPECT_TRUE(p.isModal());
      Appuie(p.Suite);  // to the second beam, whose next beam 5 does not end the run
      ASSERT_EQ(Module1::PoutreEditee, 1);
      ASSERT_EQ(p.FinCorrection->text(), "Fin");
      c.fenetre(p)->windowHandle()->close();
      EXPECT_TRUE(p.isVisible()) << c.name;
      EXPECT_EQ(p.EditFieldNum(2)->text(), "0") << c.name << ": the check of \"Fin\"";
      c.fenetre(p)->windowHandle()->close();
      EXPECT_FALSE(p.isVisible()) << c.name;
      EXPECT_EQ(p.result(), QDialog::Accepted) << c.name;
    });
    EXPECT_EQ(P(1).Num[2], 0) << c.name;
    EXPECT_EQ(Module1::NBPoutre, 2) << c.name;
  }
}

TEST_F(Apercus, PaintRebuildsTheViewOfTheCurrentBeamFromAnEmptySheet) {
  Vues();
  Run({Poutre(7, 0, 0)});
  ui::DialogCoupe d;
  d.resize(300, 306);
  // Before the scratch sheet exists: the canvas untouched, no view asked.
  EXPECT_EQ(Noirs(Peint(d)), 0);
  EXPECT_EQ(Peint(d).pixel(5, 5), QColor(Qt::red).rgb());
  EXPECT_TRUE(journal.empty());
  Module1::FDessin = std::make_shared<WDessin>();
  Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
  Module1::FDessin->Init_Dessin();
  for (int i = 0; i < 2; ++i) {
    const QImage im = Peint(d);
    EXPECT_NE(im.pixel(5, 200), QColor(Qt::red).rgb());  // cleared
    EXPECT_GT(Noirs(im), 40);
    EXPECT_EQ(Module1::FDessin->Dim_Liste, 1);  // the last paint's objects only
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"coupe 7", "coupe 7"}));
  // A beam shown but not in the run yet: the cleared canvas only, and no failure.
  journal.clear();
  Module1::PoutreEditee = 1;
  const QImage im = Peint(d);
  EXPECT_EQ(Noirs(im), 0);
  EXPECT_NE(im.pixel(5, 5), QColor(Qt::red).rgb());
  Module1::NBPoutre = -1;
  Module1::PoutreEditee = 5;
  ui::DialogElevation e;
  Peint(e);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Apercus, AFailureInsideAPaintEndsInTheCrashReport) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = ::testing::TempDir();
        Run({Poutre(1, 0, 0)});
        Module1::FDessin = std::make_shared<WDessin>();
        Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
        Module1::FDessin->Init_Dessin();
        ui::Apercus::Vue_Elevation = [](TPoutre&, WDessin&) { throw std::out_of_range("x"); };
        ui::DialogElevation e;
        Peint(e);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(Apercus, EachDialogFromThePageRepaintsBothPreviewsSectionFirst) {
  Vues();
  Run({Poutre(1, 0, 0), Poutre(2, 0, 0)});
  Module1::FlCorrig = true;
  ui::Apercus::Montre();
  for (auto* w : {static_cast<QWidget*>(&ui::Apercus::Coupe()), static_cast<QWidget*>(&ui::Apercus::Elevation())})
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  Page([&](ui::Page2& p) {
    // Repainted in pairs, section first: the dialog's own repaint, then those of the page's
    // activation, which shows the beam again.
    auto deux = [&] {
      bool ok = !journal.empty() && journal.size() % 2 == 0;
      for (std::size_t i = 0; ok && i < journal.size(); ++i)
        ok = journal[i] == (i % 2 ? "elevation 1" : "coupe 1");
      return ok;
    };
    // "Annuler", the close box, a row out of range: the beam unchanged, both previews repainted.
    journal.clear();
    seam.menuAnswers.push_back(2);
    seam.onDialog = [](QDialog& d) { Clique(d, "PushButton2"); };
    Appuie(p.LMenuEditer);
    EXPECT_TRUE(deux()) << ::testing::PrintToString(journal);
    journal.clear();
    seam.onDialog = [](QDialog& d) { d.close(); };
    Appuie(p.ChPonctuelles);
    EXPECT_TRUE(deux());
    journal.clear();
    p.LMenuEditer_Action(7);
    EXPECT_TRUE(deux());
    EXPECT_EQ(seam.count("dialog: Attentes"), 1);
    // A second opening shows what the first stored.
    seam.onDialog = [](QDialog& d) {
      Tape(d, "EditFieldDiam(0)", "10");
      Clique(d, "PushButton1");
    };
    p.LMenuEditer_Action(2);
    EXPECT_EQ(P(0).Attentes[0].Diam, 10);
    QString vu;
    seam.onDialog = [&](QDialog& d) { vu = Texte(d, "EditFieldDiam(0)"); };
    p.LMenuEditer_Action(2);
    EXPECT_EQ(vu, "10");
    // Each row of "Editer..." opens its dialog.
    seam.onDialog = nullptr;
    for (int i = 0; i < 5; ++i) p.LMenuEditer_Action(i);
    for (const char* t : {"dialog: Charges concentrées", "dialog: Charges trapézoïdales...",
                          "dialog: Options coupe...", "dialog: Planelles"})
      EXPECT_EQ(seam.count(t), t[8] == 'C' && t[16] == 'c' ? 2 : 1) << t;
    Appuie(p.FinCorrection);
  });
  EXPECT_EQ(Module1::FDessin, nullptr);
}

// A check refused by "Suite" or "Fin" (a message box) hands the page back to the user: what is
// typed next reaches the beam and both previews at the next move.
TEST_F(Apercus, ThePreviewsFollowTheBeamAgainAfterACheckRefusedIt) {
  std::vector<double> appuis;  // the right support each view drew
  ui::Apercus::Vue_Coupe = [&](TPoutre& p, WDessin&) { appuis.push_back(p.Don[4]); };
  ui::Apercus::Vue_Elevation = [&](TPoutre& p, WDessin&) { appuis.push_back(p.Don[4]); };
  // The last drawing of each preview, section then elevation.
  auto derniers = [&] {
    return appuis.size() < 2 ? std::vector<double>{} : std::vector<double>(appuis.end() - 2, appuis.end());
  };
  for (QPushButton* (*bouton)(ui::Page2&) :
       {+[](ui::Page2& p) { return p.Suite; }, +[](ui::Page2& p) { return p.FinCorrection; }}) {
    Module1::Poutre.assign(1, std::make_shared<TPoutre>());
    Module1::NBPoutre = -1;
    seam.log.clear();
    ui::Apercus::Montre();
    for (auto* w : {static_cast<QWidget*>(&ui::Apercus::Coupe()), static_cast<QWidget*>(&ui::Apercus::Elevation())})
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Page([&](ui::Page2& p) {
      Saisit(p.EditFieldNum(0), "1");
      for (auto [i, texte] : {std::pair{0, "5"}, {1, "0.2"}, {2, "0.5"}, {3, "0.2"}}) Saisit(p.EditFieldDon(i), texte);
      Appuie(bouton(p));
      ASSERT_EQ(Messages(), std::vector<std::string>{"L'appui droit ne peut pas être nul sans continuité avec la poutre "
                                                     "précédente !"});
      appuis.clear();
      Saisit(p.EditFieldDon(4), "0.25");
      EXPECT_DOUBLE_EQ(P(0).Don[4], 0.25);
      EXPECT_EQ(derniers(), (std::vector<double>{0.25, 0.25}));
      Saisit(p.EditFieldDon(4), "0.3");
      EXPECT_EQ(derniers(), (std::vector<double>{0.3, 0.3}));
      Appuie(p.Supprimer_Inserer);
    });
  }
}

TEST_F(Apercus, ADialogOnABeamNotStoredYetStoresItFirst) {
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Page([&](ui::Page2& p) {
    seam.onDialog = [](QDialog& d) {
      Tape(d, "EditFieldG(0)", "12");
      Clique(d, "PushButton1");
    };
    p.Suite->setFocus();
    p.ChPonctuelles_Action();
    EXPECT_EQ(Module1::NBPoutre, 1);
    EXPECT_DOUBLE_EQ(P(0).Ch[1][1], 0.012);
    // The page read afterwards keeps the loads.
    seam.onDialog = nullptr;
    Saisit(p.EditFieldNum(0), "1");
    EXPECT_DOUBLE_EQ(P(0).Ch[1][1], 0.012);
    Appuie(p.Supprimer_Inserer);
  });
}

// Looked at: a precast beam with every kind of per-beam data, its two previews painted by the
// beam drawings into the pictures "Apercu-Coupe.png" and "Apercu-Elevation.png".
TEST_F(Apercus, TheBeamsViewsDrawnInThePreviews) {
  WDModule1::rex = 72 / 2.54;
  auto b = Poutre(3, 0, 0, 6, 0.3, 0.3);
  b->Don[2] = 0.6;
  b->Fl_Prefa = true;
  b->G = 0.015;
  b->Q = 0.01;
  b->Ch[1][1] = 0.02;  b->Ch[1][3] = 1.5;
  b->Ch[2][1] = 0.03;  b->Ch[2][3] = 4;  b->Ch[2][4] = 0.2;  b->Ch[2][5] = 0.4;
  b->ChTrapeze[1] = {0.5, 2, 0, 0.01, 0, 0};
  b->ChTrapeze[2] = {3.5, 2, 0.01, 0, 0, 0};
  b->Decompose_ChTrapeze();
  b->Attentes[0] = {10, 0.5, 0.2, 0.05, 0.1, 0.4, 0.6, 3, 1};
  b->Attentes[1] = {12, 4, 0.2, 0.1, 0.05, 0.5, 0.8, 2, 0};
  b->Planelles = {5, 4, 5};
  b->E_amorce_parpaings = 200;
  b->Dg_amorce_parpaings = 50;
  b->L_attente_At = 150;
  Run({b});
  Module1::FDessin = std::make_shared<WDessin>();
  Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
  Module1::FDessin->Init_Dessin();
  ui::Apercus::Montre();
  struct Vue {
    ui::Apercu* a;
    const char* fichier;
  } const vues[] = {{&ui::Apercus::Coupe(), "Apercu-Coupe.png"}, {&ui::Apercus::Elevation(), "Apercu-Elevation.png"}};
  for (const Vue& v : vues) {
    const QImage im = Peint(*v.a);
    EXPECT_GT(Noirs(im), 300) << v.fichier;
    EXPECT_GT(Module1::FDessin->Dim_Liste, 10) << v.fichier;
    EXPECT_TRUE(im.save(QString::fromStdString((Dossier_Rendu() / v.fichier).string())));
  }
}

// A page being filled shows each view once it has what it is drawn from, and no dimension of
// a value not typed yet ("0").
TEST_F(Apercus, AnEmptyPagesPreviewsDrawNoZeroMarks) {
  WDModule1::rex = 72 / 2.54;
  const struct {
    const char* name;
    double l, b, h;
    bool coupe, elevation;  // drawn at all
  } cas[] = {
      {"empty", 0, 0, 0, false, false},
      {"span only", 5, 0, 0, false, true},
      {"span and width", 5, 0.2, 0, false, true},
      {"whole", 5, 0.2, 0.5, true, true},
  };
  for (const auto& c : cas) {
    auto b = std::make_shared<TPoutre>();
    b->Init();
    b->Don[0] = c.l;
    b->Don[1] = c.b;
    b->Don[2] = c.h;
    Run({b});
    Module1::PoutreEditee = 0;
    Module1::FDessin = std::make_shared<WDessin>();
    Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
    Module1::FDessin->Init_Dessin();
    const std::pair<ui::Apercu*, bool> vues[] = {{&ui::Apercus::Coupe(), c.coupe},
                                                 {&ui::Apercus::Elevation(), c.elevation}};
    for (auto [a, dessinee] : vues) {
      Peint(*a);
      EXPECT_EQ(Module1::FDessin->Dim_Liste > 0, dessinee) << c.name << ", " << a->windowTitle().toStdString();
      for (std::int64_t i = 1; i <= Module1::FDessin->Dim_Liste; ++i) {
        if (auto* t = dynamic_cast<Objet_String*>(Module1::FDessin->Liste_Objet[static_cast<std::size_t>(i)].get())) {
          EXPECT_NE(std::string(t->Texte), "0") << c.name << ", " << a->windowTitle().toStdString();
        }
      }
    }
    ui::Apercus::Ferme();
  }
}

// The section whatever "Coupe", its starter bars 100 points right of its origin, as on the
// final sheet; the elevation 50 points high whatever the beam's height.
TEST_F(Apercus, SectionStarterBarsAndElevationHeight) {
  WDModule1::rex = 72 / 2.54;
  auto b = Poutre(1, 0, 0, 5);
  b->FlCoupe = false;
  b->Attentes[0] = {10, 0.5, 0.2, 0.05, 0.1, 0.3, 0.5, 0, 0};
  Run({b});
  Module1::FDessin = std::make_shared<WDessin>();
  Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
  Module1::FDessin->Init_Dessin();
  auto verticales = [](double longueur) {
    std::vector<double> xs;
    for (std::int64_t i = 1; i <= Module1::FDessin->Dim_Liste; ++i)
      if (auto* l = dynamic_cast<Objet_Line*>(Module1::FDessin->Liste_Objet[static_cast<std::size_t>(i)].get()))
        if (l->LPoints[0].x == l->LPoints[1].x && std::abs(std::abs(l->LPoints[1].y - l->LPoints[0].y) - longueur) < 0.5)
          xs.push_back(l->LPoints[0].x);
    return xs;
  };
  ui::DialogCoupe c;
  Peint(c);
  const double E = 5 * WDModule1::rex;  // the preview's 5 cm per metre
  const auto barres = verticales(0.8 * E);
  ASSERT_FALSE(barres.empty());
  EXPECT_NEAR(barres.front(), 100 + 0.05 * E, 0.5);
  for (double h : {0.3, 0.5, 1.2}) {
    P(0).Don[2] = h;
    ui::DialogElevation e;
    Peint(e);
    EXPECT_FALSE(verticales(50).empty()) << h;
  }
}

// Each support's name stands beside its support, as on the sheet, in the room the window
// shows: on a portrait page's width the right one of a long span was set under mid-span.
TEST_F(Apercus, EachSupportsNameStandsAtItsSupport) {
  WDModule1::rex = 72 / 2.54;
  const struct {
    const char* name;
    double l, b, h;
    const char *gauche, *droit;
    int largeur;  // the window's, 0 as it opens
  } cas[] = {
      {"14 m, window at its widest", 14, 0.4, 1.2, "P1", "P2", 1000},
      {"6 m, as the window opens", 6, 0.2, 0.5, "P5", "P6", 0},
      {"9 m, long names", 9, 0.25, 0.6, "Voile V3", "Poteau P27 (angle sud-ouest)", 0},
  };
  for (const auto& c : cas) {
    auto b = Poutre(1, 0, 0, c.l, 0.2, 0.2);
    b->Don[1] = c.b;
    b->Don[2] = c.h;
    b->AppuiG = c.gauche;
    b->AppuiD = c.droit;
    Run({b});
    Module1::FDessin = std::make_shared<WDessin>();
    Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
    Module1::FDessin->Init_Dessin();
    const auto page = std::pair(Module1::FDessin->Largeur_Dessin, Module1::FDessin->Hauteur_Dessin);
    ui::Apercus::Montre();
    ui::DialogElevation& e = ui::Apercus::Elevation();
    if (c.largeur > 0) e.resize(c.largeur, e.height());
    QCoreApplication::processEvents();
    const QImage im = Peint(e);
    EXPECT_TRUE(im.save(QString::fromStdString((Dossier_Rendu() / ("Apercu-Noms-" + std::string(c.droit) + ".png")).string())));
    // The page's size again once the preview is painted: the beam sheet is laid out on it.
    EXPECT_EQ(std::pair(Module1::FDessin->Largeur_Dessin, Module1::FDessin->Hauteur_Dessin), page) << c.name;
    // The supports' strokes under the beam, 31 points long: each support from its outer face
    // to its inner one.
    std::vector<double> faces;
    double haut = 0;
    std::map<std::string, Geometrie::Boite> noms;
    for (std::int64_t i = 1; i <= Module1::FDessin->Dim_Liste; ++i) {
      const auto& o = Module1::FDessin->Liste_Objet[static_cast<std::size_t>(i)];
      if (auto* l = dynamic_cast<Objet_Line*>(o.get());
          l && l->LPoints[0].x == l->LPoints[1].x && std::abs(l->LPoints[1].y - l->LPoints[0].y - 31) < 0.01) {
        faces.push_back(l->LPoints[0].x);
        haut = l->LPoints[0].y;
      }
      if (auto* t = dynamic_cast<Objet_String*>(o.get()))
        noms[std::string(t->Texte)] = {t->LPoints[0].x, t->LPoints[0].y, t->LPoints[1].x, t->LPoints[1].y};
    }
    std::sort(faces.begin(), faces.end());
    ASSERT_EQ(faces.size(), 4u) << c.name;
    // Beside its support, within an em of it, inside or outside the beam, and on its height.
    const std::pair<const char*, std::pair<double, double>> appuis[] = {
        {c.gauche, {faces[0], faces[1]}}, {c.droit, {faces[2], faces[3]}}};
    for (const auto& [n, appui] : appuis) {
      ASSERT_TRUE(noms.count(n)) << c.name << ": " << n;
      const Geometrie::Boite& t = noms[n];
      const double loin = std::max({0.0, appui.first - t.x2, t.x1 - appui.second});
      EXPECT_LE(loin, 12) << c.name << ": " << n << " from " << t.x1 << " to " << t.x2 << ", support from "
                          << appui.first << " to " << appui.second;
      EXPECT_TRUE(t.y2 > haut && t.y2 < haut + 31) << c.name << ": " << n << " at " << t.y2;
      EXPECT_LE(t.x2, e.Canvas1->width()) << c.name << ": " << n;
    }
    ui::Apercus::Ferme();
  }
}

// A left support's name of 400 characters pasted into the page: the preview sets it by the
// sheet's rules, once the overall dimension line and its values are drawn, over none of them.
TEST_F(Apercus, ALongNameCrossesNoLineNorValue) {
  WDModule1::rex = 72 / 2.54;
  std::string nom;
  while (nom.size() < 400) nom += "Voile existant en béton banché à reprendre ";
  nom.resize(400);
  auto b = Poutre(1, 0, 0, 14, 0.2, 0.2);
  b->Don[1] = 0.4;
  b->Don[2] = 1.2;
  b->AppuiG = nom;
  b->AppuiD = "P2";
  Run({b});
  Module1::FDessin = std::make_shared<WDessin>();
  Module1::FDessin->MyPSetup = std::make_shared<platform::PageSetup>();
  Module1::FDessin->Init_Dessin();
  ui::Apercus::Montre();
  ui::DialogElevation& e = ui::Apercus::Elevation();
  QCoreApplication::processEvents();
  const QImage im = Peint(e);
  EXPECT_TRUE(im.save(QString::fromStdString((Dossier_Rendu() / "Apercu-Nom-400.png").string())));
  const WDessin& w = *Module1::FDessin;
  // The values the name was set over.
  std::vector<std::string> textes;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* t = dynamic_cast<const Objet_String*>(w.Liste_Objet[static_cast<std::size_t>(i)].get()))
      textes.push_back(std::string(t->Texte));
  for (const char* v : {"1400", "20", "P2"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), v), textes.end()) << v;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Sur_Noms(w, {nom})), "");
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Blocs_Noms(w, {nom})), "");
}

}  // namespace
