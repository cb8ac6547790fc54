// Every window text compared in full with a table typed in separately from
// the catalogue: a row count lets any misspelt caption through, this does not.
// The table is UTF-8 as it reads; the catalogue holds Windows-1252 bytes.

#include "catalogue/textcatalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrune {
namespace {

// One expected text: the key it stands under in the catalogue, then its French and English
// wording. Window, control, kind and column together form the key, because fewer fields are
// ambiguous: StringGrid1 of Form9 has three Header rows that differ only in the column, and
// RadioGroup1prescalerTmr0 of Form3 has both a Caption and an Items row.
struct WindowText {
  const char* window;
  // A window's own title row repeats the window name here, as in Form2 / Form2 / Title.
  const char* control;
  TextKind kind;
  // Tells the Header rows of one grid apart, counted from 0. The Title, Caption and Items rows of
  // the table leave it at 0, and keyOf() prints it for a Header only.
  int column;
  // Written in UTF-8 and passed through to1252() before any comparison. A Title, Caption or Header
  // holds exactly one text; Items holds every choice in the order of the list, since the vectors
  // are compared element by element.
  std::vector<const char*> french;
  // Same rules as for the French list. Where a list has several items, the same position means the
  // same choice in both languages: "sortie", "entrée", "X" against "output", "input", "X".
  std::vector<const char*> english;
};

// clang-format off
const std::vector<WindowText>& windowTexts() {
  // A static inside the function is built at the first call, so the table is ready whenever the
  // test framework asks for its parameters, and the returned reference stays valid for the whole
  // run. Texts are compared byte for byte: "Adresse(Hex)" in Form9 and "Adresse (Hex)" in Form10
  // differ by a blank that counts, and places such as %1 stand unfilled. A changed caption has to
  // be changed both in the catalogue and here. Two rows with one key would give two tests the same
  // name, which GoogleTest refuses.
  static const std::vector<WindowText> texts = {
    {"FormBrochage", "FormBrochage", TextKind::Title, 0, {"Brochage du PIC 16F84A"}, {"PIC 16F84A - Pin diagrams"}},
    {"FormLogicInterrupt", "FormLogicInterrupt", TextKind::Title, 0, {"Logique des interruptions"}, {"Interrupt logic"}},
    {"FormOscExt", "FormOscExt", TextKind::Title, 0, {"Horloge externe"}, {"External clock"}},
    {"FormOscQuartz", "FormOscQuartz", TextKind::Title, 0, {"Oscillateur à quartz / Résonateur"}, {"Crystal oscillator / ceramic resonator"}},
    {"FormOscRC", "FormOscRC", TextKind::Title, 0, {"Oscillateur RC"}, {"RC oscillator"}},
    {"FormAPropos", "FormAPropos", TextKind::Title, 0, {"A Propos de Tavrune"}, {"About Tavrune"}},
    {"FormAPropos", "LabelDescription", TextKind::Caption, 0, {"Description : Tavrune définit la configuration initiale d'un microcontrôleur PIC 16F84A."}, {"Description : Tavrune defines the initial configuration of a PIC 16F84A microcontroller."}},
    {"FormAPropos", "Label6", TextKind::Caption, 0, {"Le code source (.asm) correspondant est automatiquement généré."}, {"The source code (.asm) corresponding is automatically generated."}},
    {"FormAPropos", "Label7", TextKind::Caption, 0, {"Ce code source est entièrement compatible avec l'environnement MPLAB IDE."}, {"This source code is entirely compatible with MPLAB IDE."}},
    // The author line is the program's own choice.
    {"FormAPropos", "Label2", TextKind::Caption, 0, {"Les développeurs de Tavrune"}, {"The Tavrune developers"}},
    {"FormAPropos", "Label8", TextKind::Caption, 0, {"Merci d'envoyer vos commentaires à :"}, {"Thank you to send your comments to :"}},
    {"FormAPropos", "Label9", TextKind::Caption, 0, {"Page d'accueil :"}, {"Home page :"}},
    {"FormAPropos", "Label1", TextKind::Caption, 0, {"Tavrune 1.0.4 pour PIC 16F84A"}, {"Tavrune 1.0.4 for PIC 16F84A"}},
    {"Form1", "Langue1", TextKind::Caption, 0, {"Language"}, {"Langue"}},
    {"Form1", "Projet1", TextKind::Caption, 0, {"Projet"}, {"Project"}},
    {"Form1", "Nouveau1", TextKind::Caption, 0, {"Nouveau projet (.mcq)"}, {"New project (.mcq)"}},
    {"Form1", "Ouvrir1", TextKind::Caption, 0, {"Ouvrir un projet (.mcq)"}, {"Open project (.mcq)"}},
    {"Form1", "Quitter1", TextKind::Caption, 0, {"Quitter"}, {"Exit"}},
    {"Form1", "AproposdeTavrune1", TextKind::Caption, 0, {"A propos de Tavrune"}, {"About Tavrune"}},
    {"Form1", "Form1", TextKind::Title, 0, {"Tavrune 1.0.4 pour PIC 16F84A                      Etape 1 -> Définition du projet"}, {"Tavrune 1.0.4 for PIC 16F84A                      Step 1 -> Project definition"}},
    {"Form1", "Label1", TextKind::Caption, 0, {"Nom du projet :"}, {"Project name :"}},
    {"Form1", "Label2", TextKind::Caption, 0, {"Auteur :"}, {"Author :"}},
    {"Form1", "Label3", TextKind::Caption, 0, {"Date :"}, {"Date :"}},
    {"Form2", "Form2", TextKind::Title, 0, {"Etape 2 -> Fusibles"}, {"Step 2 -> Fuses"}},
    {"Form2", "GroupBox1bitconfiguration", TextKind::Caption, 0, {"Bits de configuration"}, {"Configuration bits"}},
    {"Form2", "GroupBoxschemaOSC", TextKind::Caption, 0, {"Aide : schéma électrique des oscillateurs"}, {"Electric diagram of the oscillators"}},
    {"Form2", "Button1RC", TextKind::Caption, 0, {"Oscillateur RC"}, {"RC oscillator"}},
    {"Form2", "Button1ext", TextKind::Caption, 0, {"Horloge externe"}, {"External clock"}},
    {"Form2", "Button2quartz", TextKind::Caption, 0, {"Quartz / résonateur"}, {"Crystal / resonator"}},
    {"Form2", "GroupBox1cycle", TextKind::Caption, 0, {"Calcul de la durée d'un cycle"}, {"Calculation of the duration of a cycle"}},
    {"Form2", "Button1", TextKind::Caption, 0, {"Calculer"}, {"Done"}},
    {"Form2", "RadioGroup1OSC", TextKind::Items, 0, {"RC (oscillateur résistance / condensateur)", "HS (horloge externe, quartz ou résonateur > 4 MHz)", "XT (horloge externe, quartz ou résonateur < 4 MHz)", "LP (horloge externe ou quartz < 200 kHz)"}, {"RC Resistor/Capacitor", "HS High Speed Crystal/Resonator", "XT Crystal/Resonator", "LP Low Power Crystal"}},
    {"Form3", "Form3", TextKind::Title, 0, {"Etape 3 -> OPTION_REG"}, {"Step 3 -> OPTION_REG"}},
    {"Form3", "GroupBox1OPTION_REG", TextKind::Caption, 0, {"Registre OPTION_REG (banque 1)"}, {"OPTION_REG register (bank 1)"}},
    {"Form3", "Label1", TextKind::Caption, 0, {"X = option non utilisée (1 par défaut)"}, {"X = option not used (1 by default)"}},
    {"Form3", "RadioGroup1prescalerTmr0", TextKind::Caption, 0, {"Prescaler du Timer0"}, {"Timer0 Prescaler"}},
    {"Form3", "RadioGroup1prescalerWDT", TextKind::Caption, 0, {"Prescaler du Watchdog"}, {"Watchdog Prescaler"}},
    {"Form3", "RadioGroup1NOT_RBPU", TextKind::Items, 0, {"0 (activation des résistances de pull-up)", "1 (désactivation des résistances de pull-up)", "X"}, {"0 (PORTB pull-ups are enabled)", "1 (PORTB pull-ups are disabled)", "X"}},
    {"Form3", "RadioGroup1INTEDG", TextKind::Items, 0, {"0 (front descendant de RB0/INT)", "1 (front montant de RB0/INT)", "X"}, {"0 (Interrupt on falling edge of RB0/INT pin)", "1 (Interrupt on rising edge of RB0/INT pin)", "X"}},
    {"Form3", "RadioGroup1T0CS", TextKind::Items, 0, {"0 (horloge interne f OSC1 / 4)", "1 (broche RA4/T0CKI)", "X"}, {"0 (Internal instruction cycle clock)", "1 (Transition on RA4/T0CKI pin)", "X"}},
    {"Form3", "RadioGroup1T0SE", TextKind::Items, 0, {"0 (front montant de RA4/T0CKI)", "1 (front descendant de RA4/T0CKI)", "X"}, {"0 (low-to-high transition on RA4/T0CKI pin)", "1 (high-to-low transition on RA4/T0CKI pin)", "X"}},
    {"Form3", "RadioGroup1prescalerTmr0", TextKind::Items, 0, {"1:1 (pas de prescaler)", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"}, {"1:1 (no prescaler)", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"}},
    {"Form3", "RadioGroup1prescalerWDT", TextKind::Items, 0, {"1:1 pas de prescaler (18 ms)", "1:2 (36 ms)", "1:4 (72 ms)", "1:8 (144 ms)", "1:16 (288 ms)", "1:32 (576 ms)", "1:64 (1,15 s)", "1:128 (2,3 secondes)"}, {"1:1 no prescaler (18 ms)", "1:2 (36 ms)", "1:4 (72 ms)", "1:8 (144 ms)", "1:16 (288 ms)", "1:32 (576 ms)", "1:64 (1,15 s)", "1:128 (2,3 s)"}},
    {"Form4", "Form4", TextKind::Title, 0, {"Etape 4 -> TRISA"}, {"Step 4 -> TRISA"}},
    {"Form4", "GroupBox1TRISA", TextKind::Caption, 0, {"Registre TRISA (banque 1)"}, {"TRISA register (bank 1)"}},
    {"Form4", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    {"Form4", "Label1", TextKind::Caption, 0, {"X = broche non connectée (par défaut, configuration en entrée)"}, {"X = not connected (by default, pin is configured as an input)"}},
    {"Form5", "Form5", TextKind::Title, 0, {"Etape 5 -> Niveaux des sorties du port A"}, {"Step 5 -> Port A outputs levels"}},
    {"Form5", "GroupBoxPORTA", TextKind::Caption, 0, {"Registre PORTA (banque 0)"}, {"PORTA register (bank 0)"}},
    {"Form5", "LabelRA4drainouvert", TextKind::Caption, 0, {"N.B. La sortie RA4 est à drain ouvert."}, {"Note : RA4 output is open drain type."}},
    {"Form6", "Form6", TextKind::Title, 0, {"Etape 6 -> TRISB"}, {"Step 6 -> TRISB"}},
    {"Form6", "GroupBox1TRISB", TextKind::Caption, 0, {"Registre TRISB (banque 1)"}, {"TRISB register (bank 1)"}},
    {"Form6", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    {"Form6", "Label1", TextKind::Caption, 0, {"X = broche non connectée (par défaut, configuration en entrée)"}, {"X = not connected (by default, pin is configured as an input)"}},
    {"Form7", "Form7", TextKind::Title, 0, {"Etape 7 -> Niveaux des sorties du port B"}, {"Step 7 -> Port B outputs levels"}},
    {"Form7", "GroupBoxPORTB", TextKind::Caption, 0, {"Registre PORTB (banque 0)"}, {"PORTB register (bank 0)"}},
    {"Form8", "Form8", TextKind::Title, 0, {"Etape 8 -> Interruptions"}, {"Step 8 -> Interrupts"}},
    {"Form8", "GroupBoxINTCON", TextKind::Caption, 0, {"Registre INTCON (banque 0 ou 1)"}, {"INTCON register (bank 0 or 1)"}},
    {"Form8", "ButtonLogicinterrupt", TextKind::Caption, 0, {"Logique des interruptions"}, {"Interrupt logic"}},
    {"Form8", "RadioGroupGIE", TextKind::Items, 0, {"Interdiction", "Autorisation"}, {"Disable", "Enable"}},
    {"Form8", "RadioGroupEEIE", TextKind::Items, 0, {"Interdiction", "Autorisation"}, {"Disable", "Enable"}},
    {"Form8", "RadioGroupT0IE", TextKind::Items, 0, {"Interdiction", "Autorisation"}, {"Disable", "Enable"}},
    {"Form8", "RadioGroupINTE", TextKind::Items, 0, {"Interdiction", "Autorisation"}, {"Disable", "Enable"}},
    {"Form8", "RadioGroupRBIE", TextKind::Items, 0, {"Interdiction", "Autorisation"}, {"Disable", "Enable"}},
    {"Form9", "Form9", TextKind::Title, 0, {"Etape 9 -> Registres d'usage général"}, {"Step 9 -> General Purpose Register"}},
    {"Form9", "GroupBox1", TextKind::Caption, 0, {"Registres d'usage général (0x0C-0x4F en banque 0 ou 0x8C-0xCF en banque 1)"}, {"General Purpose Register (0x0C-0x4F in bank 0 or 0x8C-0xCF in bank 1)"}},
    {"Form9", "Label1", TextKind::Caption, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form9", "Label2", TextKind::Caption, 0, {"Nom"}, {"Symbol name"}},
    {"Form9", "Label3", TextKind::Caption, 0, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form9", "Label4", TextKind::Caption, 0, {"XX = Valeur quelconque"}, {"XX = unspecified value"}},
    {"Form9", "ButtonNew", TextKind::Caption, 0, {"Créer"}, {"Create"}},
    {"Form9", "ButtonModif", TextKind::Caption, 0, {"Modifier"}, {"Update"}},
    {"Form9", "ButtonSup", TextKind::Caption, 0, {"Supprimer"}, {"Remove"}},
    {"Form9", "ButtonEffacer", TextKind::Caption, 0, {"Effacer"}, {"Erase"}},
    {"Form9", "StringGrid1", TextKind::Header, 0, {"Adresse(Hex)"}, {"Adress (Hex)"}},
    {"Form9", "StringGrid1", TextKind::Header, 1, {"Nom de la variable"}, {"Symbol name"}},
    {"Form9", "StringGrid1", TextKind::Header, 2, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form10", "Form10", TextKind::Title, 0, {"Etape 10 -> Initialisation de l'EEPROM"}, {"Step 10 -> EEPROM initialization"}},
    {"Form10", "Label1", TextKind::Caption, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form10", "Label3", TextKind::Caption, 0, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form10", "ButtonModif", TextKind::Caption, 0, {"Valider"}, {"Done"}},
    {"Form10", "StringGrid1", TextKind::Header, 0, {"Adresse (Hex)"}, {"Adress (Hex)"}},
    {"Form10", "StringGrid1", TextKind::Header, 1, {"Valeur (Hex)"}, {"Value (Hex)"}},
    {"Form11", "Form11", TextKind::Title, 0, {"Etape 11"}, {"Step 11"}},
    {"Form11", "ButtonGenererCode", TextKind::Caption, 0, {"Générer le code source (.asm)"}, {"Create the source code (.asm)"}},
    {"Form11", "ButtonSauvegardeConfig", TextKind::Caption, 0, {"Sauvegarder le projet (.mcq)"}, {"Save project (.mcq)"}},
    {"Form11", "ButtonQuitter", TextKind::Caption, 0, {"Quitter"}, {"Exit"}},
    // The program's own texts: the caption and the items steps 4 to 7 fill for each pin.
    {"Form4", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form4", "PinItems", TextKind::Items, 0, {"sortie", "entrée", "X"}, {"output", "input", "X"}},
    {"Form5", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form6", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"Form6", "PinItems", TextKind::Items, 0, {"sortie", "entrée", "X"}, {"output", "input", "X"}},
    {"Form7", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    // The regenerate window and the reasons a place cannot be found.
    {"FormRegenerer", "FormRegenerer", TextKind::Title, 0, {"Régénérer le code source"}, {"Regenerate the source"}},
    {"FormRegenerer", "ButtonConserver", TextKind::Caption, 0, {"Conserver mon code"}, {"Keep my code"}},
    {"FormRegenerer", "ButtonRemplacer", TextKind::Caption, 0, {"Remplacer le fichier"}, {"Replace the file"}},
    {"FormRegenerer", "ButtonAnnuler", TextKind::Caption, 0, {"Annuler"}, {"Cancel"}},
    {"FormRegenerer", "MemoDifferences", TextKind::Caption, 0, {"Modifications du fichier"}, {"Changes to the file"}},
    {"FormRegenerer", "SummaryKept", TextKind::Caption, 0, {"%1 lignes de votre code sont conservées"}, {"%1 lines of your code are kept"}},
    {"FormRegenerer", "SummaryKeptOne", TextKind::Caption, 0, {"%1 ligne de votre code est conservée"}, {"%1 line of your code is kept"}},
    {"FormRegenerer", "SummaryChanged", TextKind::Caption, 0, {"%1 lignes de la configuration changent"}, {"%1 lines of the configuration change"}},
    {"FormRegenerer", "SummaryChangedOne", TextKind::Caption, 0, {"%1 ligne de la configuration change"}, {"%1 line of the configuration changes"}},
    {"FormRegenerer", "SummaryUnchanged", TextKind::Caption, 0, {"la configuration ne change pas"}, {"the configuration does not change"}},
    {"FormRegenerer", "SummaryJoin", TextKind::Caption, 0, {"%1 ; %2"}, {"%1; %2"}},
    {"FormRegenerer", "FileInFrench", TextKind::Caption, 0, {"Le fichier est en français : le code conservé reste en français."}, {"The file is in French: the kept source stays in French."}},
    {"FormRegenerer", "FileInEnglish", TextKind::Caption, 0, {"Le fichier est en anglais : le code conservé reste en anglais."}, {"The file is in English: the kept source stays in English."}},
    {"FormRegenerer", "CannotKeep", TextKind::Caption, 0, {"Votre code ne peut pas être conservé : %1."}, {"Your code cannot be kept: %1."}},
    {"FormRegenerer", "PlaceInterruptRoutine", TextKind::Caption, 0, {"la routine d'interruption"}, {"the interrupt routine"}},
    {"FormRegenerer", "PlaceMainProgram", TextKind::Caption, 0, {"le programme principal"}, {"the main program"}},
    {"FormRegenerer", "NoLabel", TextKind::Caption, 0, {"impossible de trouver %1 : aucune étiquette %2"}, {"cannot find %1: no label %2"}},
    {"FormRegenerer", "NoLine", TextKind::Caption, 0, {"impossible de trouver %1 : aucune ligne %2"}, {"cannot find %1: no line %2"}},
    {"FormRegenerer", "LabelRepeated", TextKind::Caption, 0, {"impossible de trouver %1 : l'étiquette %2 figure %3 fois"}, {"cannot find %1: the label %2 occurs %3 times"}},
    {"FormRegenerer", "LineRepeated", TextKind::Caption, 0, {"impossible de trouver %1 : la ligne %2 figure %3 fois"}, {"cannot find %1: the line %2 occurs %3 times"}},
    {"FormRegenerer", "OutOfOrder", TextKind::Caption, 0, {"impossible de trouver %1 : %2 vient avant %3"}, {"cannot find %1: %2 comes before %3"}},
    // Recent projects, the pin view's note on GIE, the regenerate window's line ends.
    {"Form1", "ProjetsRecents1", TextKind::Caption, 0, {"Projets récents"}, {"Recent projects"}},
    {"Form1", "EffacerListe1", TextKind::Caption, 0, {"Effacer la liste"}, {"Clear the list"}},
    {"Pinout", "GieOff", TextKind::Caption, 0, {"sans effet : GIE désactivé"}, {"no effect: GIE disabled"}},
    {"FormRegenerer", "SummaryLineEnds", TextKind::Caption, 0, {"les fins de ligne deviennent CR LF"}, {"the line ends become CR LF"}},
    // The source preview, its menu item and its two lines.
    {"Form1", "ApercuduSource1", TextKind::Caption, 0, {"Aperçu du source"}, {"Source preview"}},
    {"FormSourcePreview", "FormSourcePreview", TextKind::Title, 0, {"Aperçu du source"}, {"Source preview"}},
    {"FormSourcePreview", "Incomplete", TextKind::Caption, 0, {"Projet incomplet :"}, {"Incomplete project:"}},
    {"FormSourcePreview", "ChangedOne", TextKind::Caption, 0, {"%1 ligne modifiée"}, {"%1 line changed"}},
    {"FormSourcePreview", "ChangedMany", TextKind::Caption, 0, {"%1 lignes modifiées"}, {"%1 lines changed"}},
    // The peripheral step's texts that the issue quotes.
    {"Form3bis", "Form3bis", TextKind::Title, 0, {"Etape 3 bis -> Périphériques"}, {"Step 3b -> Peripherals"}},
    {"Form3bis", "TabSheetUSART", TextKind::Caption, 0, {"USART"}, {"USART"}},
    {"Form3bis", "TabSheetTimer1", TextKind::Caption, 0, {"Timer1"}, {"Timer1"}},
    {"Form3bis", "TabSheetTimer2", TextKind::Caption, 0, {"Timer2 / %1"}, {"Timer2 / %1"}},
    // The reference by its chip's name, VREF or CVREF (step 3 bis fills %1).
    {"Form3bis", "TabSheetComparateurs", TextKind::Caption, 0, {"Comparateurs / %1"}, {"Comparators / %1"}},
    {"Form3bis", "RadioGroupUsart", TextKind::Caption, 0, {"USART"}, {"USART"}},
    {"Form3bis", "RadioGroupUsart", TextKind::Items, 0, {"Désactivé", "Asynchrone", "Synchrone maître", "Synchrone esclave"}, {"Off", "Asynchronous", "Synchronous master", "Synchronous slave"}},
    {"Form3bis", "LabelBaud", TextKind::Caption, 0, {"Débit (bauds) :"}, {"Baud rate :"}},
  };
  return texts;
}
// clang-format on

// UTF-8 to Windows-1252 for the letters the table uses (Latin-1, where both
// agree on the code); anything else is a mistake in the table.
std::string to1252(std::string_view utf8) {
  std::string bytes;
  // The index moves by one byte here and by one more inside the body for a two-byte letter, so
  // each pass starts at the first byte of a character.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Plain char may be signed, in which case a byte such as 0xC3 would be negative and pass the
    // test for less than 0x80 below. The cast keeps the value between 0 and 255.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // ASCII has the same codes in UTF-8 and in Windows-1252, so these bytes are copied as they
    // are.
    if (lead < 0x80) {
      bytes.push_back(static_cast<char>(lead));
      continue;
    }
    // Only a lead byte of the form 110xxxxx, which announces two bytes, is accepted. A stray
    // continuation byte (0x80 to 0xBF) and the lead of a longer sequence (0xE0 and above) both
    // throw. The length is tested here as well, because a text that ends right after its lead byte
    // would otherwise be read past its end. The exception carries the whole text, so the faulty
    // table entry can be found.
    if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size()) throw std::invalid_argument(std::string(utf8));
    // Steps over the second byte, so the loop's own increment then lands on the next character.
    const auto trail = static_cast<unsigned char>(utf8[++i]);
    // Five bits come from the lead and six from the trail. For "é", stored as C3 A9, the lead
    // gives 3 and the trail 0x29, so the code is 0xC0 | 0x29 = 0xE9.
    const unsigned code = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    // The trail must look like 10xxxxxx, and the code must lie where Latin-1 and Windows-1252
    // agree. Codes 0x80 to 0x9F are refused because the two differ there, and the lower bound also
    // stops ASCII letters spelt in two bytes. "œ" (C5 93) gives 0x153 and throws, although
    // Windows-1252 has that letter at another code: using it in the table would need a mapping
    // here.
    if ((trail & 0xC0) != 0x80 || code < 0xA0 || code > 0xFF) throw std::invalid_argument(std::string(utf8));
    // The code fits in one byte after the range check, so the cast loses nothing: 0xE9 becomes the
    // single byte E9.
    bytes.push_back(static_cast<char>(code));
  }
  return bytes;
}

// Converts a whole list and keeps its order and length. Each element is a const char*, which picks
// the string_view overload above; one bad entry throws and no partial list comes back.
std::vector<std::string> to1252(const std::vector<const char*>& texts) {
  std::vector<std::string> converted;
  for (const char* text : texts) converted.push_back(to1252(text));
  return converted;
}

// Makes owning strings of the catalogue's views, because vectors of two different element types
// cannot be compared with ==, and to1252() gives vectors of std::string.
std::vector<std::string> copies(const std::vector<std::string_view>& texts) {
  // The braces hold two iterators and so call the range constructor. It builds each string
  // explicitly from its view, which matters because a string_view does not turn into a std::string
  // implicitly.
  return {texts.begin(), texts.end()};
}

// The result becomes part of a test name, so it may hold only letters, digits and underscores.
const char* kindName(TextKind kind) {
  // There is no default label, so that a compiler which checks switches over enumerations can
  // point out a kind added later.
  switch (kind) {
    case TextKind::Title:
      return "Title";
    case TextKind::Caption:
      return "Caption";
    case TextKind::Items:
      return "Items";
    case TextKind::Header:
      return "Header";
  }
  // Reached only by a value that none of the labels above names. A new kind left out of the switch
  // would end up here, and two such kinds would then share one name.
  return "Unknown";
}

// Compares the key alone and leaves the wording out. A row with a wrong caption is thus still
// matched, and the test reports the differing texts instead of a missing row.
bool sameKey(const WindowText& text, const CatalogueRow& row) {
  return row.window == text.window && row.control == text.control && row.kind == text.kind &&
         row.column == text.column;
}

// Builds the readable form of a key, used for test names, failure messages and traces. The parts
// are joined by underscores: the second grid column of Form9 gives Form9_StringGrid1_Header1. The
// kind has to be in it, or the Caption and the Items of Form3's RadioGroup1prescalerTmr0 would get
// the same name.
std::string keyOf(std::string_view window, std::string_view control, TextKind kind, int column) {
  std::string key = std::string(window) + "_" + std::string(control) + "_" + kindName(kind);
  // Without the number the three Header rows of Form9 would all be called
  // Form9_StringGrid1_Header, and test names must be unique. For the other kinds it would add
  // nothing but a 0.
  if (kind == TextKind::Header) key += std::to_string(column);
  return key;
}

// GoogleTest finds this function by argument lookup, so it has to stay in the namespace of
// WindowText. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const WindowText& text, std::ostream* os) {
  *os << keyOf(text.window, text.control, text.kind, text.column);
}

// Empty on purpose: it only binds the parameter type, and each table row becomes a test of its
// own, so one wrong caption does not hide the others.
class CatalogueTextTest : public testing::TestWithParam<WindowText> {};

// Checks one table row in two ways. It first walks the catalogue's rows and compares the wording
// of the one with the same key, then asks for the same text through text() or items(). The walk
// shows that the row is there once and right; the lookup shows that a window asking by key gets
// that row.
TEST_P(CatalogueTextTest, StandsInTheCatalogueWithBothTextsInFull) {
  const WindowText& expected = GetParam();
  // Both lists are converted before the catalogue is touched, so a mistake in the table throws
  // here and is reported for this row alone.
  const std::vector<std::string> french = to1252(expected.french);
  const std::vector<std::string> english = to1252(expected.english);

  // The switched rows, then the program's own texts, where its own windows are.
  std::vector<CatalogueRow> rows(TextCatalogue::rows().begin(), TextCatalogue::rows().end());
  // The table mixes both sorts of row, such as Form4's Label1 and Form4's PinCaption, so the
  // search has to run over the two sets joined.
  rows.insert(rows.end(), TextCatalogue::ownRows().begin(), TextCatalogue::ownRows().end());
  // A count instead of a stop at the first match, since a second row with the same key is an error
  // too.
  int found = 0;
  for (const CatalogueRow& row : rows) {
    if (!sameKey(expected, row)) continue;
    ++found;
    // Compares the number of texts, their order and every byte. EXPECT lets the English list be
    // checked even when the French one differs.
    EXPECT_EQ(copies(row.french), french);
    EXPECT_EQ(copies(row.english), english);
  }
  // 0 means that the key is missing or spelt differently in the catalogue, 2 or more that it
  // stands there several times. The test goes on in either case, so the lookups below are still
  // reported.
  EXPECT_EQ(found, 1);

  // The windows look their texts up by window, control and kind.
  if (expected.kind == TextKind::Items) {
    // A list is fetched whole, and no column is passed: an Items key is complete with window and
    // control.
    EXPECT_EQ(copies(TextCatalogue::items(expected.window, expected.control, UiLanguage::French)), french);
    EXPECT_EQ(copies(TextCatalogue::items(expected.window, expected.control, UiLanguage::English)), english);
  } else {
    // Must stop the test and not merely note a failure, because front() on an empty vector is
    // undefined. It also catches a second text typed by mistake, which front() would silently pass
    // over.
    ASSERT_EQ(french.size(), 1u);
    ASSERT_EQ(english.size(), 1u);
    // The column decides for the grids: Form9, StringGrid1, Header with column 1 has to give "Nom
    // de la variable", not the "Adresse(Hex)" of column 0. For the other kinds it is 0.
    EXPECT_EQ(TextCatalogue::text(expected.window, expected.control, expected.kind, UiLanguage::French,
                                  expected.column),
              french.front());
    // Asking for both languages shows a mix-up wherever the texts differ. Form1's Langue1 is
    // easily taken for one: it reads "Language" in French and "Langue" in English, and that is
    // what the table expects.
    EXPECT_EQ(TextCatalogue::text(expected.window, expected.control, expected.kind, UiLanguage::English,
                                  expected.column),
              english.front());
  }
}

// Names each test after its key, so the failing text can be read from the test's name and picked
// with a filter. GoogleTest allows only letters, digits and underscores here, so a window or
// control name with another character would need converting first.
std::string rowName(const testing::TestParamInfo<WindowText>& row) {
  return keyOf(row.param.window, row.param.control, row.param.kind, row.param.column);
}

// The row name comes last in the full name, as in
// EveryText/CatalogueTextTest.StandsInTheCatalogueWithBothTextsInFull/Form2_Form2_Title. A new
// table row gets its test without any change here.
INSTANTIATE_TEST_SUITE_P(EveryText, CatalogueTextTest, testing::ValuesIn(windowTexts()), rowName);

// The other direction: the switched rows hold nothing the table does not.
TEST(CatalogueTextTableTest, EveryCatalogueRowIsOneRowOfTheTableWithTheSameTexts) {
  // Only rows() is walked. The own rows are left out because they may hold keys that the table
  // does not list, such as the pin texts of FormTRISC.
  for (const CatalogueRow& row : TextCatalogue::rows()) {
    // All rows share this single test, so the trace is what tells which one failed. It lasts for
    // one pass of the loop.
    SCOPED_TRACE(keyOf(row.window, row.control, row.kind, row.column));
    int found = 0;
    // Searches the whole table for each row and does not stop at a match, so a key typed twice in
    // the table is counted twice.
    for (const WindowText& text : windowTexts()) {
      if (!sameKey(text, row)) continue;
      ++found;
      // Repeats the comparison from the catalogue's side, so that this test reports a wrong text
      // by itself, also when it is run alone.
      EXPECT_EQ(copies(row.french), to1252(text.french));
      EXPECT_EQ(copies(row.english), to1252(text.english));
    }
    // 0 means that the catalogue gained or renamed a row without the table following. The
    // parameterised test cannot see a row added to the catalogue alone, as it only asks for keys
    // it already knows.
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
}  // namespace tavrune
