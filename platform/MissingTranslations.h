#pragma once
// The French texts that Qt asks for and that Debian's translations of Qt lack: Qt 6 moved the
// file dialog's type names ("Folder", "Drive"...) to a context those translations do not have
// yet, so they showed in English in the middle of a French dialog.

#include <QTranslator>

namespace platform {

class MissingFrenchTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  // The French text, or a null string for a text Qt's own translations answer.
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
};

}  // namespace platform
