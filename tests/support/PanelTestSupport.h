#pragma once
// Helpers of the panel tests: a fake controller, a fake panel with a plain widget, and a
// main window built with them.

#include "app/panels/ControlbarPanel.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/IPanelWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/IPromptSink.h"
#include "resources/StyleSheet.h"

#include <QApplication>
#include <QMap>
#include <QStringList>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace velmio::test {

struct JoinCall {
    QString id, password, name;
};

class FakePanelCore : public IPanelCore, public IPromptSink {
public:
    int sessionMode() const override { return mode; }
    QString productName() const override { return QStringLiteral("Velmio"); }
    void joinSession(const QString& id, const QString& password, const QString& name) override {
        joins.append({id, password, name});
    }
    void cancelJoin() override { ++cancels; }
    void leaveSession() override { ++leaves; }
    void exitApplication() override { ++exits; }
    QString screenName() const override { return ownName; }
    QString sessionPassword() const override { return password; }
    bool hasProfiles() const override { return profiles; }
    void loadProfiles() override { ++profileRequests; }
    void stopPanelBlinking(int id) override { stoppedBlinking.append(id); }
    bool showHelpBalloons() const override { return helpBalloons; }
    bool isBalloonVisible(HelpBalloon balloon) const override { return balloons.value(balloon, true); }
    void setBalloonVisible(HelpBalloon balloon, bool visible) override { balloons[balloon] = visible; }
    QString companyLogoFile() const override { return companyLogo; }
    QPixmap presenterLogo() const override { return logo; }
    bool hasCompositingManager() const override { return compositing; }
    void askYesNo(const QString& text, std::function<void(bool)> done) override {
        questions.append(text);
        answers.append(std::move(done));
    }
    IPromptSink& promptSink() override { return *this; }
    void showInformation(QWidget*, const QString& text) override { messages.append(text); }

    int mode = 0;
    QString ownName = QStringLiteral("Ann");
    QString password;
    bool profiles = true;
    int cancels = 0, leaves = 0, exits = 0, profileRequests = 0;
    QList<JoinCall> joins;
    QList<int> stoppedBlinking;
    bool helpBalloons = true;
    QString companyLogo;
    QMap<HelpBalloon, bool> balloons;
    QPixmap logo;
    bool compositing = false;
    QStringList questions;
    QList<std::function<void(bool)>> answers;
    QStringList messages;
};

class FakeWidget : public IPanelWidget {
public:
    FakeWidget(QWidget* parent, int full, int title = 23) : IPanelWidget(parent) {
        setHeights(full, title);
        setFixedSize(250, full);
        m_currentHeight = full;
        m_title = new PanelTitle(this);
        m_title->setGeometry(0, 0, 250, title);
    }
    PanelTitle* m_title;
};

class FakePanel : public Panel {
public:
    FakePanel(MainWindow& w, IPanelCore& c, int id, int height, bool button = true)
        : Panel(w, c), m_id(id), m_height(height), m_hasButton(button) {
        if (button)
            initButton();
    }
    ~FakePanel() override { delete m_widget; }
    int id() const override { return m_id; }
    QString title() const override { return QStringLiteral("Panel %1").arg(m_id); }
    QString key() const override { return QStringLiteral("chat"); }
    bool isAllowed() const override { return allowed; }
    bool hasToolbarButton() const override { return m_hasButton; }
    IPanelWidget* widget() const override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override {
        if (!m_widget) {
            m_widget = new FakeWidget(parent, m_height);
            setTitleBar(m_widget->m_title);
            QObject::connect(m_widget->m_title, &PanelTitle::btnRollPanel, this, &Panel::onBtnRollPanel);
        }
        return m_widget;
    }
    bool allowed = true;
    FakeWidget* m_widget = nullptr;

private:
    int m_id, m_height;
    bool m_hasButton;
};

} // namespace velmio::test
