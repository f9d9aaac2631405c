/*
 * Lets the user change one real number of the project header. DialogValeur holds a pointer to the
 * TEntet member, the decimals, the acceptance test and the refusal text, and its two handlers work
 * for whichever member was given. Each derived constructor supplies these, creates EditField1 and
 * only then calls Event_Open, which uses that field. The header changes only when Confirme gets an
 * accepted value.
 */
#include "ui/DialogValeur.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cstddef>
#include <string>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "ui/Saisie.h"

namespace ui {

namespace {

// The domain's refusal of a header field, kept for the window's life and beyond.
const char* Texte_Refus(Domaine::Champ c) {
  // DialogValeur keeps the bare pointer, so the text must outlive the call. The array never moves
  // its strings, and each is filled once and then left unchanged, so the pointers handed out stay
  // valid.
  static std::array<std::string, Domaine::Nombre_Champs> textes;
  std::string& t = textes[static_cast<std::size_t>(c)];
  if (t.empty()) t = Domaine::Refus(c);
  return t.c_str();
}

}  // namespace

// The field cannot be filled here: the derived constructor's body, which creates EditField1, runs
// after this one.
DialogValeur::DialogValeur(const char* titre, int largeur, int hauteur, double TEntet::*champ,
                           int decimales, std::function<bool(double)> admis,
                           const char* pourquoi)
    : Fenetre(titre, largeur, hauteur),
      champ_(champ),
      decimales_(decimales),
      admis_(std::move(admis)),
      pourquoi_(pourquoi) {}

void DialogValeur::Event_Open() {
  const double v = (*Module1::Entet).*champ_;
  // The full value goes along with its rounded text, so a stored 0.125 is not reduced to the two
  // decimals displayed.
  Montre_Nombre(EditField1, v, Decimales(v, decimales_));
  Marque(EditField1);
}

void DialogValeur::Confirme() {
  // An empty field reads as 0, which each range then takes or refuses.
  const std::optional<double> v = Nombre_Admis(EditField1, admis_, pourquoi_, 0);
  // A refused entry leaves the window open and the header as it was.
  if (!v) return;
  (*Module1::Entet).*champ_ = *v;
  accept();
}

DialogCaquot::DialogCaquot()
    : DialogValeur("Le coefficient de Caquot...", 240, 93, &TEntet::Caq, 2,
                   // The divisor of the support moments, within the beams' domain.
                   [](double v) { return Domaine::Admis(Domaine::Champ::Caquot, v); },
                   Texte_Refus(Domaine::Champ::Caquot)) {
  BoutonAccord(35, 57, 73, 20);
  BoutonAnnuler(129, 57, 73, 20);
  Texte("StaticText1", QStringLiteral("Nouvelle valeur :"), 33, 19, 106, 20, Qt::AlignRight);
  EditField1 = Champ_Nombre("EditField1", 145, 19, 48, 22);
  // Must stay after the field's creation, EditField1 being null until then.
  Event_Open();
}

DialogK::DialogK()
    : DialogValeur("Coefficient K", 300, 205, &TEntet::CK, 2,
                   [](double v) { return Domaine::Admis(Domaine::Champ::Coefficient_K, v); },
                   Texte_Refus(Domaine::Champ::Coefficient_K)) {
  Texte("StaticText1", QString::fromUtf8("Si la fissuration est très préjudiciable, K = 0."), 11,
        10, 282, 20);
  Texte("StaticText2", QString::fromUtf8("S'il n'y a pas de reprise de bétonnage, K = 1."), 11, 34,
        282, 20);
  Texte("StaticText3",
        QString::fromUtf8("Si la surface de reprise de bétonnage est munie d'indentations "
                          "supérieures ou égales à 5 mm, K est compris entre 0 et 1."),
        11, 58, 271, 57);
  Texte("StaticText4", QStringLiteral("Coefficient K ="), 79, 125, 88, 20);
  EditField1 = Champ_Nombre("EditField1", 174, 125, 38, 22);
  BoutonAccord(58, 168, 77, 20);
  BoutonAnnuler(165, 168, 77, 20);
  Event_Open();
}

// The test adds v >= 0 to the domain's row, and the refusal text is a literal rather than
// Texte_Refus. A change to the accepted range has to be carried into that text by hand.
DialogAppui::DialogAppui()
    : DialogValeur("Appui préfa...", 243, 98, &TEntet::Apprefa, 1,
                   // Added twice to the span for the precast element's length: a negative
                   // width would make the element shorter than the opening it spans.
                   [](double v) { return v >= 0 && Domaine::Admis(Domaine::Champ::Appui_Prefa, v); },
                   "Largeur de 0 à 100 cm") {
  Texte("StaticText1", QString::fromUtf8("Largeur d'appui des poutres préfa. (cm) :"), 19, 10,
        140, 35);
  EditField1 = Champ_Nombre("EditField1", 163, 22, 50, 22);
  BoutonAccord(31, 63, 72, 20);
  BoutonAnnuler(140, 63, 72, 20);
  Event_Open();
}

}  // namespace ui
