/*
 * Builds the window where each pin of port A is made an input or an output. The pin table goes to
 * PortPins, which supplies one radio group per row and shares bindings_ with the window; the
 * public members are only other names for those groups. A language change comes in through
 * retranslate and a chip change through the project subscription, and both end in showNote because
 * the words beside RA4 depend on the two of them.
 */
#include "steps/form4.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "catalogue/textcatalogue.h"
#include "steps/choicebinding.h"
#include "steps/portwindow.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

namespace tavrune {

namespace {

// RA7 to RA5 only on the chips that have them.
constexpr PinPlace kPins[] = {
    {"RadioGroup1RA7", Field::TRISA_RA7, 7}, {"RadioGroup1RA6", Field::TRISA_RA6, 6},
    {"RadioGroup1RA5", Field::TRISA_RA5, 5}, {"RadioGroup1RA4", Field::TRISA_RA4, 4},
    {"RadioGroup1RA3", Field::TRISA_RA3, 3}, {"RadioGroup1RA2", Field::TRISA_RA2, 2},
    {"RadioGroup1RA1", Field::TRISA_RA1, 1}, {"RadioGroup1RA0", Field::TRISA_RA0, 0},
};

}  // namespace

TForm4::TForm4(AppContext& context, QWidget* parent) : StepWindow(4, parent), context_(context) {
  setObjectName(QStringLiteral("Form4"));
  GroupBox1TRISA = makeRegisterBox(body(), "GroupBox1TRISA");
  pins_ = new PortPins(context_, "Form4", GroupBox1TRISA, kPins, bindings_);
  // The groups come in the order of kPins, RA7 first, so index i stands for pin 7 - i. Reordering
  // the table without these lines would tie members to the wrong pins.
  const std::vector<RadioGroup*>& groups = pins_->groups();
  RadioGroup1RA7 = groups[0];
  RadioGroup1RA6 = groups[1];
  RadioGroup1RA5 = groups[2];
  RadioGroup1RA4 = groups[3];
  RadioGroup1RA3 = groups[4];
  RadioGroup1RA2 = groups[5];
  RadioGroup1RA1 = groups[6];
  RadioGroup1RA0 = groups[7];
  Label1 = named(new QLabel(GroupBox1TRISA), "Label1");
  Label1->setGeometry(8, 188, 505, 40);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Beside RA4, on a chip whose table has a word for it.
  LabelRA4note = named(new QLabel(body()), "LabelRA4note");
  LabelRA4note->setGeometry(kRegisterBoxWidth + 16, 32, StepWindow::kWidth - kRegisterBoxWidth - 24, 96);
  LabelRA4note->setWordWrap(true);
  LabelRA4note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Button1brochage = named(new QPushButton(body()), "Button1brochage");
  Button1brochage->setGeometry(408, 408, 104, 25);
  connect(Button1brochage, &QPushButton::clicked, this, &TForm4::Button1brochageClick);

  applyWindowTexts(*this, "Form4", UiLanguage::French, bindings_, ItemReplacement::Fill);
  showNote(UiLanguage::French);
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showNote(context_.language);
  });
}

void TForm4::showNote(UiLanguage language) {
  // A chip without this bit, or with no note on it, gives an empty key, and the label is then
  // hidden.
  const PortBit* bit = context_.project.chip().portBit(Field::TRISA_RA4);
  const std::string_view key = bit ? bit->note : std::string_view{};
  LabelRA4note->setVisible(!key.empty());
  LabelRA4note->setText(toQString(TextCatalogue::text("Chip", key, TextKind::Caption, language)));
}

// The subscribed lambda holds this, so it must not outlive the window.
TForm4::~TForm4() { context_.project.unsubscribe(subscription_); }

void TForm4::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form4", language, bindings_, ItemReplacement::ThroughModel);
  pins_->refresh(language);
  showNote(language);
}

void TForm4::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

void TForm4::Button1brochageClick() {
  // Without pictures the request goes out as a signal, and the return keeps the dialog from
  // opening as well.
  if (!context_.project.chip().pictures) {
    emit pinViewRequested();
    return;
  }
  if (pinDiagram_) context_.dialogs->execModal(pinDiagram_);
}

}  // namespace tavrune
