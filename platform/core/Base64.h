#pragma once
// Base64 of any bytes, broken into lines as the drawing file wants them.
#include <string>
#include <string_view>

namespace platform {

// Lines of `lineLength` characters (76 by default; 0: one line), separated by `lineEnd`,
// with no line end after the last.
std::string encodeBase64(std::string_view bytes, int lineLength = 76,
                         std::string_view lineEnd = "\n");
// Ignores line ends and any character outside the alphabet.
std::string decodeBase64(std::string_view text);

}  // namespace platform
