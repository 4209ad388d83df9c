#include "app/dialogs/PushUrlDialog.h"

#include "app/panels/IPanelCore.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"
#include <QEvent>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace velmio {

PushUrlDialog::PushUrlDialog(QWidget* parent, IPanelCore& core) : QDialog(parent), m_core(core) {
    setObjectName(QStringLiteral("PushUrlDialogClass"));
    setFixedSize(394, 67);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowOpacity(0.99);
    m_leditUrl = new QCustomLineEdit(this);
    m_leditUrl->setObjectName(QStringLiteral("m_leditUrl"));
    setFormGeometry(m_leditUrl, 10, 10, 374, 20);
    m_lblTo = new QLabel(this);
    m_lblTo->setObjectName(QStringLiteral("m_lblTo"));
    setFormGeometry(m_lblTo, 10, 40, 50, 22);
    m_lblTo->setAlignment(Qt::AlignCenter);
    m_cmbParticipants = new QComboBox(this);
    m_cmbParticipants->setObjectName(QStringLiteral("m_cmbParticipants"));
    setFormGeometry(m_cmbParticipants, 64, 40, 240, 22);
    m_cmbParticipants->setEnabled(false);
    m_btnSend = new QPushButton(this);
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    setFormGeometry(m_btnSend, 310, 40, 75, 23);
    m_btnSend->setDefault(true);
    connect(m_btnSend, &QPushButton::clicked, this, &PushUrlDialog::onBtnSend);
    retranslate();
}

void PushUrlDialog::retranslate() {
    setWindowTitle(m_core.productName());
    m_lblTo->setText(tr("To:"));
    m_btnSend->setText(tr("Send"));
    // A language's longer "Send" widens the button to the left; the participant box gives up
    // the room.
    const int sendWidth = qMax(75, m_btnSend->sizeHint().width());
    setFormGeometry(m_btnSend, 385 - sendWidth, 40, sendWidth, 23);
    setFormGeometry(m_cmbParticipants, 64, 40, 385 - sendWidth - 6 - 64, 22);
    if (m_cmbParticipants->count() > 0)
        m_cmbParticipants->setItemText(0, tr("All"));
}

void PushUrlDialog::setRecipients(int participantId) {
    const QList<PanelParticipant> list = m_core.participants();
    int presenterId = 0;
    for (const PanelParticipant& p : list)
        if (p.isPresenter && presenterId == 0)
            presenterId = p.id;
    const bool freeChoice = participantId == presenterId && m_core.isPresenter();
    m_cmbParticipants->clear();
    m_cmbParticipants->addItem(tr("All"), 0);
    int chosen = 0;
    for (const PanelParticipant& p : list) {
        if (!p.canUrlPush || p.id == presenterId)
            continue;
        m_cmbParticipants->addItem(p.shownName(), p.id);
        if (p.id == participantId)
            chosen = m_cmbParticipants->count() - 1;
    }
    m_cmbParticipants->setCurrentIndex(freeChoice ? 0 : chosen);
    m_cmbParticipants->setEnabled(freeChoice);
}

void PushUrlDialog::onBtnSend() {
    const QString address = m_leditUrl->text();
    const int row = m_cmbParticipants->currentIndex();
    if (address.isEmpty() || row < 0) {
        reject();
        return;
    }
    if (row > 0) {
        const int id = m_cmbParticipants->itemData(row).toInt();
        if (m_core.participant(id))
            m_core.pushUrl(id, address);
    } else {
        for (const PanelParticipant& p : m_core.participants())
            if (!p.isPresenter)
                m_core.pushUrl(p.id, address);
    }
    accept();
}

void PushUrlDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
