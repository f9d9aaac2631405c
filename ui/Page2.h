#pragma once
// The beam entry page: one beam of Module1::Poutre at a time, its continuity with the beam
// before it checked before the page leaves it, moves between beams, insertion and deletion,
// and the per-beam dialogs. While no button acts (Bouton < 0) every focus change copies the
// page into the current beam and has the previews repaint.

#include <array>
#include <utility>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Fenetre.h"
#include "ui/Saisie.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class LittleArrows;

class Page2 : public Fenetre {
 public:
  // The layout, the "Editer..." menu's rows, then the opening: the scratch sheet and the
  // current beam (an appended one in completion mode).
  Page2();
  // Closes what the page opened, if its caller has not.
  ~Page2() override;
  // The whole life of one page: made, shown modally, closed.
  static void Saisie();

  // -1 free editing; 0 "Suite" or the up arrow; 1 "Fin de fichier"; 2 "Fin correction", "Fin"
  // or the down arrow; 3 the insert-or-delete button. Focus changes read the page only at -1.
  int Bouton = 0;

  // ---- window events ----
  void Event_Open();
  void Event_Activate();
  // Closes the scratch sheet and both previews.
  void Event_Close();

  // ---- the current beam on the page ----
  void Affiche_Donnees();
  void Efface_Donnees();
  // Copies the page into the current beam, which joins the run when it is new. False, with
  // nothing stored, when a number field holds a text that is not a number or a value outside
  // the beams' domain: only what was typed while the page is being filled in, every value
  // when the page leaves the beam (`quitte`), an empty field read as 0 and a value the project
  // held included, and the section against the header's covers.
  bool Lit_Donnees(bool quitte = false);
  // The continuity of the current beam with the one before it; at the first fault: beep,
  // message, one field corrected or focused, false.
  bool Verifie_Donnees();

  // ---- actions ----
  void Suite_Action();
  void FinCorrection_Action();
  void FinFichier_Action();
  void LittleArrows1_Up();
  void LittleArrows1_Down();
  void Supprimer_Action();
  void Supprimer_Inserer_Action();
  void ChPonctuelles_Action();
  void ChTrapezoidales_Action();
  void LMenuEditer_Open();
  void LMenuEditer_Action(int MenuValue);
  void PrefaBox_Action();
  void RemonteAGauche_Action();
  void RemonteADroite_Action();
  // A field of the page lost the keyboard: an emptied one is refilled from the previous beam
  // (or its default on the first), then, in free editing, the page is read and the previews
  // repaint. EditFieldCache does the second only.
  void Champ_LostFocus(QLineEdit* champ);

  // ---- controls ----
  QLineEdit* EditFieldNum(int i) const { return num_.at(static_cast<std::size_t>(i)); }
  QLineEdit* EditFieldDon(int i) const { return don_.at(static_cast<std::size_t>(i)); }
  QLabel* StaticText(int i) const { return textes_.at(static_cast<std::size_t>(i)); }

  QPushButton* Suite = nullptr;
  QPushButton* Supprimer = nullptr;
  QPushButton* FinCorrection = nullptr;
  QPushButton* FinFichier = nullptr;
  QPushButton* Supprimer_Inserer = nullptr;
  QPushButton* ChPonctuelles = nullptr;
  QPushButton* ChTrapezoidales = nullptr;
  QLineEdit* EditField13 = nullptr;
  QLineEdit* EditField14 = nullptr;
  QLineEdit* EditField19 = nullptr;
  QLineEdit* EditField20 = nullptr;
  QLineEdit* EditField21 = nullptr;
  QLineEdit* EditField22 = nullptr;
  QLineEdit* EditField23 = nullptr;
  QLineEdit* EditField25 = nullptr;
  QLineEdit* EditFieldCache = nullptr;
  QCheckBox* PrefaBox = nullptr;
  QCheckBox* CoupeBox = nullptr;
  QCheckBox* RemonteAGauche = nullptr;
  QCheckBox* RemonteADroite = nullptr;
  QCheckBox* DecalAGauche = nullptr;
  QCheckBox* DecalADroite = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  LittleArrows* LittleArrows1 = nullptr;
  QPushButton* LMenuEditer = nullptr;
  std::array<const char*, 5> MenuEditer{};  // the rows of "Editer...", from 0

  // The reason shown beside a number field that holds no number.
  static constexpr const char* NombreAttendu = "Nombre attendu (par exemple 0,25)";

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Construit();
  // Gives the keyboard to a field. When the page is not the active window Qt only records the
  // move; the handler of the field that had it then runs here, so that a move always reads
  // the page as the user's own would.
  void Donne_Focus(QLineEdit* champ);
  // The text and the value of a field of the beam `p`, as the page shows them; the fields
  // that are not numbers give the value 0.
  std::pair<QString, double> Texte_De(const TPoutre& p, QLineEdit* champ) const;
  // The text an emptied field takes on the first beam.
  QString Defaut(QLineEdit* champ) const;
  void Disposition_Correction(bool correction);
  // Verifie_Donnees for the button `bouton`; a refusal hands the page back to free editing,
  // so that the next moves read it and the previews follow it again.
  bool Verifie(int bouton);
  // The section wider and higher than two covers of the header, the height the design uses
  // (b0, h, or the design height when given); judged as Lit_Donnees judges the domain.
  bool Section_Dans_Enrobages(QLineEdit* b0, double largeur, QLineEdit* h, double hauteur,
                              QLineEdit* hc, double calcul, bool quitte);
  // After a per-beam dialog: both previews repaint, and the page is active again.
  void Apres_Dialogue();

  std::array<QLineEdit*, 3> num_{};
  std::array<QLineEdit*, 14> don_{};
  std::array<QLabel*, 28> textes_{};  // 1 to 27
  // Refuses a field; inside a focus change, once that change is over, and only once for the
  // field already refused.
  void Refuse_Champ(QLineEdit* champ, const char* pourquoi);
  void Refuse_Champ(QLineEdit* champ, const QString& pourquoi);
  QLineEdit* champRefuse_ = nullptr;
  bool enFocus_ = false;  // a focus-loss handler is running
  bool ferme_ = false;
};

}  // namespace ui
