#include "catalogue/textcatalogue.h"

#include "catalogue/analogclocktexts.h"
#include "catalogue/ccptexts.h"
#include "catalogue/chip87xtexts.h"
#include "catalogue/pcfgtexts.h"
#include "catalogue/psptexts.h"
#include "catalogue/delaytexts.h"
#include "catalogue/interrupttexts.h"
#include "catalogue/mssptexts.h"
#include "catalogue/owntexts.h"
#include "catalogue/peripheralsteptexts.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <unordered_map>

namespace tavrune {

namespace {

// clang-format off

// The picture windows, then the About window; set before the check marks.
std::vector<CatalogueRow> helpWindowRows() {
  return {
    // Picture windows
    {"FormBrochage", "FormBrochage", TextKind::Title, 0,
     {"Brochage du PIC 16F84A"},
     {"PIC 16F84A - Pin diagrams"}},
    {"FormLogicInterrupt", "FormLogicInterrupt", TextKind::Title, 0,
     {"Logique des interruptions"},
     {"Interrupt logic"}},
    {"FormOscExt", "FormOscExt", TextKind::Title, 0, {"Horloge externe"}, {"External clock"}},
    {"FormOscQuartz", "FormOscQuartz", TextKind::Title, 0,
     {"Oscillateur \xE0" " quartz / R\xE9" "sonateur"},
     {"Crystal oscillator / ceramic resonator"}},
    {"FormOscRC", "FormOscRC", TextKind::Title, 0, {"Oscillateur RC"}, {"RC oscillator"}},

    // About window
    {"FormAPropos", "FormAPropos", TextKind::Title, 0, {"A Propos de Tavrune"}, {"About Tavrune"}},
    {"FormAPropos", "LabelDescription", TextKind::Caption, 0,
     {"Description : Tavrune d\xE9" "finit la configuration initiale d'un microcontr\xF4" "leur PIC 16F84A."},
     {"Description : Tavrune defines the initial configuration of a PIC 16F84A microcontroller."}},
    {"FormAPropos", "Label6", TextKind::Caption, 0,
     {"Le code source (.asm) correspondant est automatiquement g\xE9" "n\xE9" "r\xE9" "."},
     {"The source code (.asm) corresponding is automatically generated."}},
    {"FormAPropos", "Label7", TextKind::Caption, 0,
     {"Ce code source est enti\xE8" "rement compatible avec l'environnement MPLAB IDE."},
     {"This source code is entirely compatible with MPLAB IDE."}},
    {"FormAPropos", "Label2", TextKind::Caption, 0,
     {"Les d\xE9" "veloppeurs de Tavrune"},
     {"The Tavrune developers"}},
    {"FormAPropos", "Label8", TextKind::Caption, 0,
     {"Merci d'envoyer vos commentaires \xE0" " :"},
     {"Thank you to send your comments to :"}},
    {"FormAPropos", "Label9", TextKind::Caption, 0, {"Page d'accueil :"}, {"Home page :"}},
    {"FormAPropos", "Label1", TextKind::Caption, 0,
     {"Tavrune 1.0.4 pour PIC 16F84A"},
     {"Tavrune 1.0.4 for PIC 16F84A"}},
  };
}

std::vector<CatalogueRow> mainMenuRows() {
  return {
    {"Form1", "Langue1", TextKind::Caption, 0, {"Language"}, {"Langue"}},
    {"Form1", "Projet1", TextKind::Caption, 0, {"Projet"}, {"Project"}},
    {"Form1", "Nouveau1", TextKind::Caption, 0, {"Nouveau projet (.mcq)"}, {"New project (.mcq)"}},
    {"Form1", "Ouvrir1", TextKind::Caption, 0, {"Ouvrir un projet (.mcq)"}, {"Open project (.mcq)"}},
    {"Form1", "Quitter1", TextKind::Caption, 0, {"Quitter"}, {"Exit"}},
    {"Form1", "AproposdeTavrune1", TextKind::Caption, 0, {"A propos de Tavrune"}, {"About Tavrune"}},
  };
}

// Steps 1 to 11. Three start-up items of step 3 end in a blank; these do not,
// and a switch replaces them.
std::vector<CatalogueRow> stepRows() {
  // Lists that several radio groups share.
  const std::vector<std::string_view> kEnableFrench = {"Interdiction", "Autorisation"};
  const std::vector<std::string_view> kEnableEnglish = {"Disable", "Enable"};
  return {
    // Step 1
    {"Form1", "Form1", TextKind::Title, 0,
     {"Tavrune 1.0.4 pour PIC 16F84A                      Etape 1 -> D\xE9" "finition du projet"},
     {"Tavrune 1.0.4 for PIC 16F84A                      Step 1 -> Project definition"}},
    {"Form1", "Label1", TextKind::Caption, 0, {"Nom du projet :"}, {"Project name :"}},
    {"Form1", "Label2", TextKind::Caption, 0, {"Auteur :"}, {"Author :"}},
    {"Form1", "Label3", TextKind::Caption, 0, {"Date :"}, {"Date :"}},

    // Step 2
    {"Form2", "Form2", TextKind::Title, 0, {"Etape 2 -> Fusibles"}, {"Step 2 -> Fuses"}},
    {"Form2", "GroupBox1bitconfiguration", TextKind::Caption, 0,
     {"Bits de configuration"},
     {"Configuration bits"}},
    {"Form2", "GroupBoxschemaOSC", TextKind::Caption, 0,
     {"Aide : sch\xE9" "ma \xE9" "lectrique des oscillateurs"},
     {"Electric diagram of the oscillators"}},
    {"Form2", "Button1RC", TextKind::Caption, 0, {"Oscillateur RC"}, {"RC oscillator"}},
    {"Form2", "Button1ext", TextKind::Caption, 0, {"Horloge externe"}, {"External clock"}},
    {"Form2", "Button2quartz", TextKind::Caption, 0, {"Quartz / r\xE9" "sonateur"}, {"Crystal / resonator"}},
    {"Form2", "GroupBox1cycle", TextKind::Caption, 0,
     {"Calcul de la dur\xE9" "e d'un cycle"},
     {"Calculation of the duration of a cycle"}},
    {"Form2", "Button1", TextKind::Caption, 0, {"Calculer"}, {"Done"}},
    {"Form2", "RadioGroup1OSC", TextKind::Items, 0,
     {"RC (oscillateur r\xE9" "sistance / condensateur)",
      "HS (horloge externe, quartz ou r\xE9" "sonateur > 4 MHz)",
      "XT (horloge externe, quartz ou r\xE9" "sonateur < 4 MHz)",
      "LP (horloge externe ou quartz < 200 kHz)"},
     {"RC Resistor/Capacitor",
      "HS High Speed Crystal/Resonator",
      "XT Crystal/Resonator",
      "LP Low Power Crystal"}},

    // Step 3
    {"Form3", "Form3", TextKind::Title, 0, {"Etape 3 -> OPTION_REG"}, {"Step 3 -> OPTION_REG"}},
    {"Form3", "GroupBox1OPTION_REG", TextKind::Caption, 0,
     {"Registre OPTION_REG (banque 1)"},
     {"OPTION_REG register (bank 1)"}},
    {"Form3", "Label1", TextKind::Caption, 0,
     {"X = option non utilis\xE9" "e (1 par d\xE9" "faut)"},
     {"X = option not used (1 by default)"}},
    {"Form3", "RadioGroup1prescalerTmr0", TextKind::Caption, 0,
     {"Prescaler du Timer0"},
     {"Timer0 Prescaler"}},
    {"Form3", "RadioGroup1prescalerWDT", TextKind::Caption, 0,
     {"Prescaler du Watchdog"},
     {"Watchdog Prescaler"}},
    {"Form3", "RadioGroup1NOT_RBPU", TextKind::Items, 0,
     {"0 (activation des r\xE9" "sistances de pull-up)",
      "1 (d\xE9" "sactivation des r\xE9" "sistances de pull-up)",
      "X"},
     {"0 (PORTB pull-ups are enabled)", "1 (PORTB pull-ups are disabled)", "X"}},
    {"Form3", "RadioGroup1INTEDG", TextKind::Items, 0,
     {"0 (front descendant de RB0/INT)", "1 (front montant de RB0/INT)", "X"},
     {"0 (Interrupt on falling edge of RB0/INT pin)", "1 (Interrupt on rising edge of RB0/INT pin)", "X"}},
    {"Form3", "RadioGroup1T0CS", TextKind::Items, 0,
     {"0 (horloge interne f OSC1 / 4)", "1 (broche RA4/T0CKI)", "X"},
     {"0 (Internal instruction cycle clock)", "1 (Transition on RA4/T0CKI pin)", "X"}},
    {"Form3", "RadioGroup1T0SE", TextKind::Items, 0,
     {"0 (front montant de RA4/T0CKI)", "1 (front descendant de RA4/T0CKI)", "X"},
     {"0 (low-to-high transition on RA4/T0CKI pin)", "1 (high-to-low transition on RA4/T0CKI pin)", "X"}},
    {"Form3", "RadioGroup1prescalerTmr0", TextKind::Items, 0,
     {"1:1 (pas de prescaler)", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"},
     {"1:1 (no prescaler)", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"}},
    {"Form3", "RadioGroup1prescalerWDT", TextKind::Items, 0,
     {"1:1 pas de prescaler (18 ms)",
      "1:2 (36 ms)",
      "1:4 (72 ms)",
      "1:8 (144 ms)",
      "1:16 (288 ms)",
      "1:32 (576 ms)",
      "1:64 (1,15 s)",
      "1:128 (2,3 secondes)"},
     {"1:1 no prescaler (18 ms)",
      "1:2 (36 ms)",
      "1:4 (72 ms)",
      "1:8 (144 ms)",
      "1:16 (288 ms)",
      "1:32 (576 ms)",
      "1:64 (1,15 s)",
      "1:128 (2,3 s)"}},

    // Step 4
    {"Form4", "Form4", TextKind::Title, 0, {"Etape 4 -> TRISA"}, {"Step 4 -> TRISA"}},
    {"Form4", "GroupBox1TRISA", TextKind::Caption, 0,
     {"Registre TRISA (banque 1)"},
     {"TRISA register (bank 1)"}},
    {"Form4", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    {"Form4", "Label1", TextKind::Caption, 0,
     {"X = broche non connect\xE9" "e (par d\xE9" "faut, configuration en entr\xE9" "e)"},
     {"X = not connected (by default, pin is configured as an input)"}},

    // Step 5
    {"Form5", "Form5", TextKind::Title, 0,
     {"Etape 5 -> Niveaux des sorties du port A"},
     {"Step 5 -> Port A outputs levels"}},
    {"Form5", "GroupBoxPORTA", TextKind::Caption, 0,
     {"Registre PORTA (banque 0)"},
     {"PORTA register (bank 0)"}},
    {"Form5", "LabelRA4drainouvert", TextKind::Caption, 0,
     {"N.B. La sortie RA4 est \xE0" " drain ouvert."},
     {"Note : RA4 output is open drain type."}},

    // Step 6
    {"Form6", "Form6", TextKind::Title, 0, {"Etape 6 -> TRISB"}, {"Step 6 -> TRISB"}},
    {"Form6", "GroupBox1TRISB", TextKind::Caption, 0,
     {"Registre TRISB (banque 1)"},
     {"TRISB register (bank 1)"}},
    {"Form6", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    {"Form6", "Label1", TextKind::Caption, 0,
     {"X = broche non connect\xE9" "e (par d\xE9" "faut, configuration en entr\xE9" "e)"},
     {"X = not connected (by default, pin is configured as an input)"}},

    // Step 7
    {"Form7", "Form7", TextKind::Title, 0,
     {"Etape 7 -> Niveaux des sorties du port B"},
     {"Step 7 -> Port B outputs levels"}},
    {"Form7", "GroupBoxPORTB", TextKind::Caption, 0,
     {"Registre PORTB (banque 0)"},
     {"PORTB register (bank 0)"}},

    // Step 8
    {"Form8", "Form8", TextKind::Title, 0, {"Etape 8 -> Interruptions"}, {"Step 8 -> Interrupts"}},
    {"Form8", "GroupBoxINTCON", TextKind::Caption, 0,
     {"Registre INTCON (banque 0 ou 1)"},
     {"INTCON register (bank 0 or 1)"}},
    {"Form8", "ButtonLogicinterrupt", TextKind::Caption, 0,
     {"Logique des interruptions"},
     {"Interrupt logic"}},
    {"Form8", "RadioGroupGIE", TextKind::Items, 0, kEnableFrench, kEnableEnglish},
    {"Form8", "RadioGroupEEIE", TextKind::Items, 0, kEnableFrench, kEnableEnglish},
    {"Form8", "RadioGroupT0IE", TextKind::Items, 0, kEnableFrench, kEnableEnglish},
    {"Form8", "RadioGroupINTE", TextKind::Items, 0, kEnableFrench, kEnableEnglish},
    {"Form8", "RadioGroupRBIE", TextKind::Items, 0, kEnableFrench, kEnableEnglish},

    // Step 9
    {"Form9", "Form9", TextKind::Title, 0,
     {"Etape 9 -> Registres d'usage g\xE9" "n\xE9" "ral"},
     {"Step 9 -> General Purpose Register"}},
    {"Form9", "GroupBox1", TextKind::Caption, 0,
     {"Registres d'usage g\xE9" "n\xE9" "ral (0x0C-0x4F en banque 0 ou 0x8C-0xCF en banque 1)"},
     {"General Purpose Register (0x0C-0x4F in bank 0 or 0x8C-0xCF in bank 1)"}},
    {"Form9", "Label1", TextKind::Caption, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form9", "Label2", TextKind::Caption, 0, {"Nom"}, {"Symbol name"}},
    {"Form9", "Label3", TextKind::Caption, 0, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form9", "Label4", TextKind::Caption, 0, {"XX = Valeur quelconque"}, {"XX = unspecified value"}},
    {"Form9", "ButtonNew", TextKind::Caption, 0, {"Cr\xE9" "er"}, {"Create"}},
    {"Form9", "ButtonModif", TextKind::Caption, 0, {"Modifier"}, {"Update"}},
    {"Form9", "ButtonSup", TextKind::Caption, 0, {"Supprimer"}, {"Remove"}},
    {"Form9", "ButtonEffacer", TextKind::Caption, 0, {"Effacer"}, {"Erase"}},
    {"Form9", "StringGrid1", TextKind::Header, 0, {"Adresse(Hex)"}, {"Adress (Hex)"}},
    {"Form9", "StringGrid1", TextKind::Header, 1, {"Nom de la variable"}, {"Symbol name"}},
    {"Form9", "StringGrid1", TextKind::Header, 2, {"Valeur (Hex)"}, {"Value (Hex)"}},

    // Step 10
    {"Form10", "Form10", TextKind::Title, 0,
     {"Etape 10 -> Initialisation de l'EEPROM"},
     {"Step 10 -> EEPROM initialization"}},
    {"Form10", "Label1", TextKind::Caption, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form10", "Label3", TextKind::Caption, 0, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form10", "ButtonModif", TextKind::Caption, 0, {"Valider"}, {"Done"}},
    {"Form10", "StringGrid1", TextKind::Header, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form10", "StringGrid1", TextKind::Header, 1, {"Valeur (Hex)"}, {"Value (Hex)"}},

    // Step 11
    {"Form11", "Form11", TextKind::Title, 0, {"Etape 11"}, {"Step 11"}},
    {"Form11", "ButtonGenererCode", TextKind::Caption, 0,
     {"G\xE9" "n\xE9" "rer le code source (.asm)"},
     {"Create the source code (.asm)"}},
    {"Form11", "ButtonSauvegardeConfig", TextKind::Caption, 0,
     {"Sauvegarder le projet (.mcq)"},
     {"Save project (.mcq)"}},
    {"Form11", "ButtonQuitter", TextKind::Caption, 0, {"Quitter"}, {"Exit"}},
  };
}

// The pins of steps 4 to 7, one row each for all the pins of a window: the
// caption of a pin's group, %1 its name, and a direction's items.
std::vector<CatalogueRow> portStepRows() {
  const std::vector<std::string_view> kDirectionFrench = {"sortie", "entr\xE9" "e", "X"};
  const std::vector<std::string_view> kDirectionEnglish = {"output", "input", "X"};
  return {
    {"Form4", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form4", "PinItems", TextKind::Items, 0, kDirectionFrench, kDirectionEnglish},
    {"Form5", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form6", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form6", "PinItems", TextKind::Items, 0, kDirectionFrench, kDirectionEnglish},
    {"Form7", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
  };
}

// clang-format on

// What a lookup gives; the column counts for header cells only.
struct RowKey {
  std::string_view window;
  std::string_view control;
  TextKind kind;
  int column;
  bool operator==(const RowKey&) const = default;
};

struct RowKeyHash {
  std::size_t operator()(const RowKey& key) const {
    const std::hash<std::string_view> hash;
    return hash(key.window) ^ (hash(key.control) * 31) ^ (static_cast<std::size_t>(key.kind) << 8) ^
           static_cast<std::size_t>(key.column);
  }
};

RowKey keyOf(std::string_view window, std::string_view control, TextKind kind, int column) {
  return {window, control, kind, kind == TextKind::Header ? column : 0};
}

struct Catalogue {
  std::vector<CatalogueRow> rows;
  std::size_t menuBegin = 0;
  std::size_t menuEnd = 0;
  std::vector<CatalogueRow> own;
  std::size_t peripheralBegin = 0;
  // Every lookup of a window asks here, a chip or language switch some
  // hundreds of times: the first row of each key, the switched rows first.
  std::unordered_map<RowKey, const CatalogueRow*, RowKeyHash> index;
};

const Catalogue& catalogue() {
  static const Catalogue kCatalogue = [] {
    Catalogue c;
    auto append = [&c](std::vector<CatalogueRow> table) {
      std::move(table.begin(), table.end(), std::back_inserter(c.rows));
    };
    append(helpWindowRows());
    c.menuBegin = c.rows.size();
    append(mainMenuRows());
    c.menuEnd = c.rows.size();
    append(stepRows());
    c.own = ownTextRows();
    auto own = [&c](std::vector<CatalogueRow> table) {
      std::move(table.begin(), table.end(), std::back_inserter(c.own));
    };
    for (auto* table : {portStepRows, analogAndClockRows, interruptTable, delayTable, ccpModuleTable, chip87xTable,
                        pcfgTable, msspTable, pspTable})
      own(table());
    c.peripheralBegin = c.own.size();
    own(peripheralStepTable());
    own(pspStepTable());
    for (const auto* table : {&c.rows, &c.own})
      for (const CatalogueRow& row : *table)
        c.index.try_emplace(keyOf(row.window, row.control, row.kind, row.column), &row);
    return c;
  }();
  return kCatalogue;
}

const CatalogueRow* find(std::string_view window, std::string_view control, TextKind kind, int column) {
  const auto& index = catalogue().index;
  const auto found = index.find(keyOf(window, control, kind, column));
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

std::span<const CatalogueRow> TextCatalogue::rows() { return catalogue().rows; }

std::span<const CatalogueRow> TextCatalogue::ownRows() { return catalogue().own; }

std::span<const CatalogueRow> TextCatalogue::peripheralStepRows() {
  return std::span<const CatalogueRow>(catalogue().own).subspan(catalogue().peripheralBegin);
}

std::string_view TextCatalogue::text(std::string_view window, std::string_view control, TextKind kind,
                                     UiLanguage language, int column) {
  const CatalogueRow* row = find(window, control, kind, column);
  if (!row) return {};
  const auto& texts = language == UiLanguage::French ? row->french : row->english;
  return texts.empty() ? std::string_view{} : texts.front();
}

std::vector<std::string_view> TextCatalogue::items(std::string_view window, std::string_view control,
                                                   UiLanguage language) {
  const CatalogueRow* row = find(window, control, TextKind::Items, 0);
  if (!row) return {};
  return language == UiLanguage::French ? row->french : row->english;
}

std::string formatText(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
    if (text[i] == '%' && n < values.size()) {
      filled += *(values.begin() + static_cast<std::ptrdiff_t>(n));
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::span<const CatalogueRow> TextCatalogue::menuRows() {
  const Catalogue& c = catalogue();
  return std::span<const CatalogueRow>(c.rows).subspan(c.menuBegin, c.menuEnd - c.menuBegin);
}

std::span<const CatalogueRow> TextCatalogue::windowRows(std::string_view window) {
  const Catalogue& c = catalogue();
  // A window's rows stand together, outside the menu (Form1's own rows come
  // right after it); a window of the program's own (the steps of ports C to
  // E) has them among the own rows.
  const auto rowsOf = [window](std::span<const CatalogueRow> all, std::size_t skipBegin, std::size_t skipEnd) {
    const auto skipped = [&](std::size_t i) { return i >= skipBegin && i < skipEnd; };
    std::size_t begin = 0;
    while (begin < all.size() && (skipped(begin) || all[begin].window != window)) ++begin;
    std::size_t end = begin;
    while (end < all.size() && !skipped(end) && all[end].window == window) ++end;
    return all.subspan(begin, end - begin);
  };
  const std::span<const CatalogueRow> rows = rowsOf(c.rows, c.menuBegin, c.menuEnd);
  return rows.empty() ? rowsOf(c.own, 0, 0) : rows;
}

}  // namespace tavrune
