#!/usr/bin/env python3
"""Writes base/Puissances_Dix.cpp: for each k from -324 to 292, the 126-bit g with
(g - 1) 2^r <= 10^-k < g 2^r and 2^125 <= g - 1 < 2^126, split as g1 2^63 + g0.
The shortest-form writer of reals reads 10^-k from it; run once, the file is kept."""
K_MIN, K_MAX = -324, 292


def flog2pow10(e):  # floor(log2(10^e)), exactly
    return (10 ** e).bit_length() - 1 if e >= 0 else -((10 ** -e).bit_length())


lignes = []
for k in range(K_MIN, K_MAX + 1):
    r = flog2pow10(-k) - 125
    # floor(10^-k / 2^r) in integers
    num, den = 1, 1
    if -k >= 0:
        num *= 10 ** -k
    else:
        den *= 10 ** k
    if r >= 0:
        den <<= r
    else:
        num <<= -r
    g = num // den + 1
    assert 2 ** 125 < g <= 2 ** 126
    lignes.append(f"    {{0x{g >> 63:016X}, 0x{g & (2 ** 63 - 1):016X}}},  // {k}")

print("""// Written by scripts/puissances_dix.py: for each k from -324 to 292, g = floor(10^-k / 2^r) + 1
// for the r that puts g between 2^125 and 2^126, as g1 2^63 + g0.
#include "base/Puissances_Dix.h"

namespace NumberFormat::Puissances_Dix {

const G kG[kKMax - kKMin + 1] = {""")
print("\n".join(lignes))
print("""};

}  // namespace NumberFormat::Puissances_Dix""")
