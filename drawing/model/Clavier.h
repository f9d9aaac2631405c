#pragma once
// The keyboard at the moment of the call, for the drawing objects that read it while handling a
// click (a handle click with Option or the space bar down inserts a vertex). The drawing code
// knows no desktop: the program installs the platform's queries here at start; empty, no key is
// down (tests and tools).
#include <functional>

namespace Clavier {

inline std::function<bool()> OptionEnfoncee;         // the Option (Alt) modifier key
inline std::function<bool(int)> ToucheEnfoncee;      // a key by the framework's virtual key code

inline constexpr int ToucheEspace = 49;              // the space bar's virtual key code

inline bool Option() { return OptionEnfoncee && OptionEnfoncee(); }
inline bool Touche(int code) { return ToucheEnfoncee && ToucheEnfoncee(code); }

}  // namespace Clavier
