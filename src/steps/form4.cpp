#include "steps/form4.h"

#include "ui/catalogue/textcatalogue.h"
#include "widgets/text1252.h"

namespace tavrune {

TForm4::TForm4(AppContext& context, QWidget* parent) : StepWindow(4, parent), context_(context) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(toQString(TextCatalogue::text("Form4", "Form4", TextKind::Title, UiLanguage::French)));
}

TForm4::~TForm4() = default;

void TForm4::retranslate(UiLanguage language) {
  setWindowTitle(toQString(TextCatalogue::text("Form4", "Form4", TextKind::Title, language)));
}

void TForm4::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

}  // namespace tavrune
