#include "platform/DesktopServices.h"

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Printing.h"
#include "platform/Seam.h"
#include "platform/TextMeasurer.h"
#include "platform/core/Services.h"

namespace platform {

namespace {
class SeamServices : public Services {
 public:
  void showMessage(const std::string& text) override { platform::showMessage(text); }
  void beep() override { platform::beep(); }
  bool launchDocument(const std::string& path) override { return platform::launchDocument(path); }
  void processPendingEvents() override { keepResponsive(); }
  bool userCancelled() override { return platform::userCancelled(); }
  std::filesystem::path documentsFolder() override { return platform::documentsFolder(); }
};
}  // namespace

void installDesktopServices() {
  ensureApplication();
  // Made after the application, on first call, and kept to the end of the program: the
  // drawing code may measure text as long as it runs.
  static SeamServices services;
  static TextMeasurer* measurer = new TextMeasurer;
  setServices(&services);
  setTextMetrics(measurer);
}

}  // namespace platform
