#include "platform/PrinterChoice.h"

#include <QPrinter>
#include <QString>

#include <optional>

namespace platform {

namespace {

struct Choice {
  QString printerName;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString fileName;  // empty: to the printer itself
};

std::optional<Choice> last;

}  // namespace

void applyPrinterChoice(QPrinter& printer) {
  if (!last) return;
  if (!last->printerName.isEmpty()) printer.setPrinterName(last->printerName);
  // A file chosen keeps the format Qt gave it (PDF); setting the name last, as the print
  // dialog does, so that the printer's own format does not clear it.
  printer.setOutputFormat(last->format);
  if (!last->fileName.isEmpty()) printer.setOutputFileName(last->fileName);
}

void keepPrinterChoice(const QPrinter& printer) {
  last = Choice{printer.printerName(), printer.outputFormat(), printer.outputFileName()};
}

void forgetPrinterChoice() { last.reset(); }

}  // namespace platform
