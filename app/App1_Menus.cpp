// The menu bar, built in code: every item with its text, name, check mark and enabling rule,
// and the dispatch of an item to the command of the same name.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/App1.h"
#include "calc/SubCalcul.h"
#include "platform/Desktop.h"
#include "records/Module1.h"
#include "ui/Fenetre.h"

namespace App1 {

namespace {

// When an item may be chosen, before the question of whether its command exists yet.
enum class Regle {
  Toujours,
  Ouvert,            // a project is open
  HorsEdition,       // no data entry or calculation run under way
  OuvertHorsEdition,
};

struct DefArticle {
  const char* nom;
  const char* texte;
  Regle regle;
  bool coche;                      // carries a check mark
  std::function<void(int)> action; // empty: the command has not been written yet
  const char* raccourci = nullptr;
  QAction::MenuRole role = QAction::NoRole;
};

struct DefMenu {
  const char* titre;
  std::vector<DefArticle> articles;  // a null name is a separator
};

const char* const TextesFeu[] = {"Aucune", "0.5 h", "1 h", "1.5 h", "2 h", "3 h", "4 h"};

// The whole bar. Commands whose windows are not part of the program yet (data entry) have no
// action:
// their items stay disabled until the command is written, whatever their rule says.
std::vector<DefMenu> Definition() {
  auto sans = std::function<void(int)>();
  auto cmd = [](void (*f)()) { return std::function<void(int)>([f](int) { f(); }); };
  std::vector<DefMenu> menus;
  // The application menu: first, where the system puts it.
  menus.push_back({"Corvane",
                   {{"About", "A propos de Corvane ...", Regle::Toujours, false, cmd(_About_Action),
                     nullptr, QAction::AboutRole}}});
  menus.push_back(
      {"Fichier",
       {{"FileNouveau", "Nouveau...", Regle::Toujours, false, cmd(_FileNouveau_Action), "Ctrl+N"},
        {"FileOuvrir", "Ouvrir...", Regle::Toujours, false, cmd(_FileOuvrir_Action), "Ctrl+O"},
        {"FileFermer", "Fermer", Regle::OuvertHorsEdition, false, cmd(_FileFermer_Action), "Ctrl+W"},
        {nullptr, nullptr, Regle::Toujours, false, sans},
        // These three open a project first when none is open, hence no need of one.
        {"FileCorriger", "Corriger...", Regle::HorsEdition, false, cmd(_FileCorriger_Action)},
        {"FileCompleter", "Compléter...", Regle::HorsEdition, false,
         cmd(_FileCompleter_Action)},
        {"FileCalculer", "Calculer...", Regle::HorsEdition, false, cmd(_FileCalculer_Action)},
        {nullptr, nullptr, Regle::Toujours, false, sans},
        {"FileFormat", "Format d'impression...", Regle::Toujours, false, cmd(_FileFormat_Action)},
        {nullptr, nullptr, Regle::Toujours, false, sans},
        {"FileQuitter", "Quitter", Regle::HorsEdition, false, cmd(_FileQuitter_Action), "Ctrl+Q",
         QAction::QuitRole}}});
  // The option dialogs edit the open project's header: only with a project open.
  menus.push_back({"Fixer",
                   {{"FixerChoixAciers", "Le choix des aciers...", Regle::Ouvert, false,
                     cmd(_FixerChoixAciers_Action)},
                    {"FixerCoef_Caquot", "Le coefficient de Caquot...", Regle::Ouvert, false,
                     cmd(_FixerCoef_Caquot_Action)},
                    {"FixerCoef_K", "Le coefficient K...", Regle::Ouvert, false,
                     cmd(_FixerCoef_K_Action)},
                    {"FixerAppuiprefa", "Appui préfa...", Regle::Ouvert, false,
                     cmd(_FixerAppuiprefa_Action)},
                    {"FixerArmaPeau", "Armatures de peau...", Regle::Ouvert, false,
                     cmd(_FixerArmaPeau_Action)},
                    {"FixerAutres", "Autres...", Regle::Ouvert, false,
                     cmd(_FixerAutres_Action)},
                    {"FixerParalevages", "Paramètres de levages...", Regle::Ouvert, false,
                     cmd(_FixerParalevages_Action)}}});
  // What is drawn belongs to a project, like the curves; where it goes is a setting of the
  // session, free at any time.
  menus.push_back(
      {"Dessiner",
       {{"DessinPoutres", "les poutres", Regle::Ouvert, true, cmd(_DessinPoutres_Action)},
        {"DessinNotesCalcul", "les notes de calculs", Regle::Ouvert, true,
         cmd(_DessinNotesCalcul_Action)},
        {"DessinCourbes", "les courbes", Regle::Ouvert, true, cmd(_DessinCourbes_Action)},
        {nullptr, nullptr, Regle::Toujours, false, sans},
        {"DessinImprimante", "à l'imprimante", Regle::Toujours, true, cmd(_DessinImprimante_Action)},
        {"DessinEcran", "à l'écran", Regle::Toujours, true, cmd(_DessinEcran_Action)}}});
  DefMenu feu{"Stabilité au feu", {}};
  for (const char* t : TextesFeu)
    feu.articles.push_back({"Stableaufeu", t, Regle::Ouvert, true, _Stableaufeu_Action});
  menus.push_back(feu);
  return menus;
}

struct Article_ {
  QAction* action;
  std::string nom;
  int index;
  std::string texte;
  Regle regle;
  std::function<void(int)> commande;
};

struct Etat {
  std::unique_ptr<QMenuBar> barre;
  std::vector<Article_> articles;  // in menu order
};

Etat& etat() {
  static Etat e;
  return e;
}

Article_* Trouve(const std::string& name, int index) {
  for (auto& a : etat().articles)
    if (a.nom == name && a.index == index) return &a;
  return nullptr;
}

bool Permis(Regle r) {
  switch (r) {
    case Regle::Toujours: return true;
    case Regle::Ouvert: return Module1::FlOuvert;
    case Regle::HorsEdition: return !Module1::FlEdition;
    case Regle::OuvertHorsEdition: return Module1::FlOuvert && !Module1::FlEdition;
  }
  return false;
}

// "Fermer" becomes "Fermer Projet.CRVN", "Calculer..." becomes "Calculer Projet.CRVN...".
QString Texte_Avec_Fichier(const std::string& texte) {
  QString t = QString::fromStdString(texte);
  if (!Module1::FlOuvert || Module1::OpenFile.empty()) return t;
  QString nom = QString::fromStdString(std::filesystem::path(Module1::OpenFile).filename().string());
  nom.replace(QLatin1Char('&'), QLatin1String("&&"));  // not a keyboard accelerator
  const bool points = t.endsWith(QLatin1String("..."));
  if (points) t.chop(3);
  return t + QLatin1Char(' ') + nom + (points ? QStringLiteral("...") : QString());
}

// The title with a mnemonic (Alt+F opens "Fichier"): its first letter not taken by a title
// before it. Only the titles get one: the items keep their texts.
QString Titre_Clavier(const char* titre, std::set<QChar>& prises) {
  QString t = QString::fromUtf8(titre);
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i].toLower();
    if (!c.isLetter() || prises.count(c)) continue;
    prises.insert(c);
    t.insert(i, QLatin1Char('&'));
    break;
  }
  return t;
}

bool PorteNomFichier(const std::string& nom) {
  return nom == "FileFermer" || nom == "FileCorriger" || nom == "FileCompleter" ||
         nom == "FileCalculer";
}

}  // namespace

QMenuBar* Barre() { return etat().barre.get(); }

QMenuBar* Construit_Menus() {
  Etat& e = etat();
  if (e.barre) return e.barre.get();
  // No parent: the bar belongs to the application rather than to a window, as the desktop's
  // own menu bar does.
  e.barre = std::make_unique<QMenuBar>();
  e.barre->setObjectName(QStringLiteral("MenuBar"));
  std::set<QChar> prises;
  for (const DefMenu& m : Definition()) {
    QMenu* menu = e.barre->addMenu(Titre_Clavier(m.titre, prises));
    menu->setObjectName(QString::fromUtf8(m.titre));
    QObject::connect(menu, &QMenu::aboutToShow,
                     [] { Protege("App1:Event_EnableMenuItems", Event_EnableMenuItems); });
    int index = 0;
    std::string precedent;
    for (const DefArticle& d : m.articles) {
      if (!d.nom) {
        menu->addSeparator();
        continue;
      }
      index = precedent == d.nom ? index + 1 : 0;  // an indexed group shares one name
      precedent = d.nom;
      // The bar is built before the program reads the desktop's separator: ask for it here.
      const std::string sep = platform::LocaleDecimalSeparator();
      QAction* a = menu->addAction(ui::Chiffres(d.texte, sep.empty() ? '.' : sep[0]));
      a->setObjectName(QString::fromUtf8(d.nom));
      a->setData(index);
      a->setCheckable(d.coche);
      a->setMenuRole(d.role);
      if (d.raccourci) a->setShortcut(QKeySequence(QString::fromUtf8(d.raccourci)));
      const std::string nom = d.nom;
      const int i = index;
      QObject::connect(a, &QAction::triggered, [a, nom, i] {
        // Qt has already turned the check mark over; the command owns it, as when it is run
        // by name, so it is put back first. In a group of one-of choices Qt has also taken the
        // mark off the other item: the commands of those groups set every mark themselves.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        Execute(nom, i);
      });
      e.articles.push_back({a, d.nom, index, d.texte, d.regle, d.action});
    }
  }
  // One-of choices show as such (radio marks): where the output goes, and the fire duration.
  auto* sortie = new QActionGroup(e.barre.get());
  sortie->addAction(Article("DessinImprimante"));
  sortie->addAction(Article("DessinEcran"));
  auto* feu = new QActionGroup(e.barre.get());
  for (int i = 0; i < 7; ++i) feu->addAction(Article("Stableaufeu", i));
  // The choices a session starts with: beam sheets, shown on screen.
  Article("DessinPoutres")->setChecked(true);
  Article("DessinEcran")->setChecked(true);
  Event_EnableMenuItems();
  return e.barre.get();
}

void Detruit_Menus() {
  Etat& e = etat();
  e.articles.clear();
  e.barre.reset();
}

QAction* Article(const std::string& name, int index) {
  Article_* a = Trouve(name, index);
  return a ? a->action : nullptr;
}

bool Coche(const std::string& name, int index) {
  QAction* a = Article(name, index);
  return a && a->isChecked();
}

std::vector<std::string> Noms_Articles() {
  std::vector<std::string> noms;
  for (const auto& a : etat().articles) noms.push_back(a.nom);
  return noms;
}

bool Execute(const std::string& name, int index) {
  Article_* a = Trouve(name, index);
  if (!a || !a->commande) return false;
  // Copied: a command may rebuild nothing today, but must not depend on the table staying put.
  auto commande = a->commande;
  // Qt calls the commands from its event loop, which a run-time failure must not cross.
  Protege("App1:_" + name + "_Action", [&] {
    commande(index);
    Event_EnableMenuItems();
  });
  return true;
}

void Event_EnableMenuItems() {
  for (auto& a : etat().articles) {
    a.action->setEnabled(a.commande && Permis(a.regle));
    if (PorteNomFichier(a.nom)) a.action->setText(Texte_Avec_Fichier(a.texte));
  }
  // The fire duration's check mark follows the header, which a project file also sets.
  if (Module1::Entet) {
    for (int i = 0; i < 7; ++i)
      if (QAction* a = Article("Stableaufeu", i))
        a->setChecked(std::abs(Module1::Entet->Feu - SubCalcul::Durees_Feu[static_cast<std::size_t>(i)]) < 1e-9);
  }
}

}  // namespace App1
