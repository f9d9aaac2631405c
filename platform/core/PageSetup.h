#pragma once
// A sheet's page: paper, orientation, margins and the printer's resolution, with a settings
// string that saves and restores the page layout. Sizes are points (1/72 inch). Qt-free: the
// printer dialogs hand their choice over through platform/PageSetupQt.h.
#include <string>

namespace platform {

enum class Orientation { Portrait, Landscape };

struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class PageSetup {
 public:
  PageSetup();  // A4 portrait, margins of 18 points, 72 dots per inch

  // The whole paper, as turned by the orientation.
  int pageWidth() const;
  int pageHeight() const;
  // The paper's left and top edges measured from the printable area: zero or negative.
  int pageLeft() const;
  int pageTop() const;
  // The printable area.
  int width() const;
  int height() const;

  Orientation orientation() const { return orientation_; }
  void setOrientation(Orientation o) { orientation_ = o; }
  bool landscape() const { return orientation() == Orientation::Landscape; }
  void setLandscape(bool on) { setOrientation(on ? Orientation::Landscape : Orientation::Portrait); }

  // The paper as a name the printer knows ("A4", "Letter"; empty for a custom size) and its
  // size in points, upright (portrait).
  const std::string& paperName() const { return paperName_; }
  double paperWidth() const { return paperW_; }
  double paperHeight() const { return paperH_; }
  // False, changing nothing, when the size is not positive and finite.
  bool setPaper(const std::string& name, double width, double height);
  // Margins of the turned page, in points.
  const Margins& margins() const { return margins_; }
  bool setMargins(const Margins& m);  // false, changing nothing, for a negative or non-finite one

  // Dots per inch of the printer; 72 until a printer has been chosen.
  int horizontalResolution() const { return hRes_; }
  int verticalResolution() const { return vRes_; }
  void setResolution(int horizontal, int vertical);
  // The highest resolution asked of the printer; -1: no limit, the printer's highest.
  int maxHorizontalResolution() const { return maxHRes_; }
  int maxVerticalResolution() const { return maxVRes_; }
  void setMaxHorizontalResolution(int dpi) { maxHRes_ = dpi; }
  void setMaxVerticalResolution(int dpi) { maxVRes_ = dpi; }

  // One line of text holding the page layout and resolutions. setSettingsString gives false
  // and changes nothing when the text is not one.
  std::string settingsString() const;
  bool setSettingsString(const std::string& settings);

 private:
  double turnedWidth() const { return landscape() ? paperH_ : paperW_; }
  double turnedHeight() const { return landscape() ? paperW_ : paperH_; }

  std::string paperName_ = "A4";
  double paperW_ = 595, paperH_ = 842;
  Orientation orientation_ = Orientation::Portrait;
  Margins margins_{18, 18, 18, 18};
  int hRes_ = 72, vRes_ = 72;
  int maxHRes_ = 72, maxVRes_ = 72;
};

}  // namespace platform
