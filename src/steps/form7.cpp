#include "steps/form7.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm7::TForm7(AppContext& context, QWidget* parent) : StepWindow(7, parent), context_(context) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(toQString(TextCatalogue::text("Form7", "Form7", TextKind::Title, UiLanguage::French)));
}

TForm7::~TForm7() = default;

void TForm7::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form7", "Form7", TextKind::Title, language)));
}

}  // namespace tavrune
