#pragma once
// StartFreeAccountSessionDialog: the account log-in failed; the user may start a session at
// once with the built-in free account ("Yes" accepts) or not ("No" and closing reject). Titled
// with the product name. User-interface thread only; nothing is thrown.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class StartFreeAccountSessionDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartFreeAccountSessionDialog(QWidget* parent = nullptr);

    QLabel* messageLabel() const { return m_lblMessage; }
    QPushButton* yesButton() const { return m_btnYes; }
    QPushButton* noButton() const { return m_btnNo; }

public slots:
    void onBtnYes();
    void onBtnNo();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitTexts();

    QLabel* m_lblMessage;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};

} // namespace velmio
