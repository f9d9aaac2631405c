#pragma once
// The printing context that the print dialog gives (platform::openPrintDialog in Seam.h):
// a drawing context on a printer page, at the printer's resolution, with the range of pages
// the user chose. The job ends, and the pages go out, when the context is destroyed.
#include <memory>

#include <QPrinter>

#include "platform/QPainterGraphics.h"
#include "platform/Seam.h"

namespace platform {

class PrinterGraphics : public QPainterGraphics {
 public:
  // Takes the printer, set up and chosen, and begins its first page.
  explicit PrinterGraphics(std::unique_ptr<QPrinter> printer);
  ~PrinterGraphics() override;

  bool isPrinterPage() const override { return true; }
  // 0 and 0 when the user chose all pages.
  int firstPage() const override;
  int lastPage() const override;
  void nextPage() override;
  // Abandons the job. Where the printer's engine cannot (PDF output, which Qt's engines write
  // as they go), the painter ends and the output file is removed, so that a half-printed job
  // never stands as a finished one.
  void abortJob() override;
  QPrinter& printer() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Whether the user asked to stop the operation in progress with Escape or Ctrl+. since the
// last call (pending events are processed first), pressed where no modal box was open to take
// the key. The flag is cleared by reading it.
bool userCancelled();
// Raises the flag that userCancelled reports, e.g. from a Stop button.
void requestCancel();
// Forgets a request made before the operation it would stop began (an Escape that closed a
// dialog earlier must not cancel the next print).
void discardCancel();

}  // namespace platform
