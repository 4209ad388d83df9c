#pragma once
// PresenterSwitchProgressDialog: the modeless notice "Switching Presenter..." with the busy
// animation, shown after the user accepted to become the presenter until the switch is
// complete. A white dialog (style class "whiteBackground dialog") titled with the product
// name, kept on top. User-interface thread only; nothing is thrown.

#include <QDialog>

class QLabel;

namespace velmio {

class BusySpinner;

class PresenterSwitchProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit PresenterSwitchProgressDialog(QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_lblConnectingSession; }
    BusySpinner* spinner() const { return m_lblImageLoading; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    BusySpinner* m_lblImageLoading;
    QLabel* m_lblConnectingSession;
};

} // namespace velmio
