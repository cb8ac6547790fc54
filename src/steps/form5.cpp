#include "steps/form5.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm5::TForm5(AppContext& context, QWidget* parent) : StepWindow(5, parent), context_(context) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(toQString(TextCatalogue::text("Form5", "Form5", TextKind::Title, UiLanguage::French)));
}

TForm5::~TForm5() = default;

void TForm5::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form5", "Form5", TextKind::Title, language)));
}

}  // namespace tavrune
