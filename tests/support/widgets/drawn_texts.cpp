#include "support/widgets/drawn_texts.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <climits>

namespace quorvel::test {
namespace {

/// Rounding in the layout of a text that fits, in pixels.
constexpr qreal kSlack = 0.05;

/// Paints nothing, and notes each text item with the room that the painter leaves it.
class TextRecorder : public QPaintEngine {
 public:
  explicit TextRecorder(const QWidget& widget) : QPaintEngine(AllFeatures), widget_(widget) {}

  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& /*state*/) override {}
  void drawPixmap(const QRectF& /*place*/, const QPixmap& /*pixmap*/, const QRectF& /*part*/) override {}
  void drawPath(const QPainterPath& /*path*/) override {}
  void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
  void drawPolygon(const QPoint* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
  void drawLines(const QLineF* /*lines*/, int /*count*/) override {}
  void drawLines(const QLine* /*lines*/, int /*count*/) override {}
  void drawRects(const QRectF* /*rects*/, int /*count*/) override {}
  void drawRects(const QRect* /*rects*/, int /*count*/) override {}
  void drawEllipse(const QRectF& /*rect*/) override {}
  void drawEllipse(const QRect& /*rect*/) override {}
  void drawPoints(const QPointF* /*points*/, int /*count*/) override {}
  void drawPoints(const QPoint* /*points*/, int /*count*/) override {}
  void drawImage(const QRectF& /*place*/, const QImage& /*image*/, const QRectF& /*part*/,
                 Qt::ImageConversionFlags /*flags*/) override {}
  void drawTiledPixmap(const QRectF& /*place*/, const QPixmap& /*pixmap*/, const QPointF& /*offset*/) override {}
  Type type() const override { return User; }

  void drawTextItem(const QPointF& start, const QTextItem& item) override {
    const QTransform& to_widget = painter()->worldTransform();
    const QRectF extent(start.x(), start.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    QRectF room = widget_.rect();
    if (painter()->hasClipping()) room &= to_widget.mapRect(painter()->clipBoundingRect());
    const QString name = widget_.objectName().isEmpty() ? widget_.metaObject()->className() : widget_.objectName();
    texts.push_back({name, item.text(), to_widget.mapRect(extent), room});
  }

  std::vector<DrawnText> texts;

 private:
  const QWidget& widget_;
};

/// A device with the metrics of a widget, whose painting goes to a TextRecorder.
class TextDevice : public QPaintDevice {
 public:
  explicit TextDevice(const QWidget& widget) : widget_(widget), recorder_(widget) {}
  ~TextDevice() override = default;
  TextDevice(const TextDevice&) = delete;
  TextDevice& operator=(const TextDevice&) = delete;

  QPaintEngine* paintEngine() const override { return &recorder_; }
  std::vector<DrawnText>& texts() { return recorder_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return widget_.width();
      case PdmHeight:
        return widget_.height();
      case PdmWidthMM:
        return widget_.widthMM();
      case PdmHeightMM:
        return widget_.heightMM();
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDpiX:
        return widget_.logicalDpiX();
      case PdmDpiY:
        return widget_.logicalDpiY();
      case PdmPhysicalDpiX:
        return widget_.physicalDpiX();
      case PdmPhysicalDpiY:
        return widget_.physicalDpiY();
      case PdmDevicePixelRatio:
        return static_cast<int>(widget_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(widget_.devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  const QWidget& widget_;
  mutable TextRecorder recorder_;
};

bool ShowsValues(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) != nullptr || qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
         qobject_cast<const QTextEdit*>(&widget) != nullptr || qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

/// A value control or inside one, such as the viewport of a list or the editor of a combo box.
bool IsPartOfValues(const QWidget& widget, const QWidget& window) {
  for (const QWidget* each = &widget; each != nullptr && each != &window; each = each->parentWidget()) {
    if (ShowsValues(*each)) return true;
  }
  return false;
}

/// What a scrolled area paints itself, as the rows of a list, scrolls into view; the widgets inside it do not.
bool IsScrolledView(const QWidget& widget) {
  const auto* const area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
}

}  // namespace

std::vector<DrawnText> DrawnTexts(const QWidget& widget) {
  TextDevice device(widget);
  const_cast<QWidget&>(widget).render(&device, {}, {}, {});
  return std::move(device.texts());
}

bool IsCut(const DrawnText& text) {
  return text.extent.left() < text.room.left() - kSlack || text.extent.right() > text.room.right() + kSlack;
}

std::vector<DrawnText> CutTexts(const QWidget& window) {
  std::vector<DrawnText> cut;
  QList<const QWidget*> widgets = window.findChildren<const QWidget*>();
  widgets.prepend(&window);
  for (const QWidget* const widget : widgets) {
    const bool shows = widget == &window || widget->isVisibleTo(&window);
    if (!shows || widget->window() != &window || widget->size().isEmpty()) continue;
    if (IsPartOfValues(*widget, window) || IsScrolledView(*widget)) continue;
    for (const DrawnText& text : DrawnTexts(*widget)) {
      if (IsCut(text)) cut.push_back(text);
    }
  }
  return cut;
}

void PrintTo(const DrawnText& text, std::ostream* out) {
  const auto edges = [](const QRectF& rect) {
    return "[" + std::to_string(rect.left()) + ", " + std::to_string(rect.right()) + "]";
  };
  *out << text.widget.toStdString() << " draws \"" << text.text.toStdString() << "\" over " << edges(text.extent)
       << " in " << edges(text.room);
}

}  // namespace quorvel::test
