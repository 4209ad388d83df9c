#include "app/panels/MainWindow.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/ControlbarWidget.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/IPanelWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelList.h"
#include "app/widgets/WindowSnap.h"
#include "platform/IWindowShell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmio {

namespace {

constexpr int kSnapSettleMs = 250;

Rect toRect(const QRect& r) { return Rect::fromSize(r.x(), r.y(), r.width(), r.height()); }

// Every screen's available area, in screen order: the edges windows snap to.
QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

MainWindow::MainWindow(IPanelCore& core, IWindowShell* shell) : m_core(core), m_shell(shell) {
    setObjectName(QStringLiteral("MainWindow"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    m_layout = new QVBoxLayout(central);
    m_layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    setWindowOpacity(kOpacity);
    windowFlagsForMode();
    setFixedSize(kWidth, 0);
    setWindowTitle(m_core.productName());
    // Qt gives a new native window the icon again by itself (after a task-bar switch too).
    QIcon icon;
    for (const char* path : {":/images/icon_16x16.png", ":/images/icon_48x48.png"}) {
        QPixmap image(QString::fromLatin1(path));
        if (!image.isNull())
            icon.addPixmap(image);
    }
    if (!icon.isNull())
        setWindowIcon(icon);
}

MainWindow::~MainWindow() {
    // Panels first: their buttons stand in the control bar's tool bar, which goes with the
    // control bar's widget.
    QList<Panel*> last;
    for (Panel* p : std::as_const(m_panels)) {
        if (p && p->id() == ControlbarPanel::Id)
            last << p;
        else
            delete p;
    }
    m_panels.clear();
    qDeleteAll(last);
}

void MainWindow::windowFlagsForMode() {
    Qt::WindowFlags flags = windowFlags() | Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                            Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void MainWindow::initPanels() {
    QList<Panel*> panels;
    panels << new JoinSessionPanel(*this, m_core);
    panels << new ControlbarPanel(*this, m_core);
    panels << new CompanyLogoPanel(*this, m_core);
    initPanels(panels);
}

void MainWindow::initPanels(QList<Panel*> panels) {
    m_panels = std::move(panels);
    setUpPanels();
}

void MainWindow::setUpPanels() {
    connect(&m_mapper, &QSignalMapper::mappedInt, this, &MainWindow::onPanelAction);
    collectScreenEdges(screenAreas());
    setSnapDistance(10);
    if (Panel* bar = panel(ControlbarPanel::Id)) {
        auto* widget = static_cast<ControlbarWidget*>(bar->createWidget(centralWidget()));
        if (widget)
            m_toolbar = widget->toolbar();
    }
    updateActionButtons();
}

Panel* MainWindow::panel(int id) const { return findPanelById(m_panels, id); }

QRect MainWindow::availableArea() const {
    if (m_area)
        return m_area();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MainWindow::updateActionButtons() {
    for (int i = 0; i < m_panels.size(); ++i) {
        Panel* p = panelAt(m_panels, i);
        if (!p)
            continue;
        QPushButton* button = p->button();
        if (p->isAllowed()) {
            if (p->toolbarAction()) {
                if (!p->hasToolbarButton()) {
                    if (m_toolbar)
                        m_toolbar->removeAction(p->toolbarAction());
                    disconnect(button, &QPushButton::clicked, &m_mapper, qOverload<>(&QSignalMapper::map));
                    p->setToolbarAction(nullptr);
                }
            } else if (p->hasToolbarButton() && m_toolbar) {
                m_mapper.setMapping(button, i);
                connect(button, &QPushButton::clicked, &m_mapper, qOverload<>(&QSignalMapper::map),
                        Qt::UniqueConnection);
                QAction* before = nullptr;
                for (int j = i + 1; j < m_panels.size() && !before; ++j) {
                    Panel* q = m_panels[j];
                    if (q && q->isAllowed() && q->toolbarAction())
                        before = q->toolbarAction();
                }
                QAction* action = before ? m_toolbar->insertWidget(before, button) : m_toolbar->addWidget(button);
                action->setVisible(true);
                p->setToolbarAction(action);
            }
        } else if (!m_firstShow) {
            if (p->isOpen())
                p->close();
            if (p->toolbarAction()) {
                if (m_toolbar)
                    m_toolbar->removeAction(p->toolbarAction());
                disconnect(button, &QPushButton::clicked, &m_mapper, qOverload<>(&QSignalMapper::map));
                p->setToolbarAction(nullptr);
            }
            m_mapper.removeMappings(button);
        }
    }
}

void MainWindow::onPanelAction(int index) {
    if (Panel* p = panelAt(m_panels, index))
        activatePanel(p);
}

void MainWindow::activatePanel(Panel* panel) {
    if (!panel)
        return;
    const int id = panel->id();
    const bool rolledUp = panel->isRolledUp();
    const bool open = panel->isOpen();
    const int mode = m_core.sessionMode();
    m_core.stopPanelBlinking(id);
    if (!open && !panel->prepareOpen()) {
        panel->setButtonChecked(false);
        return;
    }
    if (mode == 0 && !open && m_current && m_current != panel)
        m_current->close();
    if (rolledUp)
        panel->rollDown();
    else if (open)
        panel->rollUp();
    else
        panel->open();
}

void MainWindow::applyHeight() { setFixedHeight(m_height); }

int MainWindow::roomForPanel(const QWidget* widget) const {
    int taken = frameExtra();
    const int count = m_layout->count();
    for (int i = 0; i < count; ++i) {
        QWidget* w = m_layout->itemAt(i) ? m_layout->itemAt(i)->widget() : nullptr;
        if (!w || w == widget)
            continue;
        const bool fixed = i < m_topFixed || i >= count - m_bottomFixed;
        auto* panelWidget = qobject_cast<IPanelWidget*>(w);
        taken += fixed || !panelWidget ? w->height() : panelWidget->collapsedHeight();
    }
    return availableArea().height() - taken;
}

void MainWindow::insertPanelWidget(Panel* panel, IPanelWidget* widget) {
    // A page lower than the room the screen leaves it shows its content scrolled rather than
    // running off the screen.
    if (m_layout->indexOf(widget) < 0 || panel->isRolledUp())
        widget->fitIntoHeight(roomForPanel(widget));
    const int full = widget->expandedHeight();
    const int title = widget->collapsedHeight();
    if (m_layout->indexOf(widget) < 0) {
        widget->setFixedHeight(full);
        widget->setCurrentHeight(full);
        m_layout->insertWidget(m_topFixed, widget);
        widget->show();
        m_height += full;
        applyHeight();
        fitToScreen();
        m_balloons.hideAllBalloons();
    }
    if (panel->isRolledUp()) {
        m_height += full - title;
        widget->setFixedHeight(full);
        widget->setCurrentHeight(full);
        applyHeight();
        fitToScreen();
    }
    m_layout->update();
    applyHeight();
    const bool wasRolledUp = panel->isRolledUp();
    panel->setRolledUp(false);
    panel->setCollapsed(false);
    if (!wasRolledUp)
        if (BalloonTooltip* balloon = widget->balloonTooltip())
            balloon->showBalloon();
}

void MainWindow::removePanelWidget(Panel* panel, IPanelWidget* widget, bool remove) {
    if (BalloonTooltip* balloon = widget->balloonTooltip())
        balloon->hide();
    const int full = widget->expandedHeight();
    const int title = widget->collapsedHeight();
    if (remove) {
        if (m_layout->indexOf(widget) >= 0) {
            widget->hide();
            m_layout->removeWidget(widget);
            if (panel->isCollapsed()) {
                m_height -= title;
                widget->setFixedHeight(full);
                widget->setCurrentHeight(full);
            } else {
                m_height -= full;
            }
        }
        panel->setRolledUp(false);
        panel->setCollapsed(false);
        m_layout->update();
    } else {
        if (!panel->isCollapsed()) {
            widget->setFixedHeight(title);
            widget->setCurrentHeight(title);
            m_height += title - full;
        }
        panel->setRolledUp(true);
        panel->setCollapsed(true);
    }
    applyHeight();
}

void MainWindow::resizePanel(Panel* panel, int oldHeight, int newHeight) {
    if (!panel || panel->isAnimating() || panel->isRolledUp())
        return;
    m_height += newHeight - oldHeight;
    applyHeight();
    m_layout->update();
    // A panel that grows by itself (a participant joins, the role changes) must not push
    // the window off the work area either.
    if (newHeight > oldHeight)
        fitToScreen();
}

void MainWindow::addFixedWidget(QWidget* widget, bool top) {
    if (!widget || m_layout->indexOf(widget) >= 0)
        return;
    if (top) {
        m_layout->insertWidget(m_topFixed, widget);
        ++m_topFixed;
    } else {
        m_layout->addWidget(widget);
        ++m_bottomFixed;
    }
    m_height += widget->height();
    applyHeight();
    widget->show();
    fitToScreen();
}

void MainWindow::removeFixedWidget(QWidget* widget, bool top) {
    if (!widget || m_layout->indexOf(widget) < 0)
        return;
    m_layout->removeWidget(widget);
    m_height -= widget->height();
    applyHeight();
    widget->hide();
    if (top)
        --m_topFixed;
    else
        --m_bottomFixed;
}

int MainWindow::indexOfWidget(QWidget* widget) const { return m_layout->indexOf(widget); }

Panel* MainWindow::findPanelByButton(QObject* button) const {
    for (Panel* p : m_panels)
        if (p && p->isAllowed() && p->button() == button)
            return p;
    return nullptr;
}

void MainWindow::closeAllPanels() {
    QList<Panel*> toClose;
    const int end = m_layout->count() - m_bottomFixed;
    for (int i = m_topFixed; i < end; ++i) {
        QWidget* w = m_layout->itemAt(i) ? m_layout->itemAt(i)->widget() : nullptr;
        for (Panel* p : m_panels)
            if (p && p->isAllowed() && w && static_cast<QWidget*>(p->widget()) == w)
                toClose << p;
    }
    for (Panel* p : toClose)
        p->close();
}

void MainWindow::closeAllPanelsOutsideSession() {
    if (m_core.sessionMode() == 0)
        closeAllPanels();
}

void MainWindow::enableToolbarButtons() {
    for (const QPointer<QAction>& a : m_disabledActions)
        if (a)
            a->setEnabled(true);
    m_disabledActions.clear();
}

void MainWindow::disableToolbarButtons() {
    m_disabledActions.clear();
    if (!m_toolbar)
        return;
    for (QAction* a : m_toolbar->actions()) {
        m_disabledActions << a;
        a->setEnabled(false);
    }
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void MainWindow::hideWindow() {
    if (m_taskbarButton || !isHidingAllowed())
        showMinimized();
    else
        hide();
    for (BalloonTooltip* b : m_balloons.visibleBalloons())
        b->hide();
}

void MainWindow::setAlwaysOnTop(bool on) {
    const bool current = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (current == on)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();
}

void MainWindow::setHidingAllowed(std::function<bool()> probe) {
    m_hidingAllowed = std::move(probe);
    if (!isHidingAllowed() && !m_taskbarButton)
        setTaskbarButtonVisible(true);
}

void MainWindow::setTaskbarButtonVisible(bool on) {
    // A window nothing else can bring back keeps its entry.
    on = on || !isHidingAllowed();
    m_taskbarButton = on;
    // The entry is a property of the native window: without one yet, it is given at the
    // first show.
    if (!testAttribute(Qt::WA_WState_Created)) {
        m_taskbarPending = true;
        return;
    }
    if (m_shell)
        m_shell->setTaskbarEntry(static_cast<WindowId>(winId()), on);
}

bool MainWindow::isCoveredByOtherWindow() const {
    if (!m_shell || !testAttribute(Qt::WA_WState_Created))
        return false;
    return m_shell->isCovered(static_cast<WindowId>(winId()), toRect(frameGeometry()));
}

void MainWindow::moveToDefaultPosition() {
    const QRect area = availableArea();
    const QRect frame = frameGeometry();
    // The area's origin counts: a panel on the left or a screen not at 0,0 moves it.
    move(area.x() + area.width() - frame.width(), area.y() + area.height() / 10);
}

int MainWindow::frameExtra() const {
    // The window manager frames the window after its first show: measured while it stands,
    // the value of the first show where nothing is known (yet).
    const int extra = frameGeometry().height() - geometry().height();
    return extra > 0 ? extra : m_frameExtra;
}

void MainWindow::fitToScreen() {
    const QRect area = availableArea();
    // The frame as it stands: the window manager frames the window only after the first
    // show, so the default place, taken before, can leave the frame's right border past
    // the area's edge. Every fit puts the whole frame back inside, across as well as down.
    const int frameWidth = frameGeometry().width();
    const int x = std::max(area.left(), std::min(pos().x(), area.right() + 1 - frameWidth));
    int y = std::max(pos().y(), area.top());
    // Never above the work area: what stands there (a panel, the tray) stays reachable.
    if (x != pos().x() || y != pos().y())
        move(x, y);
    const int frame = frameExtra();
    auto overflow = [&] { return frame + m_height + y - 1 - area.bottom(); };
    if (overflow() <= 0)
        return;
    if (y - overflow() >= area.top()) {
        move(x, y - overflow());
        return;
    }
    for (int i = m_layout->count() - m_bottomFixed - 1; i >= m_topFixed; --i) {
        if (overflow() <= 0)
            break;
        QWidget* w = m_layout->itemAt(i) ? m_layout->itemAt(i)->widget() : nullptr;
        for (Panel* p : m_panels) {
            if (!p || !w || static_cast<QWidget*>(p->widget()) != w)
                continue;
            if (p->isAllowed() && !p->isRolledUp() && !p->isAnimating())
                p->rollUp();
            break;
        }
    }
    // Every panel rolled up and still too low: as high as the work area lets it stand.
    if (overflow() > 0 && y > area.top())
        move(x, std::max(area.top(), y - overflow()));
}

void MainWindow::followWorkArea() {
    replaceScreenEdges(screenAreas());
    if (!m_firstShow)
        fitToScreen();
}

void MainWindow::retranslate() {
    setWindowTitle(m_core.productName());
    for (Panel* p : m_panels)
        if (p)
            p->retranslate();
    m_core.retranslateCoreTexts();
}

void MainWindow::confirmExit() {
    QPointer<MainWindow> self(this);
    m_core.askYesNo(tr("Are you sure you want to exit the application?"), [self](bool yes) {
        if (self && yes)
            self->m_core.exitApplication();
    });
}

void MainWindow::confirmLeaveSession() {
    QPointer<MainWindow> self(this);
    m_core.askYesNo(tr("Are you sure you want to quit the session?"), [self](bool yes) {
        if (self && yes)
            self->m_core.leaveSession();
    });
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && m_shell && testAttribute(Qt::WA_WState_Created))
        m_taskbarPending = true;
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (Panel* p = findPanelByButton(watched))
            if (p->isAnimating())
                return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (m_firstShow) {
        m_firstShow = false;
        moveToDefaultPosition();
        if (Panel* bar = panel(ControlbarPanel::Id))
            bar->open();
        if (Panel* logo = panel(CompanyLogoPanel::Id))
            logo->open();
        const int extra = frameGeometry().height() - geometry().height();
        if (extra > 0)
            m_frameExtra = extra;
    }
    if (m_taskbarPending) {
        m_taskbarPending = false;
        if (m_shell)
            m_shell->setTaskbarEntry(static_cast<WindowId>(winId()), m_taskbarButton);
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_closeHook)
        m_closeHook();
    if (m_core.sessionMode() == 0)
        confirmExit();
    else
        confirmLeaveSession();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowOpacity(kOpacity);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_taskbarButton && isHidingAllowed())
        QTimer::singleShot(0, this, [this] { hide(); });
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() != QEvent::WindowTitleChange)
        setWindowTitle(m_core.productName());
    QMainWindow::changeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    for (BalloonTooltip* b : m_balloons.visibleBalloons())
        b->onMainWindowMoved(event->oldPos().x() - event->pos().x(), event->oldPos().y() - event->pos().y());
    // The window manager owns the drag: snap once the window has come to rest.
    if (!m_snapping && isVisible() && snapDistance() > 0)
        m_snapTimer.start(kSnapSettleMs, this);
    QMainWindow::moveEvent(event);
}

void MainWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_snapTimer.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return; // still dragging: the timer fires again
    m_snapTimer.stop();
    snapAfterMove();
}

void MainWindow::snapAfterMove() {
    QRect frame = frameGeometry();
    const QPoint grab = frame.topLeft();
    snapBeginMove(frame, grab);
    snapMoving(frame, grab);
    if (frame.topLeft() != frameGeometry().topLeft()) {
        m_snapping = true;
        move(frame.topLeft());
        m_snapping = false;
    }
}

} // namespace velmio
