/*
 * Builds one radio group per pin inside a register box and keeps its visibility, texts, enabled
 * state and explanation in step with the project. The constructor pairs each group with a
 * ChoiceBinding, subscribes to the project and draws once. After that, project notices and
 * refresh() both end in showPin(), which redraws one pin from the current chip and its claims.
 * pins_, groups_ and bindings_ run parallel, so one index must name the same pin in all three.
 */
#include "steps/portwindow.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

#include "catalogue/textcatalogue.h"
#include "pinout/pinout.h"
#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

namespace tavrune {

namespace {

QString catalogueText(std::string_view window, std::string_view control, UiLanguage language) {
  return toQString(TextCatalogue::text(window, control, TextKind::Caption, language));
}

}  // namespace

QGroupBox* makeRegisterBox(QWidget* page, const char* name) {
  auto* box = named(new QGroupBox(page), name);
  box->setGeometry(8, 8, kRegisterBoxWidth, kRegisterBoxHeight);
  return box;
}

PortPins::PortPins(AppContext& context, std::string_view window, QGroupBox* box,
                   std::span<const PinPlace> pins, std::vector<ChoiceBinding*>& bindings)
    : QObject(box), context_(context), window_(window), pins_(pins.begin(), pins.end()) {
  for (const PinPlace& pin : pins) {
    auto* group = named(new RadioGroup(box), pin.name);
    setPointSize(group, kPinPoints);
    tightenItems(group);
    placePinGroup(group, pin.bit);
    if (isLevel(pin.field)) group->setItems({QStringLiteral("0 (L)"), QStringLiteral("1 (H)")});
    auto* binding = new ChoiceBinding(context_.project, pin.field, group);
    bindings.push_back(binding);
    bindings_.push_back(binding);
    groups_.push_back(group);
  }
  subscription_ = context_.project.subscribe([this](const Change& change) {
    // Another chip can change which pins exist and what they offer, so every pin is redrawn, in
    // the language last shown.
    if (change.kind == Change::Kind::Chip) {
      refresh(language_);
      return;
    }
    if (change.kind != Change::Kind::Enabled && change.kind != Change::Kind::Choice) return;
    // A level shows what takes its pin too, which its direction's change tells.
    for (std::size_t i = 0; i < pins_.size(); ++i) {
      const Field f = pins_[i].field;
      if (f == change.field || (isLevel(f) && directionOf(f) == change.field)) showPin(i);
    }
  });
  refresh(language_);
}

// The box owns this object, so this runs when the box is deleted; the project must still exist
// then. The callback captures this and must not outlive it.
PortPins::~PortPins() { context_.project.unsubscribe(subscription_); }

RadioGroup* PortPins::groupOf(Field field) const {
  for (std::size_t i = 0; i < pins_.size(); ++i)
    if (pins_[i].field == field) return groups_[i];
  return nullptr;
}

void PortPins::refresh(UiLanguage language) {
  // Kept because project notices carry no language, and the redraws they cause need one.
  language_ = language;
  for (std::size_t i = 0; i < pins_.size(); ++i) showPin(i);
}

void PortPins::showPin(std::size_t index) {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  const Field field = pins_[index].field;
  RadioGroup* group = groups_[index];
  group->setVisible(chip.has(field));
  // A hidden group keeps its old title and state; showPin() brings them up to date when a chip
  // that has the pin is chosen.
  if (!chip.has(field)) return;

  // A pin no chip before the family had takes its texts from the program's own rows.
  const std::string_view name = pins_[index].name;
  if (TextCatalogue::windowRows(window_).empty() ||
      std::none_of(TextCatalogue::windowRows(window_).begin(), TextCatalogue::windowRows(window_).end(),
                   [&](const CatalogueRow& row) { return row.control == name; })) {
    group->setTitle(catalogueText(window_, name, language_));
    if (isDirection(field)) {
      QStringList items;
      for (std::string_view item : TextCatalogue::items(window_, "RadioGroup1RA0", language_))
        items.append(toQString(item));
      // replaceItems() takes the field through -1 and back, and showPin() itself runs on such
      // changes. Replacing only a differing list keeps a redraw from setting off another one.
      if (group->items() != items) bindings_[index]->replaceItems(items);
    }
  }

  // Claims and port bits are looked up by direction field, so a level asks about the direction of
  // its own pin.
  const Field direction = isLevel(field) ? directionOf(field) : field;
  const std::optional<PinClaim> taker = project.pinClaim(direction);
  const PortBit* bit = chip.portBit(direction);
  const bool inputOnly = bit && bit->inputOnly;
  QString reason;
  // A claim comes first: a pin that is both taken and input-only shows the claim's text.
  if (taker)
    reason = toQString(claimText(project, *taker, language_));
  else if (inputOnly)
    reason = catalogueText("Chip", "InputOnly", language_);
  if (isDirection(field)) {
    group->setEnabled(!taker);
    // Item 0 is the output choice. An input-only pin loses just that item, while a taken pin has
    // its whole group disabled.
    if (QRadioButton* output = group->button(0)) output->setEnabled(!inputOnly);
  }
  // Levels follow their enabled flag through their binding; a taken or
  // input-only pin has none.
  const bool explained = taker || (inputOnly && isLevel(field)) || (inputOnly && isDirection(field));
  // Writing an empty text when nothing needs explaining removes the reason left from an earlier
  // claim or chip.
  group->setToolTip(explained ? reason : QString());
  group->setAccessibleDescription(explained ? reason : QString());
}

}  // namespace tavrune
