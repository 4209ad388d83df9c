#pragma once
// MainWindowCurtainLink: tells the curtain manager which native window is this program's
// main window: when the window is first shown, and again whenever Qt gives it a new native
// window (a change of its flags, such as staying on top, does). The curtain counts it among
// the program's own windows, which viewers see only when the presenter shares them.
//
// GUI thread. The window and the manager are not owned and must outlive the link.

#include <QObject>

class QWidget;

namespace velmio {

class ICurtainControls;

class MainWindowCurtainLink : public QObject {
public:
    MainWindowCurtainLink(QWidget& window, ICurtainControls& curtain);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell();

    QWidget& m_window;
    ICurtainControls& m_curtain;
};

} // namespace velmio
