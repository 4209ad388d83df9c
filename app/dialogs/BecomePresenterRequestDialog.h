#pragma once
// BecomePresenterRequestDialog: another participant asks this user to become the presenter,
// optionally with remote control. Yes accepts, No (and closing) rejects. "Application
// Selection" grows the dialog downwards and shows the main window's application-selection
// widget inside it (borrowed through an ApplicationSelectionSlot), so the user can choose
// what to share before accepting; a second click shrinks it again. A dialog that would
// reach past the bottom of the work area is moved up so that its bottom meets that edge.
//
// It is closed as rejected from outside when the requester cancels (the prompt interface
// withdraws it). The slot's widget is given back when the dialog finishes.
//
// User-interface thread only; nothing is thrown.

#include "app/dialogs/ApplicationSelectionSlot.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace velmio {

class BecomePresenterRequestDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 295;
    static constexpr int kHeight = 200;

    explicit BecomePresenterRequestDialog(bool withRemoteControl, QWidget* parent = nullptr);
    ~BecomePresenterRequestDialog() override;

    void setApplicationSelectionSlot(ApplicationSelectionSlot slot) { m_slot = std::move(slot); }
    // The embedded widget changed its height from oldHeight to newHeight.
    void adjustHeight(int oldHeight, int newHeight);

    bool withRemoteControl() const { return m_withRemoteControl; }
    bool isExpanded() const { return m_expanded; }
    int expandedHeight() const { return m_expandedHeight; }
    QWidget* embeddedWidget() const { return m_embedded; }

    QLabel* questionLabel() const { return m_lblQuestion; }
    QPushButton* yesButton() const { return m_btnYes; }
    QPushButton* noButton() const { return m_btnNo; }
    QPushButton* applicationSelectionButton() const { return m_btnApplicationSelection; }
    QWidget* container() const { return m_widgetApplicationSelection; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onBtnApplicationSelection();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    // Moves the dialog up where a client area of this height would leave the work area.
    void keepWhole(int height);
    void retranslate();
    void keepOnScreen();
    void expandApplicationSelection();
    void giveBack();

    bool m_withRemoteControl;
    ApplicationSelectionSlot m_slot;
    QPointer<QWidget> m_embedded;
    bool m_expanded = false;
    int m_expandedHeight = 0;
    int m_collapsedHeight = kHeight;

    QLabel* m_lblQuestion;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
    QLabel* m_label2;
    QPushButton* m_btnApplicationSelection;
    QWidget* m_widgetApplicationSelection;
};

} // namespace velmio
