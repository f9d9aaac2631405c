#pragma once
// Whether the desktop has a program to open a document, asked before launching it: the
// desktop's opener reports success as soon as it has started, and fails afterwards on its own,
// where nobody hears of it.
#include <string>

namespace platform {

// True when the file's type, as the shared MIME database names it from the file's name, is
// given a program by the freedesktop associations: an installed desktop entry declaring the
// type (MimeType=, not Hidden), or a mimeapps.list giving the type a default or an added
// program. A name that no type claims has no program: the opener would guess from the content,
// and a drawing file taken for plain text is no drawing.
bool hasOpenerFor(const std::string& path);

}  // namespace platform
