#include "base/EcritureAtomique.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace EcritureAtomique {

namespace {

long Ecrit_Reel(int fd, const void* octets, std::size_t n) { return ::write(fd, octets, n); }

}  // namespace

Fonction_Ecrit Ecrit_Systeme = Ecrit_Reel;

namespace {

constexpr std::size_t Taille_Tampon = 1 << 16;

// Writes all of the bytes, through short writes and interruptions.
bool Ecrit_Tout(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const long w = Ecrit_Systeme(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Without this the rename itself may be lost at a power cut, leaving the old file, or on some
// file systems an empty one.
void Synchronise_Dossier(const fs::path& fichier) {
  fs::path dossier = fichier.parent_path();
  if (dossier.empty()) dossier = ".";
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
}

// A name Ecriture gives the temporaries of a target of that name.
bool Nom_Temporaire(const std::string& nom, const std::string& cible) {
  const std::string prefixe = cible + ".tmp";
  if (nom.size() <= prefixe.size() || nom.size() > prefixe.size() + 6 ||
      nom.compare(0, prefixe.size(), prefixe) != 0)
    return false;
  for (std::size_t i = prefixe.size(); i < nom.size(); ++i)
    if (nom[i] < '0' || nom[i] > '9') return false;
  return true;
}

}  // namespace

void Nettoie_Temporaires(const std::string& path) {
  const fs::path cible(path);
  fs::path dossier = cible.parent_path();
  if (dossier.empty()) dossier = ".";
  const std::string nom = cible.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path p = it->path();
    if (!Nom_Temporaire(p.filename().string(), nom)) continue;
    // Opened without following a link, and only a regular file: a link of that name may point
    // at anything.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st {};
    // A write under way holds its temporary locked; a killed one held it no longer.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat encore {};
      if (::lstat(p.c_str(), &encore) == 0 && encore.st_ino == st.st_ino && encore.st_dev == st.st_dev)
        ::unlink(p.c_str());
    }
    ::close(fd);
  }
}

Ecriture::Ecriture(const std::string& path) {
  fs::path cible(path);
  std::error_code ec;
  // A project reached through a link is written where the link points: renaming over the
  // link itself would replace it and leave the real file behind, stale.
  if (fs::is_symlink(fs::symlink_status(cible, ec))) {
    const fs::path reel = fs::weakly_canonical(cible, ec);
    if (ec) {
      code_ = ec.value();
      return;
    }
    cible = reel;
  }
  // A file the user may not write (made read-only) is not replaced behind his back, as
  // writing into it in place would not be: opening it to append tells, and changes nothing.
  if (fs::exists(cible, ec) && !std::ofstream(cible, std::ios::binary | std::ios::app)) {
    code_ = errno;
    return;
  }
  cible_ = cible.string();
  Nettoie_Temporaires(cible_);
  std::random_device alea;
  for (int essai = 0; essai < 16 && fd_ < 0; ++essai) {
    const std::string nom = cible_ + ".tmp" + std::to_string(alea() % 1000000u);
    fd_ = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = nom;
      // Tells the next write's clean-up that this temporary is not left over.
      ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    else if (errno != EEXIST) break;
  }
  if (fd_ < 0) {
    code_ = errno;
    return;
  }
  tampon_.reserve(Taille_Tampon);
}

Ecriture::~Ecriture() { Abandonne(); }

void Ecriture::Ecrit(std::string_view octets) {
  if (!Bonne()) return;
  // A block as large as half the buffer (a text stream hands over its own buffers whole) is
  // written as it stands, after what waits: copying it first would only cost a pass over it.
  if (octets.size() >= Taille_Tampon / 2) {
    if (Vide_Tampon() && !Ecrit_Tout(fd_, octets.data(), octets.size())) Echec();
    return;
  }
  if (tampon_.size() + octets.size() > Taille_Tampon && !Vide_Tampon()) return;
  tampon_.append(octets);
}

bool Ecriture::Vide_Tampon() {
  if (!tampon_.empty() && !Ecrit_Tout(fd_, tampon_.data(), tampon_.size())) Echec();
  tampon_.clear();
  return !erreur_;
}

void Ecriture::Echec() {
  if (code_ == 0) code_ = errno;
  erreur_ = true;
}

bool Ecriture::Termine() {
  if (!Bonne() || !Vide_Tampon() || ::fsync(fd_) != 0) {
    if (code_ == 0) code_ = errno;
    Abandonne();
    return false;
  }
  // Keep the permissions the user gave the old file.
  struct stat ancien {};
  if (::stat(cible_.c_str(), &ancien) == 0) ::fchmod(fd_, ancien.st_mode & 07777);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(temp_.c_str(), cible_.c_str()) != 0) {
    code_ = errno;
    ::unlink(temp_.c_str());
    temp_.clear();
    return false;
  }
  temp_.clear();
  Synchronise_Dossier(cible_);
  return true;
}

void Ecriture::Abandonne() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  erreur_ = true;
}

bool Ecrit(const std::string& path, const std::string& texte, int* erreur) {
  Ecriture e(path);
  e.Ecrit(texte);
  const bool ok = e.Termine();
  if (erreur) *erreur = ok ? 0 : e.Erreur();
  return ok;
}

}  // namespace EcritureAtomique
