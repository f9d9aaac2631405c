#pragma once
// What Qt-free code (the drawing sheet) asks of the desktop: a message, the beep, launching a
// document, letting pending events run, the user's request to stop, the documents folder. The
// program installs the real services (platform/DesktopServices.h), which go through the seam;
// without them the defaults below answer, quietly, so that Qt-free tests need no desktop.
#include <filesystem>
#include <string>

namespace platform {

class Services {
 public:
  virtual ~Services() = default;
  virtual void showMessage(const std::string& text);  // default: nothing shown
  virtual void beep() {}
  virtual bool launchDocument(const std::string& path);  // default: false, nothing launched
  virtual void processPendingEvents() {}
  // Whether the user asked to stop the work in progress since the last call.
  virtual bool userCancelled() { return false; }
  // Default: the system's temporary folder, so that nothing lands in a user's documents.
  virtual std::filesystem::path documentsFolder();
};

Services& services();
// Installs the services (null restores the defaults). The caller keeps them alive.
void setServices(Services* s);

// While one lives, processPendingEvents does nothing and the rest goes to the services it
// found: for drawing that must end before another event runs, as a window's paint that pending
// events would re-enter through another window's paint sharing its sheet and globals.
class HoldPendingEvents {
 public:
  HoldPendingEvents();
  ~HoldPendingEvents();
  HoldPendingEvents(const HoldPendingEvents&) = delete;
  HoldPendingEvents& operator=(const HoldPendingEvents&) = delete;

 private:
  Services* installed_;  // what was installed before, null for the defaults
};

}  // namespace platform
