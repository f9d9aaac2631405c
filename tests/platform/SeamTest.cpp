#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtCore/qtestsupport_core.h>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/Desktop.h"
#include "platform/core/PageSetup.h"
#include "platform/Printing.h"
#include "platform/Seam.h"
#include "tests/DossierEssai.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A dialog like the program's: OK refuses an empty field with a beep and a message and stays
// open, else accepts.
class NameDialog : public QDialog {
 public:
  QLineEdit* field = new QLineEdit(this);
  QPushButton* ok = new QPushButton("OK", this);
  QPushButton* cancel = new QPushButton("Annuler", this);
  NameDialog() {
    setWindowTitle("Nom du chantier");
    auto* l = new QVBoxLayout(this);
    l->addWidget(field);
    l->addWidget(ok);
    l->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, [this] {
      if (field->text().isEmpty()) {
        beep();
        showMessage("Donnée manquante !");
        return;
      }
      accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
};

}  // namespace

class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

TEST_F(SeamTest, MessageBoxesAreAnsweredAndLogged) {
  ScriptedSeam seam;
  seam.yesNoAnswers = {MessageAnswer::Yes};
  showMessage("Désolé, veuillez lancer Durnafel avant Corvane. Merci.");
  EXPECT_TRUE(askYesNo("Continuer ?"));
  EXPECT_FALSE(askYesNo("Encore ?"));  // the queue is empty: the default, No
  beep();
  EXPECT_EQ(seam.log, (std::vector<std::string>{
                          "message: Désolé, veuillez lancer Durnafel avant Corvane. Merci.",
                          "yesno: Continuer ?", "yesno: Encore ?", "beep"}));
  EXPECT_EQ(seam.count("yesno: "), 2);
}

TEST_F(SeamTest, ModalDialogIsAnsweredWithoutAHuman) {
  ScriptedSeam seam;
  NameDialog d;
  seam.onDialog = [](QDialog& dlg) {
    auto& nd = static_cast<NameDialog&>(dlg);
    nd.ok->click();  // refused: still open
    EXPECT_TRUE(nd.isVisible());
    nd.field->setText("Lycée");
    nd.ok->click();
  };
  EXPECT_EQ(execModal(d), QDialog::Accepted);
  EXPECT_EQ(d.field->text(), "Lycée");
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(seam.log, (std::vector<std::string>{"dialog: Nom du chantier", "beep",
                                                "message: Donnée manquante !"}));

  // Cancelled by its button, and by a test that leaves it unanswered.
  seam.onDialog = [](QDialog& dlg) { static_cast<NameDialog&>(dlg).cancel->click(); };
  EXPECT_EQ(execModal(d), QDialog::Rejected);
  seam.onDialog = nullptr;
  EXPECT_EQ(execModal(d), QDialog::Rejected);
  // A dialog left open keeps the result it has: not accepted.
  seam.onDialog = [](QDialog&) {};
  EXPECT_EQ(execModal(d), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(SeamTest, FileDialogsAndLaunchGoThroughTheSeam) {
  ScriptedSeam seam;
  seam.openAnswers = {"/tmp/a.CRVN"};
  seam.saveAnswers = {"/tmp/b.CRVN"};
  EXPECT_EQ(chooseOpenFile({}), "/tmp/a.CRVN");
  EXPECT_EQ(chooseOpenFile({}), std::nullopt);
  FileRequest save;
  save.suggestedName = "sans titre.CRVN";
  EXPECT_EQ(chooseSaveFile(save), "/tmp/b.CRVN");
  EXPECT_TRUE(launchDocument("/tmp/Temp_Dessin.DRNF"));
  seam.launchSucceeds = false;
  EXPECT_FALSE(launchDocument("/tmp/x"));
  EXPECT_EQ(seam.log, (std::vector<std::string>{"open: CRVN", "open: CRVN",
                                                "save: CRVN sans titre.CRVN",
                                                "launch: /tmp/Temp_Dessin.DRNF", "launch: /tmp/x"}));
}

TEST_F(SeamTest, PageSetupDialogIsAnswered) {
  ScriptedSeam seam;
  PageSetup p;
  EXPECT_FALSE(showPageSetupDialog(p));
  seam.onPageSetup = [](PageSetup& s) {
    s.setLandscape(true);
    return true;
  };
  EXPECT_TRUE(showPageSetupDialog(p));
  EXPECT_TRUE(p.landscape());
  EXPECT_EQ(seam.count("page setup"), 2);
}

TEST_F(SeamTest, PopupMenusAreAnsweredByRow) {
  ScriptedSeam seam;
  const std::vector<std::string> rows = {"Charges concentrées...", "Charges trapézoïdales...",
                                         "Attentes...", "Options coupe...", "Planelles..."};
  seam.menuAnswers = {4, 9};
  EXPECT_EQ(choosePopupMenu(rows, 10, 20), 4);
  EXPECT_EQ(choosePopupMenu(rows, 10, 20), std::nullopt);  // no such row: dismissed
  EXPECT_EQ(choosePopupMenu(rows, 10, 20), std::nullopt);  // no answer left: dismissed
  EXPECT_EQ(seam.count("menu: Charges concentrées... | Charges trapézoïdales... | Attentes..."), 3);
}

// The handlers nest: the inner one answers, and the outer one is back when it goes.
TEST_F(SeamTest, HandlersNestAndRestore) {
  EXPECT_EQ(seamHandler(), nullptr);
  ScriptedSeam outer;
  {
    ScriptedSeam inner;
    beep();
    EXPECT_EQ(inner.count("beep"), 1);
  }
  EXPECT_EQ(seamHandler(), &outer);
  EXPECT_EQ(outer.count("beep"), 0);
}

// With no handler on the offscreen platform nothing waits for a human.
TEST_F(SeamTest, OffscreenWithoutHandlerNeverBlocks) {
  ASSERT_EQ(seamHandler(), nullptr);
  NameDialog d;
  EXPECT_EQ(execModal(d), QDialog::Rejected);
  EXPECT_FALSE(askYesNo("?"));
  EXPECT_EQ(chooseOpenFile({}), std::nullopt);
  EXPECT_FALSE(launchDocument("/tmp/none"));
  EXPECT_TRUE(nobodyToAnswer());
  showMessage("Personne ne répond.");
  beep();
  FileRequest save;
  save.suggestedName = "sans titre.CRVN";
  EXPECT_EQ(chooseSaveFile(save), std::nullopt);
  PageSetup p;
  EXPECT_FALSE(showPageSetupDialog(p));
  EXPECT_EQ(openPrintDialog(p), nullptr);
  EXPECT_EQ(choosePopupMenu({"Attentes..."}, 0, 0), std::nullopt);
}

// A program or test that never made the application still gets answers at once: Qt would
// abort on the first window made without one.
TEST(SeamWithoutApplication, AnswersAtOnceAndNeverAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no application
  EXPECT_EXIT(
      {
        bool ok = nobodyToAnswer();
        showMessage("Sans application");
        ok = ok && !askYesNo("Sans application ?");
        beep();
        ok = ok && !chooseOpenFile({}) && !chooseSaveFile({}) && !launchDocument("/tmp/none");
        PageSetup p;
        ok = ok && !showPageSetupDialog(p) && openPrintDialog(p) == nullptr;
        ok = ok && !choosePopupMenu({"Attentes..."}, 0, 0);
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The real dialogs, as the program shows them when a human answers: Qt's own texts in French
// (Debian's qt6-translations-l10n), the warning icon on refusals, the file type named.
TEST_F(SeamTest, RealDialogsSpeakFrench) {
  ASSERT_TRUE(installFrenchTranslations());
  const auto question = makeMessageBox("Quitter quand même ?", MessageButtons::YesNo);
  EXPECT_EQ(question->button(QMessageBox::Yes)->text(), "&Oui");
  EXPECT_EQ(question->button(QMessageBox::No)->text(), "&Non");
  EXPECT_EQ(question->icon(), QMessageBox::Question);
  const auto refus = makeMessageBox("Désolé, veuillez lancer Durnafel avant Corvane. Merci.",
                                    MessageButtons::Ok);
  EXPECT_EQ(refus->icon(), QMessageBox::Warning);
  EXPECT_EQ(refus->buttons().size(), 1);

  const essais::DossierEssai dossier;
  FileRequest r;
  r.title = "Nouveau...";
  r.suggestedName = "sans titre.CRVN";
  r.folder = dossier.chemin().string();
  for (bool save : {false, true}) {
    const auto d = makeFileDialog(r, save);
    QStringList textes;
    for (auto* l : d->findChildren<QLabel*>()) textes << l->text();
    for (auto* b : d->findChildren<QPushButton*>()) textes << b->text();
    EXPECT_TRUE(textes.contains("Voir dans :")) << textes.join(" | ").toStdString();
    EXPECT_TRUE(textes.contains("&Nom de fichier :")) << textes.join(" | ").toStdString();
    EXPECT_TRUE(textes.contains(save ? "&Enregistrer" : "&Ouvrir")) << textes.join(" | ").toStdString();
    EXPECT_TRUE(textes.contains("Annuler")) << textes.join(" | ").toStdString();
    EXPECT_EQ(d->nameFilters().value(0), "Projet Corvane (*.CRVN *.crvn)");
  }
  // The question the save dialog asks before replacing a file is French too.
  EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .contains("existe"));
}

// A name typed without its extension gets it before the dialog checks whether the file
// exists, so that the question about replacing a file concerns the one that is written.
TEST_F(SeamTest, SaveDialogAddsTheExtensionBeforeItAsks) {
  const essais::DossierEssai dossier;
  FileRequest r;
  r.suggestedName = "sans titre.CRVN";
  r.folder = dossier.chemin().string();
  const auto d = makeFileDialog(r, true);
  EXPECT_EQ(fs::path(d->selectedFiles().value(0).toStdString()).filename(), "sans titre.CRVN");
  d->selectFile("Poutre B2");
  EXPECT_EQ(fs::path(d->selectedFiles().value(0).toStdString()).filename(), "Poutre B2.CRVN");
}

// Qt's file list writes dates in the desktop's language; the program's file dialogs write them
// in French, whatever it is ("17/12/2026 15:00", never "17 Dec").
TEST_F(SeamTest, FileDialogsListTheirFilesInFrench) {
  ASSERT_TRUE(installFrenchTranslations());
  const essais::DossierEssai dossier;
  const fs::path fichier = dossier / "Poutre.CRVN";
  std::ofstream(fichier) << "4.30\n";
  FileRequest r;
  r.folder = dossier.chemin().string();
  const auto d = makeFileDialog(r, false);
  auto* proxy = d->proxyModel();
  ASSERT_NE(proxy, nullptr);
  auto* modele = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
  ASSERT_NE(modele, nullptr);
  const QString chemin = QString::fromStdString(fichier.string());
  ASSERT_TRUE(QTest::qWaitFor([&] { return modele->index(chemin).isValid(); }));
  const QString date = proxy->mapFromSource(modele->index(chemin, 3)).data().toString();
  const QLocale francais(QLocale::French, QLocale::France);
  EXPECT_EQ(date, francais.toString(QFileInfo(chemin).lastModified(), QLocale::ShortFormat));
  EXPECT_EQ(proxy->mapFromSource(modele->index(chemin, 1)).data().toString(),
            francais.formattedDataSize(5));
}

// A dialog asked to open in the documents folder makes no folder: without one it opens at home.
TEST_F(SeamTest, FileDialogsMakeNoDocumentsFolder) {
  const essais::DossierEssai scratch;
  const fs::path maison = scratch.chemin();
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string config = xdg ? xdg : "";
  ::setenv("HOME", maison.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (maison / ".config").c_str(), 1);
  const auto d = makeFileDialog(FileRequest{}, false);
  EXPECT_EQ(fs::path(d->directory().absolutePath().toStdString()), maison);
  EXPECT_FALSE(fs::exists(maison / "Documents"));
  ::setenv("HOME", home.c_str(), 1);
  if (xdg) ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

// A box's label wraps its text, but never inside a name or path between "« " and " »": the
// path's first and last characters are on one line of the label as laid out.
TEST_F(SeamTest, ABoxKeepsAQuotedPathOnOneLine) {
  const std::string chemin = "/home/utilisateur/Documents/chantiers-2026/projets_en_cours/Halle B.CRVN";
  const std::string texte = "Un projet non enregistré a été retrouvé : « Halle B.CRVN », du dossier « " + chemin +
                            " ». Il est plus récent que son fichier.\n\n  L'ouvrir, ou le supprimer ?";
  const std::vector<std::unique_ptr<QMessageBox>> boites = [&] {
    std::vector<std::unique_ptr<QMessageBox>> b;
    b.push_back(makeMessageBox(texte, MessageButtons::Ok));
    b.push_back(makeChoiceBox(texte, {"Ouvrir", "Supprimer"}, 0));
    return b;
  }();
  for (const auto& box : boites) {
    box->show();
    QCoreApplication::processEvents();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setHtml(label->text());
    doc.setTextWidth(label->contentsRect().width());
    doc.setDocumentMargin(0);
    (void)doc.size();  // laid out
    QString vu = doc.toPlainText();
    vu.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    vu.remove(QChar(0x2060));
    vu.replace(QChar::Nbsp, QLatin1Char(' '));
    EXPECT_EQ(vu.toStdString(), texte);  // read as written
    // The positions in the document, word joiners included.
    const QString brut = doc.toPlainText();
    qsizetype debut = -1, fin = -1, lettres = 0;
    const QString cherche = QString::fromStdString(chemin);
    for (qsizetype k = 0; k < brut.size(); ++k) {
      if (brut[k] == QChar(0x2060)) continue;
      if (lettres == vu.indexOf(cherche)) debut = k;
      if (lettres == vu.indexOf(cherche) + cherche.size() - 1) fin = k;
      ++lettres;
    }
    ASSERT_GE(debut, 0);
    const QTextBlock bloc = doc.findBlock(static_cast<int>(debut));
    ASSERT_EQ(doc.findBlock(static_cast<int>(fin)), bloc);
    const QTextLayout* l = bloc.layout();
    ASSERT_GT(l->lineCount(), 1);  // the text wraps, but not inside the path
    EXPECT_EQ(l->lineForTextPosition(static_cast<int>(debut - bloc.position())).lineNumber(),
              l->lineForTextPosition(static_cast<int>(fin - bloc.position())).lineNumber());
    EXPECT_LE(doc.idealWidth(), label->contentsRect().width() + 1);  // and the label shows it whole
  }
}

// Return presses the button given as the default, not the first one.
TEST_F(SeamTest, AChoiceBoxDefaultsToTheButtonGiven) {
  for (std::size_t d : {0u, 1u, 2u}) {
    const auto box = makeChoiceBox("Le fichier a été modifié par ailleurs.", {"Remplacer", "Enregistrer ailleurs...", "Garder"}, d);
    ASSERT_EQ(box->buttons().size(), 3);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton(), box->buttons()[static_cast<qsizetype>(d)]) << d;
    box->show();
    QCoreApplication::processEvents();
    QKeyEvent retour(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box.get(), &retour);
    EXPECT_EQ(box->clickedButton(), box->buttons()[static_cast<qsizetype>(d)]) << d;
  }
}

// A box opens over the window it is about, not over the menu bar's strip in the screen's
// corner, which is the active window once a page has closed.
TEST_F(SeamTest, ABoxOpensOverItsWindow) {
  QMenuBar strip;
  strip.addMenu("Fichier");
  strip.move(0, 0);
  strip.show();
  const QRect page(120, 90, 520, 360);
  const auto centre = [](const QRect& r) { return QPointF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0); };
  const auto ouvre = [] {
    const auto box = makeChoiceBox("Le fichier « Partage.CRVN » a été modifié par ailleurs.",
                                   {"Remplacer", "Enregistrer ailleurs...", "Garder le fichier"}, 1);
    box->show();
    QCoreApplication::processEvents();
    return box->frameGeometry();
  };
  // The page still open and active: over it.
  {
    QDialog d;
    d.setGeometry(page);
    d.show();
    QApplication::setActiveWindow(&d);
    const QPointF c = centre(ouvre()) - centre(d.frameGeometry());
    EXPECT_LE(std::abs(c.x()) + std::abs(c.y()), 2) << c.x() << ", " << c.y();
  }
  // The page closed, the strip active: over where the page stood.
  QRect place;
  {
    ScriptedSeam seam;
    seam.onDialog = [&](QDialog& d) {
      d.setGeometry(page);
      place = d.frameGeometry();
      d.accept();
    };
    QDialog d;
    execModal(d);
  }
  QApplication::setActiveWindow(&strip);
  const QPointF c = centre(ouvre()) - centre(place);
  EXPECT_LE(std::abs(c.x()) + std::abs(c.y()), 2) << c.x() << ", " << c.y();
}

// Qt's own dialogs, "Ouvrir...", the save dialog and "Mise en page", open where the program's
// boxes do: over the window they are about, else in the middle of the screen as a window of
// the program's, never in the corner where the menu bar's strip stands.
TEST_F(SeamTest, QtDialogsOpenWhereTheBoxesDo) {
  { ScriptedSeam session; }  // a session of its own: no window has stood anywhere yet
  QMenuBar strip;
  strip.addMenu("Fichier");
  strip.move(0, 0);
  strip.show();
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  const auto centre = [](const QRect& r) { return QPointF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0); };
  const auto ecart = [&](const QRect& a, const QPointF& b) {
    const QPointF c = centre(a) - b;
    return std::abs(c.x()) + std::abs(c.y());
  };
  const auto ouvre = [](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    const QRect r = d.frameGeometry();
    d.hide();
    return r;
  };
  QPrinter printer(QPrinter::HighResolution);
  const essais::DossierEssai dossier;
  FileRequest r;
  r.folder = dossier.chemin().string();
  struct Cas {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> fait;
  };
  const Cas cases[] = {
      {"Ouvrir...", [&] { return std::unique_ptr<QDialog>(makeFileDialog(r, false)); }},
      {"Enregistrer sous...", [&] { return std::unique_ptr<QDialog>(makeFileDialog(r, true)); }},
      {"Mise en page", [&] { return std::unique_ptr<QDialog>(makePageSetupDialog(printer)); }},
      {"message", [] { return std::unique_ptr<QDialog>(makeMessageBox("Le fichier « a.CRVN » est vide.",
                                                                       MessageButtons::Ok)); }},
  };
  // No window yet, the strip active: where Qt opens a window of the program's, which has no
  // parent, for the same size. Nor is the strip its parent, over which a window manager may set
  // a dialog, in the corner.
  for (const Cas& c : cases) {
    QApplication::setActiveWindow(&strip);
    const auto d = c.fait();
    EXPECT_EQ(d->parentWidget(), nullptr) << c.name;
    const QRect place = ouvre(*d);
    QDialog fenetre;
    fenetre.resize(place.size());
    const QRect attendu = ouvre(fenetre);
    EXPECT_LE(ecart(place, centre(attendu)), 2) << c.name << " at " << place.x() << ", " << place.y();
    EXPECT_GT((place.topLeft() - ecran.topLeft()).manhattanLength(), 100) << c.name;
  }
  // A page open and active: over it.
  const QRect page(120, 90, 560, 440);
  {
    QDialog d;
    d.setGeometry(page);
    d.show();
    for (const Cas& c : cases) {
      QApplication::setActiveWindow(&d);
      const auto boite = c.fait();
      const QRect place = ouvre(*boite);
      EXPECT_TRUE(ecran.contains(place)) << c.name;
      EXPECT_LE(ecart(place, centre(d.frameGeometry())), 2) << c.name << " at " << place.x() << ", " << place.y();
    }
  }
  // The page closed, the strip active: over where the page stood.
  QRect stood;
  {
    ScriptedSeam seam;
    seam.onDialog = [&](QDialog& d) {
      d.setGeometry(page);
      stood = d.frameGeometry();
      d.accept();
    };
    QDialog d;
    execModal(d);
  }
  for (const Cas& c : cases) {
    QApplication::setActiveWindow(&strip);
    const auto boite = c.fait();
    const QRect place = ouvre(*boite);
    EXPECT_LE(ecart(place, centre(stood)), 2) << c.name << " at " << place.x() << ", " << place.y();
  }
  // A page hidden while still the active window, its leaving not reported yet by the system:
  // neither the dialog's parent, which would take the dialog with it, nor what it opens over.
  {
    QDialog cachee;
    cachee.setGeometry(20, 30, 200, 100);
    cachee.show();
    QApplication::setActiveWindow(&cachee);
    cachee.hide();
    QApplication::setActiveWindow(&cachee);
    ASSERT_EQ(QApplication::activeWindow(), &cachee);
    for (const Cas& c : cases) {
      const auto boite = c.fait();
      EXPECT_EQ(boite->parentWidget(), nullptr) << c.name;
      const QRect place = ouvre(*boite);
      EXPECT_LE(ecart(place, centre(stood)), 2) << c.name << " at " << place.x() << ", " << place.y();
    }
  }
}
