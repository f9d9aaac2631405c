#include "platform/MissingTranslations.h"

#include <cstring>

namespace platform {

namespace {

struct Text {
  const char* context;
  const char* source;
  const char* french;
};

// The names the file list's type column gives a folder, a drive, a link or anything else.
const Text Texts[] = {
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "File Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

}  // namespace

QString MissingFrenchTexts::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
  if (!context || !sourceText) return {};
  for (const Text& t : Texts)
    if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
      return QString::fromUtf8(t.french);
  return {};
}

}  // namespace platform
