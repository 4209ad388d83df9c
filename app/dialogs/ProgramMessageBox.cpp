#include "app/dialogs/ProgramMessageBox.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

namespace velmio {

QString ProgramMessageBox::signPath(Sign sign) {
    return sign == Sign::Warning ? QStringLiteral(":/images/decoration/message_warning.png")
                                 : QStringLiteral(":/images/decoration/message_information.png");
}

QMessageBox* ProgramMessageBox::create(Sign sign, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent);
    box->setIconPixmap(QPixmap(signPath(sign)));
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

} // namespace velmio
