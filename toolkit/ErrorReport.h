#pragma once

#include <QString>

#include <functional>

class Failure;

// The one place that shows a failure to the user: a message box with the
// failure's number and description, titled with the program's name, after
// which the run ends. The stored-layout windows have no other dialog; the
// diary's own message boxes (a removal's question, a limit not saved) tell
// of things the run goes on after. Tests replace the box with a recorder.
namespace ErrorReport {

using Presenter = std::function<void(int number, const QString &message)>;

void present(const Failure &failure);
void presentUnexpected(const QString &what);

// Replaces the message box; pass an empty function to restore it.
void setPresenter(Presenter presenter);

// The run ends with this status after a failure.
constexpr int FailureExitStatus = 1;

QString programTitle();

}  // namespace ErrorReport
