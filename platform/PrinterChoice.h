#pragma once
// The printer and the output file the user chose in the last print dialog accepted: the next
// print dialog of the session opens on them, so that the notes of a run go where its beams
// went unless the user changes it there.

class QPrinter;

namespace platform {

// Sets the printer (or the PDF file) of the last accepted dialog, if any; before the page
// setup is applied, which the printer's choice must not undo.
void applyPrinterChoice(QPrinter& printer);
// Remembers the printer and the output file of an accepted dialog.
void keepPrinterChoice(const QPrinter& printer);
// Back to a session where nothing was printed yet.
void forgetPrinterChoice();

}  // namespace platform
