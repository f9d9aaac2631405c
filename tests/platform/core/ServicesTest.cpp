#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Services.h"

using namespace platform;

namespace {

struct Journal : Services {
  std::vector<std::string> appels;
  void showMessage(const std::string& t) override { appels.push_back("message " + t); }
  void beep() override { appels.push_back("beep"); }
  void processPendingEvents() override { appels.push_back("events"); }
  bool userCancelled() override {
    appels.push_back("cancelled");
    return true;
  }
};

void Tout() {
  services().processPendingEvents();
  services().beep();
  services().showMessage("m");
  services().userCancelled();
}

}  // namespace

// Held, pending events wait and the rest still reaches the services installed, through nested
// holds too; the last hold gone, the services are those installed again.
TEST(HoldPendingEvents, KeepsEverythingButThePendingEvents) {
  Journal j;
  setServices(&j);
  {
    const HoldPendingEvents tenir;
    Tout();
    {
      const HoldPendingEvents encore;
      services().processPendingEvents();
      EXPECT_TRUE(services().userCancelled());
    }
    services().processPendingEvents();
  }
  EXPECT_EQ(j.appels, (std::vector<std::string>{"beep", "message m", "cancelled", "cancelled"}));
  j.appels.clear();
  Tout();
  EXPECT_EQ(j.appels, (std::vector<std::string>{"events", "beep", "message m", "cancelled"}));
  setServices(nullptr);
  // Over the defaults: nothing to reach, and nothing fails.
  const HoldPendingEvents tenir;
  Tout();
  EXPECT_FALSE(services().userCancelled());
}
