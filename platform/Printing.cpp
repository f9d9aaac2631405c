#include "platform/Printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPrintDialog>
#include <cstdio>

#include "platform/PageSetupQt.h"
#include "platform/PrinterChoice.h"

namespace platform {

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer)
    : QPainterGraphics(static_cast<QPaintDevice*>(printer.get())), printer_(std::move(printer)) {}

// The painter must end before the printer goes: that closes the job.
PrinterGraphics::~PrinterGraphics() { suspend(); }

int PrinterGraphics::firstPage() const {
  return printer_->printRange() == QPrinter::PageRange ? printer_->fromPage() : 0;
}

int PrinterGraphics::lastPage() const {
  return printer_->printRange() == QPrinter::PageRange ? printer_->toPage() : 0;
}

void PrinterGraphics::nextPage() { printer_->newPage(); }

void PrinterGraphics::abortJob() {
  if (printer_->abort()) return;
  const QString fichier = printer_->outputFileName();
  suspend();
  if (!fichier.isEmpty()) QFile::remove(fichier);
}

std::unique_ptr<PrinterGraphics> openPrintDialog(PageSetup& setup) {
  SeamHandler* h = seamHandler();
  if (!h && nobodyToAnswer()) {
    std::fprintf(stderr, "platform: print dialog left unanswered (no seam handler)\n");
    return nullptr;  // cancelled, before a printer is made: that too needs the application
  }
  // Only a request made from the print dialog on may stop this job: an Escape that closed an
  // earlier dialog is forgotten.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  discardCancel();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  applyPrinterChoice(*printer);
  applyPageSetup(setup, *printer);
  bool accepted = false;
  if (h) {
    accepted = h->printDialog(*printer);
  } else {
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, 9999);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (!accepted) return nullptr;
  keepPrinterChoice(*printer);
  takePageSetup(setup, *printer);
  auto g = std::make_unique<PrinterGraphics>(std::move(printer));
  if (!g->painter().isActive()) return nullptr;  // the printer could not start
  return g;
}

}  // namespace platform
