// One calculator a user's session: a named mutex, as Windows programs do. Windows releases it
// however the holder ends, and the name is in the session's own namespace, so another user's
// calculator is not seen.
#include <windows.h>

#include "ui/qt/platform/platform.h"

namespace candelor::qt::platform {

struct SingleInstance::Lock {
  HANDLE mutex = nullptr;
  ~Lock() {
    if (mutex) CloseHandle(mutex);
  }
};

SingleInstance::SingleInstance(const QString& name) : lock_(std::make_unique<Lock>()) {
  const QString object = QStringLiteral("Local\\com.tavringroup.") + name;
  lock_->mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(object.utf16()));
  const DWORD error = GetLastError();
  if (!lock_->mutex) {
    outcome_ = Outcome::Unavailable;
    problem_ = QStringLiteral("cannot make the named mutex %1 (error %2)").arg(object).arg(error);
  } else if (error == ERROR_ALREADY_EXISTS) {
    outcome_ = Outcome::AlreadyRunning;
  }
}

SingleInstance::~SingleInstance() = default;

}  // namespace candelor::qt::platform
