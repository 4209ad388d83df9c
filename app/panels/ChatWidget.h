#pragma once
// ChatWidget: the chat panel's content: the received lines, the entry, the recipient box
// ("All", then every other participant with the chat right, keyed by id) and the
// settings button with the presenter's "Group Chat" switch.
//
// A line goes to the core for each chosen participant as colour ("#rrggbb"), prefix
// ("[name] " or "[name @recipient] ") and text; the core sends it as module message '='.
// The presenter's switch tells the participants whether viewers may write to all ('>' or
// '?'); receiving one only follows it here (it is not passed on).
//
// Lines are shown as plain text, sender and text as written (markup is not read); a colour
// that is not "#rrggbb" is not used; each line is one block of the pane, whatever line
// breaks it holds, and the pane keeps the newest MaxLines lines. GUI thread only.

#include "app/messages/ChatLineMessage.h"
#include "app/panels/IPanelWidget.h"

#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <deque>

class QAction;
class QLabel;
class QMenu;

namespace velmio {

class ChatPanel;
class ChatWidget;
class IPanelCore;
class PanelTitle;
class QCustomComboBox;
class QCustomTextEdit;

class ChatSettingsButton : public QPushButton {
    Q_OBJECT
public:
    explicit ChatSettingsButton(QWidget* parent);
    // The initial state sends nothing.
    void init(ChatWidget* owner, bool checked, bool enabled);
    // Shows a state without sending it on.
    void setGroupChatChecked(bool checked);
    void setGroupChatEnabled(bool enabled);
    QAction* groupChatAction() const { return m_action; }
    QMenu* menu() const { return m_menu; }
    void retranslate();

private:
    void onToggledGroupChat(bool checked);

    ChatWidget* m_owner = nullptr;
    QMenu* m_menu;
    QAction* m_action;
};

class ChatWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int MaxEntryLength = ChatLineMessage::MaxTextLength;
    // The received pane keeps the newest lines only.
    static constexpr int MaxLines = 300;

    ChatWidget(ChatPanel* panel, QWidget* parent);

    // The own colour: the participant's colour moved to an average channel of about 100.
    static QString ownColorName(const QColor& colour);
    // Whether a sender's colour is used: "#rrggbb" only.
    static bool isLineColour(const QString& colour);
    // A text as one line of the pane: each line break of any kind (which the pane would
    // take as the start of a new block) becomes a break inside the line.
    static QString withinOneLine(QString text);

    // One line at the end of the pane: the sender in its colour (the pane's own without a
    // usable one), then the text; the pane stays at its end if it was there.
    void appendMessage(const QString& colour, const QString& sender, const QString& text);
    // A line another participant wrote: shown within FlushIntervalMs, with the others that
    // came meanwhile. Lines that come faster than MaxPendingLines in that time (a flood) are
    // not all shown: the newest are, so a flood costs the window a bounded amount of work.
    void appendReceived(const QString& colour, const QString& sender, const QString& text);
    static constexpr int FlushIntervalMs = ChatLineMessage::ShownIntervalMs;
    static constexpr int MaxPendingLines = ChatLineMessage::ShownLines;
    int pendingLines() const { return static_cast<int>(m_pending.size()); }
    // The line with the own colour to one participant.
    void sendChatText(int participantId, const QString& prefix, const QString& text);
    // The presenter's switch: stored in the core and sent to every listed participant.
    void sendGroupChatAllowed(bool allowed);
    // A received '>' or '?' (or a role change): the box follows, nothing is sent.
    void setGroupChatAllowed(bool allowed);
    void setGroupChatOptionEnabled(bool enabled);
    void setOwnColor(const QColor& colour);
    QString ownColor() const { return m_ownColor; }
    void renameParticipant(int id, const QString& name);
    void addParticipant(int id);
    void removeParticipant(int id);
    void updateParticipants();
    void clearMessages();
    void retranslate();
    void onBtnSend();

    QCustomTextEdit* receivedPane() const { return m_textEditChatReceived; }
    QCustomTextEdit* entry() const { return m_textEditChatSend; }
    QCustomComboBox* recipientBox() const { return m_comboBoxSelectParticipant; }
    ChatSettingsButton* settingsButton() const { return m_btnChatSettings; }
    bool placeholderShown() const { return m_placeholder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IPanelCore& core() const;
    void onChatTextChanged();
    void showPlaceholder();
    static QIcon dot(const QColor& colour);
    struct Line {
        QString colour, sender, text;
    };
    // The lines at the end of the pane in one edit of its document: laid out and scrolled
    // once for all of them.
    void appendLines(const std::deque<Line>& lines);

    ChatPanel* m_panel;
    PanelTitle* m_frTitle;
    QCustomTextEdit* m_textEditChatReceived;
    QCustomTextEdit* m_textEditChatSend;
    QLabel* m_lblChatTo;
    QCustomComboBox* m_comboBoxSelectParticipant;
    QSet<int> m_recipients; // the participant ids the box lists (besides "All")
    QPushButton* m_btnSend;
    ChatSettingsButton* m_btnChatSettings;
    QString m_ownColor = QStringLiteral("#000000");
    bool m_placeholder = false;
    std::deque<Line> m_pending; // received lines not shown yet
    QTimer m_flushTimer;
};

} // namespace velmio
