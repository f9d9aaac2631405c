#pragma once
// Where the rendering tests write their pictures for a person to look at: $CORVANE_RENDU, else
// a folder of the temporary folder.
#include <cstdlib>
#include <filesystem>

namespace testui {

inline std::filesystem::path Dossier_Rendu() {
  const char* d = std::getenv("CORVANE_RENDU");
  std::filesystem::path p = d && *d ? d : std::filesystem::temp_directory_path() / "corvane-rendu";
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace testui
