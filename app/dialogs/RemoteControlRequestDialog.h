#pragma once
// RemoteControlRequestDialog: a viewer asks for control of this user's keyboard and mouse.
// "Yes, give remote control" accepts; Cancel and closing reject. The question is one
// sentence with the participant's name in it, shown as plain text (the name as typed) and
// wrapped over two lines; a question that needs more lines moves the buttons and the hint
// down and the dialog grows down with it. The buttons fit their translated texts: a Yes
// text wider than its button widens the button, the hint below and the dialog by the same
// amount and moves Cancel right; a wide Cancel text widens Cancel and the dialog; a piece
// of the question no line can break (a long name) wider than its line widens the dialog.
//
// User-interface thread only; nothing is thrown.

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace velmio {

class RemoteControlRequestDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 338;
    static constexpr int kHeight = 139;
    // The question's two lines.
    static constexpr int kQuestionHeight = 41;

    explicit RemoteControlRequestDialog(const QString& participantName, QWidget* parent = nullptr);

    const QString& participantName() const { return m_participantName; }
    // The question, with the participant's name in it.
    QLabel* questionLabel() const { return m_labelMainText; }
    QLabel* additionalTextLabel() const { return m_labelAdditionalText; }
    QPushButton* yesButton() const { return m_buttonYes; }
    QPushButton* cancelButton() const { return m_buttonCancel; }

    // Retranslates and fits the buttons to their texts (run on show and language change).
    void fitButtons();

public slots:
    void onButtonYes();
    void onButtonCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_participantName;
    int m_dialogWidth = kWidth;
    int m_yesWidth = 0;
    int m_cancelWidth = 0;
    int m_additionalWidth = 0;
    int m_mainTextWidth = 0;
    QPoint m_yesPos;
    QPoint m_cancelPos;
    int m_additionalY = 0;
    bool m_fitting = false;

    QLabel* m_lblImageJUX;
    QLabel* m_labelMainText;
    QPushButton* m_buttonYes;
    QPushButton* m_buttonCancel;
    QLabel* m_labelAdditionalText;
};

} // namespace velmio
