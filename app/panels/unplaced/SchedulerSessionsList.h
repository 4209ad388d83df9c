#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// SchedulerSessionsList: the list of the account's scheduled sessions: one row per
// reservation (sorted by next start), four buttons (the first creates, the others act on
// the selected row), a loading indicator and an empty-list notice, and the handling of the
// web service's replies to list, create, update and delete requests.
//
// The actions (requests, tray notices, message boxes, the retry question, the clock) are
// hooks set by the owner; create, edit, delete and start have no form in this program and
// do nothing.
//
// The rows own their reservations. GUI thread only.

#include "app/panels/unplaced/ReservationData.h"

#include <QWidget>

#include <functional>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmio {

class XmlNode;

class SchedulerSessionsList : public QWidget {
    Q_OBJECT
public:
    enum Kind : int { List = 0, Create = 1, Update = 2, Delete = 3 };
    // Display roles of a row (column 0).
    enum Role : int { DateRole = 33, TimeRole, TopicRole, OrganizerRole, KeyRole, PasswordRole };
    static constexpr int64_t kRequestPause = 600; // seconds between list requests
    static constexpr int kRowHeight = 68;

    explicit SchedulerSessionsList(QWidget* parent = nullptr);
    ~SchedulerSessionsList() override;

    void setRequestSender(std::function<void()> send) { m_send = std::move(send); }
    void setTrayNotice(std::function<void(const QString&)> notice) { m_notice = std::move(notice); }
    void setMessenger(std::function<void(const QString&)> message) { m_message = std::move(message); }
    // Asks "Unable to communicate with the server." with Retry and Cancel.
    void setRetryQuestion(std::function<void(const QString&, std::function<void(bool retry)>)> ask) {
        m_retry = std::move(ask);
    }
    void setClock(std::function<int64_t()> seconds) { m_clock = std::move(seconds); }
    void setNowSource(std::function<QDateTime()> now) { m_now = std::move(now); }
    // Closes the scheduler panel (after Cancel on the retry question).
    void setCloser(std::function<void()> close) { m_close = std::move(close); }

    void requestList();
    void reload();
    void clearList();
    // A reply of kind 0-3; the list takes sent (may be null) and deletes it unless a row keeps it.
    void onServerReply(int kind, const XmlNode& reply, ReservationData* sent);
    void onServerUnreachable();

    int addOrReplace(ReservationData* reservation);
    int findRow(const QString& key) const;
    void sortRows();
    void updateRow(int row);
    ReservationData* reservationAt(int row) const;
    static QString formatKey(const QString& key);

    int64_t nextAllowed() const { return m_nextAllowed; }
    bool isLoading() const;
    bool isEmptyNoticeShown() const;
    QTreeWidget* tree() const { return m_tree; }
    QPushButton* button(int n) const { return m_buttons[n]; }

public slots:
    void enableButtons();
    void startSelectedSession(const QModelIndex& index);
    void createNewReservation();
    void editCurrentReservation();
    void deleteSelectedReservation();
    void onClose();
    void onMenuInvitationChange(int index);
    void onBtnInvitation();
    void onShowMessage(const QString& text);
    void showMessage(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setLoading(bool on);
    void retranslate();
    // "2 hours 30 minutes", "1 hour", "45 minutes"; empty for no length.
    QString durationText(int minutes) const;
    void removeRow(int row);
    void colourRows();
    int64_t now() const;
    QDateTime nowDateTime() const;

    QTreeWidget* m_tree;
    QPushButton* m_buttons[4];
    QLabel* m_loading;
    QLabel* m_empty;
    int64_t m_nextAllowed = 0;
    std::function<void()> m_send;
    std::function<void(const QString&)> m_notice;
    std::function<void(const QString&)> m_message;
    std::function<void(const QString&, std::function<void(bool)>)> m_retry;
    std::function<int64_t()> m_clock;
    std::function<QDateTime()> m_now;
    std::function<void()> m_close;
};

} // namespace velmio
