#pragma once
// Number text for display and for files, without any locale machinery: the display separator
// is one setting (the application sets it from the user's locale at start), the file form never
// changes.

#include <optional>
#include <string>
#include <string_view>

namespace NumberFormat {

// Decimal separator of the numbers shown to the user: '.' until the application sets the
// user's one (',' in French).
inline char DecimalSeparator = '.';

// x written by a pattern of the form [prefix][-|+]int[.frac][suffix]:
//  int   '#' and '0' placeholders; the count of '0' is the least number of integer digits,
//        at least one digit is always written (0.5 with "#.00" gives "0.50");
//  frac  '0' a decimal always written, '#' a decimal written when not a trailing zero;
//  '-'   marks where the sign of a negative value goes (a negative value always gets one),
//  '+'   the same, with '+' for a positive value.
// The value is rounded half away from zero on its shortest decimal form (1.005 to two decimals
// gives 1.01, as typed). No thousands separator. A value that rounds to zero has no sign.
std::string Format(double x, std::string_view pattern);
// What Format(x, "-#.00…0") writes with `decimals` zeros ("-#" for none or fewer), to the
// character, without a pattern to read: the notes and sheets write their values this way by the
// hundred thousand.
std::string FormatFixed(double x, int decimals);

// The real at the start of a text: optional blanks (space, TAB), a sign, digits, a decimal
// point ('.' or `separator`) and an exponent that counts only when digits follow it; whatever
// follows the number is ignored. 0 when the text does not begin with a number or the number is
// beyond the range of a real. The one number reader of the program: files pass '.' itself.
double Val(std::string_view text, char separator);
// The same with the display separator, for what the user typed.
inline double Val(std::string_view text) { return Val(text, DecimalSeparator); }

// The shortest text that reads back to exactly the same real, with '.', whatever the locale.
std::string ToFileText(double x);
// The same text written at p, which has room for kFileCharsMax characters; returns its end.
inline constexpr int kFileCharsMax = 32;
char* ToFileChars(char* p, double x);
// Reads a number written by ToFileText (or any decimal text with '.'); blanks around it are
// allowed. Empty when the text is not a whole number.
std::optional<double> FromFileText(std::string_view text);

// A number typed by the user: "," and "." both read as the decimal mark, whatever the display
// separator, with blanks allowed around it. Empty when the text is no number as a whole
// ("abc", "1,2,3", "12 m", "1.5.2"), when it is empty, and when it is beyond the range of a
// real, so that no such text is ever taken as 0 or as its leading digits.
std::optional<double> FromUserText(std::string_view text);

}  // namespace NumberFormat
