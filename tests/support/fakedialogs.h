#pragma once
// A DialogService for window tests: records every box and dialog the windows
// ask for and answers from queues the test fills beforehand, so that no test
// ever waits for a person. An empty queue answers "Annuler" / cancel.

#include "widgets/dialogs.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tavrune::testing_support {

class FakeDialogService : public DialogService {
 public:
  struct Message {
    QWidget* parent;
    QString title;
    QString text;
  };
  struct FileRequest {
    QWidget* parent;
    FileDialog::Kind kind;
    QString filter;
    QString defaultSuffix;
    QString startName;  // the name the dialog opened with
  };

  // Answers, taken from the front.
  // Runs while a message box would be on screen, to look at the window behind it.
  std::function<void()> whileMessageShown;
  // Runs while the confirmation box would be on screen, before it is answered.
  std::function<void()> whileQuestionShown;
  // Runs instead of the modal loop of a window: it may look at the window and
  // press one of its buttons, whose result is then the answer. Unset, every
  // window is closed with Accepted.
  std::function<void(QDialog*)> whileModalShown;
  std::deque<bool> confirmAnswers;
  std::deque<QString> fileAnswers;  // an empty text cancels the dialog

  // What was shown, in order.
  std::vector<Message> messages;
  std::vector<QString> questions;
  std::vector<QString> lossQuestions;  // the questions with "Annuler" as the default
  std::vector<QString> unexpectedErrors;
  std::vector<FileRequest> fileRequests;
  std::vector<QDialog*> modalWindows;
  int unanswered = 0;  // questions or dialogs met with an empty queue

  void message(QWidget* parent, const QString& title, const QString& text) override {
    messages.push_back({parent, title, text});
    if (whileMessageShown) whileMessageShown();
  }

  bool confirm(QWidget* /*parent*/, const QString& question) override {
    questions.push_back(question);
    if (whileQuestionShown) whileQuestionShown();
    if (confirmAnswers.empty()) {
      ++unanswered;
      return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }

  // Answered from the same queue as confirm(), and recorded in both lists.
  bool confirmLoss(QWidget* parent, const QString& question) override {
    lossQuestions.push_back(question);
    return confirm(parent, question);
  }

  void unexpectedError(QWidget* /*parent*/, const QString& text) override {
    unexpectedErrors.push_back(text);
  }

  std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) override {
    fileRequests.push_back({parent, dialog.kind, dialog.filter, dialog.defaultSuffix, dialog.fileName});
    if (fileAnswers.empty()) {
      ++unanswered;
      return std::nullopt;
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    dialog.fileName = answer;
    return answer;
  }

  int execModal(QDialog* window) override {
    modalWindows.push_back(window);
    if (!whileModalShown) return QDialog::Accepted;
    window->setResult(QDialog::Rejected);  // as a window closed without a button
    whileModalShown(window);
    return window->result();
  }

  // The last message as "title: text", or an empty text when none was shown.
  QString lastMessage() const {
    if (messages.empty()) return {};
    return messages.back().title + QStringLiteral(": ") + messages.back().text;
  }

  void clearRecords() {
    messages.clear();
    questions.clear();
    lossQuestions.clear();
    unexpectedErrors.clear();
    fileRequests.clear();
    modalWindows.clear();
    unanswered = 0;
  }
};

}  // namespace tavrune::testing_support
