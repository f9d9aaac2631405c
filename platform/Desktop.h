#pragma once
// The little the program asks of the desktop outside its windows.
#include <string>

namespace platform {

// Makes the QApplication when there is none yet (tests, tools); the program makes its own.
void ensureApplication();

// Loads Qt's own French texts (standard buttons, file dialogs, their questions): the program
// speaks French whatever the desktop's language. False when they are not installed (Debian's
// qt6-translations-l10n), and Qt then speaks English.
bool installFrenchTranslations();

// Lets the pending events run once, then returns.
void processEvents();
// The same for long work that asks at every few objects drawn: the events run when none ran in
// the last 10 ms, often enough for the desktop, and a run of a thousand beams does not spend a
// twentieth of its time asking the system for events that are not there.
void keepResponsive();
bool mouseButtonDown();
// The keyboard at the moment of the call: the Option (Alt) key, and a key by the framework's
// virtual key code (49, the space bar; 53, Escape).
bool optionKeyDown();
bool keyDown(int virtualKeyCode);

struct ScreenSize {
  int width = 0, height = 0;
};
ScreenSize screenSize();  // the primary screen's available area; 1024 x 768 when there is none

// The decimal separator of the user's locale ("," in France), for numbers shown to the user.
std::string LocaleDecimalSeparator();

}  // namespace platform
