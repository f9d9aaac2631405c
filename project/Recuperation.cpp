/*
 * Keeps recovery copies as pairs in one folder: the project's text, under a name drawn from its
 * absolute path, and a side file holding that path and five values of its disk state. Ecrit makes
 * the pair, A_Offrir finds pairs again by their side files, and Supprime removes both halves. The
 * order of the lines written in Ecrit is the order read in A_Offrir, so the two change together.
 */
#include "project/Recuperation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/EcritureAtomique.h"
#include "base/Empreinte.h"

namespace fs = std::filesystem;

namespace Recuperation {

namespace {

constexpr const char* kCote = ".chemin";

// Keeps the low 32 bits of the hash as eight hex digits, which with the terminator fill the nine
// bytes.
std::string Marque(const std::string& s) {
  const std::uint64_t h = Empreinte::Fnv1a(s);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(h & 0xFFFFFFFFull));
  return hex;
}

// "/a/b/../p" and "/a/p" give the same result, hence the same mark. Links are not followed, and a
// failure returns the path as given.
std::string Absolu(const std::string& p) {
  std::error_code ec;
  const fs::path a = fs::absolute(p, ec);
  return ec ? p : a.lexically_normal().string();
}

}  // namespace

std::string Dossier() {
  fs::path base;
  // A relative XDG_STATE_HOME is passed over: it would move with the working directory.
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "state";
  else
    base = fs::temp_directory_path();
  return (base / "corvane").string();
}

std::string Chemin(const std::string& projet) {
  const std::string absolu = Absolu(projet);
  const fs::path p(absolu);
  return (fs::path(Dossier()) / (p.stem().string() + "." + Marque(absolu) + p.extension().string())).string();
}

std::string Ecrit(const std::string& projet, const Fichier::Etat_Disque& disque, const std::string& texte) {
  std::error_code ec;
  fs::create_directories(Dossier(), ec);
  const std::string fichier = Chemin(projet);
  std::ostringstream cote;
  cote << Absolu(projet) << '\n'
       << disque.existe << '\n'
       << disque.peripherique << '\n'
       << disque.inode << '\n'
       << disque.taille << '\n'
       << disque.modifie_ns << '\n';
  // The project first: a note without its project would offer nothing.
  if (!EcritureAtomique::Ecrit(fichier, texte) || !EcritureAtomique::Ecrit(fichier + kCote, cote.str())) {
    fs::remove(fichier, ec);
    return {};
  }
  return fichier;
}

std::vector<Trouvee> A_Offrir() {
  std::vector<Trouvee> trouvees;
  std::error_code ec;
  for (fs::directory_iterator it(Dossier(), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string cote = it->path().string();
    if (cote.size() <= std::string(kCote).size() || !cote.ends_with(kCote)) continue;
    Trouvee t;
    t.fichier = cote.substr(0, cote.size() - std::string(kCote).size());
    std::ifstream in(cote);
    if (!std::getline(in, t.projet) || t.projet.empty()) continue;
    Fichier::Etat_Disque& d = t.disque;
    // An unreadable state is reset rather than half filled; the entry stays, since its path is
    // known.
    if (!(in >> d.existe >> d.peripherique >> d.inode >> d.taille >> d.modifie_ns)) d = {};
    std::error_code e1, e2;
    if (!fs::is_regular_file(t.fichier, e1)) continue;
    const auto date = fs::last_write_time(t.fichier, e1);
    const auto date_projet = fs::last_write_time(t.projet, e2);
    // The copy must be strictly newer: equal dates drop it. A project date that cannot be read
    // (e2) keeps it.
    if (e1 || (!e2 && date_projet >= date)) continue;
    trouvees.push_back(std::move(t));
  }
  // A directory is walked in no specified order.
  std::sort(trouvees.begin(), trouvees.end(), [](const Trouvee& a, const Trouvee& b) { return a.fichier < b.fichier; });
  return trouvees;
}

void Supprime(const std::string& fichier) {
  std::error_code ec;
  fs::remove(fichier, ec);
  fs::remove(fichier + kCote, ec);
}

void Supprime(const Trouvee& t) { Supprime(t.fichier); }

}  // namespace Recuperation
