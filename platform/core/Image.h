#pragma once
// A picture as the drawing code holds it, without knowing how pictures are decoded: its size
// in pixels, and PNG data where it has some. The program's own pictures (platform/Picture.h)
// are images too; a drawing object can keep a picture as PNG bytes alone (PngImage).
#include <string>

namespace platform {

class Image {
 public:
  virtual ~Image() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool isNull() const { return width() <= 0 || height() <= 0; }
  // The picture as PNG data; empty for a null picture.
  virtual std::string toPng() const = 0;
};

// PNG data with its size read from the PNG header (a null image when the data is not a PNG).
class PngImage : public Image {
 public:
  PngImage() = default;
  explicit PngImage(std::string png);
  int width() const override { return width_; }
  int height() const override { return height_; }
  std::string toPng() const override { return png_; }
  const std::string& png() const { return png_; }

 private:
  std::string png_;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
