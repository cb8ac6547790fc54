#pragma once
// The twenty-five windows of the program (the nineteen steps, five pictures and
// the About window) and the moves between them. The wizard creates every
// window once at start, all but step 1 hidden. The steps stand in one ordered
// list, each with what the chip needs for it; ">>" and "<<" only hide one step
// and show its neighbour in the list among those the project's chip has, so
// nothing is lost by going back and forth. Step 3 bis, the peripherals, is
// the entry between steps 3 and 4 that needs peripherals; step 9 bis, the
// delay routines, stands between steps 9 and 10 for every chip. The language switch
// lives here too, since it reaches every window.

#include "steps/appcontext.h"

#include <QObject>

#include <memory>
#include <vector>

class QDropEvent;
class QTranslator;
class QWidget;

namespace tavrune {

class RecentProjectList;
class StepWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm3bis;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm9bis;
class TForm10;
class TForm11;
class TFormAPropos;
class TFormBrochage;
class TFormLogicInterrupt;
class TFormOscExt;
class TFormOscQuartz;
class TFormOscRC;
class TFormPinView;
class TFormSourcePreview;
class PortStep;

class Wizard : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStepCount = 11;

  // What the user sees first: step 1 alone, or step 1 once every window exists.
  enum class FirstShown { StepOne, AllWindows };

  // No window yet: start() creates them.
  explicit Wizard(AppContext& context, QObject* parent = nullptr);
  ~Wizard() override;

  // Creates the twenty-five windows and shows step 1. With StepOne, step 1 is
  // shown and painted first and the others are created right after, with any
  // input that arrives meanwhile held back until they all exist. Every window
  // exists when this returns.
  void start(FirstShown first = FirstShown::StepOne);

  // Sets the interface language and every text of every window, in the
  // catalogue's order. Item lists pass their selection through -1 and back,
  // which runs the selection rules again as a click would.
  void ApplyLanguage(UiLanguage language);

  // The twenty-five windows in the order they were created.
  const std::vector<QWidget*>& windows() const { return windows_; }
  // The window of step 1 to 11.
  StepWindow* step(int number) const;
  // Step 3 bis, the peripherals; shown only for a chip that has them.
  TForm3bis* peripheralStep() const { return form3bis_.get(); }
  // The steps of ports C to E after step 7, TRIS then PORT of each; shown
  // only for a chip that has the port.
  const std::vector<std::unique_ptr<PortStep>>& laterPortSteps() const { return laterPorts_; }
  // Step 9 bis, the delay routines, which every chip has.
  TForm9bis* delayStep() const { return form9bis_.get(); }
  TForm1* form1() const { return form1_.get(); }
  TForm11* form11() const { return form11_.get(); }
  TFormAPropos* about() const { return formAPropos_.get(); }
  // The pin view, beside the twenty-five: made when first asked for, then kept.
  TFormPinView* pinView() const { return pinView_.get(); }
  // The projects opened or saved last, read when the windows are made.
  RecentProjectList* recentProjects() const { return recent_.get(); }
  void showPinView();
  // The source preview, beside them too: made when first asked for, then kept.
  TFormSourcePreview* sourcePreview() const { return sourcePreview_.get(); }
  void showSourcePreview();
  // The step shown now, which the pin view and the preview open beside.
  const QWidget* visibleStep() const;

 protected:
  // Lets the language shortcuts past the edit fields of the windows they act
  // in (see connectSteps), and takes or refuses the files dragged onto a step.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A step of the list, and whether the chip has it.
  struct StepEntry {
    StepWindow* window;
    bool (*onChip)(const Chip& chip);
  };

  void connectSteps();
  void moveTo(StepWindow* from, StepWindow* to);
  // Where ">>" and "<<" of a step lead: the next and the previous entry of the
  // list that the project's chip has; nullptr at either end.
  StepWindow* after(const StepWindow* from) const;
  StepWindow* before(const StepWindow* from) const;
  std::size_t placeOf(const StepWindow* window) const;
  // Qt's own words (file dialogs, context menus) in the interface language:
  // Qt's French translation installed for French, none for English.
  void useQtWords(UiLanguage language);
  // A drag over or a drop on a step window: one .mcq file is taken while the
  // open command can run, and opened as it would open it; other files are
  // refused. True when the event is handled here.
  bool filterDrop(QWidget* target, QDropEvent* event);

  AppContext& context_;
  std::unique_ptr<RecentProjectList> recent_;
  // In creation order, so that they are destroyed in reverse.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm3bis> form3bis_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TFormBrochage> formBrochage_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm7> form7_;
  // The steps of ports C, D and E: direction then level, port by port.
  std::vector<std::unique_ptr<PortStep>> laterPorts_;
  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TFormLogicInterrupt> formLogicInterrupt_;
  std::unique_ptr<TFormOscExt> formOscExt_;
  std::unique_ptr<TFormOscRC> formOscRC_;
  std::unique_ptr<TFormOscQuartz> formOscQuartz_;
  std::unique_ptr<TForm9> form9_;
  std::unique_ptr<TForm9bis> form9bis_;
  std::unique_ptr<TForm10> form10_;
  std::unique_ptr<TForm11> form11_;
  std::unique_ptr<TFormAPropos> formAPropos_;
  std::unique_ptr<TFormPinView> pinView_;
  std::unique_ptr<TFormSourcePreview> sourcePreview_;

  // Qt's French words, loaded the first time French is in force.
  std::unique_ptr<QTranslator> qtFrench_;
  bool qtFrenchInstalled_ = false;

  std::vector<QWidget*> windows_;
  // Steps 1 to 11 by their numbers.
  std::vector<StepWindow*> steps_;
  // Every step in the order of the moves, step 3 bis among them.
  std::vector<StepEntry> route_;
  // The steps, the pictures and the pin view: where Ctrl+F, Ctrl+E, F2 and F3 act.
  std::vector<QWidget*> shortcutWindows_;
};

}  // namespace tavrune
