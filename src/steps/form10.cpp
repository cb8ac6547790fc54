#include "steps/form10.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm10::TForm10(AppContext& context, QWidget* parent) : StepWindow(10, parent), context_(context) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(toQString(TextCatalogue::text("Form10", "Form10", TextKind::Title, UiLanguage::French)));
}

TForm10::~TForm10() = default;

void TForm10::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form10", "Form10", TextKind::Title, language)));
}

}  // namespace tavrune
