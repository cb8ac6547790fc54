/*
 * Shows JPEG resources in modal dialogs of a fixed size. The base class starts with an empty label
 * and keeps only the resource path; a show event then reads, decodes and stores the pixmap, which
 * later shows reuse. The subclasses add nothing but a catalogue name, a path and a size.
 */
#include "ui/picturewindows.h"

#include "catalogue/textcatalogue.h"
#include "ui/jpegdecoder.h"
#include "widgets/text1252.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

// The resources of a static library are only linked in when something refers
// to them; Q_INIT_RESOURCE has to be called outside any namespace.
static void initPictureResources() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Q_INIT_RESOURCE(pictures);
}

namespace tavrune {

namespace {

QPixmap loadPicture(const QString& resource) {
  initPictureResources();
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The temporary from readAll() lives until the end of this statement, so the bytes libjpeg reads
  // in place stay valid throughout the decoding.
  const std::optional<QImage> image = decodeJpeg(file.readAll());
  return image ? QPixmap::fromImage(*image) : QPixmap();
}

}  // namespace

// windowName is kept as a view, not copied, so its characters must outlive the window; the
// subclasses pass string literals, which do.
PictureWindow::PictureWindow(std::string_view windowName, const QString& resource, QSize pictureSize,
                             QWidget* parent)
    : QDialog(parent, kFlags), Image1(new QLabel(this)), windowName_(windowName), resource_(resource) {
  setObjectName(QString::fromLatin1(windowName.data(), static_cast<qsizetype>(windowName.size())));
  setModal(true);
  setFixedSize(pictureSize);

  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(0, 0), pictureSize));
  Image1->setContentsMargins(0, 0, 0, 0);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  retranslate(UiLanguage::French);
}

void PictureWindow::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text(windowName_, windowName_, TextKind::Title, language)));
}

// A picture that failed to load leaves the pixmap null, so the next show tries again.
void PictureWindow::showEvent(QShowEvent* event) {
  // Decoded on first show rather than at start-up, where all windows are
  // created: most runs never open most pictures.
  if (Image1->pixmap().isNull()) Image1->setPixmap(loadPicture(resource_));
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; only a show asked for by the program goes through the placement.
  if (!event->spontaneous()) placement_.beforeShow(this);
  QDialog::showEvent(event);
}

TFormBrochage::TFormBrochage(QWidget* parent)
    : PictureWindow("FormBrochage", QStringLiteral(":/pictures/pinout.jpg"), kPictureSize, parent) {}

TFormLogicInterrupt::TFormLogicInterrupt(QWidget* parent)
    : PictureWindow("FormLogicInterrupt", QStringLiteral(":/pictures/interrupt-logic.jpg"), kPictureSize,
                    parent) {}

TFormOscExt::TFormOscExt(QWidget* parent)
    : PictureWindow("FormOscExt", QStringLiteral(":/pictures/osc-external.jpg"), kPictureSize, parent) {}

TFormOscQuartz::TFormOscQuartz(QWidget* parent)
    : PictureWindow("FormOscQuartz", QStringLiteral(":/pictures/osc-crystal.jpg"), kPictureSize, parent) {}

TFormOscRC::TFormOscRC(QWidget* parent)
    : PictureWindow("FormOscRC", QStringLiteral(":/pictures/osc-rc.jpg"), kPictureSize, parent) {}

}  // namespace tavrune
