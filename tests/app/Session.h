#pragma once
// What the application tests share: a folder of their own for the preferences and documents,
// the application object and its menu bar, and reading a file whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/App1.h"
#include "platform/Desktop.h"
#include "tests/DossierEssai.h"

namespace testapp {

inline std::filesystem::path Dossier_Test() {
  static const essais::DossierEssai d("app");
  return d.chemin();
}

inline std::string Lit(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The preferences and documents of the tests stay in the folder of their own.
class Session : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto config = Dossier_Test() / "config";
    std::filesystem::create_directories(config);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("HOME", Dossier_Test().c_str(), 1);
    platform::ensureApplication();
    App1::Construit_Menus();
  }
  static void TearDownTestSuite() {
    // The menu bar goes with the application, as the program lets it go at its end: left to
    // the process's exit it would outlive the windowing it belongs to.
    App1::Detruit_Menus();
    std::error_code ec;
    std::filesystem::remove_all(Dossier_Test(), ec);
  }
};

}  // namespace testapp
