#pragma once
// JUXInfoDialog: the small about box of the viewer's in-session settings: a dialog window
// titled with the product name, 250 x 68 inside, with the copyright line and the product site
// as a link to itself. The window manager frames it with a title bar and its close button;
// its own close button in the top corner closes it on every desktop (without a window
// manager there is no title bar), and it takes the keyboard when shown, so that Escape closes
// it at once. The copyright line follows a language change. A link click goes to the
// services' openWebPage (only http and https addresses are shown as links).
// GUI thread only; nothing is thrown. The services must outlive the box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class IDialogServices;

class JUXInfoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 68;

    JUXInfoDialog(IDialogServices& services, QWidget* parent = nullptr);

    // Where the box goes for an information button whose top-left corner is at button (in
    // screen coordinates): its right edge 4 pixels left of the button, its bottom at the
    // button's top, each coordinate at least 1.
    static QPoint placeBeside(const QPoint& button, const QSize& box);

    QLabel* m_label;
    QLabel* m_lblLink;
    QPushButton* m_btnClose;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();

    IDialogServices& m_services;
};

} // namespace velmio
