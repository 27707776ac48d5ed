#pragma once

#include <QString>
#include <memory>

// What differs by operating system or window system, behind one header; the build picks the
// files that implement it (posix/ and wayland/ on Linux, windows/ on Windows).
namespace candelor::qt::platform {

// Before the application object is made: what the process needs of its surroundings.
void PrepareProcess();

// Why no window could be opened, in words a user can act on.
QString NoWindowReason();

// Tells the user of a problem at start-up where they will see it: a line on standard error, or
// a message box where a program has no console.
void ReportProblem(const QString& text);

// Chooses who draws the windows' title bars. Call after the application object is made and
// before the first window is.
void ChooseTitleBars();

// Ends the program with its exit code, by the way the window system tolerates.
int Finish(int code);

// The single-instance lock, held for the life of the process and released by the system however
// the process ends. Only a live calculator holds it: a lock left by a run that ended in any way
// is taken over.
class SingleInstance {
 public:
  enum class Outcome { First, AlreadyRunning, Unavailable };

  explicit SingleInstance(const QString& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome outcome() const { return outcome_; }
  // Why the lock could not be used, when the outcome is Unavailable.
  QString problem() const { return problem_; }

 private:
  struct Lock;
  std::unique_ptr<Lock> lock_;
  Outcome outcome_ = Outcome::First;
  QString problem_;
};

}  // namespace candelor::qt::platform
