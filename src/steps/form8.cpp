#include "steps/form8.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm8::TForm8(AppContext& context, QWidget* parent) : StepWindow(8, parent), context_(context) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(toQString(TextCatalogue::text("Form8", "Form8", TextKind::Title, UiLanguage::French)));
}

TForm8::~TForm8() = default;

void TForm8::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form8", "Form8", TextKind::Title, language)));
}

void TForm8::setInterruptLogic(QDialog* window) { interruptLogic_ = window; }

}  // namespace tavrune
