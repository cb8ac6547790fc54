#include "widgets/text1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tavrune {

namespace {
constexpr const char* kCodec = "windows-1252";
}

// Made once per thread: finding the codec by its name costs more than
// converting a caption, and a chip or language switch converts hundreds.
// One byte is one character, so no state passes from one text to the next.
QString toQString(std::string_view bytes) {
  thread_local QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::optional<std::string> toWindows1252(const QString& text) {
  QStringEncoder encoder(kCodec);
  // The encoder's result is lazy: storing it as a QByteArray runs the conversion, which must
  // precede hasError.
  const QByteArray bytes = encoder(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes.toStdString();
}

bool fitsWindows1252(const QString& text) { return toWindows1252(text).has_value(); }

}  // namespace tavrune
