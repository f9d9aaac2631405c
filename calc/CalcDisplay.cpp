/*
 * Keeps the installed display as a bare pointer, so whoever installs one must call SetDisplay
 * again before destroying it, or Display() returns a dangling reference.
 */
#include "calc/CalcDisplay.h"

namespace {
struct SilentDisplay final : CalcDisplay {
  void StaticTextCalcul(int, const std::string&, bool) override {}
  void EditAcier() override {}
  void EditAcier2() override {}
  bool ListeErreurs() override { return false; }
};
SilentDisplay silent;
CalcDisplay* current = nullptr;
}  // namespace

namespace SubCalcul {
CalcDisplay& Display() { return current ? *current : silent; }
void SetDisplay(CalcDisplay* display) { current = display; }
}  // namespace SubCalcul
