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

}  // namespace platform
