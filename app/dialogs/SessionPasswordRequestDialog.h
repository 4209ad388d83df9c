#pragma once
// SessionPasswordRequestDialog: the session to be joined has a password. It shows the session
// ID (read only, "123-456-789") and takes the password; "Join Session" accepts, closing the
// window rejects (the caller then ends the program). A white dialog (style class
// "whiteBackground dialog") titled with the product name. User-interface thread only;
// nothing is thrown.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class QCustomLineEdit;

class SessionPasswordRequestDialog : public QDialog {
    Q_OBJECT
public:
    explicit SessionPasswordRequestDialog(const QString& sessionIdText, QWidget* parent = nullptr);

    QString password() const;

    QCustomLineEdit* sessionIdEdit() const { return m_txtSessionID; }
    QCustomLineEdit* passwordEdit() const { return m_txtPassword; }
    QPushButton* joinButton() const { return m_btnJoinSession; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_label;
    QLabel* m_label2;
    QLabel* m_label3;
    QCustomLineEdit* m_txtSessionID;
    QLabel* m_label4;
    QCustomLineEdit* m_txtPassword;
    QPushButton* m_btnJoinSession;
};

} // namespace velmio
