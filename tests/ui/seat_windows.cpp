// The seat of Windows: keys and pointer given with SendInput, Windows' own input path, so that
// they reach the program through its message queue, focus and activation as a person's do.
#include <windows.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <set>

#include "ui/seat.h"

namespace candelor::qt::replay {
namespace {

struct VirtualKey {
  WORD vk = 0;
  bool shift = false;
  bool extended = false;
};

VirtualKey VirtualKeyOf(Qt::Key key, const QString& text) {
  switch (key) {
    case Qt::Key_Return:
      return {VK_RETURN};
    case Qt::Key_Escape:
      return {VK_ESCAPE};
    case Qt::Key_Tab:
      return {VK_TAB};
    case Qt::Key_Backspace:
      return {VK_BACK};
    case Qt::Key_Delete:
      return {VK_DELETE, false, true};
    case Qt::Key_Home:
      return {VK_HOME, false, true};
    case Qt::Key_End:
      return {VK_END, false, true};
    case Qt::Key_Left:
      return {VK_LEFT, false, true};
    case Qt::Key_Right:
      return {VK_RIGHT, false, true};
    case Qt::Key_Up:
      return {VK_UP, false, true};
    case Qt::Key_Down:
      return {VK_DOWN, false, true};
    case Qt::Key_F1:
      return {VK_F1};
    case Qt::Key_Shift:
      return {VK_SHIFT};
    case Qt::Key_Control:
      return {VK_CONTROL};
    case Qt::Key_Alt:
      return {VK_MENU};
    case Qt::Key_Space:
      return {VK_SPACE};
    default:
      break;
  }
  // A character is typed on the key the keyboard layout has it on, with Shift where it says so.
  if (text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F) {
    const SHORT scan = VkKeyScanW(text[0].unicode());
    if (scan != -1) return {static_cast<WORD>(scan & 0xFF), (scan & 0x100) != 0};
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return {static_cast<WORD>('A' + (key - Qt::Key_A))};
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return {static_cast<WORD>('0' + (key - Qt::Key_0))};
  return {};
}

class WindowsSeat final : public Seat, public QObject {
 public:
  WindowsSeat() {
    tick_.setInterval(2);  // keeps the waits below awake
    tick_.start();
    qApp->installEventFilter(this);
  }
  ~WindowsSeat() override { qApp->removeEventFilter(this); }

  bool Key(Qt::Key key, bool press, const QString& text) override {
    const VirtualKey k = VirtualKeyOf(key, text);
    if (!k.vk) return false;
    if (press && held_.count(k.vk)) Key(key, false, text);
    if (!press && !held_.count(k.vk)) return true;
    if (press) {
      held_.insert(k.vk);
      AwaitFocus(nullptr);
      const bool shift = k.shift && !held_.count(VK_SHIFT);
      if (shift) Send(VK_SHIFT, true, false);
      pressed_ = false;
      Send(k.vk, true, k.extended);
      if (!WaitFor([this] { return pressed_; }, kComes)) Note("a key press was not received");
      if (shift) Send(VK_SHIFT, false, false);
      return true;
    }
    held_.erase(k.vk);
    QWindow* before = QGuiApplication::focusWindow();
    released_ = false;
    Send(k.vk, false, k.extended);
    WaitFor([&] { return released_ || QGuiApplication::focusWindow() != before; }, 300);
    return true;
  }

  void Park() override {
    for (DWORD flag : std::set<DWORD>(buttons_)) Mouse(flag << 1, pointer_);
    buttons_.clear();
    for (WORD vk : std::set<WORD>(held_)) Send(vk, false, false);
    held_.clear();
    MovePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  }

  void Move(QWindow* window, QPoint at) override {
    const QPoint screen = window->mapToGlobal(at);
    if (screen == pointer_) return;
    MovePointer(screen);
    // The move is in once the program has seen the pointer there (an earlier move's event may
    // still be on its way). Under Wine 8, Qt 6.4 learns of the pointer only as it enters a
    // window, never of its moves within it, which is what places the hints: that move is handed
    // to Qt's own event path, once Windows has put the pointer there.
    if (!WaitFor([&] { return movedTo_ == screen; }, kComes)) Note("a move was not received");
    if (!moveSeen_) QTest::mouseMove(window, at);
  }

  void Button(QWindow* window, QPoint at, Qt::MouseButton button, bool press) override {
    Move(window, at);
    const DWORD down = button == Qt::LeftButton     ? MOUSEEVENTF_LEFTDOWN
                       : button == Qt::MiddleButton ? MOUSEEVENTF_MIDDLEDOWN
                                                    : MOUSEEVENTF_RIGHTDOWN;
    SpaceClicks(down, press);
    if (press) {
      buttons_.insert(down);
    } else {
      buttons_.erase(down);
    }
    clicked_ = false;
    Mouse(press ? down : down << 1, pointer_);  // each UP flag is its DOWN flag's double
    if (!WaitFor([this] { return clicked_; }, kComes))
      Note(press ? "a button press was not received" : "a button release was not received");
  }

  bool ThroughACompositor() const override { return false; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (Received(o, e)) return false;
    switch (e->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
        if (o->isWindowType()) {
          movedTo_ = static_cast<QWindow*>(o)->mapToGlobal(PointerAt(e));
          moveSeen_ = e->type() == QEvent::MouseMove;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  static void Send(WORD vk, bool press, bool extended) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (press ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    SendInput(1, &in, sizeof in);
  }

  void Mouse(DWORD flags, QPoint screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen.
    in.mi.dx = MulDiv(screen.x(), 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y(), 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &in, sizeof in);
    pointer_ = screen;
  }
  void MovePointer(QPoint screen) { Mouse(0, screen); }

  QTimer tick_;
  QPoint pointer_{-1, -1};
  std::set<WORD> held_;
  std::set<DWORD> buttons_;
  QPoint movedTo_{-1, -1};  // where the program last saw the pointer, on the screen
  bool moveSeen_ = false;   // and whether that was a move, not only an Enter
};

}  // namespace

std::unique_ptr<Seat> SeatFromEnvironment() {
  if (qEnvironmentVariableIsSet("CANDELOR_WINDOWS_SEAT")) return std::make_unique<WindowsSeat>();
  return nullptr;
}

}  // namespace candelor::qt::replay
