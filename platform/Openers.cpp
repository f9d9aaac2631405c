/*
 * Answers from key=value files alone, without starting a program. The path becomes a MIME type
 * with its aliases, and these names are looked up in the association lists of the configuration
 * folders, then, data folder by data folder, in the list and the desktop entries there. The search
 * stops at the first match. No result is kept here, so each call reads the files again.
 */
#include "platform/Openers.h"

#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

// The lines of a desktop entry or an associations list, section by section: calls
// `line(section, key, value)` for every "key=value" line.
template <class F>
void readKeyFile(const QString& file, F line) {
  QFile f(file);
  // A file that can't be opened gives no lines, so a missing mimeapps.list counts as one without
  // associations.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QString section;
  while (!f.atEnd()) {
    const QString l = QString::fromUtf8(f.readLine()).trimmed();
    if (l.startsWith('[')) {
      section = l;
      continue;
    }
    // Split at the first '=', so the value may hold others; a line with nothing before it is
    // skipped.
    const qsizetype eq = l.indexOf('=');
    if (eq > 0) line(section, l.left(eq).trimmed(), l.mid(eq + 1).trimmed());
  }
}

bool namesOneOf(const QString& list, const QStringList& types) {
  for (const QString& t : list.split(';', Qt::SkipEmptyParts))
    if (types.contains(t.trimmed())) return true;
  return false;
}

// A desktop entry of the folder or its subfolders that declares one of the types.
bool entryDeclares(const QString& folder, const QStringList& types) {
  QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    bool declares = false, hidden = false;
    readKeyFile(it.next(), [&](const QString& section, const QString& key, const QString& value) {
      if (section != QLatin1String("[Desktop Entry]")) return;
      if (key == QLatin1String("MimeType")) declares = namesOneOf(value, types);
      if (key == QLatin1String("Hidden")) hidden = value == QLatin1String("true");
    });
    // Decided once the whole entry is read, since Hidden may stand before or after MimeType.
    if (declares && !hidden) return true;
  }
  return false;
}

// An associations list that gives one of the types a program.
bool listGives(const QString& file, const QStringList& types) {
  bool gives = false;
  readKeyFile(file, [&](const QString& section, const QString& key, const QString& value) {
    // A key with an empty list gives no program: "application/pdf=;" splits into nothing.
    if ((section == QLatin1String("[Default Applications]") ||
         section == QLatin1String("[Added Associations]")) &&
        types.contains(key) && !value.split(';', Qt::SkipEmptyParts).isEmpty())
      gives = true;
  });
  return gives;
}

}  // namespace

bool hasOpenerFor(const std::string& path) {
  const QMimeType type =
      QMimeDatabase().mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchExtension);
  // Qt answers an unknown name with its default type, which is valid, so isValid alone would let
  // it through.
  if (!type.isValid() || type.isDefault()) return false;
  // Entries and lists may name the type by an alias, so those count too.
  QStringList types = type.aliases();
  types << type.name();
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    if (listGives(dir + QLatin1String("/mimeapps.list"), types)) return true;
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    const QString applications = dir + QLatin1String("/applications");
    if (listGives(applications + QLatin1String("/mimeapps.list"), types)) return true;
    if (entryDeclares(applications, types)) return true;
  }
  return false;
}

}  // namespace platform
