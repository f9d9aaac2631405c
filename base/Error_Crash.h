#pragma once
// The crash report: the last stop of a run-time failure that a routine caught at its end.
// It names the kind of failure, writes ERRORLOG in the preferences folder, shows the same report
// and ends the program with a failure status.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Error_Crash {

// Failures C++ does not raise by itself; the code throws them where it finds the condition.
struct NilObjectException : std::logic_error {
  using std::logic_error::logic_error;
};
struct StackOverflowException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct TypeMismatchException : std::logic_error {
  using std::logic_error::logic_error;
};
struct EndException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the report asks the user to send it.
inline std::string SupportAddress = "support@corvane.example";
// Folder of ERRORLOG; empty = the preferences folder, where "CorvanePref" lives too
// ($XDG_CONFIG_HOME, else ~/.config).
inline std::string LogFolder;
// Shows the report to the user; the application installs its message box. Empty = not shown.
inline std::function<void(const std::string&)> ShowMessage;
// Exit status of a crash: a crash is never a success.
inline int ExitStatus = 1;

// The name of the failure's kind: "NilObjectException", "IllegalCastException",
// "stackOverflowException", "typeMismatchException", "OutOfBoundsException", "EndException",
// "RuntimeException" or "UnknownException", the first that matches.
std::string Kind(const std::exception& e);
std::string Kind(std::exception_ptr e);

// The texts of the report file and of the message box.
std::string LogText(std::string_view kind, std::string_view label);
std::string MessageText(std::string_view kind, std::string_view label);

// The preferences folder as computed when LogFolder is empty.
std::string DefaultFolder();

// Adds a line to ERRORLOG without ending anything: what the program did about a failure it
// survived, for the user or support to find later. False when it could not be written.
bool Note(std::string_view text);

// label: the class or module name, a colon and the routine name ("WDessin:Dessine_All").
[[noreturn]] void Crash(const std::exception& e, std::string_view label);
[[noreturn]] void Crash(std::exception_ptr e, std::string_view label);

}  // namespace Error_Crash
