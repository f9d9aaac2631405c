#include "ui/DialogCalcul.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <string>
#include <utility>

#include "base/Garde.h"
#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Courbes.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "platform/Placement.h"
#include "platform/Seam.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "ui/DialogEditAcier.h"
#include "ui/DialogEditAcier2.h"
#include "ui/DialogErreurs.h"
#include "ui/DialogPoidsTotaux.h"
#include "ui/Images.h"

namespace ui {

namespace {

struct Position {
  int index, x, y, l;
};
// The labels of the calculation: left support, span, right support, then under the strip.
const Position Places[] = {{0, 27, 45, 231}, {1, 27, 74, 60},   {2, 27, 95, 60},   {3, 27, 116, 60},
                        {11, 103, 74, 76}, {10, 103, 95, 76}, {9, 103, 116, 76}, {4, 198, 74, 60},
                        {5, 198, 95, 60},  {6, 198, 116, 60}, {12, 27, 159, 60}, {7, 103, 159, 76},
                        {13, 198, 159, 60}, {8, 103, 180, 76}};

}  // namespace

DialogCalcul::DialogCalcul(Choix_Sortie choix) : Fenetre("Calcul en cours", 285, 219), choix_(choix) {
  // A floating window without close box; application-modal while shown, so that during the
  // run nothing but "Arrêter" and Escape can act on the project.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
  setWindowModality(Qt::ApplicationModal);
  escapeFerme_ = false;
  auto* icone = new Canevas_Image(this, "IconCorvane");
  icone->setObjectName(QStringLiteral("Canvas1"));
  icone->setGeometry(7, 3, 32, 32);
  Texte("StaticText2", QString::fromUtf8("Poutre numéro :"), 47, 15, 108, 20);
  NumeroPoutre = Texte("NumeroPoutre", QString(), 161, 15, 40, 20);
  Texte("StaticText3", QStringLiteral("en cours"), 209, 15, 70, 20);
  Texte("StaticText1", QString(), 7, 40, 15, 16);
  Texte("StaticText18", QString(), 7, 54, 17, 12, Qt::AlignHCenter);
  for (const Position& p : Places)
    Labels[static_cast<std::size_t>(p.index)] =
        Texte(("StaticTextCalcul" + std::to_string(p.index)).c_str(), QString(), p.x, p.y, p.l, 20);
  auto* poutre = new Canevas_Image(this, "DessinPoutre");
  poutre->setObjectName(QStringLiteral("Canvas2"));
  poutre->setGeometry(47, 136, 185, 15);
  PushButton2 = Bouton("PushButton2", "Arrêter", 200, 189, 60, 20);
  connect(PushButton2, &QPushButton::clicked, this, [this] { Fl_Stop = true; });
  Event_Open();
}

DialogCalcul::~DialogCalcul() {
  if (!ferme_) Event_Close();
}

void DialogCalcul::Event_Open() {
  SubCalcul::Initialise_Var_Calcul();
  Module1::PoutreEditee = -1;
  Module1::FlEdition = true;
}

void DialogCalcul::Event_Close() {
  ferme_ = true;
  Module1::FlEdition = false;
  Module1::PF_DialCalcul.left = x();
  Module1::PF_DialCalcul.top = y();
  if (Ferme_Menus) Ferme_Menus();
}

void DialogCalcul::closeEvent(QCloseEvent* e) {
  if (!ferme_) Event_Close();
  Fenetre::closeEvent(e);
}

void DialogCalcul::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    PushButton2->click();  // the cancel button
    return;
  }
  Fenetre::keyPressEvent(e);
}

void DialogCalcul::Efface() {
  Garde("DialogCalcul:Efface", [&] {
    for (QLabel* l : Labels) l->clear();
  });
}

void DialogCalcul::StaticTextCalcul(int index, const std::string& text, bool redraw) {
  QLabel* l = Labels.at(static_cast<std::size_t>(index));
  l->setText(QString::fromStdString(text));
  if (redraw) l->repaint();
}

void DialogCalcul::EditAcier() { Affiche<DialogEditAcier>(); }
void DialogCalcul::EditAcier2() { Affiche<DialogEditAcier2>(); }

bool DialogCalcul::ListeErreurs() {
  DialogErreurs d;
  // Beside the run window, not over it: the list speaks of "cette poutre", and the window's
  // "Poutre numéro" says which one.
  if (isVisible())
    d.move(platform::Place_A_Cote(frameGeometry(), d.frameGeometry().size(), platform::Aire_Ecran(this)));
  Module1::FlBoolean = false;  // a list left by no button means "suivante"
  d.Montre();
  return Module1::FlBoolean;
}

void DialogCalcul::Poutre_Ecartee(int numero, const std::string& raison) {
  Ecartees.emplace_back(numero, raison);
}

bool DialogCalcul::Rien_Dessine() const {
  return Dessins == 0 && (choix_.poutres || choix_.notes || choix_.courbes);
}

void DialogCalcul::Poutre_suivante() {
  Garde("DialogCalcul:Poutre_suivante", [&] { Boucle(); });
}

void DialogCalcul::Boucle() {
  Fl_Stop = false;
  SubCalcul::FlDessinCourbes = choix_.courbes;
  SubCalcul::Options_Calcul options;
  options.DessinPoutres = choix_.poutres;
  options.DessinNotesCalcul = choix_.notes;
  options.Plage = SubCalcul::Plage;
  Ecartees.clear();
  Non_Dessines.clear();
  Dessins = 0;
  // What a beam draws is checked as soon as it is drawn: a beam whose data send it off the
  // sheet is taken off and named, and the files still hold the others. A drawing kept is
  // counted, for a run that kept none.
  const auto note_dessin = [this](std::string raison) {
    if (raison.empty())
      ++Dessins;
    else
      Non_Dessines.push_back(std::move(raison));
  };
  SubCalcul::CalculProjet run(options, [this, note_dessin](TPoutre& t) {
    if (choix_.poutres) {
      note_dessin(Controle::Dessine(Module1::FDessinP.get(), t, "dessin", [&] { Dessine_Poutre(t); }));
      StaticTextCalcul(9, "Fin dessin poutre", true);
    }
    if (choix_.notes) {
      note_dessin(Controle::Dessine(Module1::FDessinNC.get(), t, "note de calcul", [&] { Dessine_Note_Calcul(t); }));
      StaticTextCalcul(9, "Fin note de calcul", true);
    }
  });
  SubCalcul::SetDisplay(this);
  run.Demarre();
  while (!run.Termine()) {
    // The beam the pass is about to read, shown before its calculation starts.
    const int i = Module1::PoutreEditee + 1;
    if (i >= 0 && i < Module1::NBPoutre && i < static_cast<int>(Module1::Poutre.size()) &&
        Module1::Poutre[static_cast<std::size_t>(i)]) {
      NumeroPoutre->setText(QString::number(Module1::Poutre[static_cast<std::size_t>(i)]->Num[0]));
      repaint();
      Efface();
    }
    if (run.Poutre_suivante() && run.Dernier().Raison.empty() && choix_.courbes && run.Dernier().Dans_Plage) {
      TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(Module1::PoutreEditee)];
      // The last span of the range closes its row of curves.
      const bool derniere = run.Termine();
      const std::string raison =
          Controle::Dessine(Module1::FDessinCourbe.get(), t, "courbes", [&] { Dessine_Courbe(t, derniere); });
      // The row of the span left out is closed: the next span starts a new one.
      if (!raison.empty()) SubCalcul::L = 0;
      note_dessin(raison);
    }
    // Events are let through once a pass, so that a click on "Arrêter" (or Escape) is seen;
    // the stop takes effect here, at the end of the beam in progress.
    QApplication::processEvents();
    if (Fl_Stop) run.Arrete();
  }
  run.Ferme();
  SubCalcul::SetDisplay(nullptr);
  close();
  if (!ferme_) Event_Close();
  // Every span of the range is drawn or named here, before the weights of those drawn; a run
  // that drew nothing says so first, and why, since no sheet follows it.
  std::string texte;
  const auto paragraphe = [&texte](const std::string& p) {
    if (!p.empty()) texte += (texte.empty() ? "" : "\n\n") + p;
  };
  if (Rien_Dessine()) {
    const std::string pourquoi = run.Plage_Manquee();
    paragraphe("Rien n'a été dessiné, aucune feuille n'est imprimée ni enregistrée" + (pourquoi.empty() ? "" : " : " + pourquoi) + ".");
  }
  paragraphe(run.Refus_Entete());
  paragraphe(SubCalcul::Texte_Poutres_Ecartees(Ecartees));
  if (!Non_Dessines.empty()) {
    std::string hors = "Éléments laissés hors des dessins :";
    for (const std::string& r : Non_Dessines) hors += "\n" + r;
    paragraphe(hors);
  }
  if (!texte.empty()) {
    platform::beep();
    platform::showMessage(texte);
  }
  if (choix_.poutres && !choix_.courbes) DialogPoidsTotaux::Montre_Totaux();
}

}  // namespace ui
