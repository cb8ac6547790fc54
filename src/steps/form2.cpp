#include "steps/form2.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm2::TForm2(AppContext& context, QWidget* parent) : StepWindow(2, parent), context_(context) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(toQString(TextCatalogue::text("Form2", "Form2", TextKind::Title, UiLanguage::French)));
}

TForm2::~TForm2() = default;

void TForm2::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form2", "Form2", TextKind::Title, language)));
}

void TForm2::setOscillatorPictures(QDialog* rc, QDialog* ext, QDialog* quartz) {
  pictureRC_ = rc;
  pictureExt_ = ext;
  pictureQuartz_ = quartz;
}

}  // namespace tavrune
