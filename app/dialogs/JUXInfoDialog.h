#pragma once
// JUXInfoDialog: the small about popup of the viewer's in-session settings: a borderless
// 250 x 68 frame with the copyright line and the product site as a link to itself. It is a
// popup (a click outside closes it). The copyright line follows a language change. A link
// click goes to the services' openWebPage (only http and https addresses are shown as links).
// GUI thread only; nothing is thrown. The services must outlive the box.

#include <QFrame>

class QLabel;

namespace velmio {

class IDialogServices;

class JUXInfoDialog : public QFrame {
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    IDialogServices& m_services;
};

} // namespace velmio
