#pragma once
// A sheet's page: paper, orientation, margins and the printer's resolution, with a settings
// string that saves and restores the page layout. Sizes are points (1/72 inch).
#include <string>

#include <QPageLayout>

class QPrinter;

namespace platform {

enum class Orientation { Portrait, Landscape };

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

  Orientation orientation() const;
  void setOrientation(Orientation o);
  bool landscape() const { return orientation() == Orientation::Landscape; }
  void setLandscape(bool on) { setOrientation(on ? Orientation::Landscape : Orientation::Portrait); }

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

  const QPageLayout& layout() const { return layout_; }
  void setLayout(const QPageLayout& layout);
  // Hands the page to a printer, and takes back what the user chose in a dialog.
  void applyTo(QPrinter& printer) const;
  void takeFrom(const QPrinter& printer);

 private:
  QPageLayout layout_;
  int hRes_ = 72, vRes_ = 72;
  int maxHRes_ = 72, maxVRes_ = 72;
};

}  // namespace platform
