#include "base/EcritureAtomique.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace EcritureAtomique {

bool Ecrit(const std::string& path, const std::string& texte) {
  fs::path cible(path);
  std::error_code ec;
  // A project reached through a link is written where the link points: renaming over the
  // link itself would replace it and leave the real file behind, stale.
  if (fs::is_symlink(fs::symlink_status(cible, ec))) {
    const fs::path reel = fs::weakly_canonical(cible, ec);
    if (ec) return false;
    cible = reel;
  }
  // A file the user may not write (made read-only) is not replaced behind his back, as
  // writing into it in place would not be: opening it to append tells, and changes nothing.
  if (fs::exists(cible, ec) && !std::ofstream(cible, std::ios::binary | std::ios::app)) return false;
  std::random_device alea;
  const std::string suffixe = ".tmp" + std::to_string(alea() % 1000000u);
  const fs::path temp = cible.string() + suffixe;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  // Keep the permissions the user gave the old file.
  const fs::file_status ancien = fs::status(cible, ec);
  if (!ec && fs::exists(ancien)) fs::permissions(temp, ancien.permissions(), ec);
  fs::rename(temp, cible, ec);
  if (ec) {
    std::error_code ec2;
    fs::remove(temp, ec2);
    return false;
  }
  return true;
}

}  // namespace EcritureAtomique
