#include "app/panels/Panel.h"

#include "app/panels/IPanelWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/StyleClass.h"

namespace velmio {

Panel::Panel(MainWindow& window, IPanelCore& core) : m_window(window), m_core(core) {
    m_button.setIconSize(QSize(34, 34));
}

Panel::~Panel() = default;

IPanelWidget* Panel::createWidget(QWidget*) { return nullptr; }

void Panel::activeIcon(QPixmap& out) const { (void)out; }
void Panel::inactiveIcon(QPixmap& out) const { (void)out; }

void Panel::initButton() {
    m_button.setFixedSize(34, 34);
    m_button.setCheckable(true);
    m_button.setText(title());
    m_button.setToolTip(title());
    m_button.setObjectName(key() + QStringLiteral("_button"));
    setStyleClass(&m_button, QStringLiteral("%1 toolbutton").arg(key()));
    m_button.installEventFilter(&m_window);
}

void Panel::retranslate() {
    m_button.setText(title());
    m_button.setToolTip(title());
}

void Panel::setAnimating(bool on) {
    m_animating = on;
    if (IPanelWidget* w = widget())
        w->setAnimatingCopy(on);
}

void Panel::setRolledUp(bool on) {
    m_rolledUp = on;
    if (IPanelWidget* w = widget())
        w->setRolledUpCopy(on);
}

void Panel::open() {
    if (!canOpen())
        return;
    if (!m_button.isChecked())
        m_button.setChecked(true);
    if (m_open)
        return;
    m_open = true;
    IPanelWidget* w = widget();
    if (!w)
        w = createWidget(m_window.centralWidget());
    if (!w) {
        m_open = false;
        return;
    }
    m_expanded = true;
    m_window.setCurrentPanel(this);
    m_window.bringToFront();
    m_window.insertPanelWidget(this, w);
    if (m_titleBar)
        m_titleBar->setRollButtonChecked(true);
}

void Panel::close() {
    if (m_button.isChecked())
        m_button.setChecked(false);
    if (!m_open)
        return;
    m_open = false;
    IPanelWidget* w = widget();
    if (!w)
        return;
    m_expanded = false;
    if (m_window.currentPanel() == this)
        m_window.setCurrentPanel(nullptr);
    m_window.removePanelWidget(this, w, true);
}

void Panel::rollUp() {
    if (m_animating) {
        if (m_titleBar)
            m_titleBar->setRollButtonChecked(true);
        return;
    }
    IPanelWidget* w = widget();
    if (!m_open || !w)
        return;
    setRolledUp(true);
    m_expanded = false;
    m_button.setChecked(false);
    m_window.removePanelWidget(this, w, false);
    if (m_titleBar)
        m_titleBar->setRollButtonChecked(false);
}

void Panel::rollDown() {
    if (m_animating) {
        if (m_titleBar)
            m_titleBar->setRollButtonChecked(false);
        return;
    }
    IPanelWidget* w = widget();
    if (!m_open || !w)
        return;
    m_expanded = true;
    m_button.setChecked(true);
    m_window.insertPanelWidget(this, w);
    if (m_titleBar)
        m_titleBar->setRollButtonChecked(true);
}

void Panel::onBtnRollPanel() {
    if (m_expanded)
        rollUp();
    else
        rollDown();
}

} // namespace velmio
