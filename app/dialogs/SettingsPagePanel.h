#pragma once
// SettingsPagePanel: what the three settings panels share (key "settings"; each is titled
// "Settings" in its own translation context): the page is created on the first opening and kept for the run; each
// opening and each creation reloads it where the panel's rule says so; a change of the session mode closes the panel.
// The panels differ in where they are allowed, which page they make and when it reloads. GUI thread only; nothing is
// thrown. The services must outlive the panel.

#include "app/panels/Panel.h"

namespace velmio {

class IDialogServices;

class SettingsPagePanel : public Panel {
    Q_OBJECT
public:
    ~SettingsPagePanel() override;

    QString key() const override { return QStringLiteral("settings"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override { return m_page; }
    IPanelWidget* createWidget(QWidget* parent) override;
    bool prepareOpen() override;
    void onSessionStateChanged() override;
    void retranslate() override;

    IDialogServices& services() const { return m_services; }

protected:
    // The derived panel calls initButton() once its title is there.
    SettingsPagePanel(MainWindow& window, IPanelCore& core, IDialogServices& services);

    // Whether the panel may open in the session mode (0 none, 1 and 2 in a session).
    virtual bool allowedIn(int mode) const = 0;
    virtual IPanelWidget* makePage(QWidget* parent) = 0;
    // Called with the page made, on creation and on every opening.
    virtual void reloadPage() = 0;
    // Called with the page made, after the session state changed (the panel may be closed).
    virtual void sessionStateChanged() {}
    virtual void retranslatePage() = 0;
    // The session mode when the panel last looked.
    int mode() const { return m_mode; }

    IPanelWidget* m_page = nullptr;

private:
    IDialogServices& m_services;
    mutable int m_mode = 0;
};

} // namespace velmio
