#include "app/widgets/FormGeometry.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace velmio {

namespace {

// The horizontal start a form gave, kept on the control.
constexpr char kGivenX[] = "velmioFormX";
// The alignment a form gave a label, as for left to right.
constexpr char kGivenAlignment[] = "velmioFormAlignment";
constexpr char kWatcherName[] = "velmio_form_geometry";

bool isPlaced(const QWidget* control) { return control->property(kGivenX).isValid(); }

int givenX(const QWidget* control) { return control->property(kGivenX).toInt(); }

// Puts the control where its given start says, keeping its size and vertical position.
void apply(QWidget* control) {
    if (!isPlaced(control))
        return;
    const QRect given(givenX(control), control->y(), control->width(), control->height());
    const QRect shown = mirroredInForm(control->parentWidget(), given);
    if (shown.topLeft() != control->pos())
        control->move(shown.topLeft());
}

// Gives a label the side of its alignment in its layout direction, fixed whatever its text.
void applyAlignment(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    const QVariant given = control->property(kGivenAlignment);
    if (!label || !given.isValid())
        return;
    Qt::Alignment alignment = Qt::Alignment::fromInt(given.toInt());
    if (label->layoutDirection() == Qt::RightToLeft && (alignment & (Qt::AlignLeft | Qt::AlignRight)))
        alignment ^= Qt::AlignLeft | Qt::AlignRight;
    label->setAlignment(alignment | Qt::AlignAbsolute);
}

// Lives on a form whose controls were placed here: places them again when the form's width
// or direction changes, and places a control again when its size changes; a label given an
// alignment here takes it again when its own direction changes.
class FormWatcher : public QObject {
public:
    explicit FormWatcher(QWidget* form) : QObject(form) {
        setObjectName(QLatin1String(kWatcherName));
        form->installEventFilter(this);
    }

    void follow(QWidget* control) {
        if (!m_followed.contains(control)) {
            m_followed.append(control);
            control->installEventFilter(this);
            connect(control, &QObject::destroyed, this, [this, control] { m_followed.removeAll(control); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Resize && type != QEvent::LayoutDirectionChange)
            return false;
        if (watched == parent()) {
            for (QWidget* control : m_followed) {
                apply(control);
                if (type == QEvent::LayoutDirectionChange)
                    applyAlignment(control);
            }
        } else if (type == QEvent::Resize) {
            apply(static_cast<QWidget*>(watched));
        } else {
            applyAlignment(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    QList<QWidget*> m_followed;
};

FormWatcher* watcherOf(QWidget* form) {
    auto* watcher = form->findChild<QObject*>(QLatin1String(kWatcherName), Qt::FindDirectChildrenOnly);
    return watcher ? static_cast<FormWatcher*>(watcher) : new FormWatcher(form);
}

} // namespace

QRect mirroredInForm(const QWidget* form, const QRect& geometry) {
    if (!form || form->layoutDirection() != Qt::RightToLeft)
        return geometry;
    QRect mirrored = geometry;
    mirrored.moveLeft(form->width() - geometry.x() - geometry.width());
    return mirrored;
}

void setFormGeometry(QWidget* control, const QRect& geometry) {
    if (!control)
        return;
    if (control->isWindow()) { // a window stands on the screen, not in a form
        control->setGeometry(geometry);
        return;
    }
    control->setProperty(kGivenX, geometry.x());
    QWidget* form = control->parentWidget();
    if (form)
        watcherOf(form)->follow(control);
    control->setGeometry(mirroredInForm(form, geometry));
    apply(control); // a size the control does not take (a fixed size) moves its start
}

void setFormAlignment(QLabel* label, Qt::Alignment alignment) {
    if (!label)
        return;
    alignment.setFlag(Qt::AlignAbsolute, false);
    label->setProperty(kGivenAlignment, alignment.toInt());
    if (QWidget* form = label->parentWidget(); form && !label->isWindow())
        watcherOf(form)->follow(label);
    applyAlignment(label);
}

void moveInForm(QWidget* control, int x, int y) {
    if (control)
        setFormGeometry(control, QRect(QPoint(x, y), control->size()));
}

void resizeInForm(QWidget* control, int width, int height) {
    if (control)
        setFormGeometry(control, QRect(formGeometry(control).topLeft(), QSize(width, height)));
}

QRect formGeometry(const QWidget* control) {
    if (!control)
        return QRect();
    if (!isPlaced(control))
        return control->geometry();
    return QRect(givenX(control), control->y(), control->width(), control->height());
}

} // namespace velmio
