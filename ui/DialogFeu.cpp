#include "ui/DialogFeu.h"

#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "records/Module1.h"
#include "ui/Images.h"

namespace ui {

namespace {

// The section, at its own size from the canvas's corner; what overflows is not seen.
struct Ligne {
  int n;  // the duration in tenths of an hour
  const char* titre;
  const char* valeurs[7];
};

// The values and durations with '.', shown with the user's separator (Chiffres), as the
// durations of the menu. cm: h1 + e (beams at most 2.5 m apart, then further), b (simple, continuous beam),
// u (simple, continuous), u1.
const Ligne Table[] = {
    {5, "0.5 h", {"5", "6", "12", "8", "2.5", "2.5", "1.5"}},
    {10, "1 h", {"6", "7", "16", "11", "4", "2.5", "2"}},
    {15, "1.5 h", {"8", "9", "20", "14", "5.5", "3.3", "2.5"}},
    {20, "2 h", {"10", "11", "24", "17", "6.5", "4", "3"}},
    {30, "3 h", {"14", "15", "32", "23", "8", "5.2", "3"}},
    {40, "4 h", {"16.5", "17.5", "40", "29", "9", "6", "3.5"}},
};

const int Hauts[7] = {62, 80, 101, 119, 140, 158, 181};

// The caption lines stand one row (18 points) apart, level with their values, whatever the
// font's own line height.
QString Lignes(std::initializer_list<const char*> lignes) {
  QStringList l;
  for (const char* t : lignes) l << Chiffres(t).toHtmlEscaped();
  const int pourcent = 1800 / std::max(1, QFontMetrics(QFont()).height());
  return QStringLiteral("<div style=\"line-height:%1%\">").arg(pourcent) +
         l.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
}

}  // namespace

DialogFeu::DialogFeu() : Fenetre("Rappel feu", 400, 220) {
  escapeFerme_ = false;  // one button, "D'accord"; the close box is the other way out
  auto* canvas = new Canevas_Image(this, "DessinCoupeFeu");
  canvas->setObjectName(QStringLiteral("Canvas1"));
  // The window's margin on its left, as on its top.
  canvas->setGeometry(6, 10, 141, 93);
  canvas->setFocusPolicy(Qt::NoFocus);
  canvas->setAttribute(Qt::WA_TranslucentBackground);

  QPushButton* ok = Bouton("PushButton1", "D'accord", 36, 138, 73, 20);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  Texte("StaticText1", QString::fromUtf8("Valeurs minimales non vérifiées par le programme :"), 149,
        10, 209, 40);
  Texte("StaticText2",
        Lignes({"h1 + e", "si entraxe poutres ≤ 2.5 m", "si entraxe poutres > 2.5 m"}), 149, 46,
        165, 54);
  Texte("StaticText3", Lignes({"b si poutre simple", "b si poutre continue"}), 149, 101, 160, 39);
  Texte("StaticText4", Lignes({"u si poutre simple", "u si poutre continue"}), 149, 140, 160, 37);
  Texte("StaticText5", QStringLiteral("u1"), 149, 181, 60, 16);
  for (int i = 0; i < 7; ++i)
    Texte(("StaticText" + std::to_string(6 + i)).c_str(), QStringLiteral("cm"), 360, Hauts[i], 23, 20);
  for (int i = 0; i < 7; ++i)
    Valeurs[i] = Texte(("StaticText" + std::to_string(13 + i)).c_str(), QString(), 315, Hauts[i],
                       39, 20, Qt::AlignRight);
  Event_Open();
}

void DialogFeu::Event_Open() {
  const double n = std::round(Module1::Entet->Feu * 10);
  for (const Ligne& l : Table) {
    if (l.n != n) continue;
    setWindowTitle(windowTitle() + QLatin1Char(' ') + Chiffres(l.titre));
    for (int i = 0; i < 7; ++i) Valeurs[i]->setText(Chiffres(l.valeurs[i]));
  }
}

}  // namespace ui
