#include "platform/TextMeasurer.h"

#include <QGuiApplication>
#include <bit>
#include <functional>

#include "platform/QPainterGraphics.h"

namespace platform {

TextMeasurer::TextMeasurer() : picture_(100, 100) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    suivi_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [this] { clearCache(); });
}

TextMeasurer::~TextMeasurer() { QObject::disconnect(suivi_); }

std::size_t TextMeasurer::HashCle::operator()(const Cle& c) const {
  std::size_t h = std::hash<std::string>{}(c.name);
  h ^= std::hash<std::uint64_t>{}(c.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h ^ (c.style * 0x85ebca6bU);
}

void TextMeasurer::setFont(const std::string& name, double size, bool bold, bool italic,
                           bool underline) {
  if (courante_ && (name != name_ || std::bit_cast<std::uint64_t>(size) !=
                                         std::bit_cast<std::uint64_t>(size_) ||
                    bold != bold_ || italic != italic_ || underline != underline_))
    courante_ = nullptr;
  name_ = name;
  size_ = size;
  bold_ = bold;
  italic_ = italic;
  underline_ = underline;
}

TextMeasurer::Police& TextMeasurer::police() {
  if (courante_) return *courante_;
  Cle cle{name_, std::bit_cast<std::uint64_t>(size_),
          (bold_ ? 1u : 0u) | (italic_ ? 2u : 0u) | (underline_ ? 4u : 0u)};
  auto& p = polices_[cle];
  if (!p) {
    // The picture's own font and device, as its drawing context measures.
    const QImage& device = picture_.image();
    const QFont font = makeFont(name_, size_, bold_, italic_, underline_, &device);
    p = std::make_unique<Police>(Police{QFontMetricsF(font, &device), 0, 0, {}});
    p->ascent = p->metrics.ascent();
    p->lineHeight = p->metrics.lineSpacing();
  }
  courante_ = p.get();
  return *p;
}

double TextMeasurer::width(const std::string& text) {
  Police& p = police();
  if (const auto it = p.largeurs.find(text); it != p.largeurs.end()) return it->second;
  const double w = p.metrics.horizontalAdvance(QString::fromStdString(text));
  if (largeurs_ >= Largeurs_Max) {
    clearCache();
    return w;
  }
  p.largeurs.emplace(text, w);
  ++largeurs_;
  return w;
}

double TextMeasurer::ascent() { return police().ascent; }
double TextMeasurer::lineHeight() { return police().lineHeight; }

void TextMeasurer::clearCache() {
  courante_ = nullptr;
  polices_.clear();
  largeurs_ = 0;
}

}  // namespace platform
