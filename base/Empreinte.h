#pragma once
// A short fingerprint of a text that every build of the program computes alike (FNV-1a), for
// names made from paths: the recovery file of a project, the single instance of a user.
#include <cstdint>
#include <string_view>

namespace Empreinte {

inline std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace Empreinte
