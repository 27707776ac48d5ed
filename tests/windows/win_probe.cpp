// A Windows program that looks at the desktop as another program would, for the Windows tests:
//   win_probe window TITLE          waits for a shown top-level window, prints its process id
//   win_probe count TITLE           how many shown top-level windows have the title
//   win_probe keys TITLE KEY...     brings the window to the front and types on it (SendInput):
//                                   a character, Return, Tab, Escape, ctrl+c or alt+F4
//   win_probe clipboard             the clipboard's text as UTF-8, byte for byte (CR LF kept)
//   win_probe set-clipboard TEXT    puts a text on the clipboard
//   win_probe clipboard-picture     the size "WxH" of the clipboard's picture (a DIB, as Windows
//                                   programs paste it)
// Waits end on what they wait for, within a minute.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kBound = std::chrono::seconds(60);

std::wstring Wide(const char* s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
  return w;
}

std::vector<HWND> Windows(const std::wstring& title) {
  struct Search {
    std::wstring title;
    std::vector<HWND> found;
  } search{title, {}};
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        wchar_t text[512] = {};
        GetWindowTextW(w, text, 512);
        if (IsWindowVisible(w) && s->title == text) s->found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

template <class Done>
bool WaitFor(Done done) {
  const auto end = std::chrono::steady_clock::now() + kBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

HWND AwaitWindow(const std::wstring& title) {
  HWND found = nullptr;
  WaitFor([&] {
    const auto all = Windows(title);
    found = all.empty() ? nullptr : all.front();
    return found != nullptr;
  });
  return found;
}

void Send(WORD vk, bool press) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = press ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof in);
}

bool Type(const std::string& key) {
  WORD vk = 0;
  bool ctrl = false, alt = false, shift = false;
  std::string name = key;
  if (name.rfind("ctrl+", 0) == 0) {
    ctrl = true;
    name = name.substr(5);
  } else if (name.rfind("alt+", 0) == 0) {
    alt = true;
    name = name.substr(4);
  }
  if (name == "Return")
    vk = VK_RETURN;
  else if (name == "F4")
    vk = VK_F4;
  else if (name == "Tab")
    vk = VK_TAB;
  else if (name == "Escape")
    vk = VK_ESCAPE;
  else if (name.size() == 1) {
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(name[0]));
    if (scan == -1) return false;
    vk = scan & 0xFF;
    shift = (scan & 0x100) != 0;
  }
  if (!vk) return false;
  const WORD modifier = ctrl ? VK_CONTROL : alt ? VK_MENU : 0;
  if (modifier) Send(modifier, true);
  if (shift) Send(VK_SHIFT, true);
  Send(vk, true);
  Send(vk, false);
  if (shift) Send(VK_SHIFT, false);
  if (modifier) Send(modifier, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a typist's pace
  return true;
}

std::string ClipboardText() {
  std::string out;
  if (!OpenClipboard(nullptr)) return out;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
      if (n > 1) {
        out.resize(n - 1);
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
      }
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string verb = argv[1];
  _setmode(_fileno(stdout), _O_BINARY);
  if (verb == "window" && argc == 3) {
    HWND w = AwaitWindow(Wide(argv[2]));
    if (!w) return 1;
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    std::printf("%lu\n", pid);
    return 0;
  }
  if (verb == "count" && argc == 3) {
    std::printf("%zu\n", Windows(Wide(argv[2])).size());
    return 0;
  }
  if (verb == "keys" && argc >= 3) {
    HWND w = AwaitWindow(Wide(argv[2]));
    if (!w) return 1;
    SetForegroundWindow(w);
    if (!WaitFor([w] { return GetForegroundWindow() == w; })) return 1;
    for (int i = 3; i < argc; ++i) {
      if (!Type(argv[i])) return 2;
    }
    return 0;
  }
  if (verb == "clipboard" && argc == 2) {
    const std::string text = ClipboardText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
  }
  if (verb == "clipboard-picture" && argc == 2) {
    if (!OpenClipboard(nullptr)) return 1;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_DIB)) {
      if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data))) {
        std::printf("%ldx%ld\n", header->biWidth, std::labs(header->biHeight));
        status = 0;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return status;
  }
  if (verb == "set-clipboard" && argc == 3) {
    const std::wstring text = Wide(argv[2]);
    if (!OpenClipboard(nullptr)) return 1;
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    return 0;
  }
  return 2;
}
