#pragma once
// Pictures: the program's own pictures loaded from its resources, and off-screen pictures
// with a drawing context of their own (text measurement, turned text for printing).
#include <memory>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/core/Graphics.h"
#include "platform/core/Image.h"

namespace platform {

class QPainterGraphics;

class Picture : public Image {
 public:
  Picture();  // a null picture
  // An off-screen picture, white, at 72 dots per inch so that one unit is one point.
  // `depth` is kept for the callers that ask for one; the pixels are always 32-bit.
  Picture(int width, int height, int depth = 32);
  explicit Picture(const QImage& image);
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&&) noexcept;
  Picture& operator=(Picture&&) noexcept;
  ~Picture() override;

  // A picture of the program's resources: "logo", "logo.png" or ":/logo.png" all name
  // ":/logo.png". A null picture when there is none.
  static Picture fromResource(std::string_view name);

  bool isNull() const override;
  int width() const override;
  int height() const override;
  int depth() const { return depth_; }

  // Mode 1: white pixels do not paint over what lies beneath when the picture is drawn.
  int transparent() const { return transparent_; }
  void setTransparent(int mode) { transparent_ = mode; }

  // The picture's own drawing context, made on first use; its size is the picture's.
  Graphics& graphics();

  // The pixels as drawn so far (ends any painting in progress; graphics() picks it up again).
  const QImage& image() const;
  // The pixels as they paint: with transparency mode 1, white made transparent.
  QImage imageForDrawing() const;

  // PNG data with the default quality; empty for a null picture.
  std::string toPng() const override;

 private:
  std::unique_ptr<QImage> image_;  // held by pointer: the painter keeps its address
  mutable std::unique_ptr<QPainterGraphics> graphics_;
  int depth_ = 32;
  int transparent_ = 0;
};

// The pixels of any image as they paint: a Picture's own (with its transparency), or the
// decoded PNG of another image (null when it cannot be decoded).
QImage imageForDrawing(const Image& image);

}  // namespace platform
