#pragma once
// OrganizerSwitchRequestDialog: the organizer leaves the session and chooses what happens:
// return to the session (the initial choice; OK then rejects, as Cancel and closing do), end
// the session for all (accepted), or hand the organizer role to a participant of the list
// (accepted; the participant's id, 0 when none was selected: the session is left without a
// hand-over). A double-click on a participant does what OK does for that participant.
//
// The list holds the presenter first ("<name> (Presenter)"), then in the given order every
// other candidate that may become organizer. An organizer who presents as well is told that
// leaving ends the session for all (the session needs its presenter): the hand-over and its
// list are not offered then, and the dialog is shorter by them. The dialog is as wide as its
// title needs in a window manager's title bar (at least 302).
// The dialog only reports the choice; the caller acts on it. User-interface thread only; nothing is thrown.

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace velmio {

class OrganizerSwitchRequestDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice : int { ReturnToSession = 0, EndForAll = 1, SwitchOrganizer = 2 };
    struct Candidate {
        int id = 0;
        QString name;
        bool presenter = false;
        bool canOrganizer = false;
    };

    // presenting: the leaving organizer is the presenter too.
    OrganizerSwitchRequestDialog(const QList<Candidate>& participants, bool presenting, QWidget* parent = nullptr);

    static constexpr int kWidth = 302;

    int choice() const { return m_choice; }
    // The participant chosen for the role: the current item's id, 0 when none.
    int selectedParticipantId() const;

    QListWidget* participantList() const { return m_listParticipants; }
    QRadioButton* radioButton(int choice) const;
    QPushButton* okButton() const { return m_btnOk; }
    QPushButton* cancelButton() const { return m_btnCancel; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onRadio1();
    void onRadio2();
    void onRadio3();
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onItemSelectionChanged();
    void onItemDoubleClicked(QListWidgetItem* item);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillParticipants();
    void chooseSwitch();
    // Places the controls for the title's width and the choices offered.
    void layOut();

    QList<Candidate> m_candidates;
    bool m_presenting;
    int m_choice = ReturnToSession;
    QLabel* m_label;
    QLabel* m_label2;
    QWidget* m_choices;
    QRadioButton* m_radioButton1;
    QRadioButton* m_radioButton2;
    QRadioButton* m_radioButton3;
    QListWidget* m_listParticipants;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};

} // namespace velmio
