#include "app/panels/JoinSessionWidget.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/DisplayNameLineEdit.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/SessionIdLineEdit.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace velmio {

namespace {

QString boldText(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

QString homeFolderName() { return QDir::home().dirName(); }

} // namespace

JoinSessionWidget::JoinSessionWidget(JoinSessionPanel* panel, QWidget* parent) : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("JoinSessionWidget"));
    resize(250, kFullHeight);
    setMinimumSize(250, 0);

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_lblSessionId = new QLabel(this);
    m_lblSessionId->setObjectName(QStringLiteral("m_lblSessionId"));
    setFormGeometry(m_lblSessionId, 10, 32, 150, 16);
    m_lblSessionId->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_editSessionId = new SessionIdLineEdit(this);
    m_editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    setFormGeometry(m_editSessionId, 10, 51, 100, 20);

    m_lblYourName = new QLabel(this);
    m_lblYourName->setObjectName(QStringLiteral("m_lblYourName"));
    setFormGeometry(m_lblYourName, 10, 82, 170, 16);
    m_lblYourName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_editYourName = new DisplayNameLineEdit(this);
    m_editYourName->setObjectName(QStringLiteral("m_editYourName"));
    setFormGeometry(m_editYourName, 10, 101, 171, 20);
    m_editYourName->setMaxLength(25);

    m_btnJoinSession = new QPushButton(this);
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    setFormGeometry(m_btnJoinSession, 10, 138, 120, 25);
    m_btnJoinSession->setDefault(true);

    m_lblErrorMessage = new QLabel(this);
    m_lblErrorMessage->setObjectName(QStringLiteral("m_lblErrorMessage"));
    setFormGeometry(m_lblErrorMessage, 0, kShortHeight, 250, kErrorLineHeight);
    m_lblErrorMessage->setStyleSheet(QStringLiteral("color: red;"));
    m_lblErrorMessage->setAlignment(Qt::AlignCenter);
    m_lblErrorMessage->setWordWrap(true);
    // The lines keep the fields' margin on both sides: a language written without spaces
    // would otherwise wrap from one edge of the form to the other.
    m_lblErrorMessage->setContentsMargins(10, 0, 10, 0);
    m_lblErrorMessage->hide();

    setTabOrder(m_editSessionId, m_editYourName);
    setTabOrder(m_editYourName, m_btnJoinSession);

    setHeights(kShortHeight, 23);
    setFixedHeight(kShortHeight);
    m_currentHeight = kShortHeight;
    m_btnJoinSession->setEnabled(panel->isReady());

    retranslate();

    connect(m_editSessionId, &QLineEdit::textEdited, this, &JoinSessionWidget::onSessionKeyChanged);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &JoinSessionWidget::onBtnJoinMeeting);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinSessionWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
}

QString JoinSessionWidget::balloonText() const {
    return tr("To join a session, ask the organizer for the 9-digit session ID and enter it here.");
}

void JoinSessionWidget::makeBalloon() {
    const bool wasVisible = m_balloon && m_balloon->isVisible();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(QString(balloonText()).replace(QStringLiteral("[newline]"), QStringLiteral("<br/>")),
                                   this, m_panel->core(), window->balloonFilter(),
                                   [window] { return window->availableArea(); });
    if (wasVisible)
        m_balloon->showBalloon();
}

void JoinSessionWidget::retranslate() {
    m_frTitle->setTitleText(tr("Join Session"));
    m_lblSessionId->setText(boldText(tr("Session ID")));
    m_lblYourName->setText(boldText(tr("Your Name")));
    m_btnJoinSession->setText(tr("Join Session"));
    // The button keeps its width unless a language's text is longer: then it grows to fit,
    // up to the form's width.
    m_btnJoinSession->resize(qBound(120, m_btnJoinSession->sizeHint().width(), width() - 20), 25);
    makeBalloon();
}

void JoinSessionWidget::showEvent(QShowEvent* event) {
    m_editSessionId->setCursor(Qt::IBeamCursor);
    m_editSessionId->setCursorPosition(0);
    m_editSessionId->setFocus();
    QString name = m_panel->core().screenName();
    if (name.isEmpty())
        name = homeFolderName();
    m_editYourName->setText(name);
    applyErrorState();
    m_editSessionId->setFocus();
    m_panel->setTitleBar(m_frTitle);
    IPanelWidget::showEvent(event);
}

void JoinSessionWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_btnJoinSession->isEnabled())
            onBtnJoinMeeting();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

void JoinSessionWidget::onBtnClose() {
    m_panel->close();
    m_showError = false;
}

void JoinSessionWidget::onBtnJoinMeeting() {
    m_lblErrorMessage->setText(m_errorText);
    m_lblErrorMessage->hide();
    IPromptSink& prompts = m_panel->core().promptSink();
    if (!m_editSessionId->validate(prompts, this))
        return;
    if (!m_editYourName->validate(prompts, this))
        return;
    // The controller gets the nine digits, not the dashes of the shown form.
    m_panel->core().joinSession(m_editSessionId->sessionId(), m_panel->core().sessionPassword(),
                                m_editYourName->text().trimmed());
}

void JoinSessionWidget::onSessionKeyChanged(const QString& text) {
    if (text.length() >= SessionIdLineEdit::kMaxLength) {
        m_editYourName->setFocus(Qt::OtherFocusReason);
        m_editYourName->setCursorPosition(m_editYourName->text().length());
    }
}

void JoinSessionWidget::showErrorMessage(bool show, const QString& text) {
    m_showError = show;
    m_errorText = text;
    applyErrorState();
}

void JoinSessionWidget::setJoinEnabled(bool enabled) { m_btnJoinSession->setEnabled(enabled); }

void JoinSessionWidget::applyErrorState() {
    const int old = m_expandedHeight;
    m_lblErrorMessage->setText(m_errorText);
    // The line is two lines high; a text that wraps to more (a long translation, a long
    // reason) makes it taller, and the form with it, rather than being cut off.
    int line = kErrorLineHeight;
    if (m_showError)
        line = std::max(line, m_lblErrorMessage->heightForWidth(m_lblErrorMessage->width()));
    m_lblErrorMessage->resize(m_lblErrorMessage->width(), line);
    m_expandedHeight = m_showError ? kFullHeight + line - kErrorLineHeight : kShortHeight;
    setFixedHeight(m_expandedHeight);
    m_currentHeight = m_expandedHeight;
    if (isVisible() && !m_animating)
        m_panel->mainWindow().resizePanel(m_panel, old, m_expandedHeight);
    m_lblErrorMessage->setVisible(m_showError);
    m_errorText.clear();
    m_showError = false;
}

} // namespace velmio
