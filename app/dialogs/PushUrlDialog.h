#pragma once
// PushUrlDialog: the sender's side of a web address push: the address and the recipient
// ("All" or one participant holding the push right, never the presenter). Opened by the
// presenter on itself it offers every recipient; opened on another participant it is
// locked on that one. Send hands the address for each recipient to IPanelCore, which
// sends it as '<'. GUI thread only.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace velmio {

class IPanelCore;
class QCustomLineEdit;

class PushUrlDialog : public QDialog {
    Q_OBJECT
public:
    PushUrlDialog(QWidget* parent, IPanelCore& core);

    void setRecipients(int participantId);
    void onBtnSend();
    void retranslate();

    QCustomLineEdit* addressEdit() const { return m_leditUrl; }
    QComboBox* recipients() const { return m_cmbParticipants; }
    QPushButton* sendButton() const { return m_btnSend; }

protected:
    void changeEvent(QEvent* event) override;

private:
    IPanelCore& m_core;
    QCustomLineEdit* m_leditUrl;
    QLabel* m_lblTo;
    QComboBox* m_cmbParticipants;
    QPushButton* m_btnSend;
};

} // namespace velmio
