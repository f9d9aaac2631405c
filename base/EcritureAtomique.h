#pragma once
// Writing a whole file so that a failure never leaves it half-written: the project file, the
// preferences and the drawing files all go through here.
#include <string>

namespace EcritureAtomique {

// Writes the text to a temporary file beside the target, then renames it over the target, so
// that the target is either the old file or the new one, never a part of either. A target
// reached through a link is written where the link points; a target the user may not write is
// left alone. False when nothing was replaced.
bool Ecrit(const std::string& path, const std::string& texte);

}  // namespace EcritureAtomique
