#include "app/panels/RemoteKeyboardPanel.h"

#include "app/messages/KeyCombinationMessage.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/StyleClass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>

namespace velmio {

RemoteKeyLabels RemoteKeyLabels::forSystem(const QString& code) {
    RemoteKeyLabels labels;
    if (code == QLatin1String("w")) {
        // The left button sends 3, which a Windows presenter turns into Ctrl+Shift+Esc.
        labels = {QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Ctrl+Shift+Esc"),
                  QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Alt+Esc"),
                  QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Win+E"), true, true};
    } else if (code == QLatin1String("m")) {
        labels = {QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Cmd+Q"),
                  QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Cmd+Tab"),
                  QCoreApplication::translate("velmio::RemoteKeyboardWidget", "Cmd+N"), true, true};
    } else if (code == QLatin1String("l")) {
        //: A key combination button that does nothing (not available) for this presenter's system
        const QString none = QCoreApplication::translate("velmio::RemoteKeyboardWidget", "n/a");
        labels = {none, none, none, false, true};
    }
    return labels;
}

// --- Widget ---

RemoteKeyboardWidget::RemoteKeyboardWidget(RemoteKeyboardPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("RemoteKeyboardWndClass"));
    setFixedSize(250, 60);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_btnCtrlAltDel = new QPushButton(this);
    m_btnCtrlAltDel->setObjectName(QStringLiteral("m_btnCtrlAltDel"));
    setFormGeometry(m_btnCtrlAltDel, 2, 27, 101, 23);
    m_btnAltEsc = new QPushButton(this);
    m_btnAltEsc->setObjectName(QStringLiteral("m_btnAltEsc"));
    setFormGeometry(m_btnAltEsc, 105, 27, 70, 23);
    m_btnWinE = new QPushButton(this);
    m_btnWinE->setObjectName(QStringLiteral("m_btnWinE"));
    setFormGeometry(m_btnWinE, 177, 27, 70, 23);
    for (QPushButton* b : {m_btnCtrlAltDel, m_btnAltEsc, m_btnWinE})
        setStyleClass(b, QStringLiteral("remotekey"));
    panel->setTitleBar(m_frTitle);
    using Key = KeyCombinationMessage;
    connect(m_btnCtrlAltDel, &QPushButton::clicked, this, [this] { sendKeyCombination(Key::CtrlShiftEsc); });
    connect(m_btnAltEsc, &QPushButton::clicked, this, [this] { sendKeyCombination(Key::AltEsc); });
    connect(m_btnWinE, &QPushButton::clicked, this, [this] { sendKeyCombination(Key::WinE); });
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_panel->close(); });
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    setHeights(60, 23);
    m_currentHeight = 60;
    retranslate();
}

QString RemoteKeyboardWidget::balloonText() const {
    //: A help balloon. [newline] marks a line break; keep it as it stands.
    return tr("You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported "
              "for Linux.[newline][newline]")
        .replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
}

BalloonTooltip* RemoteKeyboardWidget::balloonTooltip() const {
    return m_presenterOs == QLatin1String("l") ? m_balloon : nullptr;
}

void RemoteKeyboardWidget::sendKeyCombination(int code) {
    IPanelCore& core = m_panel->core();
    for (const PanelParticipant& p : core.participants()) {
        if (!p.isPresenter)
            continue;
        core.sendKeyCombination(p.id, code);
        return;
    }
}

void RemoteKeyboardWidget::sendAltF4() { sendKeyCombination(KeyCombinationMessage::AltF4); }

void RemoteKeyboardWidget::setPresenterOs(const QString& code) {
    const RemoteKeyLabels labels = RemoteKeyLabels::forSystem(code);
    if (labels.known) {
        m_btnCtrlAltDel->setText(labels.left);
        m_btnAltEsc->setText(labels.middle);
        m_btnWinE->setText(labels.right);
    }
    for (QPushButton* b : {m_btnCtrlAltDel, m_btnAltEsc, m_btnWinE})
        b->setEnabled(labels.enabled);
    fitKeyTexts();
    m_presenterOs = code;
}

void RemoteKeyboardWidget::fitKeyTexts() {
    // The buttons keep the form's widths; a label that would not fit inside the narrow
    // padding of the style sheet's "remotekey" class is set in a smaller font instead of
    // being cut at both ends.
    constexpr int kMargin = 2 * (kKeyPadding + 1);
    for (QPushButton* b : {m_btnCtrlAltDel, m_btnAltEsc, m_btnWinE}) {
        QFont font = b->font();
        font.setPointSizeF(QFont().pointSizeF());
        while (font.pointSizeF() > kMinKeyPointSize &&
               QFontMetrics(font).horizontalAdvance(b->text()) > b->width() - kMargin)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        b->setFont(font);
    }
}

void RemoteKeyboardWidget::retranslate() {
    m_frTitle->setTitleText(tr("Remote Keyboard Combinations"));
    m_btnCtrlAltDel->setText(tr("Ctrl+Shift+Esc"));
    m_btnAltEsc->setText(tr("Alt+Esc"));
    m_btnWinE->setText(tr("Win+E"));
    // The labels of the presenter's system, when known, in the new language.
    const RemoteKeyLabels labels = RemoteKeyLabels::forSystem(m_presenterOs);
    if (labels.known) {
        m_btnCtrlAltDel->setText(labels.left);
        m_btnAltEsc->setText(labels.middle);
        m_btnWinE->setText(labels.right);
    }
    fitKeyTexts();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(balloonText(), this, m_panel->core(), window->balloonFilter(),
                                   [window] { return window->availableArea(); });
}

void RemoteKeyboardWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// --- Panel ---

RemoteKeyboardPanel::RemoteKeyboardPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) { initButton(); }

RemoteKeyboardPanel::~RemoteKeyboardPanel() { delete m_widget; }

bool RemoteKeyboardPanel::isAllowed() const {
    const IPanelCore& c = core();
    const int mode = c.sessionMode();
    if ((mode != 1 && mode != 2) || !c.isViewer() || !c.sessionFeature(IPanelCore::ViewerRemoteKeys))
        return false;
    std::optional<PanelParticipant> own = c.participant(c.ownParticipantId());
    return own && own->hasRemoteControl;
}

IPanelWidget* RemoteKeyboardPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new RemoteKeyboardWidget(this, parent);
    return m_widget;
}

void RemoteKeyboardPanel::activeIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/toolbuttons/remote_keyboard_active.png"));
}

void RemoteKeyboardPanel::inactiveIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/toolbuttons/remote_keyboard.png"));
}

void RemoteKeyboardPanel::onRemoteControlState(const QString& systemCode) {
    open();
    if (m_widget)
        m_widget->setPresenterOs(systemCode);
    close();
    open();
}

} // namespace velmio
