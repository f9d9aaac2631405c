// Each dialog at its size, every control inside the window and clear of its neighbours. The
// pictures are written to $CORVANE_RENDU (else the temporary folder) for a person to look at.

#include <QDir>

#include <filesystem>

#include "tests/ui/Dialogues.h"
#include "ui/DialogAbout.h"
#include "ui/DialogAciers.h"
#include "ui/DialogAutres.h"
#include "ui/DialogEchelles.h"
#include "ui/DialogFeu.h"
#include "ui/DialogPeau.h"
#include "ui/DialogValeur.h"
#include "ui/WParaLevages.h"

using namespace testui;

namespace {

using RenduTest = Dialogues;

// The window's direct controls and those of its group boxes, in window coordinates.
std::vector<std::pair<QWidget*, QRect>> Places(QWidget& fenetre, QWidget* dans) {
  std::vector<std::pair<QWidget*, QRect>> v;
  for (QWidget* w : dans->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty()) continue;  // parts of Qt's own controls
    v.push_back({w, QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size())});
  }
  return v;
}

void Verifie(QDialog& d, QSize taille, const char* fichier) {
  d.show();
  EXPECT_EQ(d.size(), taille) << fichier;
  EXPECT_EQ(d.minimumSize(), taille) << fichier;
  EXPECT_EQ(d.maximumSize(), taille) << fichier;
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
  std::vector<QWidget*> conteneurs{&d};
  for (QWidget* g : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (g->inherits("QGroupBox")) conteneurs.push_back(g);
  for (QWidget* c : conteneurs) {
    const auto places = Places(d, c);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto& [w, r] = places[i];
      EXPECT_TRUE(d.rect().contains(r)) << fichier << ": " << w->objectName().toStdString();
      // Labels are transparent: their boxes may overlap one another, not a control.
      for (std::size_t j = i + 1; j < places.size(); ++j)
        if (!w->inherits("QLabel") || !places[j].first->inherits("QLabel")) {
          EXPECT_FALSE(r.intersects(places[j].second))
              << fichier << ": " << w->objectName().toStdString() << " over "
              << places[j].first->objectName().toStdString();
        }
    }
  }
  const QImage image = d.grab().toImage();
  EXPECT_EQ(image.size(), taille);
  EXPECT_TRUE(image.save(QString::fromStdString((DossierRendu() / fichier).string())));
}

TEST_F(RenduTest, EachDialogAtItsSizeWithItsControlsInPlace) {
  Module1::Entet->Feu = 2;
  { ui::DialogCaquot d; Verifie(d, {240, 93}, "DialogCaquot.png"); }
  { ui::DialogK d; Verifie(d, {300, 205}, "DialogK.png"); }
  { ui::DialogAppui d; Verifie(d, {243, 98}, "DialogAppui.png"); }
  { ui::DialogAciers d; Verifie(d, {370, 300}, "DialogAciers.png"); }
  { ui::DialogPeau d; Verifie(d, {330, 152}, "DialogPeau.png"); }
  { ui::DialogAutres d; Verifie(d, {445, 237}, "DialogAutres.png"); }
  { ui::DialogEchelles d; Verifie(d, {370, 125}, "DialogEchelles.png"); }
  { ui::DialogFeu d; Verifie(d, {400, 220}, "DialogFeu.png"); }
  { ui::WParaLevages d; Verifie(d, {417, 249}, "WParaLevages.png"); }
  { ui::DialogAbout d; Verifie(d, {420, 300}, "DialogAbout.png"); }
}

}  // namespace
