#include "ui/qt/plan_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "core/text.h"
#include "ui/qt/twips.h"
#include "ui/qt/widgets.h"

namespace candelor::qt {
namespace {

// Room between the room's outline and the drawing's edge, for the dimension chains (above and
// left) and the room's own length and width (below and right).
constexpr int kChainRoom = 40;
constexpr int kSizeRoom = 26;
// A cell narrower than this on screen would run its symbol into the next one's.
constexpr double kLeastCell = 6.0;

QString Length(float value, const std::string& unit) {
  return FromUtf8(SingleText(value)) + QLatin1Char(' ') + FromUtf8(unit);
}

QString Tenths(double value) {
  return FromUtf8(FormatFixed(static_cast<float>(value), "0.0"));
}

// A dimension line from a to b (horizontal or vertical) with ticks at both ends and its text
// beside it; the text is turned to run along a vertical line.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text) {
  const bool vertical = a.x() == b.x();
  const QPointF tick = vertical ? QPointF(4, 0) : QPointF(0, 4);
  p.drawLine(a, b);
  p.drawLine(a - tick, a + tick);
  p.drawLine(b - tick, b + tick);
  const QFontMetricsF m(p.font());
  const double room = vertical ? b.y() - a.y() : b.x() - a.x();
  if (m.horizontalAdvance(text) + 4 > room) return;  // no room for the figure: the line alone
  p.save();
  p.translate((a + b) / 2);
  if (vertical) p.rotate(-90);
  p.drawText(QRectF(-room / 2, -m.height() - 2, room, m.height()), Qt::AlignCenter, text);
  p.restore();
}

}  // namespace

PlanDrawing::PlanDrawing(QWidget* parent) : QWidget(parent) {
  setMinimumSize(260, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Focusable, so that a screen reader user can land on it and hear the grid in words.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Room plan"));
}

void PlanDrawing::Show(const RoomPlan& plan) {
  plan_ = plan;
  setAccessibleDescription(FromUtf8(plan.description));
  update();
}

void PlanDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
  Paint(p, rect(), palette());
}

QImage PlanDrawing::Picture() const {
  // Black on white, so that it prints, whatever the desktop's colours.
  QPalette paper;
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xc0));
  QString text;
  for (const std::string& line : plan_.figures) text += FromUtf8(line) + QLatin1Char('\n');
  const QFontMetrics m(font());
  const QRect textRect = m.boundingRect(QRect(0, 0, width() - 16, 10000), Qt::TextWordWrap, text);
  const qreal ratio = devicePixelRatioF();
  QImage image(QSize(width(), height() + textRect.height() + 16) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font());
  Paint(p, rect(), paper);
  p.setPen(Qt::black);
  p.drawText(QRect(8, height() + 8, width() - 16, textRect.height()), Qt::TextWordWrap, text);
  return image;
}

void PlanDrawing::Paint(QPainter& p, const QRect& bounds, const QPalette& pal) const {
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = pal.color(QPalette::WindowText);
  p.setPen(ink);
  if (!plan_.layout) {
    QString text;
    for (const std::string& line : plan_.figures) text += FromUtf8(line) + QLatin1Char('\n');
    p.drawText(bounds.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text.trimmed());
    return;
  }

  // The room to scale, as large as the drawing allows.
  const QRectF area = QRectF(bounds).adjusted(kChainRoom, kChainRoom, -kSizeRoom, -kSizeRoom);
  const double scale = std::min(area.width() / plan_.length, area.height() / plan_.width);
  const QSizeF size(plan_.length * scale, plan_.width * scale);
  const QRectF room(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
  p.setBrush(pal.color(QPalette::Base));
  p.drawRect(room);
  p.setBrush(Qt::NoBrush);

  // Its length below it, its width to the right.
  const QFontMetricsF m(p.font());
  p.drawText(QRectF(room.left(), room.bottom() + 4, room.width(), m.height()), Qt::AlignHCenter,
             Length(plan_.length, plan_.lengthUnit));
  p.save();
  p.translate(room.right() + 4 + m.height() / 2, room.center().y());
  p.rotate(90);
  // Beside a narrow room the figure runs past the room's ends rather than being cut.
  p.drawText(QRectF(-room.height() / 2, -m.height() / 2, room.height(), m.height()),
             Qt::AlignCenter | Qt::TextDontClip, Length(plan_.width, plan_.lengthUnit));
  p.restore();

  // Across the width, the rows run up the drawing: the grid turns.
  const bool turned = plan_.direction == RowDirection::AcrossWidth;
  const int c = turned ? plan_.grid.rows : plan_.grid.perRow;
  const int r = turned ? plan_.grid.perRow : plan_.grid.rows;
  const double along = room.width() / c, across = room.height() / r;
  if (!plan_.drawable || std::min(along, across) < kLeastCell) {
    p.drawText(room.adjusted(-kChainRoom, 0, kSizeRoom, 0),
               Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip,
               QStringLiteral("Too many luminaires to draw at this size"));
    return;
  }

  // One symbol at the centre of each cell: a lamp's body along the row.
  const double body = std::clamp(std::min(along, across) * 0.4, 3.0, 28.0);
  const QSizeF symbol = turned ? QSizeF(body * 0.6, body * 1.6) : QSizeF(body * 1.6, body * 0.6);
  p.setBrush(pal.color(QPalette::Highlight));
  p.setPen(QPen(ink, 1));
  for (int j = 0; j < r; ++j) {
    for (int i = 0; i < c; ++i) {
      const QPointF centre(room.left() + (i + 0.5) * along, room.top() + (j + 0.5) * across);
      p.drawRect(QRectF(centre - QPointF(symbol.width() / 2, symbol.height() / 2), symbol));
    }
  }
  p.setBrush(Qt::NoBrush);

  // Dimension chains: above the room the wall to the first luminaire and the spacing along;
  // left of it the wall to the first row and the spacing across.
  const double spacingAlong = double(plan_.length) / c, spacingAcross = double(plan_.width) / r;
  const double top = room.top() - 14, left = room.left() - 14;
  const double x0 = room.left(), x1 = x0 + along / 2, x2 = x1 + along;
  Dimension(p, {x0, top}, {x1, top}, Tenths(spacingAlong / 2));
  if (c > 1) Dimension(p, {x1, top}, {x2, top}, Tenths(spacingAlong));
  const double y0 = room.top(), y1 = y0 + across / 2, y2 = y1 + across;
  Dimension(p, {left, y0}, {left, y1}, Tenths(spacingAcross / 2));
  if (r > 1) Dimension(p, {left, y1}, {left, y2}, Tenths(spacingAcross));
  // Thin extension lines from the chains to the first luminaires.
  QPen extension(ink, 0.5, Qt::DotLine);
  p.setPen(extension);
  for (double x : {x1, x2}) {
    if (x == x2 && c == 1) continue;
    p.drawLine(QPointF(x, top), QPointF(x, room.top() + across / 2));
  }
  for (double y : {y1, y2}) {
    if (y == y2 && r == 1) continue;
    p.drawLine(QPointF(left, y), QPointF(room.left() + along / 2, y));
  }
}

PlanWindow::PlanWindow(const Session& session, PlanView& view, const QTimer& mainSettling)
    : session_(session), mainSettling_(mainSettling), view_(view) {
  setWindowTitle(QStringLiteral("Room Plan"));
  setWindowIcon(QApplication::windowIcon());
  setAttribute(Qt::WA_DeleteOnClose);

  drawing_ = new PlanDrawing(this);
  auto* column = new QVBoxLayout;
  for (QLabel*& figure : figures_) {
    figure = new QLabel(this);
    figure->setWordWrap(true);
    figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(figure);
  }
  rows_ = new QSpinBox(this);
  auto* rowsLabel = new QLabel(QStringLiteral("&Rows"), this);
  rowsLabel->setBuddy(rows_);
  rows_->setAccessibleName(QStringLiteral("Rows"));
  auto* rowsLine = new QHBoxLayout;
  rowsLine->addWidget(rowsLabel);
  rowsLine->addWidget(rows_, 1);
  column->addLayout(rowsLine);
  alongLength_ = new QRadioButton(QStringLiteral("Rows along the &length"), this);
  acrossWidth_ = new QRadioButton(QStringLiteral("Rows across the &width"), this);
  (view_.direction() == RowDirection::AlongLength ? alongLength_ : acrossWidth_)->setChecked(true);
  column->addWidget(alongLength_);
  column->addWidget(acrossWidth_);
  limit_ = new QLineEdit(this);
  limit_->setMaxLength(6);
  if (auto limit = view_.spacingLimit())
    limit_->setText(FromUtf8(SingleText(static_cast<float>(*limit))));
  auto* limitLabel = new QLabel(QStringLiteral("&Spacing limit (S/MH)"), this);
  limitLabel->setBuddy(limit_);
  limit_->setAccessibleName(QStringLiteral("Spacing limit (S/MH)"));
  limit_->setAccessibleDescription(
      QStringLiteral("From the luminaire's data, 0.5 to 3.0; empty for none"));
  auto* limitLine = new QHBoxLayout;
  limitLine->addWidget(limitLabel);
  limitLine->addWidget(limit_, 1);
  column->addLayout(limitLine);
  auto* copy = new QPushButton(QStringLiteral("&Copy Plan"), this);
  copy->setAutoDefault(false);
  column->addWidget(copy);
  column->addStretch(1);
  auto* figuresBox = new QWidget(this);
  figuresBox->setLayout(column);
  figuresBox->setFixedWidth(230);

  hint_ = new QLabel(QStringLiteral("  "), this);
  hint_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  body->addWidget(drawing_, 1);
  body->addWidget(figuresBox);
  layout->addLayout(body, 1);
  layout->addWidget(hint_);
  announcer_ = new Announcer(figuresBox);  // within the window, not a part of it to be read
  resize(640, 420);

  connect(rows_, &QSpinBox::valueChanged, this, [this](int rows) {
    view_.ChooseRows(rows);
    Update();
  });
  connect(acrossWidth_, &QRadioButton::toggled, this, [this](bool across) {
    view_.ChooseDirection(across ? RowDirection::AcrossWidth : RowDirection::AlongLength);
    Update();
  });
  connect(limit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::string typed = text.toStdString();
    view_.ChooseSpacingLimit(IsNumberText(typed) ? std::optional<double>(NumberFromText(typed))
                                                 : std::nullopt);
    Update();
  });
  connect(copy, &QPushButton::clicked, this, [this] { CopyPlan(); });
  // Ctrl+C in a box with nothing selected copies the plan, as anywhere else in the window.
  limit_->installEventFilter(this);
  rows_->findChild<QLineEdit*>()->installEventFilter(this);
  // Named, so that those who compare the plan with the calculator know when it is due.
  pending_.setParent(this);
  pending_.setObjectName(QStringLiteral("PlanUpdate"));
  pending_.setSingleShot(true);
  pending_.setInterval(0);
  connect(&pending_, &QTimer::timeout, this, [this] { Update(); });
  settle_.setSingleShot(true);
  settle_.setInterval(500);
  connect(&settle_, &QTimer::timeout, this, [this] { Speak(); });
  Update();
  drawing_->setFocus(Qt::OtherFocusReason);
}

void PlanWindow::CopyPlan() {
  QString text;
  for (const std::string& line : shown_.figures) text += FromUtf8(line) + QStringLiteral("\r\n");
  auto* data = new QMimeData;
  data->setImageData(drawing_->Picture());
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
  hint_->setText(QStringLiteral(" Plan copied"));
  announcer_->Say(QStringLiteral("Plan copied"));
}

void PlanWindow::Refresh() {
  pending_.start();
}

void PlanWindow::Update() {
  const RoomPlan plan = view_.Compute(session_);
  if (plan == shown_) return;                   // nothing changed: nothing repainted, nothing said
  const bool opening = shown_.figures.empty();  // every plan worked out has figures
  shown_ = plan;
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    const bool used = i < plan.figures.size();
    figures_[i]->setText(used ? FromUtf8(plan.figures[i]) : QString());
    figures_[i]->setVisible(used);
  }
  {
    const QSignalBlocker quiet(rows_);
    rows_->setEnabled(plan.layout);
    rows_->setRange(1, std::max(plan.count, 1));
    rows_->setValue(plan.grid.rows);
  }
  hint_->setText(QStringLiteral("  "));
  drawing_->Show(plan);
  // Opening the window is heard as the window and its focus; changes after it are announced.
  if (!opening) settle_.start();
}

void PlanWindow::Speak() {
  // Only to whoever is in this window, and never over the main window's own announcement.
  if (!isActiveWindow()) return;
  if (mainSettling_.isActive()) return settle_.start();
  announcer_->Say(FromUtf8(shown_.description) + QLatin1Char('.'));
}

bool PlanWindow::eventFilter(QObject* o, QEvent* e) {
  const bool key = e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress;
  if (key && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) &&
      !static_cast<QLineEdit*>(o)->hasSelectedText()) {
    if (e->type() == QEvent::KeyPress) CopyPlan();
    e->accept();
    return e->type() == QEvent::KeyPress;
  }
  return QDialog::eventFilter(o, e);
}

void PlanWindow::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) return CopyPlan();
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in a box or on a button is the box's or the button's, never a close.
      if (focusWidget() == drawing_) close();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

}  // namespace candelor::qt
