#pragma once
// InfoDialog: the small pop-up beside the participant list's information button telling how
// participants join. Made hidden with the list's widget, without a parent; a click outside
// closes it (Qt::Popup). Its text is fixed and not translated.
//
// GUI thread only.

#include <QFrame>

class QLabel;

namespace velmio {

class InfoDialog : public QFrame {
    Q_OBJECT
public:
    explicit InfoDialog(QWidget* parent = nullptr);

    // Where a box of this size goes beside a button whose top-left corner is at button
    // (screen coordinates): its right edge 4 pixels left of the button, its bottom at the
    // button's top, each coordinate at least 1.
    static QPoint placeBeside(const QPoint& button, const QSize& box);

    QLabel* label() const { return m_label; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_label = nullptr;
};

} // namespace velmio
