/*
 * Lays a transparent widget over a field form's viewport, so that the mouse arranges the form's
 * controls instead of operating them. A press picks the control and settles whether it is moved or
 * resized, further mouse moves apply that to held_, and the release lets the page fit its
 * contents. Mouse positions go through OnPage first, because the form looks up its controls in
 * page coordinates.
 */
#include "fields/design_surface.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <QtEvents>

#include <algorithm>

#include "fields/field_form.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/four_way_spinner.h"

namespace quorvel {
namespace {

constexpr int kEdgeZone = 5;

// Beside the edge zone there must be something left to drag the control by.
constexpr int kLeastSize = 2 * kEdgeZone;

Qt::CursorShape CursorFor(Qt::Orientations edges) {
  if (!edges) return Qt::ArrowCursor;
  if (edges == Qt::Horizontal) return Qt::SizeHorCursor;
  return edges == Qt::Vertical ? Qt::SizeVerCursor : Qt::SizeFDiagCursor;
}

}  // namespace

DesignSurface::DesignSurface(FieldForm& form, DesignOptions options)
    : QWidget(form.viewport()), form_(form), options_(options), popup_(Named("PopupMenu1", new QMenu(this))) {
  setObjectName("DesignSurface");
  // Without tracking, moves would arrive only while a button is down, and the cursor could not
  // announce a resizable edge.
  setMouseTracking(true);
  setGeometry(form.viewport()->rect());
  form.viewport()->installEventFilter(this);
  // A child added to a parent that is already visible stays hidden until shown.
  show();
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = OnPage(event->pos());
  held_ = form_.ControlAt(point);
  if (held_ == nullptr) return;
  // Settled once at the press, so the action does not change its kind as the edges move under the
  // mouse.
  resizing_ = EdgesAt(point);
  grab_ = point - held_->pos();
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = OnPage(event->pos());
  if (held_ == nullptr || !event->buttons().testFlag(Qt::LeftButton)) {
    setCursor(CursorFor(EdgesAt(point)));
  } else if (resizing_) {
    ResizeTo(point);
  } else if (rect().contains(event->pos())) {
    // A drag pauses while the mouse is outside the surface; resizing goes on there.
    DragTo(point);
  }
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  held_ = nullptr;
  // Only now, or a shrinking page would scroll away under the mouse.
  form_.FitPage();
}

void DesignSurface::contextMenuEvent(QContextMenuEvent* event) {
  const int field = form_.FieldOf(form_.ControlAt(OnPage(event->pos())));
  if (field == 0) return;
  // popup() returns at once, so the field has to be remembered for whatever is chosen from the
  // menu later.
  popup_field_ = field;
  popup_->popup(event->globalPos());
}

// The surface covers the controls, so it shows their tool tips for them. An empty text hides a tip
// that is still showing.
bool DesignSurface::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto& request = static_cast<const QHelpEvent&>(*event);
  const QWidget* const control = form_.ControlAt(OnPage(request.pos()));
  QToolTip::showText(request.globalPos(), control != nullptr ? control->toolTip() : QString(), this);
  return true;
}

bool DesignSurface::eventFilter(QObject* /*viewport*/, QEvent* event) {
  if (event->type() == QEvent::Resize) resize(parentWidget()->size());
  return false;
}

// With the page scrolled down by 100 pixels its y is -100, so a point at 20 on the surface is 120
// on the page.
QPoint DesignSurface::OnPage(QPoint point) const { return point - form_.widget()->pos(); }

// Labels and check boxes depend on the options; other controls can be resized regardless.
bool DesignSurface::CanResize(const QWidget& control) const {
  if (qobject_cast<const QLabel*>(&control) != nullptr) return options_.resize_captions;
  return qobject_cast<const QCheckBox*>(&control) == nullptr || options_.resize_check_boxes;
}

// In a control 80 wide, x from 76 to 79 counts as the right edge. Both flags together mean the
// bottom right corner; the left and top edges do not resize.
Qt::Orientations DesignSurface::EdgesAt(QPoint on_page) const {
  Qt::Orientations edges;
  const QWidget* const control = form_.ControlAt(on_page);
  if (control == nullptr || !CanResize(*control)) return edges;
  const QPoint inside = on_page - control->pos();
  edges.setFlag(Qt::Horizontal, inside.x() > control->width() - kEdgeZone);
  edges.setFlag(Qt::Vertical, inside.y() > control->height() - kEdgeZone);
  return edges;
}

void DesignSurface::DragTo(QPoint on_page) {
  // The control waits while the mouse is over another, so that it is never dropped out of sight behind that one.
  const QWidget* const under_mouse = form_.ControlAt(on_page);
  // Subtracting grab_ keeps the held spot under the mouse: gripped at (12, 5), a control goes to
  // (88, 35) when the mouse is at (100, 40).
  if (under_mouse == nullptr || under_mouse == held_) held_->move(on_page - grab_);
}

void DesignSurface::ResizeTo(QPoint on_page) {
  // Becomes negative when the mouse passes the control's left or top edge; the lower bound then
  // holds the size at kLeastSize.
  const QPoint corner = on_page - held_->pos();
  QSize size = held_->size();
  if (resizing_.testFlag(Qt::Horizontal)) size.setWidth(std::max(corner.x(), kLeastSize));
  if (resizing_.testFlag(Qt::Vertical)) size.setHeight(std::max(corner.y(), kLeastSize));
  held_->resize(size);
}

QWidget* MakeMoveAllSpinner(FieldForm& form) {
  auto* spinner = Named("OvcFourWaySpinner1", new FourWaySpinner);
  spinner->setToolTip("Move All Fields");
  spinner->setStatusTip(spinner->toolTip());
  // With the form as context object, the connection ends when the form is destroyed, so the
  // captured reference is not used after that.
  QObject::connect(spinner, &FourWaySpinner::Stepped, &form, [&form](QPoint step) { form.MoveAll(step); });
  return spinner;
}

}  // namespace quorvel
