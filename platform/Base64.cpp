/*
 * Turns bytes into Base64 text, optionally split into lines, and back, with Qt doing the
 * conversion.
 */
#include "platform/Base64.h"

#include <QByteArray>

namespace platform {

std::string encodeBase64(std::string_view bytes, int lineLength, std::string_view lineEnd) {
  const QByteArray b64 = QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64();
  if (lineLength <= 0) return b64.toStdString();
  std::string out;
  out.reserve(std::size_t(b64.size()) + std::size_t(b64.size() / lineLength + 1) * lineEnd.size());
  // Line ends go between lines, with none after the last: 60 bytes give 80 characters, so a
  // lineLength of 76 yields 76 characters, one lineEnd, then 4.
  for (qsizetype i = 0; i < b64.size(); i += lineLength) {
    if (i > 0) out += lineEnd;
    out.append(b64.constData() + i, std::size_t(std::min<qsizetype>(lineLength, b64.size() - i)));
  }
  return out;
}

std::string decodeBase64(std::string_view text) {
  QByteArray clean;
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
        c == '/' || c == '=')
      clean.append(c);
  return QByteArray::fromBase64(clean).toStdString();
}

}  // namespace platform
