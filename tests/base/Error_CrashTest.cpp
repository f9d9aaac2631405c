/*
 * Checks how a failure gets its kind name, how that name is put into the report texts, and how
 * reporting ends the process. The kind table runs in the test's own process: each failure is
 * thrown, captured as an exception_ptr and handed to Kind. Crash ends the process that calls it,
 * so the death tests run it in EXPECT_EXIT's child, and the parent then judges the exit code, the
 * error output and, where one can be written, the ERRORLOG left on disk.
 */
#include "base/Error_Crash.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <variant>
#include <vector>

#include "tests/Restaure.h"
#include "tests/DossierEssai.h"

namespace {

// The exception_ptr keeps the exception alive past the handler; null means that f threw nothing.
std::exception_ptr Raise(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// The virtual destructor makes Base polymorphic, which the checked dynamic_cast to Other& needs in
// order to throw std::bad_cast.
struct Base {
  virtual ~Base() = default;
};
struct Other : Base {};

// Narrow types have to be matched before wide ones: the out_of_range from at() is also a
// logic_error, and the stream's failure is also a runtime_error, yet both have kinds of their own
// while the plain wide types give RuntimeException.
TEST(ErrorCrashKind, NamesTheFailureByTheFirstKindThatMatches) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    const char* kind;
  } cases[] = {
      {"own nil", [] { throw Error_Crash::NilObjectException("x"); }, "NilObjectException"},
      {"expired weak", [] { std::weak_ptr<int> w; std::shared_ptr<int> s(w); }, "NilObjectException"},
      {"empty function", [] { std::function<void()> f; f(); }, "NilObjectException"},
      {"empty optional", [] { std::optional<int> o; (void)o.value(); }, "NilObjectException"},
      {"bad cast", [] { Base b; (void)dynamic_cast<Other&>(b); }, "IllegalCastException"},
      {"bad any cast", [] { std::any a = 1; (void)std::any_cast<double>(a); }, "IllegalCastException"},
      {"stack", [] { throw Error_Crash::StackOverflowException("x"); }, "stackOverflowException"},
      {"type", [] { throw Error_Crash::TypeMismatchException("x"); }, "typeMismatchException"},
      {"variant", [] { std::variant<int, double> v = 1; (void)std::get<double>(v); }, "typeMismatchException"},
      {"at", [] { std::vector<int> v(2); (void)v.at(2); }, "OutOfBoundsException"},
      {"end", [] { throw Error_Crash::EndException("x"); }, "EndException"},
      {"stream", [] { std::istringstream in; in.exceptions(std::ios::eofbit); int i; in >> i; }, "EndException"},
      {"runtime", [] { throw std::runtime_error("x"); }, "RuntimeException"},
      {"logic", [] { throw std::logic_error("x"); }, "RuntimeException"},
      {"memory", [] { throw std::bad_alloc(); }, "RuntimeException"},
      {"not an exception", [] { throw 42; }, "UnknownException"},
  };
  for (const auto& c : cases) {
    auto e = Raise(c.raise);
    // Without this check a row that threw nothing would reach Kind as null, and the "not an
    // exception" row would still pass, since null also gives UnknownException.
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(Error_Crash::Kind(e), c.kind) << c.what;
  }
  EXPECT_EQ(Error_Crash::Kind(std::exception_ptr{}), "UnknownException");
}

TEST(ErrorCrashText, FileAndMessageBoxTexts) {
  const essais::Restaure restaure(Error_Crash::SupportAddress);
  Error_Crash::SupportAddress = "help@example.org";
  // The two texts differ in their blank line and in the spacing around "Method/Class"; both are
  // compared to the character.
  EXPECT_EQ(Error_Crash::LogText("OutOfBoundsException", "WDessin:Dessine_All"),
            "Crash!\n\nError Type 'OutOfBoundsException' inMethod/Class 'WDessin:Dessine_All'\n"
            "Report this to help@example.org!\n");
  EXPECT_EQ(Error_Crash::MessageText("OutOfBoundsException", "WDessin:Dessine_All"),
            "Crash!\nError Type 'OutOfBoundsException' in Method/Class'WDessin:Dessine_All'\n"
            "Report this to help@example.org!\n");
}

class ErrorCrashDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child is forked from here, so it sees the same folder name.
    GTEST_FLAG_SET(death_test_style, "fast");
    dir_ = scratch_ / "preferences";  // not there yet
  }
  // A file that cannot be opened reads as an empty string, so a missing report fails the
  // comparison.
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  essais::DossierEssai scratch_;
  std::filesystem::path dir_;
};

TEST_F(ErrorCrashDeath, WritesErrorlogInThePreferencesFolderShowsItAndFails) {
  // The preferences folder comes from XDG_CONFIG_HOME; a stale report is replaced.
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "ERRORLOG") << "old report that must go\n";
  EXPECT_EXIT(
      {
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
        Error_Crash::LogFolder.clear();
        Error_Crash::SupportAddress = "help@example.org";
        Error_Crash::ShowMessage = [](const std::string& text) { std::fprintf(stderr, "BOX[%s]", text.c_str()); };
        try {
          std::vector<int> v;
          (void)v.at(3);
        } catch (const std::exception& e) {
          // The handler sees only a std::exception, so the expected OutOfBoundsException shows
          // that Crash goes by the type thrown, not by the reference's.
          Error_Crash::Crash(e, "Geometrie:Distance");
        }
        std::exit(0);  // never reached
      },
      ::testing::ExitedWithCode(1), "BOX\\[Crash!\nError Type 'OutOfBoundsException' in Method/Class'Geometrie:Distance'");
  // Comparing the whole file also catches a report appended to the stale one.
  EXPECT_EQ(Read(dir_ / "ERRORLOG"),
            "Crash!\n\nError Type 'OutOfBoundsException' inMethod/Class 'Geometrie:Distance'\n"
            "Report this to help@example.org!\n");
}

TEST_F(ErrorCrashDeath, UnknownFailureIntoAGivenFolderThatDoesNotExistYet) {
  // Neither dir_ nor "new" exists here, so two levels of folder have to be made.
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = (dir_ / "new").string();
        try {
          throw 7;
        } catch (...) {
          Error_Crash::Crash(std::current_exception(), "WDessin:DoTextures");
        }
      },
      ::testing::ExitedWithCode(1), "UnknownException");
  // SupportAddress is not set in this test, so only the error line is looked for.
  EXPECT_NE(Read(dir_ / "new" / "ERRORLOG").find("Error Type 'UnknownException' inMethod/Class 'WDessin:DoTextures'"),
            std::string::npos);
}

TEST_F(ErrorCrashDeath, StillEndsTheProgramWhenTheReportCannotBeWritten) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "file") << "x";
  // No folder can be made beneath a plain file, yet the exit code must still be 1 and the kind
  // must still reach the error output.
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = (dir_ / "file" / "sub").string();  // under a plain file
        Error_Crash::Crash(std::runtime_error("x"), "Objet_Arc:Dessine");
      },
      ::testing::ExitedWithCode(1), "RuntimeException");
}

}  // namespace
