#pragma once
// Text measurement as the drawings lay text out: in points, as on a 72-dpi off-screen picture.
// The drawing code measures through this interface and so knows no font engine; the program
// installs the real measurer (platform/TextMeasurer.h) at start. Without one, an approximate
// measurer answers, the same on every machine, so that Qt-free tests are repeatable.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class TextMetrics {
 public:
  TextMetrics() : serial_(nextSerial()) {}
  TextMetrics(const TextMetrics&) : serial_(nextSerial()) {}
  TextMetrics& operator=(const TextMetrics&) {
    serial_ = nextSerial();
    return *this;
  }
  virtual ~TextMetrics() = default;
  // Which measures this measurer answers: a number no other measurer of the process has had,
  // even one made where another was freed, and renewed when its answers for a font may change
  // (the desktop's fonts did). What a cache of measures made elsewhere is keyed on.
  std::uint64_t serial() const { return serial_; }
  virtual void setFont(const std::string& name, double size, bool bold = false,
                       bool italic = false, bool underline = false) = 0;
  virtual double width(const std::string& text) = 0;
  // Where a text's glyphs ink, from its baseline, y downward: `top` (negative) for the highest
  // ink, `bottom` for the lowest (0 without descenders). Narrower than the font's ascent, which
  // keeps room for accents: a line between the two is clear of the letters, one within is not.
  struct Ink {
    double top = 0, bottom = 0;
  };
  // One text measured for the widths of its stretches, each as width() answers that stretch
  // alone in the font set when it was made, which the caller keeps set while it asks: a search
  // for a long text's lines measures stretch after stretch of it, which a measurer that sums a
  // text's characters sums once.
  class Stretches {
   public:
    virtual ~Stretches() = default;
    // The text's bytes from `from` to `to`, both at characters' starts (or its end).
    virtual double width(std::size_t from, std::size_t to) = 0;
    // Their ink, as ink() answers that stretch alone.
    virtual Ink ink(std::size_t from, std::size_t to) = 0;
  };
  virtual std::unique_ptr<Stretches> stretches(const std::string& text);
  // Whether `text`, cut at every character's start from byte `from` to byte `to`, is shaped in
  // its parts as in the whole, in the font set: each part keeps the glyphs the whole has there,
  // so that their widths add up to the whole's and their inks together are its ink. A cut at
  // the text's start or end changes nothing. A measurer that cannot tell answers false for any
  // cut inside the text.
  virtual bool cutsExactly(const std::string& text, std::size_t from, std::size_t to);
  // Whether, cut so, its parts ink together as the whole does: each keeps the glyphs the whole
  // has there, though the whole's kerning may set them further apart or closer along the line
  // (so that their widths need not add up). True wherever cutsExactly is.
  virtual bool cutsKeepInk(const std::string& text, std::size_t from, std::size_t to) {
    return cutsExactly(text, from, to);
  }
  virtual double ascent() = 0;
  virtual double lineHeight() = 0;  // ascent, descent and leading
  virtual Ink ink(const std::string& text);

 protected:
  // The measures kept elsewhere are stale: what a font resolves to may have changed.
  void measuresChanged() { serial_ = nextSerial(); }

 private:
  static std::uint64_t nextSerial();
  std::uint64_t serial_;
};

// Every character half the size wide (bold 0.55), ascent 0.75 of the size, line 1.15 of it;
// a UTF-8 character counts once.
class ApproximateTextMetrics : public TextMetrics {
 public:
  void setFont(const std::string& name, double size, bool bold = false, bool italic = false,
               bool underline = false) override;
  double width(const std::string& text) override;
  double ascent() override { return 0.75 * size_; }
  double lineHeight() override { return 1.15 * size_; }
  // As tall as the ascent; 0.2 of the size below it for a text with descenders.
  Ink ink(const std::string& text) override;
  // Its characters are measured one by one: every cut is exact.
  bool cutsExactly(const std::string&, std::size_t, std::size_t) override { return true; }

 private:
  double size_ = 12;
  bool bold_ = false;
};

// The measurer in use: the installed one, or a shared approximate one.
TextMetrics& textMetrics();
// Installs a measurer (null restores the approximate one). The caller keeps it alive.
void setTextMetrics(TextMetrics* metrics);

}  // namespace platform
