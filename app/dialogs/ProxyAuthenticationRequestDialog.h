#pragma once
// ProxyAuthenticationRequestDialog: a proxy asks for credentials. The user types the proxy
// user name, password and (for NTLM, when asked) the domain. OK accepts; Cancel, Escape and
// closing the window empty the three fields and reject, so a refusal always answers with
// empty texts. A SOCKS4 proxy (type 2) takes only a user name; SOCKS5 (type 3) no domain.
//
// The credentials travel as 8-bit text: OK refuses text with characters outside Latin-1
// (a message says so and the dialog stays), rather than sending them mangled.
//
// User-interface thread only; nothing is thrown.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class QCustomLineEdit;

class ProxyAuthenticationRequestDialog : public QDialog {
    Q_OBJECT
public:
    ProxyAuthenticationRequestDialog(QWidget* parent, const QString& proxyText, int proxyType, bool askDomain);

    QString userName() const;
    QString password() const;
    // Empty when no domain was asked for.
    QString domain() const;

    // True when every character of text fits into Latin-1.
    static bool isLatin1(const QString& text);

    QCustomLineEdit* userNameEdit() const { return m_editProxyUsername; }
    QCustomLineEdit* passwordEdit() const { return m_editProxyPassword; }
    QCustomLineEdit* domainEdit() const { return m_editDomain; }
    QLabel* domainLabel() const { return m_lblDomain; }
    QLabel* proxyInfoLabel() const { return m_lblProxyInfo; }
    QPushButton* okButton() const { return m_btnOk; }
    QPushButton* cancelButton() const { return m_btnCancel; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitTexts();

    bool m_askDomain;
    QLabel* m_lblTitle;
    QLabel* m_lblProxyInfo;
    QLabel* m_lblDescription;
    QLabel* m_lblProxyUsername;
    QCustomLineEdit* m_editProxyUsername;
    QLabel* m_lblProxyPassword;
    QCustomLineEdit* m_editProxyPassword;
    QLabel* m_lblDomain;
    QCustomLineEdit* m_editDomain;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};

} // namespace velmio
