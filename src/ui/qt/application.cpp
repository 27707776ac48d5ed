#include "ui/qt/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/platform/platform.h"
#include "ui/qt/twips.h"

namespace candelor::qt {
namespace {

// Qt's words while the window system starts, held back: when no window can be opened they are
// replaced by one line a user can act on, and Qt's advice to reinstall is never shown.
QtMessageHandler gQtHandler = nullptr;
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<HeldMessage> gHeldBack;

void HoldBackStartUpMessages(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (type == QtFatalMsg) {
    platform::ReportProblem(QStringLiteral("cannot open a window: ") + platform::NoWindowReason());
    std::_Exit(1);  // no core dump: nothing went wrong inside the program
  }
  gHeldBack.append({type, QByteArray(context.category), message});
}

// Passes on what was held back, each message once and as Qt would have printed it.
void ReleaseHeldMessages() {
  qInstallMessageHandler(gQtHandler);
  QList<HeldMessage> held;
  held.swap(gHeldBack);
  for (qsizetype i = 0; i < held.size(); ++i) {
    const HeldMessage& m = held[i];
    bool repeated = false;
    for (qsizetype j = 0; j < i && !repeated; ++j) {
      repeated = held[j].type == m.type && held[j].category == m.category && held[j].text == m.text;
    }
    if (repeated) continue;
    // Qt leaves the "default" category unnamed; an empty name would print a bare ": ".
    const char* category = m.category.isEmpty() ? "default" : m.category.constData();
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    qt_message_output(m.type, context, m.text);
  }
}

}  // namespace

int RunCalculator(int argc, char** argv, const std::function<void(MainWindow&)>& started) {
  platform::PrepareProcess();
  gQtHandler = qInstallMessageHandler(HoldBackStartUpMessages);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Candelor"));
  QApplication::setDesktopFileName(QStringLiteral("com.tavringroup.Candelor"));
  platform::ChooseTitleBars();
  ApplicationIcon();  // now, so that the "Already running" box carries it too

  // Qt warns of a doubtful runtime directory both as the window system starts and when the lock
  // looks it up: held back until then, the warning is said once.
  platform::SingleInstance instance(QStringLiteral("candelor"));
  ReleaseHeldMessages();
  if (instance.outcome() == platform::SingleInstance::Outcome::AlreadyRunning) {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    MessageBox box(QMessageBox::Warning, FromUtf8(kApplicationTitle),
                   exe + QStringLiteral(" Already running "), false, nullptr);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return platform::Finish(0);
  }
  if (instance.outcome() == platform::SingleInstance::Outcome::Unavailable) {
    platform::ReportProblem(QStringLiteral("starting without the single-instance check: ") +
                            instance.problem());
  }

  MainWindow window;
  window.show();
  window.Start();
  if (started) started(window);
  return platform::Finish(QApplication::exec());
}

}  // namespace candelor::qt
