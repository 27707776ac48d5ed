// The process on Windows: a GUI program with no console, whose problems are told in a box.
#include <windows.h>

#include <cstdlib>

#include "ui/qt/platform/platform.h"

namespace candelor::qt::platform {

void PrepareProcess() {}

QString NoWindowReason() {
  return QStringLiteral("Windows' window system did not start; start it from the desktop");
}

void ReportProblem(const QString& text) {
  // Shown by Windows itself: this may come before, or instead of, Qt's first window.
  const QString message = QStringLiteral("candelor: ") + text;
  MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(message.utf16()), L"Candelor",
              MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

// Windows has nothing on the window system's side to wait for.
void ChooseTitleBars() {}

int Finish(int code) {
  return code;
}

}  // namespace candelor::qt::platform
