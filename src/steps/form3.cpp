#include "steps/form3.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm3::TForm3(AppContext& context, QWidget* parent) : StepWindow(3, parent), context_(context) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(toQString(TextCatalogue::text("Form3", "Form3", TextKind::Title, UiLanguage::French)));
}

TForm3::~TForm3() = default;

void TForm3::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form3", "Form3", TextKind::Title, language)));
}

}  // namespace tavrune
