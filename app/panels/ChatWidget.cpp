#include "app/panels/ChatWidget.h"
#include "foundation/text/ForeignText.h"

#include "app/panels/ChatPanel.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/ColorHelpers.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomTextEdit.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>

namespace velmio {

// --- Settings button ---

ChatSettingsButton::ChatSettingsButton(QWidget* parent) : QPushButton(parent) {
    m_menu = new QMenu(this);
    m_menu->setWindowOpacity(0.99);
    m_action = m_menu->addAction(QString());
    m_action->setCheckable(true);
    retranslate();
    connect(this, &QPushButton::clicked, this, [this] { m_menu->popup(QCursor::pos()); });
}

void ChatSettingsButton::init(ChatWidget* owner, bool checked, bool enabled) {
    m_owner = owner;
    m_action->setEnabled(enabled);
    m_action->setChecked(checked);
    // The user's toggles only: a state shown for a received message is not sent on.
    connect(m_action, &QAction::triggered, this, &ChatSettingsButton::onToggledGroupChat);
}

void ChatSettingsButton::setGroupChatChecked(bool checked) { m_action->setChecked(checked); }

void ChatSettingsButton::setGroupChatEnabled(bool enabled) { m_action->setEnabled(enabled); }

void ChatSettingsButton::retranslate() { m_action->setText(tr("Group Chat")); }

void ChatSettingsButton::onToggledGroupChat(bool checked) {
    if (m_owner)
        m_owner->sendGroupChatAllowed(checked);
}

// --- Widget ---

ChatWidget::ChatWidget(ChatPanel* panel, QWidget* parent) : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("ChatWndClass"));
    setFixedSize(250, 165);
    setHeights(165, 23);
    m_currentHeight = 165;

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_textEditChatReceived = new QCustomTextEdit(this);
    m_textEditChatReceived->setObjectName(QStringLiteral("m_textEditChatReceived"));
    setFormGeometry(m_textEditChatReceived, 9, 25, 231, 80);
    m_textEditChatReceived->setFrameShape(QFrame::StyledPanel);
    m_textEditChatReceived->setReadOnly(true);
    m_textEditChatReceived->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A participant that writes without end costs a bounded pane.
    m_textEditChatReceived->document()->setMaximumBlockCount(MaxLines);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, [this] {
        std::deque<Line> lines;
        lines.swap(m_pending);
        appendLines(lines);
    });
    m_textEditChatSend = new QCustomTextEdit(this);
    m_textEditChatSend->setObjectName(QStringLiteral("m_textEditChatSend"));
    setFormGeometry(m_textEditChatSend, 9, 107, 231, 25);
    m_textEditChatSend->setFrameShape(QFrame::StyledPanel);
    m_textEditChatSend->setAcceptRichText(false);
    m_lblChatTo = new QLabel(this);
    m_lblChatTo->setObjectName(QStringLiteral("m_lblChatTo"));
    setFormGeometry(m_lblChatTo, 5, 137, 31, 22);
    m_lblChatTo->setAlignment(Qt::AlignCenter);
    m_comboBoxSelectParticipant = new QCustomComboBox(this);
    m_comboBoxSelectParticipant->setObjectName(QStringLiteral("m_comboBoxSelectParticipant"));
    setFormGeometry(m_comboBoxSelectParticipant, 39, 137, 101, 22);
    m_btnSend = new QPushButton(this);
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    setFormGeometry(m_btnSend, 145, 137, 75, 22);
    m_btnChatSettings = new ChatSettingsButton(this);
    m_btnChatSettings->setObjectName(QStringLiteral("m_btnChatSettings"));
    setFormGeometry(m_btnChatSettings, 220, 137, 22, 22);
    m_btnChatSettings->setFlat(true);
    m_btnChatSettings->setIcon(QIcon(QStringLiteral(":/images/decoration/settings.png")));
    m_btnChatSettings->setIconSize(QSize(20, 20));

    panel->setTitleBar(m_frTitle);
    connect(m_btnSend, &QPushButton::clicked, this, &ChatWidget::onBtnSend);
    connect(m_textEditChatSend, &QTextEdit::textChanged, this, &ChatWidget::onChatTextChanged);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_panel->close(); });
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);

    setOwnColor(core().participantColor(core().ownParticipantId()));
    m_btnChatSettings->init(this, core().groupChatAllowed(), core().isPresenter());
    showPlaceholder();
    m_textEditChatSend->installEventFilter(this);
    m_textEditChatSend->viewport()->installEventFilter(this);
    connect(m_comboBoxSelectParticipant, &QCustomComboBox::itemClicked, this,
            [this] { m_textEditChatSend->setFocus(); });
    retranslate();
    updateParticipants();
}

IPanelCore& ChatWidget::core() const { return m_panel->core(); }

QString ChatWidget::ownColorName(const QColor& colour) {
    if (!colour.isValid())
        return QStringLiteral("#000000");
    const int delta = 100 - (colour.red() + colour.green() + colour.blue()) / 3;
    return adjustBrightness(colour, delta).name();
}

bool ChatWidget::isLineColour(const QString& colour) {
    if (colour.size() != 7 || colour.front() != QLatin1Char('#'))
        return false;
    for (qsizetype i = 1; i < colour.size(); ++i)
        if (colour.at(i).unicode() > 0x7f || !isxdigit(colour.at(i).unicode()))
            return false;
    return true;
}

QString ChatWidget::withinOneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // What the pane's document takes as the end of a block (frame marks included).
    for (char16_t end : {u'\n', u'\r', char16_t(QChar::ParagraphSeparator), u'\xFDD0', u'\xFDD1'})
        text.replace(QChar(end), QChar::LineSeparator);
    return text;
}

void ChatWidget::appendMessage(const QString& colour, const QString& sender, const QString& text) {
    appendLines({Line{colour, sender, text}});
}

void ChatWidget::appendLines(const std::deque<Line>& lines) {
    if (lines.empty())
        return;
    QScrollBar* bar = m_textEditChatReceived->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextDocument* document = m_textEditChatReceived->document();
    // Plain text with formats, no markup to write and read back: a received line costs the
    // pane its text and nothing more.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat plain;
    for (const Line& line : lines) {
        // A line is its writer's text: it reads in the direction of that text, whatever the
        // interface's ("[Bob] See you at 10:30, ok?" ends in its "?" in an Arabic pane too);
        // a line without letters takes its sender's.
        const QString text = withinOneLine(line.text);
        QString sender = withinOneLine(line.sender);
        while (!sender.isEmpty() && sender.back().isSpace())
            sender.chop(1);
        const Qt::LayoutDirection direction = ForeignText::ownDirection(
            text, ForeignText::ownDirection(sender, ForeignText::interfaceDirection()));
        QTextBlockFormat block;
        block.setLayoutDirection(direction);
        if (document->isEmpty())
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, plain);
        QTextCharFormat senderFormat;
        if (isLineColour(line.colour))
            senderFormat.setForeground(QColor(line.colour));
        // The sender embedded in the line's direction keeps its names in order; the one blank
        // between sender and text stands outside the embedding, where the layout keeps it
        // between the two (inside, a right-to-left name would carry it to its far side).
        cursor.insertText(ForeignText::embedded(sender, direction), senderFormat);
        if (!sender.isEmpty())
            cursor.insertText(QStringLiteral(" "), plain);
        cursor.insertText(text, plain);
    }
    cursor.endEditBlock();
    if (atEnd)
        bar->setValue(bar->maximum());
}

void ChatWidget::appendReceived(const QString& colour, const QString& sender, const QString& text) {
    if (static_cast<int>(m_pending.size()) >= MaxPendingLines)
        m_pending.pop_front(); // the oldest of a flood is not shown
    m_pending.push_back({colour, sender, text});
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void ChatWidget::sendChatText(int participantId, const QString& prefix, const QString& text) {
    core().sendChatLine(participantId, ChatLineMessage{m_ownColor, prefix, text});
}

void ChatWidget::onBtnSend() {
    if (m_placeholder)
        return;
    const QString text = m_textEditChatSend->toPlainText().left(MaxEntryLength);
    if (text.isEmpty())
        return;
    const int ownId = core().ownParticipantId();
    std::optional<PanelParticipant> own = core().participant(ownId);
    const QString ownName = own ? own->name : core().screenName();
    const int row = m_comboBoxSelectParticipant->currentRow();
    if (row > 0) {
        const int target = m_comboBoxSelectParticipant->itemData(row).toInt();
        std::optional<PanelParticipant> recipient = core().participant(target);
        if (!recipient)
            return; // left meanwhile: nothing goes to anyone else
        const QString prefix = ChatLineMessage::prefixOf(ownName, recipient->name);
        appendMessage(m_ownColor, prefix, text);
        if (target != 0)
            sendChatText(target, prefix, text);
    } else {
        const QString prefix = ChatLineMessage::prefixOf(ownName);
        appendMessage(m_ownColor, prefix, text);
        for (int i = 1; i < m_comboBoxSelectParticipant->listWidget()->count(); ++i) {
            const int id = m_comboBoxSelectParticipant->itemData(i).toInt();
            if (id != 0)
                sendChatText(id, prefix, text);
        }
    }
    m_textEditChatSend->clear();
    m_textEditChatSend->setFocus();
}

void ChatWidget::sendGroupChatAllowed(bool allowed) {
    core().setGroupChatAllowed(allowed);
    for (int i = 1; i < m_comboBoxSelectParticipant->listWidget()->count(); ++i) {
        const int id = m_comboBoxSelectParticipant->itemData(i).toInt();
        if (id != 0)
            core().sendGroupChatState(id, allowed);
    }
}

void ChatWidget::setGroupChatAllowed(bool allowed) {
    if (!allowed) {
        for (const PanelParticipant& p : core().participants()) {
            if (!p.isPresenter)
                continue;
            const int row = m_comboBoxSelectParticipant->findData(p.id);
            if (row > 0)
                m_comboBoxSelectParticipant->setCurrentIndex(row);
            break;
        }
    }
    // The presenter's own box stays usable: the switch is about the viewers.
    m_comboBoxSelectParticipant->setEnabled(allowed || core().isPresenter());
    m_btnChatSettings->setGroupChatChecked(allowed);
    m_btnChatSettings->setGroupChatEnabled(core().isPresenter());
}

void ChatWidget::setGroupChatOptionEnabled(bool enabled) { m_btnChatSettings->setGroupChatEnabled(enabled); }

void ChatWidget::setOwnColor(const QColor& colour) { m_ownColor = ownColorName(colour); }

QIcon ChatWidget::dot(const QColor& colour) {
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    if (colour.isValid()) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(adjustBrightness(colour, -60));
        p.setBrush(colour);
        p.drawEllipse(2, 2, 6, 6);
    }
    return QIcon(pixmap);
}

void ChatWidget::renameParticipant(int id, const QString& name) {
    const int row = m_comboBoxSelectParticipant->findData(id);
    if (row > 0)
        m_comboBoxSelectParticipant->setItemText(row, PanelParticipant::named(id, name).shownName());
}

void ChatWidget::addParticipant(int id) {
    std::optional<PanelParticipant> p = core().participant(id);
    if (!p || !p->canChat || p->id == core().ownParticipantId() || p->id == 0)
        return;
    if (m_recipients.contains(p->id))
        return;
    m_recipients.insert(p->id);
    QColor colour = core().participantColor(p->id);
    m_comboBoxSelectParticipant->addItem(dot(colour.isValid() ? colour : p->color), p->shownName(), p->id);
}

void ChatWidget::removeParticipant(int id) {
    if (!m_recipients.remove(id))
        return;
    for (int row = m_comboBoxSelectParticipant->listWidget()->count() - 1; row > 0; --row)
        if (m_comboBoxSelectParticipant->itemData(row).toInt() == id)
            m_comboBoxSelectParticipant->removeItem(row);
}

void ChatWidget::updateParticipants() {
    const int selected = m_comboBoxSelectParticipant->itemData(m_comboBoxSelectParticipant->currentRow()).toInt();
    m_comboBoxSelectParticipant->clear();
    m_recipients.clear();
    m_comboBoxSelectParticipant->addItem(tr("All"), 0);
    for (const PanelParticipant& p : core().participants())
        addParticipant(p.id);
    const int row = selected ? m_comboBoxSelectParticipant->findData(selected) : -1;
    m_comboBoxSelectParticipant->setCurrentIndex(row > 0 ? row : 0);
    setOwnColor(core().participantColor(core().ownParticipantId()));
    // The role may have changed: only the presenter switches group chat.
    setGroupChatAllowed(core().groupChatAllowed());
}

void ChatWidget::clearMessages() {
    m_textEditChatReceived->clear();
    m_textEditChatSend->clear();
    m_placeholder = false;
}

void ChatWidget::retranslate() {
    m_frTitle->setTitleText(tr("Chat"));
    m_lblChatTo->setText(tr("To:"));
    m_btnSend->setText(tr("Send"));
    // The row keeps its places unless a language's "To:" or "Send" is longer: then the label
    // and the button grow and the participant box between them gives up the room.
    const int toWidth = qMax(31, m_lblChatTo->fontMetrics().horizontalAdvance(m_lblChatTo->text()) + 4);
    // The button's own size hint: its text in the style sheet's font and padding.
    const int sendWidth = qMax(75, m_btnSend->sizeHint().width());
    setFormGeometry(m_lblChatTo, 5, 137, toWidth, 22);
    setFormGeometry(m_btnSend, 220 - sendWidth, 137, sendWidth, 22);
    const int boxLeft = 5 + toWidth + 3;
    setFormGeometry(m_comboBoxSelectParticipant, boxLeft, 137, 220 - sendWidth - 5 - boxLeft, 22);
    if (m_comboBoxSelectParticipant->listWidget()->count() > 0)
        m_comboBoxSelectParticipant->setItemText(0, tr("All"));
    m_btnChatSettings->retranslate();
    m_textEditChatReceived->retranslate();
    m_textEditChatSend->retranslate();
    if (m_placeholder)
        showPlaceholder();
}

void ChatWidget::showPlaceholder() {
    m_placeholder = true;
    const QSignalBlocker block(m_textEditChatSend);
    m_textEditChatSend->clear();
    m_textEditChatSend->setTextColor(QColor(0xa0, 0xa0, 0xa4));
    m_textEditChatSend->setPlainText(tr("Click here to chat"));
    m_textEditChatSend->setTextColor(Qt::black);
}

void ChatWidget::onChatTextChanged() {
    if (m_placeholder)
        return;
    const QString text = m_textEditChatSend->toPlainText();
    if (text.size() > MaxEntryLength) {
        const QSignalBlocker block(m_textEditChatSend);
        m_textEditChatSend->setPlainText(text.left(MaxEntryLength));
        m_textEditChatSend->moveCursor(QTextCursor::End);
    }
}

bool ChatWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_textEditChatSend || watched == m_textEditChatSend->viewport()) {
        switch (event->type()) {
        case QEvent::LanguageChange:
            retranslate();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
            if (m_placeholder) {
                m_placeholder = false;
                const QSignalBlocker block(m_textEditChatSend);
                m_textEditChatSend->clear();
                m_textEditChatSend->setTextColor(Qt::black);
            }
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                    !(key->modifiers() & Qt::ShiftModifier)) {
                    onBtnSend();
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return IPanelWidget::eventFilter(watched, event);
}

void ChatWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    if (m_textEditChatSend->toPlainText().isEmpty() && !m_placeholder)
        showPlaceholder();
}

} // namespace velmio
