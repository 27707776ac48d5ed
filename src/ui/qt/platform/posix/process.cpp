// The process on Linux: its descriptors, its environment and its words on standard error.
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/platform/platform.h"
#include "ui/qt/widgets.h"

namespace candelor::qt::platform {

void PrepareProcess() {
  // A launcher may start us with standard input, output or error closed: the display connection
  // or the lock would then take descriptor 2, and every warning would be written into it.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one.
    if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) < 0) std::_Exit(1);
  }
  // A relative runtime directory is invalid and is ignored, as if it were not set: two starts
  // from two folders would otherwise each find a lock of their own.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] != '/') unsetenv("XDG_RUNTIME_DIR");
}

QString NoWindowReason() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
    return QStringLiteral(
               "the window system \"%1\" named by QT_QPA_PLATFORM cannot start; "
               "unset QT_QPA_PLATFORM")
        .arg(QString::fromLocal8Bit(platform));
  }
  if (display.isEmpty() && wayland.isEmpty()) {
    return QStringLiteral(
        "no display (DISPLAY and WAYLAND_DISPLAY are not set); "
        "start it from a desktop session");
  }
  return QStringLiteral(
             "cannot connect to the display \"%1\"; "
             "check that the desktop session is running and that DISPLAY names it")
      .arg(QString::fromLocal8Bit(display.isEmpty() ? wayland : display));
}

void ReportProblem(const QString& text) {
  std::fprintf(stderr, "candelor: %s\n", qPrintable(text));
  std::fflush(stderr);
}

// Qt 6.4's Wayland connection can deadlock as the application is torn down (its event thread
// waits for a read that the departing main thread never finishes), leaving a process without a
// window that never ends. There the program ends without that teardown: it has nothing to save,
// and the compositor closes the connection.
int Finish(int code) {
  if (!CanPlaceWindows()) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace candelor::qt::platform
