#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QStyleHints>
#include <Qt>
#include <cstdio>
#include <memory>

class QWindow;

namespace candelor::qt::replay {

// A person's keyboard and pointer: input that reaches the program through the window system's
// seat, as real input does, rather than being sent into Qt's event loop. A Wayland compositor
// grants popups, the clipboard and activation only to input it has delivered itself. Each call
// returns once the program has received the event (or it could not have).
class Seat {
 public:
  virtual ~Seat() = default;
  // False for a key the seat has not got.
  virtual bool Key(Qt::Key key, bool press, const QString& text = {}) = 0;
  // Rests the pointer where no window is placed (the screen's last pixel), so that a new window
  // does not open under it.
  virtual void Park() = 0;
  // Places the pointer on a point of a window; a new top-level window is first looked for.
  virtual void Move(QWindow* window, QPoint at) = 0;
  virtual void Button(QWindow* window, QPoint at, Qt::MouseButton button, bool press) = 0;
  // Waits until the window system has given the keyboard to one of the program's windows, or to
  // the given one.
  bool AwaitFocus(QWindow* window = nullptr) {
    return WaitFor(
        [window] {
          QWindow* focus = QGuiApplication::focusWindow();
          return focus && (!window || focus == window);
        },
        kComes);
  }
  // Whether input goes through a Wayland compositor, which opens a context menu on the press
  // and tells it of the pointer at once; Windows opens it on the release.
  virtual bool ThroughACompositor() const { return true; }

 protected:
  // How long to wait for input that comes unless something is wrong: ended by its coming, so
  // generous for a loaded machine, where a sanitized program and the compositor may lag seconds.
  static constexpr int kComes = 10000;

  // Handles events until `done` holds, or `ms` have passed without it: false then.
  template <class Done>
  static bool WaitFor(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() >= ms) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }
  static void Note(const char* what) { std::printf("seat: %s\n", what); }

  // Notes what the program has received of a key or a button, from the application's event
  // filter: true for such an event, which the filter then lets pass.
  bool Received(QObject* o, QEvent* e) {
    switch (e->type()) {
      case QEvent::ShortcutOverride:  // the first a focused object sees of a key press
        pressed_ = true;
        return true;
      case QEvent::KeyPress:
        if (o->isWindowType()) pressed_ = true;
        return true;
      case QEvent::KeyRelease:
        if (o->isWindowType()) released_ = true;
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        if (o->isWindowType()) clicked_ = true;
        return true;
      default:
        return false;
    }
  }
  // Where an Enter or a mouse move puts the pointer, in the window's own coordinates.
  static QPoint PointerAt(QEvent* e) {
    return e->type() == QEvent::Enter ? static_cast<QEnterEvent*>(e)->position().toPoint()
                                      : static_cast<QMouseEvent*>(e)->position().toPoint();
  }

  // Each click of a script is a click of its own: a second press of a button soon after the
  // first would be taken for a double click, so it waits, as QTest's clicks do.
  void SpaceClicks(unsigned button, bool press) {
    if (!press) return;
    if (button == lastButton_ && lastPress_.isValid()) {
      const qint64 left =
          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20 - lastPress_.elapsed();
      if (left > 0) WaitFor([] { return false; }, static_cast<int>(left));
    }
    lastButton_ = button;
    lastPress_.start();
  }

  bool pressed_ = false, released_ = false, clicked_ = false;

 private:
  unsigned lastButton_ = 0;
  QElapsedTimer lastPress_;
};

// The seat of the X server named by CANDELOR_SEAT_DISPLAY, on which the compositor the program
// runs in is a client; none when that is unset.
std::unique_ptr<Seat> SeatFromEnvironment();

}  // namespace candelor::qt::replay
