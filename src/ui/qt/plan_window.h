#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "core/plan.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace candelor::qt {

class Announcer;

// The room drawn to scale: its outline with length and width, a symbol at the centre of each
// cell of the grid, and dimension lines for the spacings and the distances to the walls. Colours
// come from the palette, so a dark theme reads as well as a light one.
class PlanDrawing : public QWidget {
 public:
  explicit PlanDrawing(QWidget* parent);
  void Show(const RoomPlan& plan);
  // The drawing on white with the figures written under it, at the screen's pixel ratio: what
  // Copy Plan puts on the clipboard.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // Draws the plan in `area` with the palette's ink and paper.
  void Paint(QPainter& p, const QRect& area, const QPalette& pal) const;
  RoomPlan plan_;
};

// The modeless "Room Plan" window: the drawing, the figures beside it and the number of rows.
// It follows the main window's texts whenever Refresh is called and repaints only what changed.
class PlanWindow : public QDialog {
 public:
  // `mainSettling` runs while the main window is about to announce: the plan waits for it.
  // `view` holds the user's choices in the plan, kept when the window closes.
  PlanWindow(const Session& session, PlanView& view, const QTimer& mainSettling);

  // Something the plan reads may have changed; the plan is worked out once events are done.
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Update();
  void Speak();
  // The drawing as a picture and the figures as text, CR LF, on the clipboard in one go.
  void CopyPlan();

  const Session& session_;
  const QTimer& mainSettling_;
  PlanView& view_;
  RoomPlan shown_;
  PlanDrawing* drawing_;
  std::array<QLabel*, 7> figures_{};
  QSpinBox* rows_;
  QRadioButton* alongLength_;
  QRadioButton* acrossWidth_;
  QLineEdit* limit_;
  QLabel* hint_;
  Announcer* announcer_;
  QTimer pending_;  // coalesces the writes of one tick into one update
  QTimer settle_;   // half a second of calm before a change is spoken
};

}  // namespace candelor::qt
