#pragma once
// AccountRegistrationDialog: offers a free account. The user types first name, last name,
// e-mail address and a password; the dialog checks them, hands the form to the web-request
// worker and shows the outcome when the reply arrives (onRegistrationReply or
// onRegistrationFailed, called by the controller on the GUI thread).
//
// Modeless and kept for the whole run. With quitAfter set (the session ended and the
// program is to end after the offer), every way the offer finishes ends the program: the
// window closed, Escape, a successful reply, a failed request and a reply of any status
// other than "already in use" (which brings the dialog back). Message boxes go through the
// prompt interface; the program ends once the box was acknowledged.
//
// The returned password is stored only through the configuration manager (encrypted); the
// typed password is never logged.
//
// GUI thread only; nothing is thrown. The services must outlive the dialog.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class IDialogServices;
class QCustomLineEdit;
class XmlNode;

class AccountRegistrationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 283;
    static constexpr int kHeight = 300;

    explicit AccountRegistrationDialog(IDialogServices& services, QWidget* parent = nullptr);

    // An "@" that is not the first character, no second "@", and a "." somewhere after it.
    static bool isValidEmail(const QString& text);
    // The language part of a locale name ("de" of "de_DE"; the whole name without "_").
    static QString languageCode(const QString& localeName);

    void showDialog();
    void onRegistrationReply(const XmlNode& reply);
    void onRegistrationFailed(int error);
    void showRegistrationFailedMessage();

    bool quitAfter() const { return m_quitAfter; }
    void setQuitAfter(bool on) { m_quitAfter = on; }
    QString accountEmail() const { return m_accountEmail; }

    QLabel* m_lblQuestion;
    QLabel* m_lblFree;
    QLabel* m_lblInfo;
    QLabel* m_lblFirstName;
    QCustomLineEdit* m_lineFirstName;
    QLabel* m_lblLastName;
    QCustomLineEdit* m_lineLastName;
    QLabel* m_lblEmail;
    QCustomLineEdit* m_lineEmail;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_linePassword;
    QLabel* m_lblErrorMsg;
    QPushButton* m_btnOk;

public slots:
    void onBtnOkClicked();
    void retranslate();
    void fitTexts();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showError(const QString& text, QWidget* focus);
    // Shows an information box; then, when quitAfter was set, clears it and ends the program.
    void tellAndFinish(const QString& text);
    void finishIfQuitting();

    IDialogServices& m_services;
    QString m_accountEmail;
    bool m_quitAfter = false;
};

} // namespace velmio
