// The beam entry page and the current beam: showing it, emptying the page, reading the page
// back, and the continuity checks with the beam before it.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/Seam.h"
#include "records/Domaine_Poutre.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Page2.h"

namespace ui {

namespace {

TPoutre& Poutre(int i) { return *Module1::Poutre.at(static_cast<std::size_t>(i)); }

QString Entier_Texte(int n) { return QString::number(n); }

}  // namespace

void Page2::Affiche_Donnees() {
  const int k = Module1::PoutreEditee;
  if (Module1::FlCorrig && k >= Module1::NBPoutre) Disposition_Correction(false);
  if (!Module1::FlCorrig && k < Module1::NBPoutre) Disposition_Correction(true);
  if (Module1::FlCorrig) {
    const TPoutre& p = Poutre(k);
    for (QLineEdit* c : num_) {
      const auto [t, v] = Texte_De(p, c);
      Montre_Nombre(c, v, t);
    }
    num_[0]->selectAll();
    for (QLineEdit* c : don_) {
      const auto [t, v] = Texte_De(p, c);
      Montre_Nombre(c, v, t);
    }
    for (QLineEdit* c : {EditField13, EditField14, EditField19, EditField20, EditField21,
                         EditField22, EditField23}) {
      const auto [t, v] = Texte_De(p, c);
      Montre_Nombre(c, v, t);
    }
    PrefaBox->setChecked(p.Fl_Prefa);
    CoupeBox->setChecked(p.FlCoupe);
    RemonteAGauche->setChecked(p.RChargauche);
    DecalAGauche->setChecked(p.Decalgauche);
    RemonteADroite->setChecked(p.RChardroite);
    DecalADroite->setChecked(p.Decaldroite);
    if (k + 1 < Module1::NBPoutre) {
      EditField25->setVisible(true);
      EditField25->setText(Entier_Texte(Poutre(k + 1).Num[0]));
    } else {
      Disposition_Correction(false);
    }
  } else if (k >= 1) {
    // A beam being added continues the one before it, or starts a new run.
    const TPoutre& q = Poutre(k - 1);
    if (q.Num[2] > 0) {
      Montre_Nombre(num_[0], q.Num[2], Entier_Texte(q.Num[2]));
      Montre_Nombre(num_[1], q.Num[0], Entier_Texte(q.Num[0]));
      Montre_Nombre(don_[3], q.Don[4], Decimales(q.Don[4], 3));
      EditField13->setText(QString::fromStdString(q.AppuiD));
    } else {
      Montre_Nombre(num_[1], 0, QStringLiteral("0"));
      CoupeBox->setChecked(true);
    }
  }
  Bouton = -1;
  Donne_Focus(EditFieldCache);
  Donne_Focus(num_[0]);
}

void Page2::Efface_Donnees() {
  for (QLineEdit* c : num_) c->clear();
  for (QLineEdit* c : don_) c->clear();
  for (QLineEdit* c : {EditField13, EditField14, EditField20, EditField21}) c->clear();
  // A beam is counted once unless another count is typed: the page says so.
  Montre_Nombre(EditField19, 1, QStringLiteral("1"));
}

bool Page2::Lit_Donnees(bool quitte) {
  // Every number is read and judged before anything is stored: a text that is not a number
  // is refused beside its field and the beam keeps what it had.
  struct Lu {
    QLineEdit* champ;
    double diviseur;
    Domaine::Champ domaine;
    bool entier = false;  // stored as a whole number
    const char* unite = nullptr;
    double valeur = 0;
  };
  using C = Domaine::Champ;
  const double mn = Unite_Charges();
  std::vector<Lu> lus;
  for (QLineEdit* c : num_) lus.push_back({c, 1, C::Numero, true});
  const C dons[] = {C::Portee,         C::Largeur_Ame,    C::Hauteur,        C::Largeur_Appui,
                    C::Largeur_Appui,  C::Dalle,          C::Dalle,          C::Largeur_Table,
                    C::Hauteur_Calcul, C::Retombee_Dalle, C::Retombee_Dalle, C::Predalle,
                    C::Predalle};
  for (int i = 0; i <= 12; ++i) lus.push_back({don_[static_cast<std::size_t>(i)], 1, dons[i]});
  lus.push_back({don_[13], 100, C::Part_Suspendue, false, "%"});
  lus.push_back({EditField19, 1, C::Nb_Identique, true});
  lus.push_back({EditField20, 1, C::Fruit});
  lus.push_back({EditField21, 1, C::Fruit});
  lus.push_back({EditField22, mn, C::Charge_Repartie, false, Unite_Force_Metre()});
  lus.push_back({EditField23, mn, C::Charge_Repartie, false, Unite_Force_Metre()});
  for (Lu& l : lus) {
    // An empty field reads 0, but an empty count reads 1: a beam is counted once unless
    // another count is typed, as the page shows a beam added. An untouched field gives back
    // its stored value exactly.
    const auto v = Lit_Nombre(l.champ, l.champ == EditField19 ? 1.0 : 0.0);
    if (!v) {
      Refuse_Champ(l.champ, NombreAttendu);
      return false;
    }
    l.valeur = Intact(l.champ) ? *v : *v / l.diviseur;
    // Outside the beam's domain, refused as it will be stored. While the page is filled in,
    // only what the user typed: the fields not reached yet read 0.
    if ((quitte || Tape(l.champ)) &&
        !Domaine::Admis(l.domaine, l.entier ? Entier(l.valeur) : l.valeur)) {
      Refuse_Champ(l.champ, QString::fromStdString(Domaine::Refus(l.domaine, l.diviseur, l.unite)));
      return false;
    }
  }
  if (!Section_Dans_Enrobages(lus[4].champ, lus[4].valeur, lus[5].champ, lus[5].valeur,
                              lus[11].champ, lus[11].valeur, quitte))
    return false;
  // A face leans by no more than the section is high, as the run holds it: said here, beside
  // the field, rather than by the run with the beam left out. While the page is filled in, a
  // batter typed before the height waits for it.
  const double h = lus[5].valeur;
  for (const Lu& f : {lus[18], lus[19]})
    if ((quitte || (Tape(f.champ) && h > 0)) && !Domaine::Fruit_Admis(f.valeur, h)) {
      Refuse_Champ(f.champ, QString::fromStdString("Fruit " + Domaine::Texte_Fruit(h)));
      return false;
    }
  // The batters keep the top face, as the run holds them: said against the batter that narrows
  // it the more (the left one on a tie), else against the one just typed. The same wait for the web, and
  // for the height that bounds the batter too.
  {
    const double b0 = lus[4].valeur, fg = lus[18].valeur, fd = lus[19].valeur;
    const bool gauche = Domaine::Dessus_Par_La_Gauche(fg, fd);
    for (const Lu* f : {gauche ? &lus[18] : &lus[19], gauche ? &lus[19] : &lus[18]}) {
      if (!(quitte || (Tape(f->champ) && b0 > 0 && h > 0)) || Domaine::Dessus_Admis(b0, fg, fd)) continue;
      const bool a_gauche = f == &lus[18];
      Refuse_Champ(f->champ, QString::fromStdString(Domaine::Refus(
                                 "Fruit", Domaine::Texte_Fruit_Dessus(b0, a_gauche ? fd : fg, a_gauche ? "droit" : "gauche", h))));
      return false;
    }
  }
  // A support's name, of a length the elevation can write beside its support or under the beam.
  for (QLineEdit* nom : {EditField13, EditField14}) {
    const std::string t = nom->text().toStdString();
    if ((quitte || Edite(nom)) && !Domaine::Nom_Appui_Admis(t)) {
      Refuse_Champ(nom, QString::fromStdString(Domaine::Refus_Nom_Appui(t)));
      return false;
    }
  }
  // A slab lies within the height, its top face from the beam's top face down; the same wait.
  for (const auto& [dalle, decalage, predalle] :
       {std::tuple{lus[8], lus[12], lus[14]}, std::tuple{lus[9], lus[13], lus[15]}}) {
    if ((quitte || (Tape(dalle.champ) && h > 0)) && !Domaine::Dalle_Admise(dalle.valeur, h)) {
      Refuse_Champ(dalle.champ, QString::fromStdString(Domaine::Refus("Épaisseur de dalle", Domaine::Texte_Dalle(h))) +
                                    QString::fromUtf8(" (une dalle a au moins 1 cm d'épaisseur)"));
      return false;
    }
    if ((quitte || (Tape(decalage.champ) && h > 0)) &&
        !Domaine::Decalage_Dalle_Admis(decalage.valeur, dalle.valeur, h)) {
      Refuse_Champ(decalage.champ, QString::fromStdString(Domaine::Refus(
                                       "Décalage de dalle", Domaine::Texte_Decalage_Dalle(dalle.valeur, h))));
      return false;
    }
    // A precast plank within its slab: judged once the slab is typed, or when the beam is left.
    if ((quitte || (Tape(predalle.champ) && dalle.valeur != 0)) &&
        !Domaine::Predalle_Admise(predalle.valeur, dalle.valeur)) {
      Refuse_Champ(predalle.champ, QString::fromStdString("Prédalle " + Domaine::Texte_Predalle(dalle.valeur)));
      return false;
    }
  }
  // The starter bars and wall starters that the dialogs hold must keep fitting the beam as the
  // page is about to store it: a narrower top face or a shorter span that leaves them outside is
  // refused here, beside its field, rather than by the run with the beam left out.
  const int courante = Module1::PoutreEditee;
  if (quitte && courante >= 0 && courante < Module1::NBPoutre &&
      static_cast<std::size_t>(courante) < Module1::Poutre.size() && Module1::Poutre[static_cast<std::size_t>(courante)]) {
    TPoutre essai = Poutre(courante);
    essai.Don[0] = lus[3].valeur;
    essai.Don[1] = lus[4].valeur;
    essai.Don[2] = lus[5].valeur;
    essai.Don[3] = lus[6].valeur;
    essai.Don[4] = lus[7].valeur;
    essai.Fruit_g = lus[18].valeur;
    essai.Fruit_d = lus[19].valeur;
    if (const auto ecart = Domaine::Hors_Domaine_Attentes_Amorces(essai)) {
      const bool le_long = ecart->champ == C::Attente_Abscisse || ecart->champ == C::Attente_Espacement_Long;
      const bool amorce = ecart->champ == C::Amorce_Epaisseur || ecart->champ == C::Amorce_Position;
      const bool ancrage = ecart->champ == C::Attente_Longueur;
      // A wall passes the top's edges by no more than the height: when any height the domain
      // admits would hold it, the height refuses it, and the refusal stands beside the height.
      bool hauteur = ancrage;
      if (amorce) {
        TPoutre haute = essai;
        haute.Don[2] = Domaine::Borne_De(C::Hauteur).Maxi;
        hauteur = !Domaine::Hors_Domaine_Attentes_Amorces(haute);
      }
      Refuse_Champ(le_long ? lus[3].champ : hauteur ? lus[5].champ : lus[4].champ,
                   QString::fromStdString(Domaine::Texte(*ecart)) +
                       QString::fromUtf8(amorce ? " À revoir ici ou dans « Options coupe... »."
                                                : " À revoir ici ou dans « Attentes... »."));
      return false;
    }
  }
  // Likewise the point loads of "Charges concentrées...", on the span, and their secondary
  // beams, within the height.
  if (quitte && courante >= 0 && courante < Module1::NBPoutre &&
      static_cast<std::size_t>(courante) < Module1::Poutre.size() && Module1::Poutre[static_cast<std::size_t>(courante)]) {
    const TPoutre& p = Poutre(courante);
    const double portee = lus[3].valeur;
    for (int r = 1; r <= 10; ++r)
      if ((p.Ch[r][1] != 0 || p.Ch[r][2] != 0) && !Domaine::Abscisse_Charge_Admise(p.Ch[r][3], portee)) {
        // A load before the left support (a file may hold one) is not the span's fault.
        const QString pourquoi =
            p.Ch[r][3] < 0 ? QString::fromUtf8("Charge ") + QString::number(r) + QString::fromUtf8(" à l'abscisse ") +
                                 Decimales(p.Ch[r][3], 3) + QString::fromUtf8(" m, avant l'appui gauche")
                           : QString::fromUtf8("Portée au moins ") + Decimales(p.Ch[r][3], 3) +
                                 QString::fromUtf8(" m, l'abscisse de la charge ") + QString::number(r);
        Refuse_Champ(lus[3].champ, pourquoi + QString::fromUtf8(". À revoir ici ou dans « Charges concentrées... »."));
        return false;
      }
    for (int r = 1; r <= 10; ++r)
      if (p.Ch[r][4] > 0 && !Domaine::Poutre_Secondaire_Admise(p.Ch[r][5], h)) {
        Refuse_Champ(lus[5].champ, QString::fromUtf8("Hauteur au moins ") + Decimales(p.Ch[r][5], 3) +
                                       QString::fromUtf8(" m, celle de la poutre secondaire de la charge ") +
                                       QString::number(r) +
                                       QString::fromUtf8(". À revoir ici ou dans « Charges concentrées... »."));
        return false;
      }
  }
  if (QLabel* r = Ligne_Refus(this)) r->hide();
  champRefuse_ = nullptr;

  const int k = Module1::PoutreEditee;
  if (Module1::NBPoutre < k + 1) {
    Module1::NBPoutre = k + 1;
    Module1::Poutre.resize(static_cast<std::size_t>(k + 1));
    auto p = std::make_shared<TPoutre>();
    p->Init();
    Module1::Poutre[static_cast<std::size_t>(k)] = p;
  }
  TPoutre& p = Poutre(k);
  std::size_t i = 0;
  for (int j = 0; j < 3; ++j) p.Num[static_cast<std::size_t>(j)] = Entier(lus[i++].valeur);
  for (int j = 0; j <= 13; ++j) p.Don[static_cast<std::size_t>(j)] = lus[i++].valeur;
  p.AppuiG = EditField13->text().toStdString();
  p.AppuiD = EditField14->text().toStdString();
  p.Nb_identique = Entier(lus[i++].valeur);
  p.Fruit_g = lus[i++].valeur;
  p.Fruit_d = lus[i++].valeur;
  p.G = lus[i++].valeur;
  p.Q = lus[i++].valeur;
  p.Fl_Prefa = PrefaBox->isChecked();
  p.FlCoupe = CoupeBox->isChecked();
  p.RChargauche = RemonteAGauche->isChecked();
  p.Decalgauche = DecalAGauche->isChecked();
  p.RChardroite = RemonteADroite->isChecked();
  p.Decaldroite = DecalADroite->isChecked();
  return true;
}

bool Page2::Verifie(int bouton) {
  Bouton = bouton;
  if (Verifie_Donnees()) return true;
  Bouton = -1;
  return false;
}

bool Page2::Section_Dans_Enrobages(QLineEdit* b0, double largeur, QLineEdit* h, double hauteur,
                                   QLineEdit* hc, double calcul, bool quitte) {
  if (!Module1::Entet) return true;
  const TEntet& e = *Module1::Entet;
  // The height the design uses, as the run takes it.
  QLineEdit* haut = calcul > 0 ? hc : h;
  const double hh = Domaine::Hauteur_De_Calcul(hauteur, calcul);
  const struct {
    QLineEdit* champ;
    double cote, enrobage;
    const char* texte;
  } cas[] = {{b0, largeur, e.Enr_lateral, "Largeur b0 supérieure à deux enrobages latéraux, soit "},
             {haut, hh, e.Enr_vertical, "Hauteur supérieure à deux enrobages verticaux, soit "}};
  for (const auto& c : cas) {
    if (!(quitte || Tape(c.champ)) || Domaine::Enrobage_Admis(c.enrobage, c.cote)) continue;
    Refuse_Champ(c.champ, QString::fromUtf8(c.texte) + Decimales(2 * c.enrobage, 3) + QStringLiteral(" m"));
    return false;
  }
  return true;
}

bool Page2::Verifie_Donnees() {
  const int k = Module1::PoutreEditee;
  const TPoutre& p = Poutre(k);
  auto refuse = [](const char* message) {
    platform::beep();
    platform::showMessage(message);
    return false;
  };
  const bool continue_ = k > 0 && Poutre(k - 1).Num[2] > 0;
  if (continue_) {
    const TPoutre& q = Poutre(k - 1);
    if (q.Num[2] != p.Num[0]) {
      refuse("Le numéro de cette poutre doit être identique au numéro de poutre suivante de la "
             "poutre précédente !");
      Montre_Nombre(num_[0], q.Num[2], Entier_Texte(q.Num[2]));
      return false;
    }
    if (q.Num[0] != p.Num[1]) {
      refuse("Le numéro de poutre précédente doit être identique au numéro de la poutre "
             "précédente !");
      Montre_Nombre(num_[1], q.Num[0], Entier_Texte(q.Num[0]));
      return false;
    }
    // Exact: the page's texts stand for the exact values they were written from.
    if (p.Don[3] != q.Don[4]) {
      refuse("L'appui gauche de cette poutre doit être égal à l'appui droit de la poutre "
             "précédente !");
      Montre_Nombre(don_[3], q.Don[4], Decimales(q.Don[4], 3));
      return false;
    }
    if (p.Num[2] != 0 && p.Don[4] == 0) {
      refuse("L'appui droit de cette poutre ne peut pas être nul !");
      don_[4]->setFocus(Qt::OtherFocusReason);
      return false;
    }
  } else {
    if (p.Num[1] != 0) {
      refuse("Le numéro de poutre précédente doit être nul !");
      Montre_Nombre(num_[1], 0, QStringLiteral("0"));
      return false;
    }
    if (p.Num[2] == 0 && p.Don[3] == 0)
      return refuse("L'appui gauche ne peut pas être nul sans continuité avec la poutre "
                    "suivante !");
    if (p.Num[1] == 0 && p.Don[4] == 0)
      return refuse("L'appui droit ne peut pas être nul sans continuité avec la poutre "
                    "précédente !");
  }
  if ((Bouton == 1 || (Bouton == 2 && !Module1::FlCorrig)) && p.Num[2] != 0) {
    refuse("Il faut terminer par une poutre n'ayant pas de suivante !");
    Montre_Nombre(num_[2], 0, QStringLiteral("0"));
    return false;
  }
  return true;
}

}  // namespace ui
