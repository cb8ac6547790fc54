#include "cli/process.h"

#include <QProcess>

namespace tavrune::testing_support {

ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const ProcessOptions& options) {
  QProcess process;
  if (!options.workingDirectory.isEmpty()) process.setWorkingDirectory(options.workingDirectory);
  if (!options.standardOutputFile.isEmpty()) process.setStandardOutputFile(options.standardOutputFile);
  process.start(program, arguments);
  ProcessResult result;
  if (!process.waitForStarted(options.timeoutMs)) return result;
  if (!options.input.isEmpty()) process.write(options.input);
  process.closeWriteChannel();
  if (!process.waitForFinished(options.timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.finished = process.exitStatus() == QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

}  // namespace tavrune::testing_support
