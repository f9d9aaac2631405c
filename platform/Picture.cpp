/*
 * Keeps a picture as a QImage on the heap, with a painter made only when graphics() is first
 * called. The painter points at that image, so it must go before the image is replaced or freed.
 * Reading goes through image(), which suspends painting first; graphics() resumes it. Drawing code
 * takes its pixels from imageForDrawing, which also handles images of other classes by way of PNG.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>

#include "platform/QPainterGraphics.h"

namespace platform {

namespace {
constexpr int kDotsPerMeterAt72Dpi = 2835;  // 72 / 0.0254, rounded

QImage whiteImage(int width, int height) {
  // A side of zero or less becomes 1, since a QImage without size is null and can't be painted on.
  QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  img.setDotsPerMeterX(kDotsPerMeterAt72Dpi);
  img.setDotsPerMeterY(kDotsPerMeterAt72Dpi);
  img.fill(Qt::white);
  return img;
}
}  // namespace

Picture::Picture() : image_(std::make_unique<QImage>()) {}

// The depth is only recorded: the pixels take 32 bits whatever it says.
Picture::Picture(int width, int height, int depth)
    : image_(std::make_unique<QImage>(whiteImage(width, height))), depth_(depth) {}

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(image)) {}

Picture::Picture(const Picture& other)
    : image_(std::make_unique<QImage>(other.image())),
      depth_(other.depth_),
      transparent_(other.transparent_) {}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) {
    // The painter works on the old image, so it goes first; a reference obtained from graphics()
    // earlier is no longer valid.
    graphics_.reset();
    image_ = std::make_unique<QImage>(other.image());
    depth_ = other.depth_;
    transparent_ = other.transparent_;
  }
  return *this;
}

// The image keeps its heap address when moved, so the painter's pointer to it still holds.
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;
Picture::~Picture() { graphics_.reset(); }

Picture Picture::fromResource(std::string_view name) {
  QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
  if (!n.startsWith(QLatin1String(":/"))) n.prepend(QLatin1String(":/"));
  QImage img(n);
  // "logo" is tried as ":/logo", then as ":/logo.png"; if neither loads, the result is a null
  // picture.
  if (img.isNull() && !n.contains('.')) img.load(n + QLatin1String(".png"));
  return img.isNull() ? Picture() : Picture(img);
}

bool Picture::isNull() const { return !image_ || image_->isNull(); }
int Picture::width() const { return isNull() ? 0 : image_->width(); }
int Picture::height() const { return isNull() ? 0 : image_->height(); }

Graphics& Picture::graphics() {
  // Assigned in place, so the address handed to the painter stays the same.
  if (isNull()) *image_ = whiteImage(1, 1);
  if (!graphics_) graphics_ = std::make_unique<QPainterGraphics>(image_.get());
  graphics_->painter();  // picks up painting again after image()
  return *graphics_;
}

const QImage& Picture::image() const {
  if (graphics_) graphics_->suspend();
  return *image_;
}

QImage Picture::imageForDrawing() const {
  const QImage& img = image();
  if (transparent_ != 1 || img.isNull()) return img;
  // Colours are compared without premultiplied alpha: half-transparent white is 0x80808080
  // premultiplied, but 0x80FFFFFF here, and so is recognised. The picture's own pixels don't
  // change.
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] & 0x00FFFFFF) == 0x00FFFFFF) row[x] = 0;
  }
  return out;
}

std::string Picture::toPng() const {
  if (isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image().save(&buffer, "PNG");
  return bytes.toStdString();
}

QImage imageForDrawing(const Image& image) {
  if (const auto* picture = dynamic_cast<const Picture*>(&image)) return picture->imageForDrawing();
  // A null picture of another class may give no bytes, and fromData then returns a null image.
  const std::string png = image.toPng();
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
}

}  // namespace platform
