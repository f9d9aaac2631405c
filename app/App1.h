#pragma once
// The application object: start-up and shut-down, the menu bar built in code with its enabling
// rules, and one command per menu item, named after the item (`_FileNouveau_Action` for
// `FileNouveau`). Everything the user sees goes through platform/Seam.h.

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace App1 {

inline constexpr const char* Version = "4.40";
// The project file's type and extension, and the name "Nouveau..." proposes.
inline constexpr const char* TypeProjet = "CRVN";
inline constexpr const char* NomParDefaut = "sans titre.CRVN";
// The preferences file, in the user's preferences folder.
inline constexpr const char* NomPreferences = "CorvanePref";

// Runs the program: makes the QApplication, the menu bar, the open event, opens the documents
// given on the command line, runs the event loop and, once it ends, the close event.
int Run(int argc, char** argv);

// ----- events -----
// Sets up the program before any command can run (colours, flags, preferences, drawing
// style, the hidden sheets).
void Event_Open();
// Writes the preferences and closes the hidden sheets; a failed write makes the exit status 1.
void Event_Close();
// At start, each project that the end of a session left in a recovery file, newer than its
// own file, is offered back: opened as that project (and written to its file at the next save),
// or removed.
void Offre_Recuperations();
// The exit status the program will end with once its event loop ends: 1 when a project or the
// preferences could not be saved.
int Code_Sortie();
// The default drawing style, then the CAD program's preference file over it; run once by
// Event_Open, in this order.
void Init_Defauts_DRNFL();
void Lit_Pref_DRNFL();
// A document handed over by the system (on Linux, a path on the command line or given to a
// later launch): opened as a project, unless it is a drawing file. Refused with a beep while an
// entry or a calculation run works on the open project. True when it is now the open project.
bool Event_OpenDocument(const std::string& path);
// ----- a later launch of the program -----
// The name the running program listens under: one per user and preferences folder.
std::string Nom_Instance(const std::string& dossierPreferences);
// Hands the documents (none: just come to the front) to the program already running with the
// same preferences. True when one took them: this launch then has nothing more to do.
bool Remet_A_Instance(const std::vector<std::string>& documents);
// Listens for the documents of later launches; each is opened as by Event_OpenDocument.
void Ecoute_Instance();
void Fin_Ecoute_Instance();

// The menu enabling rules, the check marks and the texts that carry the open file's name. Run
// after every command, whenever a menu is about to show, and whenever a window asks for it.
void Event_EnableMenuItems();

// ----- the menu bar -----
// Builds the menu bar once (later calls return the same one).
QMenuBar* Construit_Menus();
QMenuBar* Barre();  // null before Construit_Menus
// Destroys the menu bar and its items; Run does it before the application object goes, which
// Qt's widgets must not outlive.
void Detruit_Menus();
// Shows the menu bar as a strip of its own when the desktop has no global menu bar to take it;
// in_front also brings it to the front (a later launch asking for the running program).
void Montre_Barre(bool in_front = false);
// For the start-up benchmark: with CORVANE_MESURE_DEMARRAGE=<file> set, once the first window
// has been exposed and painted, writes the monotonic clock and the process's processor time
// (seconds) to that file and quits. Does nothing without the variable.
void Mesure_Demarrage();
// The item of that name; `index` picks an item of an indexed group ("Stableaufeu" 0 to 6).
// Null when there is none.
QAction* Article(const std::string& name, int index = 0);
// Whether the item bears its check mark ("DessinCourbes": curves mode).
bool Coche(const std::string& name, int index = 0);
// Runs the command of an item by its name, as choosing the item does (enabled or not).
// False when the item has no command yet.
bool Execute(const std::string& name, int index = 0);
// The names of all items, in menu order, one entry per item of an indexed group.
std::vector<std::string> Noms_Articles();

// ----- the project file -----
// Each shows a failure's message to the user and returns false.
// Writes the open project to Module1::OpenFile when it changed since it was last read or
// written. When another program wrote the file since, asks whether to replace it, save the
// project elsewhere or keep the file as it is; after a failed write, offers to save it
// elsewhere. At the end of the session it asks nothing: the project goes to a recovery file
// when it cannot go to its own. True when the project may be let go (saved, unchanged, or the
// user kept the other's file).
bool Ecrit_Fichier();
// Asks for a project file with the open dialog and opens it as a handed-over document.
// True when a project is open afterwards.
bool OuvreFichier();
bool Lit_Projet(const std::string& path);  // reads it and makes it the open project
bool Lit_Preferences();
bool Ecrit_Preferences();
std::string Chemin_Preferences();
// The data-entry sequence of "Nouveau..." and "Corriger...": edit mode on, the entry pages,
// then the project written and edit mode off.
void Edite_Fichier();

// ----- commands -----
void _FileNouveau_Action();
void _FileOuvrir_Action();
// The data-entry sequence on the open project (opened first when none is).
void _FileCorriger_Action();
// The beam entry page alone, on a beam appended to the open project (opened first when none
// is); the project is not written here.
void _FileCompleter_Action();
void _FileFermer_Action();
void _FileQuitter_Action();
// Sets up the page of the beam sheet (and of the curves sheet with it), or of the note sheet
// when only the notes are drawn; the sheet set up is emptied.
void _FileFormat_Action();
// The beam sheet's page has been set up this session: "Calculer..." does not ask for it.
inline bool Format_Poutres = false;
// Opens a project when none is open; the options reminder and the range; the run window and
// its loop; then each sheet in use printed or written as a drawing file, and emptied.
void _FileCalculer_Action();
void _DessinPoutres_Action();
void _DessinNotesCalcul_Action();
void _DessinCourbes_Action();
void _DessinImprimante_Action();
void _DessinEcran_Action();
// index 0 to 6: "Aucune", "0.5 h", "1 h", "1.5 h", "2 h", "3 h", "4 h".
void _Stableaufeu_Action(int index);
// The option dialogs of the "Fixer" menu and the about box.
void _FixerChoixAciers_Action();
void _FixerCoef_Caquot_Action();
void _FixerCoef_K_Action();
void _FixerAppuiprefa_Action();
void _FixerArmaPeau_Action();
void _FixerAutres_Action();
void _FixerParalevages_Action();
void _About_Action();

// Runs `f` where Qt calls into the program (a menu command, an event, a document handed over):
// a run-time failure ends in the crash report under `label` ("App1:_FileQuitter_Action")
// instead of unwinding through Qt's event loop.
void Protege(const std::string& label, const std::function<void()>& f);

// The end of the session asked by the system (SIGTERM, SIGINT, SIGHUP): as "Quitter", without
// questions: a changed project that cannot be written to its file goes to a recovery file,
// said on the error output and in ERRORLOG. It is not written while an entry or a run is under
// way, but once they end.
void Fin_Session();

}  // namespace App1
