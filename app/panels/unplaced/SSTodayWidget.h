#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// SSTodayWidget: today's scheduled sessions on the start-session page: one 24-pixel row
// per reservation of today (time, topic, key), at most eight rows before it scrolls, no
// height at all without a row. A double-click starts that reservation's session. It asks
// the service for the list when shown, at most every 600 seconds. The rows own their
// reservations. GUI thread only.

#include "app/panels/unplaced/ReservationData.h"

#include <QWidget>

#include <functional>

class QLabel;
class QModelIndex;
class QTreeWidget;

namespace velmio {

class XmlNode;
struct StartSessionHost;

class SSTodayWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 24;
    static constexpr int kMaxRows = 8;

    SSTodayWidget(StartSessionHost& host, QWidget* page);
    ~SSTodayWidget() override;

    // Takes sent (may be null). Only err_code -1 counts.
    void onServerReply(int kind, const XmlNode& reply, ReservationData* sent);
    void onServerUnreachable();
    void clearList();
    // Takes the reservation; false (and it is deleted) when it is not of today or listed.
    bool addIfToday(ReservationData* reservation);
    void sortRows();
    void updateHeight();
    void retranslate();

    // The profile chosen on the page (stored as the selected profile before a start).
    void setSelectedProfileSource(std::function<int()> source) { m_selectedProfile = std::move(source); }
    int64_t nextAllowed() const { return m_nextAllowed; }
    QTreeWidget* list() const { return m_lstSessions; }
    QLabel* label() const { return m_lblTodaySessions; }
    ReservationData* reservationAt(int row) const;

signals:
    // The list arrived or failed: Start Session may be used.
    void listSettled();
    void heightChanged();

public slots:
    void onTodaySessionClicked(const QModelIndex& index);
    void onShowMessage(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int findRow(const QString& key) const;
    void removeRow(int row);
    void updateRow(int row);

    StartSessionHost& m_host;
    QLabel* m_lblTodaySessions;
    QTreeWidget* m_lstSessions;
    int64_t m_nextAllowed = 0;
    std::function<int()> m_selectedProfile;
};

} // namespace velmio
