#pragma once
// ConnectionFailureNotificationDialog: the program could not connect. It explains why (with
// links to the product site's firewall-help and support pages) and lets the user enter a
// proxy: address, port and type. OK accepts; closing the window rejects.
//
// The port takes 1 to 65535 only; OK with a proxy type chosen needs a port in that range
// (otherwise a message says so and the dialog stays). The type rows carry the proxy type
// codes: No Proxy 0, HTTP 4 (local tunnel), HTTPS 1 (CONNECT), SOCKS4 2, SOCKS5 3.
//
// User-interface thread only; nothing is thrown.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace velmio {

class QCustomLineEdit;

class ConnectionFailureNotificationDialog : public QDialog {
    Q_OBJECT
public:
    // siteAddress: the product web site (the links' base).
    explicit ConnectionFailureNotificationDialog(const QString& siteAddress, QWidget* parent = nullptr);

    // The type code of the current row.
    int proxyType() const;
    // Why the connection failed on the proxy (IPrompts::ProxyFailure): the refusal or the
    // unreachable proxy is said first, above the general words; 0 says nothing more.
    void setProxyFailure(int failure);
    int proxyFailure() const { return m_proxyFailure; }
    // Selects the row carrying the stored type; an unknown type selects "No Proxy".
    void selectProxyType(int type);
    static int rowOfProxyType(int type);

    QCustomLineEdit* proxyAddressEdit() const { return m_editProxyAddress; }
    QCustomLineEdit* proxyPortEdit() const { return m_editProxyPort; }
    QComboBox* proxyTypeCombo() const { return m_comboProxyType; }
    QPushButton* okButton() const { return m_btnOk; }
    QLabel* titleLabel() const { return m_lblTitle; }
    QLabel* descriptionLabel() const { return m_lblDescription; }

public slots:
    void onBtnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitTexts();

    QString m_site;
    int m_proxyFailure = 0;
    QLabel* m_lblTitle;
    QLabel* m_lblProxyAddress;
    QCustomLineEdit* m_editProxyAddress;
    QLabel* m_lblProxyPort;
    QCustomLineEdit* m_editProxyPort;
    QLabel* m_lblProxyType;
    QComboBox* m_comboProxyType;
    QPushButton* m_btnOk;
    QLabel* m_lblDescription;
};

} // namespace velmio
