#include "app/panels/InfoDialog.h"

#include "app/widgets/StyleClass.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace velmio {

InfoDialog::InfoDialog(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoDialog"));
    resize(250, 125);
    setMinimumSize(250, 125);
    setMaximumSize(600, 200);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(3, 0, 244, 121);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    retranslate();
    setFixedSize(size());
    setWindowOpacity(0.99);
    setWindowFlags(Qt::Popup);
    setStyleClass(this, QStringLiteral("settings_viewer info"));
}

QPoint InfoDialog::placeBeside(const QPoint& button, const QSize& box) {
    return QPoint(std::max(1, button.x() - box.width() - 4), std::max(1, button.y() - box.height()));
}

void InfoDialog::retranslate() {
    m_label->setText(
        tr("To join your session, participants should open the Login URL in their browser, enter the session ID, the "
           "session password (only if you enabled one), and their name, and then click on the Join Session button. A "
           "few seconds later, the participants will see your screen."));
}

void InfoDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QString());
        retranslate();
    }
    QFrame::changeEvent(event);
}

} // namespace velmio
