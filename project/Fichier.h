#pragma once
// The project file (type CRVN) and the preferences file ("CorvanePref"): line-oriented text,
// one value a line, UTF-8. The layouts are described line by line in project/FORMAT.md.
// The application wraps these as App1.Ecrit_Fichier, App1.OuvreFichier, App1.Lit_Preferences
// and App1.Ecrit_Preferences; it owns the dialogs, the message boxes and the paths.

#include <cstdint>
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
// writes nothing. Once written, the file is remembered in Ouvert.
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

// ----- what the disk holds, so that a save costs nobody their work -----

// A file as the disk has it (through a link, the file it points to): which file it is and
// when it last changed. Another program's write changes it, ours too. Anything but a regular
// file is no file (existe false).
struct Etat_Disque {
  bool existe = false;
  std::uint64_t peripherique = 0, inode = 0, taille = 0;
  std::int64_t modifie_ns = 0;
  bool operator==(const Etat_Disque&) const = default;
};
Etat_Disque Etat_Sur_Disque(const std::string& path);

// The open project's file as this program last read or wrote it: its path, the project's text
// then (as Texte_Projet gives it) and the file's state on the disk then.
struct Reference {
  std::string path;  // empty: none
  std::string texte;
  Etat_Disque disque;
};
// Set by every write of a project (Ecrit_Fichier, Ecrit_Texte) and by Retient after a read.
inline Reference Ouvert;

// After the open project was read from `path`: remembers it in Ouvert. `avant` is the file's
// state taken before the read, so that a write by another program during the read counts as
// a change on the disk.
void Retient(const std::string& path, const Etat_Disque& avant);

// True when the file at Ouvert.path is there and no longer what this program last read or
// wrote: another program (or another user) wrote it since.
bool Change_Sur_Disque();

// What saving the open project, of text `texte`, to `path` calls for.
//   Rien: the project is what the file held when last read or written, and the file is still
//         there (when another program wrote it since, its version stays);
//   Conflit: the project changed, and the file was written by another program since;
//   Ecrire: anything else (a changed project, a file that went, another path).
enum class Besoin { Rien, Ecrire, Conflit };
Besoin A_Ecrire(const std::string& path, const std::string& texte);

// Writes a project's text (Texte_Projet) to `path` as Ecrit_Fichier does, and remembers it in
// Ouvert once written.
Resultat Ecrit_Texte(const std::string& path, const std::string& texte);

}  // namespace Fichier
