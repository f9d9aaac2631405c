#pragma once
// The desktop's services for the Qt-free code (platform/core/Services.h) and the real text
// measurer (platform/core/TextMetrics.h), installed once by the program and by the Qt tests:
// messages, the beep and launches then go through the seam.
namespace platform {

// Makes the QApplication when there is none, then installs both. Safe to call again.
void installDesktopServices();

}  // namespace platform
