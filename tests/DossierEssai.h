#pragma once
// A scratch folder of the running test's own. Two test programs may run the same test at the
// same moment (two build folders, two worktrees), so no test may work in a folder whose name
// is fixed: one run would fill or remove the other's files. The folder is made fresh, with
// mkdtemp, under the system's temporary folder, named after the test for whoever finds one
// left behind, and removed with all it holds when the value goes out of scope.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace essais {

class DossierEssai {
 public:
  // Named after the running test; a folder shared by a suite's tests (made before any runs)
  // or by the whole program is named by `sujet`.
  explicit DossierEssai(std::string_view sujet = {}) {
    std::string nom = "corvane-";
    if (!sujet.empty())
      nom.append(sujet);
    else if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
      nom.append(info->test_suite_name()).append(".").append(info->name());
    // Parameterised names hold '/'; a name stays well below the system's bound.
    for (char& c : nom)
      if (c == '/' || c == ' ') c = '_';
    if (nom.size() > 120) nom.resize(120);
    std::string modele = (std::filesystem::temp_directory_path() / (nom + "-XXXXXX")).string();
    if (!::mkdtemp(modele.data()))
      throw std::filesystem::filesystem_error("the test's scratch folder could not be made", modele,
                                              std::error_code(errno, std::generic_category()));
    chemin_ = modele;
    // mkdtemp keeps others out; a test that acts as another user (root dropping its rights)
    // must reach what it puts here, as in a folder made the ordinary way.
    using std::filesystem::perms;
    std::filesystem::permissions(chemin_, perms::owner_all | perms::group_read | perms::group_exec |
                                              perms::others_read | perms::others_exec);
  }
  // A forked child (a death test, a writer killed on purpose) inherits the value; only the
  // process that made the folder removes it, at the end of the test.
  ~DossierEssai() {
    if (::getpid() != createur_) return;
    std::error_code ec;
    // A test may have taken the rights away to provoke a refusal.
    for (auto it = std::filesystem::recursive_directory_iterator(
             chemin_, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierEssai(const DossierEssai&) = delete;
  DossierEssai& operator=(const DossierEssai&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::filesystem::path& nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
  ::pid_t createur_ = ::getpid();
};

}  // namespace essais
