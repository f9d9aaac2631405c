#pragma once
// The project file (type CRVN) and the preferences file ("CorvanePref"): line-oriented text,
// one value a line, UTF-8. The layouts are described line by line in project/FORMAT.md.
// The application wraps these as App1.Ecrit_Fichier, App1.OuvreFichier, App1.Lit_Preferences
// and App1.Ecrit_Preferences; it owns the dialogs, the message boxes and the paths.

#include <string>

namespace Fichier {

// The outcome of a read or a write: ok, or a French message for the user that names the file.
struct Resultat {
  bool ok = true;
  std::string message;
};

// The version written, and the two that are read.
inline constexpr const char* Version = "4.30";
inline constexpr const char* Version_400 = "4.00";

// The text shown for a drawing file handed over by the system instead of a project.
inline constexpr const char* Message_DRNF = "Désolé, veuillez lancer Durnafel avant Corvane. Merci.";

// Writes the open project (Module1::Entet, Module1::NBPoutre, the beams 0 to NBPoutre - 1 of
// Module1::Poutre, and SubCalcul::Limini, Barmini, FChap) as version "4.30". The text goes to a
// temporary file beside the target, which then replaces the target in one rename: a failure at
// any point leaves the old file as it was and the project in memory untouched. An empty path
// writes nothing.
Resultat Ecrit_Fichier(const std::string& path);

// Reads a project of version "4.00" or "4.30" into Module1::Entet, Module1::Poutre,
// Module1::NBPoutre and SubCalcul::Limini, Barmini, FChap, and has every beam decompose its
// trapezoidal loads. A damaged or foreign file is refused with a message and changes nothing.
Resultat Lit_Fichier(const std::string& path);
// True when the file is a drawing of the CAD program (first line "DRNF"): such a file handed to
// Corvane is refused with Message_DRNF before anything else is done.
bool Est_Dessin_DRNF(const std::string& path);

// Reads the preferences into Module1::Entet (created here when it does not exist yet), the
// availability column of SubCalcul::Tab (the mass column is set from the nominal masses), the
// lifting parameters, Module1::FlPrefa and the left and top of Module1::PF_DialCalcul.
// Everything takes its default first; a missing file leaves the defaults and is ok, a damaged
// one leaves the defaults and says so.
Resultat Lit_Preferences(const std::string& path);

// Writes the preferences, as Ecrit_Fichier writes a project (temporary file and rename); the
// folder is created when it does not exist.
Resultat Ecrit_Preferences(const std::string& path);

// The text of the open project in the project file format (what Ecrit_Fichier writes).
std::string Texte_Projet();

}  // namespace Fichier
