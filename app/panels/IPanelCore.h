#pragma once
// IPanelCore: what the main window and the panels use of the controller and its
// configuration. The program implements it over the controller; tests use a fake.
//
// GUI thread only. Nothing is thrown. Answers to questions arrive later through the
// callbacks (no nested event loop); a callback may never come when the question is
// withdrawn.

#include <QPixmap>
#include <QString>

#include <functional>

namespace velmio {

class IPromptSink;

class IPanelCore {
public:
    virtual ~IPanelCore() = default;

    // 0 no session, 1 presenting, 2 viewing.
    virtual int sessionMode() const = 0;
    // The translated product name (window and message titles).
    virtual QString productName() const = 0;

    // Starts a join with the nine digits of the session ID.
    virtual void joinSession(const QString& sessionId, const QString& password, const QString& screenName) = 0;
    virtual void cancelJoin() = 0;
    virtual void leaveSession() = 0;
    virtual void exitApplication() = 0;
    virtual QString screenName() const = 0;
    virtual QString sessionPassword() const = 0;

    // The account's profile list has arrived (not empty).
    virtual bool hasProfiles() const = 0;
    // Requests the profile list; its arrival is told through the panels' onProfilesChanged.
    virtual void loadProfiles() = 0;

    virtual void stopPanelBlinking(int panelId) = 0;

    // Configuration (config.ini through the configuration manager).
    virtual bool getBool(const QString& key, bool defaultValue, const QString& subgroup = QString()) const = 0;
    virtual QString getString(const QString& key, const QString& defaultValue,
                              const QString& subgroup = QString()) const = 0;
    virtual bool isBalloonVisible(const QString& balloonKey, bool defaultValue) const = 0;
    virtual void setBalloonVisible(const QString& balloonKey, bool visible) = 0;

    // The logo the presenter sent (null when none).
    virtual QPixmap presenterLogo() const = 0;

    // A yes/no question titled with the product name, Yes the default.
    virtual void askYesNo(const QString& text, std::function<void(bool yes)> done) = 0;
    // Where the input fields report refused entries.
    virtual IPromptSink& promptSink() = 0;
};

} // namespace velmio
