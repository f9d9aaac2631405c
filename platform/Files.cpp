/*
 * Finds the standard folders through Qt and wraps std::filesystem and the file streams for the
 * rest of the program. The path queries pass an error_code, so a failed query reads as "no", and
 * createFolder and remove judge success by looking at the disk afterwards. The streams work on raw
 * bytes, with line ends handled here.
 */
#include "platform/Files.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

namespace platform {

namespace {
// A failure to create the folder is ignored: the path is returned all the same, so a caller may
// get one that does not exist.
fs::path standardFolder(QStandardPaths::StandardLocation where, const fs::path& fallback) {
  const QString p = QStandardPaths::writableLocation(where);
  fs::path path = p.isEmpty() ? fallback : fs::path(p.toStdString());
  std::error_code ec;
  fs::create_directories(path, ec);
  return path;
}
}  // namespace

fs::path preferencesFolder() {
  return standardFolder(QStandardPaths::GenericConfigLocation, systemFolder());
}

fs::path systemFolder() {
  // The first location is the user's own; the others are the system's, most wanted first.
  const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // The user's folder is skipped by value, wherever it stands in the list.
  for (const QString& p : all)
    if (p != user) return fs::path(p.toStdString());
  return fs::path("/etc/xdg");
}

fs::path documentsFolder() {
  // Not made here: the program makes no folder the user did not ask for, except the one it
  // writes the drawing files to, which its writer makes.
  const QString p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return p.isEmpty() ? fs::temp_directory_path() : fs::path(p.toStdString());
}

bool exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool createFolder(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
  // create_directories returns false for a folder already there, so its result cannot tell
  // success.
  return isFolder(p);
}

bool remove(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
  // A path that was never there counts as removed; a folder that is not empty stays, and gives
  // false.
  return !platform::exists(p);
}

bool isWritable(const fs::path& p) {
  if (platform::exists(p)) return QFileInfo(QString::fromStdString(p.string())).isWritable();
  // A file yet to be made depends on its folder; a bare "a.txt" has no parent and is judged by the
  // current one.
  const fs::path parent = p.has_parent_path() ? p.parent_path() : fs::path(".");
  return isFolder(parent) && QFileInfo(QString::fromStdString(parent.string())).isWritable();
}

std::vector<fs::path> children(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!isFolder(folder)) return out;
  for (const auto& entry : fs::directory_iterator(folder, ec)) out.push_back(entry.path());
  // The directory is read in no set order; sorting gives the same list each time.
  std::sort(out.begin(), out.end());
  return out;
}

TextOutputStream::TextOutputStream(const fs::path& p, bool append)
    : out_(p, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) {}

void TextOutputStream::write(const std::string& text) { out_ << text; }
void TextOutputStream::writeLine(const std::string& text) { out_ << text << '\n'; }
void TextOutputStream::close() {
  out_.flush();
  out_.close();
}

TextInputStream::TextInputStream(const fs::path& p) : in_(p, std::ios::binary) {
  opened_ = in_.is_open();
}

// Peeking consumes nothing, and sees the end right after a final line break, so no extra empty
// line is read.
bool TextInputStream::atEnd() { return !in_.good() || in_.peek() == std::ifstream::traits_type::eof(); }

std::string TextInputStream::readLine() {
  std::string line;
  if (!std::getline(in_, line)) return {};
  // Lines ending in CR LF lose the CR as well. An empty result may be a blank line or the end:
  // atEnd tells them apart.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Reads from the current position, so only what readLine has left, with its CRs kept.
std::string TextInputStream::readAll() {
  return std::string(std::istreambuf_iterator<char>(in_), std::istreambuf_iterator<char>());
}

}  // namespace platform
