#pragma once
// The help pictures are JPEG files built into the program. They are decoded
// with libjpeg-turbo directly, so the program does not depend on Qt's image
// format plugins being deployed beside it.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tavrune {

// The whole image, or nullopt for data libjpeg cannot read cleanly to the end:
// empty, not a JPEG, truncated or corrupt. Never exits the process.
std::optional<QImage> decodeJpeg(const QByteArray& data);

}  // namespace tavrune
