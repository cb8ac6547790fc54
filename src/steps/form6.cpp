#include "steps/form6.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm6::TForm6(AppContext& context, QWidget* parent) : StepWindow(6, parent), context_(context) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(toQString(TextCatalogue::text("Form6", "Form6", TextKind::Title, UiLanguage::French)));
}

TForm6::~TForm6() = default;

void TForm6::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form6", "Form6", TextKind::Title, language)));
}

void TForm6::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

}  // namespace tavrune
