#pragma once

// The moment a program is ready, as it prints it for the start-up bench: on Linux the monotonic
// clock in nanoseconds (the bench reads the same clock before the start); on Windows, where the
// launcher's clock is another's, the nanoseconds since Windows created the process.
#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace candelor::bench {

inline long long ReadyStamp() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  auto ticks = [](FILETIME t) {
    return static_cast<long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
  };
  return (ticks(now) - ticks(created)) * 100;  // FILETIME counts 100 ns
#else
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
#endif
}

}  // namespace candelor::bench
