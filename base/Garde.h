#pragma once
// The one crash guard: runs a routine's body and hands any exception it lets out to
// Error_Crash::Crash with the routine's label ("WDessin:Dessine_All"), which reports it and
// ends the program. Written once here so that no routine swallows an exception by accident.
#include <exception>
#include <string_view>
#include <utility>

#include "base/Error_Crash.h"

template <class F>
decltype(auto) Garde(std::string_view label, F&& corps) {
  try {
    return std::forward<F>(corps)();
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, label);
  }
}
