/*
 * Shows one register of a port as a set of radio groups and keeps them in step with the project.
 * The constructor makes a group and a binding for each bit of the port it is given, pairs them
 * with their field in pins_, subscribes to the project, then fills in the texts. From there a
 * user's choice goes through the binding to the model, while changes of chip, choice or
 * availability come back through the subscription to showPin and showNotes. The controls are made
 * once; a change of chip shows, hides or disables them and rewrites the notes.
 */
#include "steps/portstep.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "catalogue/textcatalogue.h"
#include "pinout/pinout.h"
#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

namespace tavrune {

namespace {

// "RA4" of "RA4/T0CKI/CMP2".
std::string_view pinNameOf(const PortBit& bit) { return bit.label.substr(0, bit.label.find('/')); }

// A TRIS step names with a pin the input that its direction serves on every
// chip that has the pin: Timer0's clock, the reset, the external interrupt.
constexpr std::pair<std::string_view, std::string_view> kDirectionCaptionNames[] = {
    {"RA5", "RA5/MCLR"}, {"RA4", "RA4/T0CKI"}, {"RB0", "RB0/INT"}};

// In a direction window RA4 becomes "RA4/T0CKI"; in a level window, or for a pin outside the
// table, the name comes back unchanged, as a view of the caller's own characters.
std::string_view captionName(std::string_view pin, PortRegister kind) {
  if (kind == PortRegister::Tris)
    for (auto [name, caption] : kDirectionCaptionNames)
      if (name == pin) return caption;
  return pin;
}

QString catalogueText(std::string_view window, std::string_view control, UiLanguage language) {
  return toQString(TextCatalogue::text(window, control, TextKind::Caption, language));
}

// Whether some chip has the bit of the port with the property.
template <typename Has>
bool anyChip(std::string_view letter, int bit, Has has) {
  // Looks through the whole chip table, not the project's chip: the labels are made once, so a
  // note that only another chip needs must have its label ready before that chip is chosen.
  for (const Chip& chip : allChips())
    for (const Port& port : chip.ports)
      if (port.letter == letter)
        for (const PortBit& b : port.bits)
          if (b.bit == bit && has(b)) return true;
  return false;
}

QLabel* noteLabel(QWidget* parent, const std::string& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

const Port* portOfEveryChip(std::string_view letter) {
  // The chips' pins of a port nest: the widest port has them all.
  const Port* widest = nullptr;
  // On equal sizes the first port found stays. The result points into the chip table, so the
  // caller does not own it.
  for (const Chip& chip : allChips())
    for (const Port& port : chip.ports)
      if (port.letter == letter && (!widest || port.bits.size() > widest->bits.size())) widest = &port;
  return widest;
}

// For RB4 this gives "RadioGroup1RB4" in the direction window and "RadioGroupRB4" in the level
// window; RA4 gives "RadioGroup1RA4" in both.
std::string pinGroupName(const Port& port, PortRegister kind, std::string_view pin) {
  const bool one = port.letter == "A" || (kind == PortRegister::Tris && pin == "RB4");
  return (one ? "RadioGroup1" : "RadioGroup") + std::string(pin);
}

PortStep::PortStep(int number, AppContext& context, const Port& port, PortRegister kind, QWidget* parent)
    : PortStep(number, "Form" + std::to_string(number), context, port, kind, parent) {}

PortStep::PortStep(AppContext& context, const Port& port, PortRegister kind, QWidget* parent)
    : PortStep(7, "Form" + std::string(kind == PortRegister::Tris ? port.trisName : port.name), context, port, kind,
               parent) {}

// The port is read only while the window is built: pins_ and notes_ keep their own copies of names
// and fields, and the lambdas capture nothing of it.
PortStep::PortStep(int number, std::string window, AppContext& context, const Port& port, PortRegister kind,
                   QWidget* parent)
    : StepWindow(number, parent), context_(context), window_(std::move(window)), kind_(kind) {
  setObjectName(QString::fromStdString(window_));
  const bool tris = kind == PortRegister::Tris;
  box_ = new QGroupBox(body());
  box_->setObjectName(QString::fromStdString((tris ? "GroupBox1" : "GroupBox") +
                                             std::string(tris ? port.trisName : port.name)));
  box_->setGeometry(8, 8, kRegisterBoxWidth, kRegisterBoxHeight);

  for (const PortBit& bit : port.bits) {
    const std::string_view name = pinNameOf(bit);
    auto* group = new RadioGroup(box_);
    group->setObjectName(QString::fromStdString(pinGroupName(port, kind, name)));
    setPointSize(group, kPinPoints);
    tightenItems(group);
    placePinGroup(group, bit.bit);
    const Field field = tris ? bit.direction : bit.level;
    // The level items read the same in every language, so they are set once here; direction items
    // wait for showTexts, which takes them from the catalogue.
    if (!tris) group->setItems({QStringLiteral("0 (L)"), QStringLiteral("1 (H)")});
    auto* binding = new ChoiceBinding(context_.project, field, group);
    bindings_.push_back(binding);
    groups_.push_back(group);
    pins_.push_back({std::string(name), field, group, binding});
  }

  if (tris) {
    Label1 = noteLabel(box_, "Label1");
    Label1->setGeometry(8, 188, 505, 40);
    // Beside the box, where a chip's table has a word for a pin.
    int y = 32;
    // Each note gets a strip 96 high, the first at y 32, the second at 128. Pins without a note on
    // any chip take no strip, and noteOf answers nullptr for them.
    for (const PortBit& bit : port.bits) {
      if (!anyChip(port.letter, bit.bit, [](const PortBit& b) { return !b.note.empty(); })) continue;
      const std::string pin(pinNameOf(bit));
      QLabel* label = noteLabel(body(), "Label" + pin + "note");
      label->setGeometry(kRegisterBoxWidth + 16, y, StepWindow::kWidth - kRegisterBoxWidth - 24, 96);
      notes_.push_back({pin, bit.direction, label});
      y += 96;
    }
    Button1brochage = named(new QPushButton(body()), "Button1brochage");
    Button1brochage->setGeometry(408, 408, 104, 25);
    connect(Button1brochage, &QPushButton::clicked, this, &PortStep::Button1brochageClick);
  } else {
    // One note at most: it fills the strip below the groups, so the search stops at the first pin
    // that is open drain on some chip.
    for (const PortBit& bit : port.bits) {
      if (!anyChip(port.letter, bit.bit, [](const PortBit& b) { return b.openDrain; })) continue;
      openDrainNote_ = noteLabel(box_, "Label" + std::string(pinNameOf(bit)) + "drainouvert");
      openDrainNote_->setGeometry(8, 188, 505, 40);
      break;
    }
  }

  // A new chip can change which pins exist, which are input-only and what the notes say, so
  // everything is shown again; other changes touch only the groups they concern.
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) {
      for (const Pin& pin : pins_) showPin(pin);
      showNotes();
      return;
    }
    if (change.kind != Change::Kind::Enabled && change.kind != Change::Kind::Choice) return;
    // A level shows what takes its pin too, which its direction's change tells.
    for (const Pin& pin : pins_)
      if (pin.field == change.field || (isLevel(pin.field) && directionOf(pin.field) == change.field))
        showPin(pin);
  });
  // Comes last, since it walks the pins, bindings and notes made above. The texts go straight into
  // the controls here; later language changes go through the model.
  showTexts(UiLanguage::French, false);
}

// The subscription's lambda holds this window, so it must be gone before the window is.
PortStep::~PortStep() { context_.project.unsubscribe(subscription_); }

void PortStep::retranslate(UiLanguage language) { showTexts(language, true); }

// The order matters: language_ is stored first because showPin and showNotes read it, and showPin
// runs after the items are replaced because it disables the button of one of them.
void PortStep::showTexts(UiLanguage language, bool throughModel) {
  language_ = language;
  applyWindowTexts(*this, window_, language, bindings_,
                   throughModel ? ItemReplacement::ThroughModel : ItemReplacement::Fill);
  const std::string_view caption = TextCatalogue::text(window_, "PinCaption", TextKind::Caption, language);
  QStringList items;
  for (std::string_view item : TextCatalogue::items(window_, "PinItems", language))
    items.append(toQString(item));
  const Chip& chip = context_.project.chip();
  for (const Pin& pin : pins_) {
    pin.group->setTitle(toQString(formatText(caption, {captionName(pin.name, kind_)})));
    if (!isDirection(pin.field)) continue;
    // A pin the chip lacks has no value to pass through the model.
    if (throughModel && chip.has(pin.field)) {
      pin.binding->replaceItems(items);
    } else {
      // The group still gets its items while its pin is missing, so they are in the current
      // language if a later chip brings the pin back.
      pin.group->setItems(items);
      pin.binding->refresh();
    }
  }
  for (const Pin& pin : pins_) showPin(pin);
  showNotes();
}

RadioGroup* PortStep::pinGroup(std::string_view pin) const {
  for (const Pin& p : pins_)
    if (p.name == pin) return p.group;
  return nullptr;
}

RadioGroup* PortStep::groupOf(Field field) const {
  for (const Pin& p : pins_)
    if (p.field == field) return p.group;
  return nullptr;
}

QLabel* PortStep::noteOf(std::string_view pin) const {
  for (const Note& note : notes_)
    if (note.pin == pin) return note.label;
  return nullptr;
}

void PortStep::showNotes() {
  for (const Note& note : notes_) {
    // A chip without the pin gives no bit, which counts as an empty key: the label is hidden just
    // as for a pin without a note.
    const PortBit* bit = context_.project.chip().portBit(note.direction);
    const std::string_view key = bit ? bit->note : std::string_view{};
    note.label->setVisible(!key.empty());
    note.label->setText(catalogueText("Chip", key, language_));
  }
}

void PortStep::showPin(const Pin& pin) {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  const Field field = pin.field;
  RadioGroup* group = pin.group;
  // For a pin the chip lacks, hiding is all there is to do; the claim and the bit are not looked
  // up.
  group->setVisible(chip.has(field));
  if (!chip.has(field)) return;

  // Claims and the input-only property are looked up by direction field, so a level first finds
  // the direction of its own pin.
  const Field direction = isLevel(field) ? directionOf(field) : field;
  const std::optional<PinClaim> taker = project.pinClaim(direction);
  const PortBit* bit = chip.portBit(direction);
  const bool inputOnly = bit && bit->inputOnly;
  // A claim comes before the input-only reason: when both hold, the text names what takes the pin.
  QString reason;
  if (taker)
    reason = toQString(claimText(project, *taker, language_));
  else if (inputOnly)
    reason = catalogueText("Chip", "InputOnly", language_);
  if (isDirection(field)) {
    // A claim locks the whole group, whereas an input-only pin loses just its output, item 0. Both
    // are set on every call, so a pin that is released becomes usable again.
    group->setEnabled(!taker);
    if (QRadioButton* output = group->button(0)) output->setEnabled(!inputOnly);
  }
  // Levels follow their enabled flag through their binding; a taken or
  // input-only pin has none.
  const bool explained = taker || inputOnly;
  // An empty text is set when there is nothing to explain, which clears the reason left by an
  // earlier claim or chip.
  group->setToolTip(explained ? reason : QString());
  group->setAccessibleDescription(explained ? reason : QString());
}

// The window keeps a plain pointer and never deletes the dialog, which must stay alive as long as
// the button can open it.
void PortStep::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

void PortStep::Button1brochageClick() {
  // A chip without a picture hands the request to whoever listens to the signal. With a picture
  // but no diagram set, the click does nothing.
  if (!context_.project.chip().pinPicture) {
    emit pinViewRequested();
    return;
  }
  if (pinDiagram_) context_.dialogs->execModal(pinDiagram_);
}

}  // namespace tavrune
