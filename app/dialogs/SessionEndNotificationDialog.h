#pragma once
// SessionEndNotificationDialog: "The session has ended.", with an offer to download the
// organizer software from the product site's free-download page (a link opened in the
// browser). OK and closing end it. User-interface thread only; nothing is thrown.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class SessionEndNotificationDialog : public QDialog {
    Q_OBJECT
public:
    // siteAddress: the product web site (the link's base).
    explicit SessionEndNotificationDialog(const QString& siteAddress, QWidget* parent = nullptr);

    QLabel* trialOfferLabel() const { return m_lblTrialOffer; }
    QLabel* trialLinkLabel() const { return m_lnkTrial; }
    QPushButton* okButton() const { return m_btnOk; }
    // The link's address ("" when no site is configured).
    QString linkAddress() const;

public slots:
    void onBtnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_site;
    QLabel* m_label;
    QPushButton* m_btnOk;
    QLabel* m_lblTrialOffer;
    QLabel* m_lnkTrial;
};

} // namespace velmio
