#pragma once
// SessionToolbarWidget: the 28-pixel strip of icon buttons at the top of the main window's
// stack during a session (pause, record, lock for the presenter; zoom and record for a
// viewer). Each action carries its number as data; a click goes to the listener with it.
// GUI thread only.

#include "app/panels/IPanelWidget.h"

#include <QPixmap>

class QAction;
class QLabel;
class QToolBar;

namespace velmio {

class SessionToolbarWidget : public IPanelWidget {
    Q_OBJECT
public:
    class ToolBarListener {
    public:
        virtual ~ToolBarListener() = default;
        virtual void onToolBarAction(int number) = 0;
    };

    static constexpr int Height = 28;

    explicit SessionToolbarWidget(QWidget* parent);

    void appendAction(const QPixmap& image, int number, const QString& tooltip);
    // Before the first action numbered beforeNumber, or at the end when there is none.
    void insertActionBefore(const QPixmap& image, int number, const QString& tooltip, int beforeNumber);
    void updateAction(const QPixmap& image, int number, const QString& tooltip);
    QAction* findAction(int number) const;
    void removeActionByNumber(int number);
    void removeAllActions();
    // The numbers of the actions in tool-bar order.
    QList<int> actionNumbers() const;
    void setListener(ToolBarListener* listener) { m_listener = listener; }
    QToolBar* toolBar() const { return m_toolBar; }

private:
    void onActionClicked(QAction* action);
    QAction* makeAction(const QPixmap& image, int number, const QString& tooltip);

    QLabel* m_lblBackground;
    QToolBar* m_toolBar;
    ToolBarListener* m_listener = nullptr;
};

} // namespace velmio
