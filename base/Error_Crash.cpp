/*
 * Turns a caught exception into a crash report and ends the process. Both Crash overloads get a
 * name from Kind and pass it with the label to Report, which writes ERRORLOG, then stderr, then
 * calls ShowMessage, so the file is already closed if showing fails. Note appends to the same file
 * and returns, while Report starts it afresh.
 */
#include "base/Error_Crash.h"

#include <any>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <iostream>
#include <memory>
#include <optional>
#include <typeinfo>
#include <variant>

namespace Error_Crash {

namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and classes
// derived from T match too.
template <class T>
bool Is(const std::exception& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

[[noreturn]] void Report(const std::string& kind, std::string_view label) {
  // Nothing here may throw: a failure while reporting must still end the program.
  try {
    std::filesystem::path folder = LogFolder.empty() ? DefaultFolder() : LogFolder;
    // With an error_code, a folder that cannot be made does not throw, and the report still goes
    // on to stderr.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "ERRORLOG", std::ios::binary | std::ios::trunc);
    out << LogText(kind, label);
    out.close();
  } catch (...) {
  }
  const std::string message = MessageText(kind, label);
  std::cerr << message << std::flush;
  try {
    if (ShowMessage) ShowMessage(message);
  } catch (...) {
  }
  // _Exit need not flush C streams, so what they still buffer is written here.
  std::fflush(nullptr);
  // No unwinding and no static destructors: the program's state is not trusted any more.
  std::_Exit(ExitStatus);
}

}  // namespace

std::string Kind(const std::exception& e) {
  if (Is<NilObjectException>(e) || Is<std::bad_weak_ptr>(e) || Is<std::bad_function_call>(e) ||
      Is<std::bad_optional_access>(e) || Is<std::bad_typeid>(e))
    return "NilObjectException";
  // Takes in std::bad_any_cast, which derives from std::bad_cast.
  if (Is<std::bad_cast>(e)) return "IllegalCastException";
  if (Is<StackOverflowException>(e)) return "stackOverflowException";
  if (Is<TypeMismatchException>(e) || Is<std::bad_variant_access>(e) || Is<std::invalid_argument>(e))
    return "typeMismatchException";
  if (Is<std::out_of_range>(e)) return "OutOfBoundsException";
  if (Is<EndException>(e) || Is<std::ios_base::failure>(e)) return "EndException";
  return "RuntimeException";
}

std::string Kind(std::exception_ptr e) {
  if (!e) return "UnknownException";
  try {
    // Rethrowing gives access to the object behind the pointer; a thrown int, say, is no
    // std::exception and ends as UnknownException.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return Kind(ex);
  } catch (...) {
    return "UnknownException";
  }
}

// The line breaks are the platform's; the wording is kept as users and support know it.
std::string LogText(std::string_view kind, std::string_view label) {
  std::string s = "Crash!\n\nError Type '";
  s.append(kind).append("' inMethod/Class '").append(label).append("'\n");
  s.append("Report this to ").append(SupportAddress).append("!\n");
  return s;
}

std::string MessageText(std::string_view kind, std::string_view label) {
  std::string s = "Crash!\nError Type '";
  s.append(kind).append("' in Method/Class'").append(label).append("'\n");
  s.append("Report this to ").append(SupportAddress).append("!\n");
  return s;
}

std::string DefaultFolder() {
  std::filesystem::path base;
  // A variable set to an empty string counts as unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    // Throws when no temporary directory is found; Report and Note call this inside a try.
    base = std::filesystem::temp_directory_path();
  }
  return base.string();
}

bool Note(std::string_view text) {
  try {
    std::filesystem::path folder = LogFolder.empty() ? DefaultFolder() : LogFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "ERRORLOG", std::ios::binary | std::ios::app);
    out << text << '\n';
    // Closing writes out the buffer, so the test below also sees a write that fails only then, as
    // on a full disk.
    out.close();
    return static_cast<bool>(out);
  } catch (...) {
    return false;
  }
}

void Crash(const std::exception& e, std::string_view label) { Report(Kind(e), label); }

void Crash(std::exception_ptr e, std::string_view label) { Report(Kind(e), label); }

}  // namespace Error_Crash
