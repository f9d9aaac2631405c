/*
 * Page measures are computed on demand from paper kept upright, with width and height swapped for
 * landscape. The setters test a whole value before storing it. The settings string is parsed into
 * a fresh PageSetup through those same setters, which replaces this one only once every field has
 * passed.
 */
#include "platform/core/PageSetup.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

namespace platform {

namespace {
// The classic locale keeps a decimal point on any system, and 17 digits bring the same double back
// through parse().
std::string num(double v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s.precision(17);
  s << v;
  return s.str();
}
// The whole field must be one finite number: an empty field or "12pt" fails.
bool parse(const std::string& text, double& v) {
  std::istringstream s(text);
  s.imbue(std::locale::classic());
  s >> v;
  return !s.fail() && s.eof() && std::isfinite(v);
}
// Empty fields are kept, so an empty paper name still holds its place and the later indices stay
// right.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
int rounded(double v) { return int(std::lround(v)); }
}  // namespace

PageSetup::PageSetup() = default;

int PageSetup::pageWidth() const { return rounded(turnedWidth()); }
int PageSetup::pageHeight() const { return rounded(turnedHeight()); }
int PageSetup::pageLeft() const { return -rounded(margins_.left); }
int PageSetup::pageTop() const { return -rounded(margins_.top); }
// Rounded once, after subtracting: 595 wide with margins of 18.4 gives 558.2, hence 558.
int PageSetup::width() const { return rounded(turnedWidth() - margins_.left - margins_.right); }
int PageSetup::height() const { return rounded(turnedHeight() - margins_.top - margins_.bottom); }

bool PageSetup::setPaper(const std::string& name, double width, double height) {
  // Written as !(v > 0) so that NaN is refused too.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return false;
  paperName_ = name;
  paperW_ = width;
  paperH_ = height;
  return true;
}

bool PageSetup::setMargins(const Margins& m) {
  for (double v : {m.left, m.top, m.right, m.bottom})
    if (!(v >= 0) || !std::isfinite(v)) return false;
  // Some printable area must remain: on a portrait page 595 wide, 300 + 295 is refused.
  if (!(m.left + m.right < turnedWidth()) || !(m.top + m.bottom < turnedHeight())) return false;
  margins_ = m;
  return true;
}

void PageSetup::setResolution(int horizontal, int vertical) {
  if (horizontal > 0) hRes_ = horizontal;
  if (vertical > 0) vRes_ = vertical;
}

// "CorvanePage1;<paper name>;<width pt>;<height pt>;<P|L>;<margins l t r b, pt>;<h dpi>;
// <v dpi>;<max h dpi>;<max v dpi>": the paper is kept by size as well as by name, so a custom
// size comes back too.
std::string PageSetup::settingsString() const {
  std::string s = "CorvanePage1;" + paperName_ + ";" + num(paperW_) + ";" + num(paperH_) + ";" +
                  (landscape() ? "L" : "P");
  for (double m : {margins_.left, margins_.top, margins_.right, margins_.bottom}) s += ";" + num(m);
  for (int r : {hRes_, vRes_, maxHRes_, maxVRes_}) s += ";" + std::to_string(r);
  return s;
}

bool PageSetup::setSettingsString(const std::string& settings) {
  const std::vector<std::string> parts = split(settings, ';');
  if (parts.size() != 13 || parts[0] != "CorvanePage1") return false;
  double v[13] = {};
  for (int i : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12})
    if (!parse(parts[std::size_t(i)], v[i])) return false;
  if (parts[4] != "P" && parts[4] != "L") return false;
  PageSetup next;
  if (!next.setPaper(parts[1], v[2], v[3])) return false;
  // The orientation goes in before the margins, because setMargins checks them against the turned
  // page.
  next.setOrientation(parts[4] == "L" ? Orientation::Landscape : Orientation::Portrait);
  if (!next.setMargins({v[5], v[6], v[7], v[8]})) return false;
  // A resolution that is zero or negative once truncated falls back to 72; the maximums keep such
  // values, as -1 means no limit.
  next.hRes_ = int(v[9]) > 0 ? int(v[9]) : 72;
  next.vRes_ = int(v[10]) > 0 ? int(v[10]) : 72;
  next.maxHRes_ = int(v[11]);
  next.maxVRes_ = int(v[12]);
  *this = next;
  return true;
}

}  // namespace platform
