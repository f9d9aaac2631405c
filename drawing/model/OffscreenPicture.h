#pragma once
// An off-screen picture with a drawing context of its own, as the drawing objects need one to
// render turned text for a printer page. The drawing code knows no picture engine: the program
// installs a maker (over platform::Picture); tests install their own.
#include <functional>
#include <memory>

namespace platform {
class Graphics;
class Image;
}  // namespace platform

class OffscreenPicture {
 public:
  virtual ~OffscreenPicture() = default;
  virtual platform::Graphics& graphics() = 0;
  // The picture as drawn so far, to be placed on another context.
  virtual const platform::Image& image() = 0;
  // Mode 1: its white does not paint over what lies beneath.
  virtual void setTransparent(int mode) = 0;
};

namespace WDModule1 {

// Makes a white picture of width by height device units; null when none can be made. Without
// a maker installed, turned text is drawn on the page directly.
inline std::function<std::unique_ptr<OffscreenPicture>(int width, int height, int depth)>
    MakeOffscreenPicture;

}  // namespace WDModule1
