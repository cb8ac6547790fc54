#pragma once
// Runs a program to its end for the tests of the command line and toolchain.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrune::testing_support {

struct ProcessResult {
  bool finished = false;  // started and ended by itself within the time limit
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

struct ProcessOptions {
  QByteArray input;
  QString workingDirectory;
  QString standardOutputFile;  // instead of capturing standard output
  int timeoutMs = 30000;
};

ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const ProcessOptions& options = {});

}  // namespace tavrune::testing_support
