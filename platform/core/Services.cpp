/*
 * One process-wide pointer selects who answers services(), with a quiet default when it is null. A
 * hold swaps in a wrapper that forwards all but pending events, and its destructor puts back the
 * pointer it found, so nested holds must end in reverse order.
 */
#include "platform/core/Services.h"

namespace platform {

namespace {
Services* installed = nullptr;
}

void Services::showMessage(const std::string&) {}
bool Services::launchDocument(const std::string&) { return false; }
std::filesystem::path Services::documentsFolder() {
  return std::filesystem::temp_directory_path();
}

Services& services() {
  static Services defaults;
  return installed ? *installed : defaults;
}

void setServices(Services* s) { installed = s; }

namespace {

// The services found, less the pending events.
class Held : public Services {
 public:
  void showMessage(const std::string& text) override { found().showMessage(text); }
  void beep() override { found().beep(); }
  bool launchDocument(const std::string& path) override { return found().launchDocument(path); }
  void processPendingEvents() override {}
  bool userCancelled() override { return found().userCancelled(); }
  std::filesystem::path documentsFolder() override { return found().documentsFolder(); }
  Services* under = nullptr;

 private:
  // Must not go through services(), which returns this very object during a hold and would recurse
  // without end.
  Services& found() {
    static Services defaults;
    return under ? *under : defaults;
  }
};

Held held;
int holds = 0;

}  // namespace

HoldPendingEvents::HoldPendingEvents() : installed_(installed) {
  // Nested holds keep the first one's services under them.
  if (holds++ == 0) held.under = installed;
  installed = &held;
}

HoldPendingEvents::~HoldPendingEvents() {
  --holds;
  installed = installed_;
}

}  // namespace platform
