#pragma once
// Writing a whole file so that a failure never leaves it half-written: the project file, the
// preferences and the drawing files all go through here.
#include <cstddef>
#include <string>
#include <string_view>

namespace EcritureAtomique {

// A file written through a temporary beside its target, then renamed over it, so that the
// target is either the old file or the new one, never a part of either. The bytes are streamed
// through a fixed buffer, so a large file never has to exist whole in memory. A target reached
// through a link is written where the link points; a target the user may not write is left
// alone. The temporary is removed on every path that does not replace the target, destruction
// without Termine() included.
class Ecriture {
 public:
  explicit Ecriture(const std::string& path);
  ~Ecriture();
  Ecriture(const Ecriture&) = delete;
  Ecriture& operator=(const Ecriture&) = delete;

  // False when the temporary could not be made, or a write has failed since.
  bool Bonne() const { return fd_ >= 0 && !erreur_; }
  // Appends bytes; a failure is remembered and makes Termine() answer false.
  void Ecrit(std::string_view octets);
  // Flushes, forces the bytes to the disk, renames over the target and forces the folder's
  // entry to the disk. False when nothing was replaced.
  bool Termine();
  // The system's error number (errno) of the first failure, 0 while none: what to tell the
  // user (a full disk, a folder that went).
  int Erreur() const { return code_; }
  // The temporary's path (empty when none could be made), for tests.
  const std::string& Temporaire() const { return temp_; }

 private:
  bool Vide_Tampon();
  void Echec();
  void Abandonne();

  std::string cible_;
  std::string temp_;
  int fd_ = -1;
  bool erreur_ = false;
  int code_ = 0;
  std::string tampon_;
};

// The whole text at once, through Ecriture. False when nothing was replaced, with the failure's
// error number in `erreur` when given.
bool Ecrit(const std::string& path, const std::string& texte, int* erreur = nullptr);

// Removes the temporaries that writes of this target left behind when they were killed: the
// regular files named as Ecriture names them (the target's name, ".tmp" and 1 to 6 digits)
// that no write under way holds. Nothing else is touched. Ecriture does it before each write.
void Nettoie_Temporaires(const std::string& cible);

// The system's write, through which every byte goes: tests put a failing one in its place, as
// a full disk cannot be had on demand.
using Fonction_Ecrit = long (*)(int fd, const void* octets, std::size_t n);
extern Fonction_Ecrit Ecrit_Systeme;

}  // namespace EcritureAtomique
