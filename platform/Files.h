#pragma once
// Folders and text files of the user's desktop. Paths are std::filesystem paths; text is
// UTF-8 in and out, one value a line, lines ending in "\n" (a "\r" before it is dropped on
// reading).
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// The preferences folder: the XDG configuration folder (QStandardPaths::
// GenericConfigLocation, usually ~/.config), made when it is missing; the system folder when
// the desktop gives none.
fs::path preferencesFolder();
// The system-wide configuration folder (the first of XDG_CONFIG_DIRS, usually /etc/xdg).
// Read only: the program never makes nor writes it.
fs::path systemFolder();
// The user's documents folder (QStandardPaths::DocumentsLocation, usually ~/Documents), which
// may not exist: it is not made.
fs::path documentsFolder();

bool exists(const fs::path& p);
bool isFolder(const fs::path& p);
// Makes the folder and the missing ones above it; true when it exists afterwards.
bool createFolder(const fs::path& p);
// Deletes a file or an empty folder; true when it is gone.
bool remove(const fs::path& p);
// Whether the program may write the file (or make one in the folder).
bool isWritable(const fs::path& p);
// The items of a folder, sorted by name; empty when it is not a folder.
std::vector<fs::path> children(const fs::path& folder);

class TextOutputStream {
 public:
  // Creates or empties the file; `append` writes at its end instead.
  explicit TextOutputStream(const fs::path& p, bool append = false);
  bool isOpen() const { return out_.is_open() && out_.good(); }
  void write(const std::string& text);
  void writeLine(const std::string& text);
  void close();

 private:
  std::ofstream out_;
};

class TextInputStream {
 public:
  explicit TextInputStream(const fs::path& p);
  bool isOpen() const { return opened_; }
  bool atEnd();
  // The next line without its end; an empty line after the last one.
  std::string readLine();
  std::string readAll();
  void close() { in_.close(); }

 private:
  std::ifstream in_;
  bool opened_ = false;
};

}  // namespace platform
