#pragma once
// Powers of ten as the shortest-form writer of reals needs them: for each k from kKMin to kKMax,
// 10^-k rounded up to 126 bits, g = g1 2^63 + g0 (see scripts/puissances_dix.py).
#include <cstdint>

namespace NumberFormat::Puissances_Dix {

inline constexpr int kKMin = -324;
inline constexpr int kKMax = 292;
struct G {
  std::uint64_t g1, g0;
};
extern const G kG[kKMax - kKMin + 1];

}  // namespace NumberFormat::Puissances_Dix
