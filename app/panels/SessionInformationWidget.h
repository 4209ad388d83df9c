#pragma once
// SessionInformationWidget: the content of the participant list panel, top to bottom: the
// title, the session information box (session ID, password, log-in address), the
// presenter and remote-control boxes over a five-column tree with one row per
// participant (colour square, name, mood, remote-control icon, menu button), and the
// invitation strip (invitation menu, time left), which takes no room while it shows neither.
//
// Rows are keyed by participant id (column 1, Qt::UserRole) and every action looks the
// participant up again through IPanelCore; updateRoleView reconciles the rows with the
// list (rows of participants that went are removed, missing ones added, the others
// refreshed), so no row is stale or doubled.
//
// A join or a leave costs the same whatever the number of rows (a relay may announce
// hundreds): its row, the boxes' shown texts, the rows' menu buttons only where the count
// of rows changes what they offer. The lists of the two boxes are filled when a box is
// opened, and otherwise at most once per BoxRefillMs for any number of joins and leaves. Names and other participants'
// text are shown as plain text, also in tooltips and questions.
//
// Questions (rename, colour, disconnect) go through IPanelCore; mail and copies through
// QDesktopServices and the clipboard. GUI thread only.

#include "app/panels/IPanelWidget.h"
#include "app/panels/InfoDialog.h"
#include "app/panels/ParticipantRowRules.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QListWidgetItem;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmio {

class IPanelCore;
class PanelTitle;
class QCustomComboBox;
class SessionInformationPanel;

// Draws the rows with light grey cell lines; every row is RowHeight pixels high.
class ParticipantsListCustomDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class SessionInformationWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 25;
    static constexpr int MaxShownRows = 10;
    // Positions of the participant box.
    static constexpr int BoxFull = 102, BoxNoPassword = 84, BoxViewer = 64, BoxAutoPresenter = 64, BoxAutoViewer = 27;
    static constexpr int TreeY = 120;
    static constexpr int InviteHeight = 27; // the invitation strip, when it shows anything
    // The boxes' lists follow joins and leaves within this time (one refill for all of them).
    static constexpr int BoxRefillMs = 100;

    SessionInformationWidget(SessionInformationPanel* panel, QWidget* parent);
    ~SessionInformationWidget() override;

    HelpBalloon helpBalloon() const override { return HelpBalloon::SessionInfo; }
    QString balloonText() const override;
    BalloonTooltip* balloonTooltip() const override;

    // Rows.
    void addParticipant(int id);
    void removeParticipant(int id);
    void clearParticipants();
    void updateRoleView();
    QTreeWidgetItem* findRow(int id) const;
    int rowCount() const;
    int rowId(int row) const;
    void setRowMood(QTreeWidgetItem* row, int mood);
    void refreshRowMenuIcons();
    // The row menu's entries for a row (also applied to the menu's actions).
    std::optional<RowMenuEntries> updateRowActions(QTreeWidgetItem* row);
    // Whether the boxes' lists wait for their refill (scheduleBoxRefill).
    bool boxesStale() const { return m_boxesStale; }
    // The menu pops up for the row (a click in column 4).
    void onParticipantsListItemClicked(QTreeWidgetItem* row, int column);

    // What the controller tells.
    void setParticipantMood(const QString& text);
    void renameParticipant(int id, const QString& name);
    void updateRemoteControl(int participantId, bool granted);
    void resetPresenterCombo();
    bool isRemoteControlGiven() const;
    void clearBoxTexts();

    // The two boxes.
    void populateSwitchPresenterCombo();
    void populateRemoteControlCombo();
    void updateComboAvailability();
    void onComboSwitchPresenterItemClicked(QListWidgetItem* item);
    void onComboRemoteControlItemClicked(QListWidgetItem* item);

    // Row menu actions on the tree's current row.
    void onMenuStatusChange(int mood);
    void onRename();
    void onDisconnect();
    void onChangeColor();
    void onURLPush();

    // Session information and invitations.
    void setSessionId(const QString& id);
    void setSessionPassword(const QString& password);
    void updateInfoVisibility();
    void layoutSessionInfo();
    QString invitationText() const;
    void onMenuInvitationChange(int index);
    void emailInvitation();
    void copyInvitation();
    void copySessionId();
    static void expandInfoTokens(QString& text);

    // Seconds left until the session's expiry (the tray's one-second signal).
    void onCheckExpiredTime(qint64 secondsLeft);

    void retranslate();

    // For tests and the gallery.
    QTreeWidget* tree() const { return m_lstParticipants; }
    QMenu* rowMenu() const { return m_menuParticipant; }
    QList<QAction*> moodActions() const { return m_actMoods; }
    QAction* renameAction() const { return m_actRename; }
    QAction* disconnectAction() const { return m_actDisconnect; }
    QAction* urlPushAction() const { return m_actUrlPush; }
    QAction* changeColorAction() const { return m_actChangeColor; }
    QMenu* invitationMenu() const { return m_menuInvitation; }
    QCustomComboBox* switchPresenterBox() const { return m_comboSwitchPresenter; }
    QCustomComboBox* remoteControlBox() const { return m_comboRemoteControl; }
    QFrame* participantBox() const { return m_frameParticipantList; }
    InfoDialog* infoDialog() const { return m_infoDialog.get(); }
    QToolButton* infoButton() const { return m_btnInfo; }
    // Shows the information pop-up beside its button (the button itself stays hidden here).
    void onBtnInfo();
    QLabel* loginLabel() const { return m_lblLogin; }
    QLabel* loginCaption() const { return m_lblLoginTxt; }
    QLabel* sessionIdLabel() const { return m_lblSessionID; }
    QLabel* passwordLabel() const { return m_lblPassword; }
    QLabel* sessionCaption() const { return m_lblSession; }
    QLabel* timeLeftLabel() const { return m_lblTimeLeft; }
    QLabel* remoteControlPicture() const { return m_lblImgRemoteCtrl; }
    QToolButton* invitationButton() const { return m_btnInvitation; }
    QFrame* invitationStrip() const { return m_frameInvite; }
    // The invitation strip's height now: 0 while it holds nothing to show.
    int stripHeight() const;
    // The help balloon, whatever the role (balloonTooltip answers only a presenter).
    BalloonTooltip* ownBalloon() const { return m_balloon; }
    int currentBoxY() const { return m_currentBoxY; }
    int remoteShownId() const { return m_remoteShownId; }

signals:
    // The user asked to push a web address to the participant (the program opens the
    // push dialog).
    void urlPushRequested(int participantId);

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    IPanelCore& core() const;
    void buildForm();
    void buildMenus();
    QTreeWidgetItem* appendRow(int id);
    // Takes the row at index out of the tree and deletes it.
    void deleteRow(int index);
    std::optional<RowMenuEntries> updateRowActions(QTreeWidgetItem* row, const ParticipantRowRules::Own& own);
    // The boxes' lists are refilled within BoxRefillMs; refillBoxes does it now.
    void scheduleBoxRefill();
    void refillBoxes();
    void refreshRow(QTreeWidgetItem* row, const PanelParticipant& p);
    ParticipantRowRules::Own ownRoles() const;
    std::optional<PanelParticipant> currentParticipant() const;
    void recomputeListHeight();
    void setExpandedHeight(int height);
    void makeBalloon();
    void moveLoginLine(int y);
    // Whether the presenter's box has a login line: a login address is configured.
    bool hasLoginAddress() const;
    // The participant box's y for the presenter: under the last line shown.
    int presenterBoxY() const;
    // The participant box's y for the role played now (the one the layout gives it).
    int boxYForRole() const;
    // Moves the presenter's password and login lines up to the first free line.
    void placePresenterLines();
    // The login line's text, elided to the label with the whole address as its tooltip.
    void showLoginAddress();
    void askRename(int id, const QString& initial);
    static QPixmap colorSquare(const QColor& colour);
    void fillBox(QCustomComboBox* box, QMenu* menu, const QString& checkedIcon);

    SessionInformationPanel* m_panel;
    PanelTitle* m_frTitle = nullptr;
    QFrame* m_frameSessionInformation = nullptr;
    QLabel *m_lblSession = nullptr, *m_lblPasswordTxt = nullptr, *m_lblLoginTxt = nullptr;
    QLabel *m_lblSessionID = nullptr, *m_lblPassword = nullptr, *m_lblLogin = nullptr;
    QToolButton* m_btnInfo = nullptr;
    QFrame* m_frameParticipantList = nullptr;
    QLabel *m_lblSplitter = nullptr, *m_lblPresenter = nullptr, *m_lblImgPresenter = nullptr;
    QLabel *m_lblControl = nullptr, *m_lblImgRemoteCtrl = nullptr;
    QCustomComboBox *m_comboSwitchPresenter = nullptr, *m_comboRemoteControl = nullptr;
    QTreeWidget* m_lstParticipants = nullptr;
    QFrame* m_frameInvite = nullptr;
    QToolButton* m_btnInvitation = nullptr;
    QLabel* m_lblTimeLeft = nullptr;

    QMenu* m_menuParticipant = nullptr;
    QList<QAction*> m_actMoods;
    QAction *m_actRename = nullptr, *m_actDisconnect = nullptr, *m_actUrlPush = nullptr, *m_actChangeColor = nullptr;
    QAction* m_moodSeparator = nullptr;
    QMenu* m_menuInvitation = nullptr;
    std::unique_ptr<InfoDialog> m_infoDialog; // no parent: a pop-up of its own
    QList<QAction*> m_actInvitation;
    QMenu* m_switchMenu = nullptr;
    QMenu* m_remoteMenu = nullptr;
    QIcon m_icons[11];
    // The pictures refreshes use, loaded once: the remote-control sign (idle, active) and
    // the icons of the boxes' entries by file.
    QPixmap m_remotePictures[2];
    QHash<QString, QIcon> m_boxIcons;
    // What each box was last filled with: a refresh that would fill it the same leaves it.
    QHash<QCustomComboBox*, QStringList> m_boxContents;
    QHash<int, QTreeWidgetItem*> m_rowOf; // the row of each participant id
    QTimer m_boxTimer;                    // single shot: the boxes' refill
    bool m_boxesStale = false;

    int m_remoteShownId = 0;
    int m_currentBoxY = BoxFull;
    QString m_sessionPassword;
    QString m_sessionId;
    int m_colorTarget = 0; // the row whose colour is being chosen
};

} // namespace velmio
