#include "steps/form9.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm9::TForm9(AppContext& context, QWidget* parent) : StepWindow(9, parent), context_(context) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(toQString(TextCatalogue::text("Form9", "Form9", TextKind::Title, UiLanguage::French)));
}

TForm9::~TForm9() = default;

void TForm9::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form9", "Form9", TextKind::Title, language)));
}

}  // namespace tavrune
