#pragma once
// Hands a page setup to Qt's printer and takes back what the user chose in its dialogs.
#include <QPageLayout>

#include "platform/core/PageSetup.h"

class QPrinter;

namespace platform {

QPageLayout toPageLayout(const PageSetup& setup);
// False, changing nothing, for an invalid layout.
bool setPageLayout(PageSetup& setup, const QPageLayout& layout);
void applyPageSetup(const PageSetup& setup, QPrinter& printer);
void takePageSetup(PageSetup& setup, const QPrinter& printer);

}  // namespace platform
