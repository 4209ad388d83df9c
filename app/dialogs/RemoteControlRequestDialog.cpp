#include "app/dialogs/RemoteControlRequestDialog.h"

#include "app/dialogs/FitText.h"
#include "app/widgets/DialogPlacement.h"
#include "app/widgets/FormGeometry.h"
#include "foundation/text/ForeignText.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace velmio {

RemoteControlRequestDialog::RemoteControlRequestDialog(const QString& participantName, QWidget* parent)
    : QDialog(parent), m_participantName(participantName) {
    setObjectName(QStringLiteral("RemoteControlRequestDialog"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);
    m_lblImageJUX = new QLabel(this);
    m_lblImageJUX->setObjectName(QStringLiteral("m_lblImageJUX"));
    setFormGeometry(m_lblImageJUX, 10, 10, 32, 32);
    m_lblImageJUX->setPixmap(QPixmap(QStringLiteral(":/images/icon_32x32.png")));
    m_lblImageJUX->setScaledContents(false);
    m_labelMainText = new QLabel(this);
    m_labelMainText->setObjectName(QStringLiteral("m_labelMainText"));
    setFormGeometry(m_labelMainText, 55, 10, 271, kQuestionHeight);
    m_labelMainText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelMainText->setWordWrap(true);
    // The name is another participant's: never rich text.
    m_labelMainText->setTextFormat(Qt::PlainText);
    m_buttonYes = new QPushButton(this);
    m_buttonYes->setObjectName(QStringLiteral("m_buttonYes"));
    setFormGeometry(m_buttonYes, 55, 70, 171, 24);
    m_buttonYes->setDefault(true);
    m_buttonCancel = new QPushButton(this);
    m_buttonCancel->setObjectName(QStringLiteral("m_buttonCancel"));
    setFormGeometry(m_buttonCancel, 240, 70, 75, 24);
    m_buttonCancel->setAutoDefault(false);
    m_labelAdditionalText = new QLabel(this);
    m_labelAdditionalText->setObjectName(QStringLiteral("m_labelAdditionalText"));
    setFormGeometry(m_labelAdditionalText, 55, 106, 271, 31);
    m_labelAdditionalText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelAdditionalText->setWordWrap(true);

    connect(m_buttonYes, &QPushButton::clicked, this, &RemoteControlRequestDialog::onButtonYes);
    connect(m_buttonCancel, &QPushButton::clicked, this, &RemoteControlRequestDialog::onButtonCancel);
    retranslate();

    m_dialogWidth = width();
    m_yesWidth = m_buttonYes->width();
    m_cancelWidth = m_buttonCancel->width();
    m_additionalWidth = m_labelAdditionalText->width();
    m_yesPos = formGeometry(m_buttonYes).topLeft();
    m_cancelPos = formGeometry(m_buttonCancel).topLeft();
    m_additionalY = m_labelAdditionalText->y();
    m_mainTextWidth = m_labelMainText->width();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::centerWidgetOnScreen(this);
}

void RemoteControlRequestDialog::retranslate() {
    setWindowTitle(tr("Remote Control Request"));
    //: %1 is the name of the participant who asks for control.
    m_labelMainText->setText(
        ForeignText::inSentence(tr("Do you want to give keyboard and mouse control to %1?"), u"%1", m_participantName));
    m_buttonYes->setText(tr("Yes, give remote control"));
    m_buttonCancel->setText(tr("Cancel"));
    m_labelAdditionalText->setText(tr("To regain keyboard and mouse control, press Ctrl+F12."));
}

void RemoteControlRequestDialog::fitButtons() {
    if (m_fitting)
        return;
    m_fitting = true;
    retranslate();
    if (width() != m_dialogWidth) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedWidth(m_dialogWidth);
    }
    m_buttonYes->resize(m_yesWidth, m_buttonYes->height());
    m_buttonCancel->resize(m_cancelWidth, m_buttonCancel->height());
    m_labelAdditionalText->resize(m_additionalWidth, m_labelAdditionalText->height());
    moveInForm(m_buttonYes, m_yesPos.x(), m_yesPos.y());
    moveInForm(m_buttonCancel, m_cancelPos.x(), m_cancelPos.y());
    m_labelAdditionalText->move(m_labelAdditionalText->x(), m_additionalY);

    const QFontMetrics metrics(m_buttonYes->font());
    int extra1 = 0;
    const int needed = metrics.horizontalAdvance(m_buttonYes->text()) + 32;
    if (needed > m_buttonYes->width()) {
        extra1 = needed - m_buttonYes->width();
        m_buttonYes->resize(m_buttonYes->width() + extra1, m_buttonYes->height());
        m_labelAdditionalText->resize(m_labelAdditionalText->width() + extra1, m_labelAdditionalText->height());
        moveInForm(m_buttonCancel, formGeometry(m_buttonCancel).x() + extra1, m_buttonCancel->y());
    }
    int extra2 = 0;
    const int needed2 = metrics.horizontalAdvance(m_buttonCancel->text()) + 32;
    if (needed2 > m_buttonCancel->width()) {
        extra2 = needed2 - m_buttonCancel->width();
        m_buttonCancel->resize(m_buttonCancel->width() + extra2, m_buttonCancel->height());
    }
    // The question wraps; a piece no line can break (a long name) widens the dialog.
    const int margin = m_dialogWidth - formGeometry(m_labelMainText).x() - m_labelMainText->width();
    const int questionNeeded = formGeometry(m_labelMainText).x() + FitText::unbreakableWidth(m_labelMainText) + margin;
    const int fitted = std::max(m_dialogWidth + extra1 + extra2, questionNeeded);
    if (fitted != m_dialogWidth) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedWidth(fitted);
    }
    const int textWidth = std::max(m_mainTextWidth, fitted - formGeometry(m_labelMainText).x() - margin);
    m_labelMainText->resize(textWidth, kQuestionHeight);
    // A question of more than two lines pushes the buttons and the hint down.
    const int question = FitText::wrappedHeight(m_labelMainText, kQuestionHeight);
    m_labelMainText->resize(textWidth, question);
    const int down = question - kQuestionHeight;
    m_buttonYes->move(m_buttonYes->x(), m_yesPos.y() + down);
    m_buttonCancel->move(m_buttonCancel->x(), m_cancelPos.y() + down);
    m_labelAdditionalText->move(m_labelAdditionalText->x(), m_additionalY + down);
    // The hint below the buttons takes the lines it needs; the dialog grows down with it.
    m_labelAdditionalText->resize(m_labelAdditionalText->width(), 31);
    const int hint = FitText::wrappedHeight(m_labelAdditionalText, 31);
    m_labelAdditionalText->resize(m_labelAdditionalText->width(), hint);
    if (height() != kHeight + down + hint - 31)
        setFixedHeight(kHeight + down + hint - 31);
    m_fitting = false;
}

void RemoteControlRequestDialog::onButtonYes() { accept(); }

void RemoteControlRequestDialog::onButtonCancel() { reject(); }

void RemoteControlRequestDialog::showEvent(QShowEvent* event) {
    fitButtons();
    QDialog::showEvent(event);
}

void RemoteControlRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        fitButtons();
    QDialog::changeEvent(event);
}

} // namespace velmio
