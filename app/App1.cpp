// The application's start-up and shut-down, and the commands of the menu bar.

#include "app/App1.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileOpenEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/model/Clavier.h"
#include "drawing/model/OffscreenPicture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "base/Error_Crash.h"
#include "records/Module1.h"
#include "base/NumberFormat.h"
#include "calc/SubCalcul.h"
#include "platform/Desktop.h"
#include "platform/DesktopServices.h"
#include "platform/Picture.h"
#include "platform/Files.h"
#include "platform/Seam.h"
#include "project/Fichier.h"
#include "project/Recuperation.h"
#include "ui/DialogEchelles.h"
#include "ui/DialogFeu.h"
#include "ui/Apercus.h"
#include "ui/Page1.h"
#include "ui/Page2.h"

namespace App1 {

namespace {

// ----- steps of the start-up and of the commands -----

// The three hidden output sheets, each with its own page setup: the beam sheet's landscape, so
// that its width is the page's long side.
void Cree_Feuilles() {
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(false);
}
// The project header page, then, on "Suite", the previews and the beam entry page.
void Pages_Saisie() {
  ui::Affiche<ui::Page1>();
  if (!Module1::FlBoolean) return;
  ui::Apercus::Montre();
  ui::Page2::Saisie();
}
// The fire stability reminder shown after a duration other than "Aucune" is chosen.
void Rappel_Feu() { ui::Affiche<ui::DialogFeu>(); }
// The scales of the curves, asked when "les courbes" receives its check mark.
void Echelles_Courbes() { ui::Affiche<ui::DialogEchelles>(); }

void Ferme_Feuilles() {
  for (auto* f : {&Module1::FDessinP, &Module1::FDessinNC, &Module1::FDessinCourbe, &Module1::FDessin})
    if (*f) (*f)->Event_Closing();
  Module1::FDessinP.reset();
  Module1::FDessinNC.reset();
  Module1::FDessinCourbe.reset();
  Module1::FDessin.reset();
}

// Numbers shown with the user's decimal separator, crash reports through the message box and
// written where the user may write.
void Installe_Plateforme() {
  const std::string sep = platform::LocaleDecimalSeparator();
  if (!sep.empty()) NumberFormat::DecimalSeparator = sep[0];
  Error_Crash::LogFolder = platform::preferencesFolder().string();
  Error_Crash::ShowMessage = [](const std::string& text) { platform::showMessage(text); };
}

// The folder of the last project opened or saved since the program started.
std::string dernier_dossier;

// Where the open and save dialogs start: the open project's folder, else the last folder used
// since the program started, while it exists; empty for the documents folder.
std::string Dossier_Dialogue() {
  for (const std::string& d :
       {Module1::FlOuvert ? std::filesystem::path(Module1::OpenFile).parent_path().string()
                          : std::string(),
        dernier_dossier})
    if (!d.empty() && platform::isFolder(d)) return d;
  return {};
}

void Retient_Dossier(const std::string& chemin) {
  dernier_dossier = std::filesystem::path(chemin).parent_path().string();
}

// ----- saving the project without costing anyone their work -----

// The desktop is ending the session: nobody can answer a window any more.
bool fin_de_session = false;
// The program's exit status once its event loop has ended: not 0 when something was lost.
int code_sortie = 0;
// The recovery file the open project came from; removed once the project is safe in a file.
std::string recuperation_ouverte;

// Said where someone may read it when no window can be answered: on the error output and in
// the report log.
void Signale(const std::string& texte) {
  std::fprintf(stderr, "Corvane : %s\n", texte.c_str());
  std::fflush(stderr);
  Error_Crash::Note(texte);
}

// A failure's message, in a message box, or said as above at the end of the session.
void Dit(const std::string& texte) {
  if (fin_de_session)
    Signale(texte);
  else
    platform::showMessage(texte);
}

std::string Nom(const std::string& chemin) {
  return "« " + std::filesystem::path(chemin).filename().string() + " »";
}

// The open project is safe in a file of its own: the recovery file it came from has done its
// work.
void Projet_En_Lieu_Sur() {
  if (recuperation_ouverte.empty()) return;
  Recuperation::Supprime(recuperation_ouverte);
  recuperation_ouverte.clear();
}

// The project written to its file when that file is ours to write, else, or when the write
// fails, to a recovery file, and the user told where. False when the project is lost, which
// the exit status says.
bool Met_En_Lieu_Sur(const std::string& path, const std::string& texte, Fichier::Besoin besoin) {
  std::string raison;
  if (besoin == Fichier::Besoin::Ecrire) {
    const Fichier::Resultat r = Fichier::Ecrit_Texte(path, texte);
    if (r.ok) {
      Projet_En_Lieu_Sur();
      return true;
    }
    raison = r.message;
  } else {
    raison = "Le fichier " + Nom(path) + " a été modifié par ailleurs depuis son ouverture : il est "
             "laissé tel quel.";
  }
  const Fichier::Etat_Disque disque =
      path == Fichier::Ouvert.path ? Fichier::Ouvert.disque : Fichier::Etat_Disque{};
  const std::string recuperation = Recuperation::Ecrit(path, disque, texte);
  if (recuperation.empty()) {
    Signale(raison + " Le projet n'a pas pu être enregistré non plus dans le dossier « " +
            Recuperation::Dossier() + " » : ses modifications sont perdues.");
    code_sortie = 1;
    return false;
  }
  Signale(raison + " Le projet a été enregistré dans « " + recuperation +
          " » : Corvane le proposera au prochain démarrage.");
  return true;
}

// The end of the session reaches the project more than once (the signal, an entry closing,
// the event loop's end): what was put somewhere once is neither written nor said again.
std::optional<std::pair<std::string, std::string>> fin_traitee;  // path and text
bool fin_traitee_ok = false;

// At the end of the session: the project put somewhere safe once.
bool Ecrit_En_Fin_De_Session(const std::string& texte, Fichier::Besoin besoin) {
  const std::string& path = Module1::OpenFile;
  if (fin_traitee && fin_traitee->first == path && fin_traitee->second == texte) return fin_traitee_ok;
  fin_traitee.emplace(path, texte);
  fin_traitee_ok = Met_En_Lieu_Sur(path, texte, besoin);
  return fin_traitee_ok;
}

// A name beside the file that no file has yet: "Projet (2).CRVN", "Projet (3).CRVN"...
std::string Nom_Libre(const std::string& chemin) {
  const std::filesystem::path p(chemin);
  for (int n = 2;; ++n) {
    const std::string nom = p.stem().string() + " (" + std::to_string(n) + ")" + p.extension().string();
    std::error_code ec;
    if (!std::filesystem::exists(p.parent_path() / nom, ec) || n >= 1000) return nom;
  }
}

// After the open project could not be written where it is: the save dialog, and the project
// written where the user chooses, which becomes its file. Asked again after a failure there;
// false when the user cancels. The project's own name is proposed where its file could not be
// written; beside a file another program wrote, a new name, so that accepting the dialog as it
// opens replaces nobody's work.
bool Enregistre_Ailleurs(bool a_cote = false) {
  for (;;) {
    platform::FileRequest q;
    q.title = "Enregistrer sous...";
    q.fileType = TypeProjet;
    q.suggestedName = a_cote ? Nom_Libre(Module1::OpenFile)
                             : std::filesystem::path(Module1::OpenFile).filename().string();
    q.folder = Dossier_Dialogue();
    const auto path = platform::chooseSaveFile(q);
    if (!path) return false;
    const Fichier::Resultat r = Fichier::Ecrit_Fichier(*path);
    if (r.ok) {
      Projet_En_Lieu_Sur();
      Module1::OpenFile = *path;
      Retient_Dossier(*path);
      Event_EnableMenuItems();
      return true;
    }
    platform::showMessage(r.message);
  }
}

// Before another project takes its place, the open one is written, so that header changes made
// since its last entry (options, fire duration) are not lost. False when it could not be.
bool Range_Projet_Ouvert() { return !Module1::FlOuvert || Ecrit_Fichier(); }

// Ends the event loop; outside one (a test driving the commands) there is nothing to end.
void Quitte() {
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(0);
}

// ----- the end of the session asked by a signal -----
int tube[2] = {-1, -1};

void Signal_Recu(int) {
  const char c = 1;
  const ssize_t n = ::write(tube[1], &c, 1);
  (void)n;
}

void Installe_Signaux() {
  if (tube[0] >= 0) return;
  if (::pipe(tube) != 0) return;
  for (int fd : tube) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction sa {};
  sa.sa_handler = Signal_Recu;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

// Documents the desktop hands over while the program runs, and the closing of the menu bar's
// own strip, which ends the program as "Quitter" does.
class Filtre : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FileOpen) {
      const std::string path = static_cast<QFileOpenEvent*>(e)->file().toStdString();
      Protege("App1:Event_OpenDocument", [&] { Event_OpenDocument(path); });
      return true;
    }
    if (e->type() == QEvent::Close && o == Barre()) {
      e->ignore();
      if (QAction* q = Article("FileQuitter"); q && q->isEnabled()) q->trigger();
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

// ----- no display -----
// Without a display Qt ends the program with an abort (status 134) after several lines of its
// own. The messages of the application object's making are held back: on the fatal one the
// program says why in one line and fails; otherwise they go out as usual.
QtMessageHandler gestionnaire_precedent = nullptr;
std::vector<std::pair<QtMsgType, QString>> retenus;

void Retient_Messages(QtMsgType type, const QMessageLogContext&, const QString& texte) {
  if (type == QtFatalMsg) {
    std::fputs("Corvane : aucun affichage graphique n'est disponible, le programme ne peut pas "
               "démarrer.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  retenus.emplace_back(type, texte);
}

void Rend_Messages() {
  qInstallMessageHandler(gestionnaire_precedent);
  for (const auto& [type, texte] : retenus) gestionnaire_precedent(type, QMessageLogContext(), texte);
  retenus.clear();
}

}  // namespace

void Protege(const std::string& label, const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    Error_Crash::Crash(std::current_exception(), label);
  }
}

// The desktop's own (global) menu bar takes ours when there is one, and nothing is shown.
// Without one, the bar is shown alone as a strip: nothing else would let the user reach the
// commands.
void Montre_Barre(bool in_front) {
  QMenuBar* b = Barre();
  if (!b || b->isNativeMenuBar()) return;
  b->setWindowTitle(QStringLiteral("Corvane"));
  // Where a menu bar would be, at the top left of the screen's free area: in the middle, where
  // the dialogs open, it would hide behind each of them.
  if (!b->isVisible())
    if (const QScreen* s = QGuiApplication::primaryScreen()) b->move(s->availableGeometry().topLeft());
  b->show();
  if (in_front) {
    b->raise();
    b->activateWindow();
  }
}

// ===== the project file =====

std::string Chemin_Preferences() { return (platform::preferencesFolder() / NomPreferences).string(); }

bool Ecrit_Fichier() {
  const std::string& path = Module1::OpenFile;
  if (path.empty()) return true;
  const std::string texte = Fichier::Texte_Projet();
  const Fichier::Besoin besoin = Fichier::A_Ecrire(path, texte);
  if (besoin == Fichier::Besoin::Rien) return true;
  if (fin_de_session) return Ecrit_En_Fin_De_Session(texte, besoin);
  if (besoin == Fichier::Besoin::Conflit) {
    const std::optional<int> choix = platform::askChoice(
        "Le fichier " + Nom(path) + " a été modifié par ailleurs depuis que Corvane l'a ouvert ou "
        "enregistré. Le remplacer par le projet ouvert, enregistrer le projet ouvert ailleurs, ou "
        "garder le fichier tel qu'il est ?",
        {"Remplacer", "Enregistrer ailleurs...", "Garder le fichier"}, 1);
    if (!choix) return false;
    if (*choix == 1) return Enregistre_Ailleurs(true);
    if (*choix == 2) {
      // The user chose the other's version over the open project's changes.
      Projet_En_Lieu_Sur();
      return true;
    }
  }
  const Fichier::Resultat r = Fichier::Ecrit_Texte(path, texte);
  if (r.ok) {
    Projet_En_Lieu_Sur();
    return true;
  }
  platform::showMessage(r.message);
  return platform::askYesNo("Le projet n'a pas été enregistré. L'enregistrer dans un autre dossier ?") &&
         Enregistre_Ailleurs();
}

bool OuvreFichier() {
  // The entry pages and the calculation window are application-modal and the item is disabled
  // meanwhile; a desktop's global menu bar lies outside the program's windows, so a command that
  // still comes through is refused at once.
  if (Module1::FlEdition) {
    platform::beep();
    return Module1::FlOuvert;
  }
  platform::FileRequest q;
  q.title = "Ouvrir...";
  q.fileType = TypeProjet;
  q.folder = Dossier_Dialogue();
  if (const auto path = platform::chooseOpenFile(q)) {
    Retient_Dossier(*path);
    Event_OpenDocument(*path);
  }
  return Module1::FlOuvert;
}

bool Lit_Projet(const std::string& path) {
  // Taken before the read: a write by someone else while it reads counts as theirs.
  const Fichier::Etat_Disque avant = Fichier::Etat_Sur_Disque(path);
  // The reader changes nothing when it refuses a file, a drawing file included.
  const Fichier::Resultat r = Fichier::Lit_Fichier(path);
  if (!r.ok) {
    platform::showMessage(r.message);
    return false;
  }
  Fichier::Retient(path, avant);
  recuperation_ouverte.clear();
  Module1::OpenFile = path;
  Module1::FlOuvert = true;
  Event_EnableMenuItems();
  return true;
}

bool Lit_Preferences() {
  const Fichier::Resultat r = Fichier::Lit_Preferences(Chemin_Preferences());
  if (!r.ok) platform::showMessage(r.message);
  return r.ok;
}

bool Ecrit_Preferences() {
  const Fichier::Resultat r = Fichier::Ecrit_Preferences(Chemin_Preferences());
  if (!r.ok) Dit(r.message);
  return r.ok;
}

void Edite_Fichier() {
  Module1::FlEdition = true;
  Event_EnableMenuItems();
  Pages_Saisie();
  Ecrit_Fichier();
  Module1::FlEdition = false;
  Event_EnableMenuItems();
}

// ===== the drawing style =====
// The default drawing style (scale, grid, units, dimension style, arrows, dashes, hatches,
// textures), then the CAD program's preference file over it. Empty until the drawing style
// joins the program: the drawings that need it are not part of it yet either.
void Init_Defauts_DRNFL() { WDModule1::Init_Defauts_DRNFL(); }
void Lit_Pref_DRNFL() { WDModule1::Lit_Pref_DRNFL(platform::preferencesFolder()); }

// ===== events =====

void Event_Open() {
  Installe_Plateforme();
  Module1::black = 0x000000;
  Module1::white = 0xFFFFFF;
  Module1::grey = 0x7E7E7E;
  Module1::FlEdition = false;
  Module1::FlBoolean = false;
  Module1::FlCorrig = false;
  Module1::Fl_Completer = false;
  Module1::FlOuvert = false;
  Module1::NBPoutre = -1;
  Module1::PF_DialCalcul = Position_Fenetre{};
  Lit_Preferences();  // creates Module1::Entet and fills SubCalcul::Tab, defaults without a file
  if (!Module1::Entet) Module1::Entet = std::make_shared<TEntet>();
  Init_Defauts_DRNFL();
  Lit_Pref_DRNFL();
  WDModule1::rex = 72 / 2.54;
  Cree_Feuilles();
  Event_EnableMenuItems();
}

void Event_Close() {
  // The exit status says it too: the user's settings of this session are lost.
  if (!Ecrit_Preferences()) code_sortie = 1;
  Ferme_Feuilles();
}

void Offre_Recuperations() {
  for (const Recuperation::Trouvee& t : Recuperation::A_Offrir()) {
    const std::filesystem::path projet(t.projet);
    const std::optional<int> choix = platform::askChoice(
        "Un projet non enregistré a été retrouvé : " + Nom(t.projet) + ", du dossier « " +
            projet.parent_path().string() +
            " ». Il est plus récent que son fichier. L'ouvrir, ou le supprimer ?",
        {"Ouvrir", "Supprimer"});
    if (!choix) continue;  // kept: offered again at the next start
    if (*choix == 1) {
      Recuperation::Supprime(t);
      continue;
    }
    if (Module1::FlEdition || !Range_Projet_Ouvert()) continue;
    const Fichier::Resultat r = Fichier::Lit_Fichier(t.fichier);
    if (!r.ok) {
      platform::showMessage(r.message);
      continue;
    }
    // It belongs to its project's file, as that file was when the project was last read or
    // written: saved there at the next save, unless someone else wrote that file since.
    Fichier::Ouvert = {t.projet, {}, t.disque};
    recuperation_ouverte = t.fichier;
    Module1::OpenFile = t.projet;
    Module1::FlOuvert = true;
    Retient_Dossier(t.projet);
    Event_EnableMenuItems();
  }
}

int Code_Sortie() { return code_sortie; }

bool Event_OpenDocument(const std::string& path) {
  // The entry pages and the run hold the open project's beams: it cannot change under them.
  if (Module1::FlEdition) {
    platform::beep();
    return false;
  }
  if (Fichier::Est_Dessin_DRNF(path)) {
    platform::showMessage(Fichier::Message_DRNF);
    return false;
  }
  if (!Range_Projet_Ouvert()) return false;
  return Lit_Projet(path);
}

// ===== commands =====

void _FileNouveau_Action() {
  // A new project would take the beams from under the entry pages or the calculation run.
  if (Module1::FlEdition) {
    platform::beep();
    return;
  }
  platform::FileRequest q;
  q.title = "Nouveau...";
  q.fileType = TypeProjet;
  q.suggestedName = NomParDefaut;
  q.folder = Dossier_Dialogue();
  const auto path = platform::chooseSaveFile(q);
  if (!path) return;
  Retient_Dossier(*path);
  if (!Range_Projet_Ouvert()) return;
  Module1::OpenFile = *path;
  Fichier::Ouvert = {};  // a new project: whatever the file held, it is replaced
  recuperation_ouverte.clear();
  Module1::FlOuvert = true;
  Module1::FlCorrig = false;
  Module1::NBPoutre = -1;
  Module1::Poutre.assign(1, std::make_shared<TPoutre>());
  Edite_Fichier();
}

void _FileOuvrir_Action() { OuvreFichier(); }

void _FileCorriger_Action() {
  if (Module1::FlEdition) {
    platform::beep();
    return;
  }
  if (!Module1::FlOuvert && !OuvreFichier()) return;
  Module1::FlCorrig = true;
  Edite_Fichier();
}

void _FileCompleter_Action() {
  if (Module1::FlEdition) {
    platform::beep();
    return;
  }
  if (!Module1::FlOuvert && !OuvreFichier()) return;
  // The page alone, on a beam appended to the project; the file is written at quit or "Fermer".
  Module1::Fl_Completer = true;
  ui::Apercus::Montre();
  ui::Page2::Saisie();
  Module1::Fl_Completer = false;
}

void _FileFermer_Action() {
  if (!Module1::FlOuvert) return;
  // A project that could not be written stays open: emptying it would lose it.
  if (!Ecrit_Fichier()) return;
  Module1::Poutre.clear();
  Module1::NBPoutre = -1;
  Module1::FlOuvert = false;
  Module1::OpenFile.clear();
  Fichier::Ouvert = {};
}

void _FileQuitter_Action() {
  // A failed write has offered to save elsewhere; still unsaved, the program asks before
  // leaving the project.
  if (Module1::FlOuvert && !Ecrit_Fichier() &&
      !platform::askYesNo("Le projet n'a pas été enregistré. Quitter quand même ?"))
    return;
  Quitte();
}

void Fin_Session() {
  // From here on the writes ask nothing: the project goes to a recovery file instead, and an
  // entry under way writes it so once its pages have closed.
  fin_de_session = true;
  if (Module1::FlOuvert && !Module1::FlEdition) Ecrit_Fichier();
  Quitte();
}

void _FileFormat_Action() {
  // The notes alone have a page of their own; the beams and the curves print on the beam
  // sheet's page, which the curves sheet takes over.
  const bool notes = Coche("DessinNotesCalcul") && !Coche("DessinPoutres") && !Coche("DessinCourbes");
  const std::shared_ptr<WDessin> f = notes ? Module1::FDessinNC : Module1::FDessinP;
  if (!f || !f->MyPSetup || !platform::showPageSetupDialog(*f->MyPSetup)) return;
  if (!notes) Format_Poutres = true;
  f->Init_Dessin();
  const std::shared_ptr<WDessin> courbes = Module1::FDessinCourbe;
  if (!notes && courbes && courbes->MyPSetup) {
    *courbes->MyPSetup = *f->MyPSetup;
    courbes->Init_Dessin();
  }
}

void _DessinPoutres_Action() {
  QAction* a = Article("DessinPoutres");
  a->setChecked(!a->isChecked());
}

void _DessinNotesCalcul_Action() {
  QAction* a = Article("DessinNotesCalcul");
  a->setChecked(!a->isChecked());
}

void _DessinCourbes_Action() {
  QAction* a = Article("DessinCourbes");
  a->setChecked(!a->isChecked());
  // The design run reads the curves mode without knowing the menu.
  SubCalcul::FlDessinCourbes = a->isChecked();
  if (a->isChecked()) Echelles_Courbes();
}

// The output goes to one place: the printer or the CAD program on screen.
void _DessinImprimante_Action() {
  Article("DessinImprimante")->setChecked(true);
  Article("DessinEcran")->setChecked(false);
}

void _DessinEcran_Action() {
  Article("DessinEcran")->setChecked(true);
  Article("DessinImprimante")->setChecked(false);
}

void _Stableaufeu_Action(int index) {
  if (index < 0 || index > 6 || !Module1::Entet) return;
  for (int i = 0; i < 7; ++i)
    if (QAction* a = Article("Stableaufeu", i)) a->setChecked(i == index);
  Module1::Entet->Feu = SubCalcul::Durees_Feu[static_cast<std::size_t>(index)];
  SubCalcul::Minimums_Feu(index);
  if (index > 0) Rappel_Feu();
  Event_EnableMenuItems();
}

// ===== the program =====

namespace {

// The off-screen pictures in which the drawing objects turn text for a printer page.
class ImageHorsEcran : public OffscreenPicture {
 public:
  ImageHorsEcran(int w, int h, int depth) : picture_(w, h, depth) {}
  platform::Graphics& graphics() override { return picture_.graphics(); }
  const platform::Image& image() override { return picture_; }
  void setTransparent(int mode) override { picture_.setTransparent(mode); }

 private:
  platform::Picture picture_;
};

std::unique_ptr<OffscreenPicture> Fabrique_Image(int w, int h, int depth) {
  if (w <= 0 || h <= 0) return nullptr;
  return std::make_unique<ImageHorsEcran>(w, h, depth);
}

}  // namespace

int Run(int argc, char** argv) {
  Installe_Signaux();  // first: a request to end that comes early waits in the pipe
  gestionnaire_precedent = qInstallMessageHandler(Retient_Messages);
  QApplication app(argc, argv);
  Rend_Messages();
  // Qt's own buttons and dialogs in French, like the rest of the program.
  platform::installFrenchTranslations();
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  QApplication::setApplicationVersion(QString::fromLatin1(Version));
  // The program lives in its menu bar, not in a window.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::installDesktopServices();  // the real text measurer and dialogs for the drawings
  Clavier::OptionEnfoncee = platform::optionKeyDown;
  Clavier::ToucheEnfoncee = platform::keyDown;
  WDModule1::MakeOffscreenPicture = Fabrique_Image;

  // Documents handed over on the command line; there are no options. A program already
  // running with the same preferences takes them, and this launch ends there.
  const std::vector<std::string> documents(argv + 1, argv + argc);
  if (Remet_A_Instance(documents)) return 0;

  Construit_Menus();
  Protege("App1:Event_Open", Event_Open);
  Protege("App1:Offre_Recuperations", Offre_Recuperations);
  Ecoute_Instance();
  Filtre filtre;
  app.installEventFilter(&filtre);
  Montre_Barre();
  Mesure_Demarrage();

  QSocketNotifier fin(tube[0], QSocketNotifier::Read);
  QObject::connect(&fin, &QSocketNotifier::activated, [] {
    char c;
    while (::read(tube[0], &c, 1) > 0) {
    }
    Protege("App1:Fin_Session", Fin_Session);
  });

  for (const std::string& d : documents)
    Protege("App1:Event_OpenDocument", [&] { Event_OpenDocument(d); });

  const int rc = app.exec();
  // An entry or a run under way when the session ended has closed by now: what it changed is
  // saved too ("Compléter..." writes nothing of its own).
  if (fin_de_session && Module1::FlOuvert) Protege("App1:Fin_Session", [] { Ecrit_Fichier(); });
  Fin_Ecoute_Instance();
  Protege("App1:Event_Close", Event_Close);
  // Every widget goes before the application object: a menu bar left to the exit handlers
  // would be destroyed after it, and crash.
  Detruit_Menus();
  return rc != 0 ? rc : code_sortie;
}

}  // namespace App1
