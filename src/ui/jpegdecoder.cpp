#include "ui/jpegdecoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers

#include <jpeglib.h>

namespace tavrune {

namespace {

// libjpeg reports errors through a callback that must not return; the default
// one calls exit(). This one jumps back to decodeInto() instead.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void failDecoding(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Level -1 is a warning about damaged data, such as a file cut short, which
// libjpeg would otherwise paper over with grey rows. Trace messages are ignored.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) failDecoding(info);
}

// Large enough for any picture of the program, small enough that a corrupt
// header cannot ask for gigabytes.
constexpr JDIMENSION kMaxSide = 8192;

// Kept free of objects with destructors so that the long jump skips nothing
// but libjpeg's own frames; `image` belongs to the caller.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& data, QImage& image) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = failDecoding;
  errors.base.emit_message = onMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_width > kMaxSide || info.output_height > kMaxSide || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<QImage> decodeJpeg(const QByteArray& data) {
  if (data.isEmpty()) return std::nullopt;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  QImage image;
  if (!decodeInto(info, errors, data, image)) return std::nullopt;
  return image;
}

}  // namespace tavrune
