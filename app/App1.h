#pragma once
// The application object: start-up and shut-down, the menu bar built in code with its enabling
// rules, and one command per menu item, named after the item (`_FileNouveau_Action` for
// `FileNouveau`). Everything the user sees goes through platform/Seam.h.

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
// Writes the preferences and closes the hidden sheets.
void Event_Close();
// A document handed over by the system (on Linux, a path on the command line): opened as a
// project, unless it is a drawing file. True when it is now the open project.
bool Event_OpenDocument(const std::string& path);
// The menu enabling rules, the check marks and the texts that carry the open file's name. Run
// after every command, whenever a menu is about to show, and whenever a window asks for it.
void Event_EnableMenuItems();

// ----- the menu bar -----
// Builds the menu bar once (later calls return the same one).
QMenuBar* Construit_Menus();
QMenuBar* Barre();  // null before Construit_Menus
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
bool Ecrit_Fichier();                        // writes the open project to Module1::OpenFile
bool OuvreFichier(const std::string& path);  // reads it and makes it the open project
bool Lit_Preferences();
bool Ecrit_Preferences();
std::string Chemin_Preferences();
// The data-entry sequence of "Nouveau..." and "Corriger...": edit mode on, the entry pages,
// then the project written and edit mode off.
void Edite_Fichier();

// ----- commands -----
void _FileNouveau_Action();
void _FileOuvrir_Action();
void _FileFermer_Action();
void _FileQuitter_Action();
void _DessinPoutres_Action();
void _DessinNotesCalcul_Action();
void _DessinCourbes_Action();
void _DessinImprimante_Action();
void _DessinEcran_Action();
// index 0 to 6: "Aucune", "0.5 h", "1 h", "1.5 h", "2 h", "3 h", "4 h".
void _Stableaufeu_Action(int index);

// The end of the session asked by the system (SIGTERM, SIGINT, SIGHUP): as "Quitter", without
// questions; the project is not written while an entry or a run is under way.
void Fin_Session();

}  // namespace App1
