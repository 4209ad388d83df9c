#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// StartSessionWidget: the start-session page: from the top the profile widget, an empty
// second strip, the start button, a separator (only while today's list has a height) and
// today's scheduled sessions. Its fixed height is the sum of theirs.
//
// This program builds no start-session panel; the page exists for a build with one. Its
// close and start slots have no defined effect here beyond the hooks. GUI thread only.

#include <QWidget>

class QFrame;

namespace velmio {

class SSProfileWidget;
class SSStartWidget;
class SSTodayWidget;
struct StartSessionHost;

class StartSessionWidget : public QWidget {
    Q_OBJECT
public:
    StartSessionWidget(StartSessionHost& host, QWidget* parent = nullptr);

    void layoutChildren();
    void relayout();
    void resetTodayList();
    void setSessionInfo(const QString& key, const QString& password, const QString& organizer);
    int selectedProfileId() const;
    void enableStartButton();

    SSProfileWidget* profileWidget() const { return m_profile; }
    SSStartWidget* startWidget() const { return m_start; }
    SSTodayWidget* todayWidget() const { return m_today; }
    QFrame* separator() const { return m_separator; }
    QString sessionKey() const { return m_key; }

signals:
    void closeRequested();
    void startRequested();

public slots:
    void onBtnClose();
    void onBtnStartSession();

private:
    StartSessionHost& m_host;
    SSProfileWidget* m_profile = nullptr;
    QWidget* m_second = nullptr;
    SSStartWidget* m_start = nullptr;
    QFrame* m_separator = nullptr;
    SSTodayWidget* m_today = nullptr;
    QString m_key, m_password, m_organizer;
};

} // namespace velmio
