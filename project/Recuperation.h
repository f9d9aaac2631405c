#pragma once
// Recovery files: where the open project goes when it cannot be written to its own file and
// nobody is there to choose another place (the end of the desktop session), and how it comes
// back at the next start. Each sits in the user's state folder beside a small file naming the
// project it belongs to and that project's file as it was when the project was last read or
// written, so that coming back does not overwrite another's save either.

#include <string>
#include <vector>

#include "project/Fichier.h"

namespace Recuperation {

// $XDG_STATE_HOME/corvane, else ~/.local/state/corvane.
std::string Dossier();

// The recovery file of a project: its name with a mark of its full path, so that two projects
// of the same name in two folders keep apart ("Projet.1a2b3c4d.CRVN").
std::string Chemin(const std::string& projet);

// Writes the project's text to its recovery file, with the project's path and `disque` (its
// file as last read or written) beside it. The recovery file's path, or empty when it could not
// be written.
std::string Ecrit(const std::string& projet, const Fichier::Etat_Disque& disque,
                  const std::string& texte);

struct Trouvee {
  std::string fichier;  // the recovery file
  std::string projet;   // the project's own file
  Fichier::Etat_Disque disque;
};

// The recovery files newer than their project's file (or whose project's file is gone), in
// the order of their names.
std::vector<Trouvee> A_Offrir();

// Removes a recovery file and the file beside it.
void Supprime(const Trouvee& t);
void Supprime(const std::string& fichier);

}  // namespace Recuperation
