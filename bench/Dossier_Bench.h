#pragma once
// The scratch folder of one benchmark process.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

// A folder of this process's own under the system's temporary folder, made at first use and
// removed with all it holds when the process exits. Two benchmark programs run at once (or a
// program and the copies of itself it starts) thus never write into, nor remove, each other's
// files.
inline const std::filesystem::path& Dossier() {
  struct Temporaire {
    std::filesystem::path chemin;
    Temporaire() {
      std::string modele = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
      if (!::mkdtemp(modele.data()))
        throw std::filesystem::filesystem_error("the benchmark's folder could not be made", modele,
                                                std::error_code(errno, std::generic_category()));
      chemin = modele;
    }
    ~Temporaire() {
      std::error_code ec;
      std::filesystem::remove_all(chemin, ec);
    }
  };
  static const Temporaire d;
  return d.chemin;
}

}  // namespace bench
