#pragma once
// PanelTitle: the top strip of a panel widget: the title text over the whole strip, a roll
// button and a close button (their look comes from the style sheet classes "title label",
// "hide button", "close button"). Clicking the title text rolls like the roll button.
// With a right-to-left title the buttons stand at the left end. A title too long for the
// room beside the buttons is set in a smaller font (down to MinPointSize), and elided only
// when that is not enough, the whole in its tooltip. GUI thread only.

#include <QFrame>

class QLabel;
class QPushButton;

namespace velmio {

class PanelTitle : public QFrame {
    Q_OBJECT
public:
    static constexpr double MinPointSize = 7.0;

    explicit PanelTitle(QWidget* parent);

    void setTitleText(const QString& text);
    QString titleText() const;
    void setRollButtonChecked(bool checked);
    QPushButton* rollButton() const { return m_roll; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* label() const { return m_label; }
    // Places the label and the two buttons (first show, language change, resize).
    void layoutButtons();

signals:
    void btnRollPanel();
    void btnClosePanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kTextPadding = 8; // the title label's left padding (style sheet)
    static constexpr int kButtonGap = 4;
    void fitTitleText();

    QString m_text;
    QLabel* m_label;
    QPushButton* m_roll;
    QPushButton* m_close;
    bool m_layoutPending = true;
    double m_pointSize = 0; // the label's own size, before any fitting
};

} // namespace velmio
