#include "app/widgets/StyleClass.h"

#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace velmio {

void setStyleClass(QWidget* widget, const QString& classes) {
    if (!widget)
        return;
    widget->setProperty(kStyleClassProperty, classes);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

QString styleClass(const QWidget* widget) {
    return widget ? widget->property(kStyleClassProperty).toString() : QString();
}

} // namespace velmio
