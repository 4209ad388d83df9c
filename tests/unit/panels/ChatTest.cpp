// The chat: the bytes of a line to all and to one, how a received line reads and shows,
// the recipient box, and the group-chat switch (sent once per listed participant, followed
// but not passed on by a receiver).

#include "app/messages/ChatLineMessage.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/ChatWidget.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomTextEdit.h"

#include "foundation/text/ForeignText.h"
#include "tests/support/SessionPanelTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace velmio;
using namespace velmio::test;

namespace {

struct ChatRig {
    explicit ChatRig(bool asPresenter = true) : window(core, nullptr) {
        core.mode = asPresenter ? 1 : 2;
        core.presenter = asPresenter;
        core.viewer = !asPresenter;
        core.ownId = asPresenter ? 1 : 2;
        core.add(1, asPresenter ? QStringLiteral("Ann") : QStringLiteral("Pia"), true);
        core.add(2, asPresenter ? QStringLiteral("Bob") : QStringLiteral("Ann"));
        core.add(3, QStringLiteral("Cy"));
        core.add(4, QStringLiteral("Mute")).canChat = false;
        core.colours[core.ownId] = QColor(0, 0, 255);
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new ChatPanel(window, core);
        window.initPanels({panel, new ControlbarPanel(window, core)});
        panel->open();
        w = panel->chatWidget();
    }
    void type(const QString& text) {
        w->entry()->setFocus();
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(w->entry(), &focus);
        w->entry()->setPlainText(text);
    }
    QString html() const { return w->receivedPane()->toHtml(); }
    FakeSessionCore core;
    MainWindow window;
    ChatPanel* panel;
    ChatWidget* w = nullptr;
};

QByteArray utf16le(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        out.append(static_cast<char>(c.unicode() & 0xff));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out + QByteArray(2, '\0');
}

} // namespace

TEST(Chat, OwnColour) {
    EXPECT_EQ(ChatWidget::ownColorName(QColor(0, 0, 255)), QStringLiteral("#0f0fff"));
    EXPECT_EQ(ChatWidget::ownColorName(QColor(255, 0, 0)), QStringLiteral("#ff0f0f"));
}

TEST(Chat, LineToAllGoesToEachListedParticipant) {
    ChatRig rig;
    ASSERT_NE(rig.w, nullptr);
    // Rows: All, Bob, Cy (Mute has no chat right, the own participant no row).
    ASSERT_EQ(rig.w->recipientBox()->listWidget()->count(), 3);
    rig.type(QStringLiteral("hi"));
    rig.w->onBtnSend();
    const QList<RoutedSend> lines = rig.core.sendsOf(ModuleSubtype::CHAT_LINE);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].target, 2);
    EXPECT_EQ(lines[1].target, 3);
    for (const RoutedSend& s : lines) {
        EXPECT_EQ(s.payload.size(), 34);
        EXPECT_EQ(s.payload, utf16le(QStringLiteral("#0f0fff6[Ann] hi")));
    }
    EXPECT_TRUE(rig.html().contains(QStringLiteral("[Ann]")));
    EXPECT_TRUE(rig.w->entry()->toPlainText().isEmpty());
    // An empty entry sends nothing.
    rig.w->onBtnSend();
    EXPECT_EQ(rig.core.sendsOf(ModuleSubtype::CHAT_LINE).size(), 2);
}

TEST(Chat, PrivateLineAndARecipientWhoLeft) {
    ChatRig rig;
    rig.w->recipientBox()->setCurrentIndex(1);
    rig.type(QStringLiteral("hi"));
    rig.w->onBtnSend();
    const QList<RoutedSend> lines = rig.core.sendsOf(ModuleSubtype::CHAT_LINE);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].target, 2);
    EXPECT_EQ(lines[0].payload, utf16le(QStringLiteral("#0f0fff11[Ann @Bob] hi")));
    // Bob leaves before the next line: it goes to nobody.
    rig.core.removeId(2);
    rig.type(QStringLiteral("again"));
    rig.w->onBtnSend();
    EXPECT_EQ(rig.core.sendsOf(ModuleSubtype::CHAT_LINE).size(), 1);
}

TEST(Chat, ReceivedLinesReadAndShowLiterally) {
    struct Case {
        const char* what;
        QString line; // what the sender put after nothing else: the whole text
        bool decodes;
        QString prefix, text;
    };
    const Case cases[] = {
        {"name with a bracket", "#0f0fff9[A[n] x] hi", true, "[A[n] x] ", "hi"},
        {"prefix length past the text", "#0f0fff99[Ann] hi", true, "[Ann] hi", ""},
        {"no digits", "#0f0fff[Ann] hi", true, "", "[Ann] hi"},
        {"no bracket", "#0f0fff6 hi", false, "", ""},
        {"shorter than a colour", "#0f0", false, "", ""},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = utf16le(c.line);
        std::optional<ChatLineMessage> line = ChatLineMessage::decode(bytes.constData(), bytes.size());
        ASSERT_EQ(line.has_value(), c.decodes) << c.what;
        if (!line)
            continue;
        EXPECT_EQ(line->prefix, c.prefix) << c.what;
        EXPECT_EQ(line->text, c.text) << c.what;
    }
    // An odd byte count: the last half unit is not read.
    QByteArray odd = utf16le(QStringLiteral("#0f0fff6[Ann] hi"));
    odd.chop(2);
    odd.append('x');
    std::optional<ChatLineMessage> line = ChatLineMessage::decode(odd.constData(), odd.size());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, QStringLiteral("hi"));

    // What another participant wrote is cut to what a user may type, and direction controls
    // cannot turn it round ("[Eve] " + U+202E + "txt.exe" would read "exe.txt").
    const QString rlo(QChar(0x202E));
    const QString longName(200, QLatin1Char('n'));
    const QByteArray hostile = utf16le(QStringLiteral("#0f0fff%1[%2]").arg(longName.size() + 2).arg(longName) + rlo +
                                       QString(ChatLineMessage::MaxTextLength + 500, QLatin1Char('w')) + rlo +
                                       QStringLiteral("txt.exe"));
    line = ChatLineMessage::decode(hostile.constData(), hostile.size());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->prefix.size(), ChatLineMessage::MaxPrefixLength);
    EXPECT_EQ(line->text, QString(ChatLineMessage::MaxTextLength, QLatin1Char('w')));
    const QByteArray reversed = utf16le(QStringLiteral("#0f0fff6[Eve] ") + rlo + QStringLiteral("txt.exe") +
                                        QChar(0x2066) + QStringLiteral("a") + QChar(0x2069));
    line = ChatLineMessage::decode(reversed.constData(), reversed.size());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, QStringLiteral("txt.exea"));

    // Markup in sender and text is shown as written; a colour that is not #rrggbb is not
    // used; a line stays one line of the pane whatever breaks it holds. The sender stands
    // embedded (its names keep their order; the line reads in the direction of its text).
    ChatRig rig;
    rig.w->appendMessage(QStringLiteral("#112233"), QStringLiteral("[<i>Eve</i>] "), QStringLiteral("<b>x</b> & y"));
    rig.w->appendMessage(QStringLiteral("red;background:url(x)"), QStringLiteral("[A]"),
                         QStringLiteral("t\r\nu\rv\nw") + QChar(QChar::ParagraphSeparator) + QStringLiteral("z") +
                             QChar(0xFDD0) + QStringLiteral("<a href=\"x\">&</a>"));
    QTextDocument* document = rig.w->receivedPane()->document();
    ASSERT_EQ(2, document->blockCount());
    const QString lre = QString(QChar(0x200E)) + QChar(0x202A), pdf = QString(QChar(0x202C)) + QChar(0x200E);
    // The blank after the sender stands outside its embedding.
    EXPECT_EQ(document->firstBlock().text(), lre + "[<i>Eve</i>]" + pdf + " <b>x</b> & y");
    const QString br(QChar::LineSeparator);
    EXPECT_EQ(document->lastBlock().text(),
              lre + "[A]" + pdf + " t" + br + "u" + br + "v" + br + "w" + br + "z" + br + "<a href=\"x\">&</a>");
    auto colourAt = [&](const QTextBlock& block, int offset) {
        QTextCursor at(block);
        at.setPosition(block.position() + offset + 1); // the format of the character before
        return at.charFormat();
    };
    EXPECT_EQ(colourAt(document->firstBlock(), 0).foreground().color(), QColor(0x11, 0x22, 0x33));
    EXPECT_FALSE(colourAt(document->firstBlock(), 18).hasProperty(QTextFormat::ForegroundBrush)); // the text
    EXPECT_FALSE(colourAt(document->lastBlock(), 0).hasProperty(QTextFormat::ForegroundBrush));
    for (const char* colour : {"#11223", "#1122334", "112233#", "#11g233", "#\u0661\u0662\u0663456"})
        EXPECT_FALSE(ChatWidget::isLineColour(QString::fromUtf8(colour))) << colour;
    EXPECT_TRUE(ChatWidget::isLineColour(QStringLiteral("#a0B1c2")));
}

// A flood of long lines: the pane keeps the newest lines only, however many arrive.
TEST(Chat, TheReceivedPaneKeepsABoundedNumberOfLines) {
    ChatRig rig;
    const QString text(ChatLineMessage::MaxTextLength, QLatin1Char('x'));
    for (int i = 0; i < 3 * ChatWidget::MaxLines; ++i)
        rig.w->appendMessage(QStringLiteral("#112233"), QStringLiteral("[Eve] "), text + QString::number(i));
    QTextDocument* document = rig.w->receivedPane()->document();
    EXPECT_LE(document->blockCount(), ChatWidget::MaxLines);
    EXPECT_TRUE(document->lastBlock().text().endsWith(QString::number(3 * ChatWidget::MaxLines - 1)));
    EXPECT_LE(document->characterCount(), ChatWidget::MaxLines * (text.size() + 16));
}

// Received lines are shown together a moment later; a flood of them costs a bounded number
// of lines per moment, the newest shown.
TEST(Chat, ReceivedLinesAreShownInBoundedBatches) {
    ChatRig rig;
    rig.w->appendReceived(QStringLiteral("#112233"), QStringLiteral("[Eve] "), QStringLiteral("first"));
    ASSERT_TRUE(waitUntil([&] { return rig.w->receivedPane()->toPlainText().contains(QStringLiteral("first")); }));
    for (int i = 0; i < 1000; ++i)
        rig.w->appendReceived(QStringLiteral("#112233"), QStringLiteral("[Eve] "), QStringLiteral("n%1").arg(i));
    EXPECT_EQ(ChatWidget::MaxPendingLines, rig.w->pendingLines());
    ASSERT_TRUE(waitUntil([&] { return rig.w->pendingLines() == 0; }));
    const QString shown = rig.w->receivedPane()->toPlainText();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("n999")));
    EXPECT_FALSE(shown.contains(QStringLiteral("n989\n")));
    EXPECT_TRUE(shown.contains(QStringLiteral("n990")));
}

TEST(Chat, EntryKeepsTwoThousandCharactersAndEnterSends) {
    ChatRig rig;
    rig.type(QString(2500, QLatin1Char('a')));
    EXPECT_EQ(rig.w->entry()->toPlainText().size(), ChatWidget::MaxEntryLength);
    rig.type(QStringLiteral("line"));
    QTest::keyClick(rig.w->entry(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(rig.core.sendsOf(ModuleSubtype::CHAT_LINE).isEmpty());
    QTest::keyClick(rig.w->entry(), Qt::Key_Return);
    EXPECT_EQ(rig.core.sendsOf(ModuleSubtype::CHAT_LINE).size(), 2);
}

TEST(Chat, GroupChatSwitchSentOncePerListedParticipantAndFollowedWithoutPassingOn) {
    ChatRig presenter;
    QAction* group = presenter.w->settingsButton()->groupChatAction();
    ASSERT_TRUE(group->isEnabled());
    ASSERT_TRUE(group->isChecked());
    group->trigger(); // off
    QList<RoutedSend> off = presenter.core.sendsOf(ModuleSubtype::GROUP_CHAT_NOT_ALLOWED);
    ASSERT_EQ(off.size(), 2);
    EXPECT_EQ(off[0].target, 2);
    EXPECT_EQ(off[1].target, 3);
    EXPECT_TRUE(off[0].payload.isEmpty());
    EXPECT_FALSE(presenter.core.groupChat);
    group->trigger(); // on again
    EXPECT_EQ(presenter.core.sendsOf(ModuleSubtype::GROUP_CHAT_ALLOWED).size(), 2);

    // A viewer follows '?': its box is fixed on the presenter, and nothing is sent on.
    ChatRig viewer(false);
    EXPECT_FALSE(viewer.w->settingsButton()->groupChatAction()->isEnabled());
    viewer.w->setGroupChatAllowed(false);
    EXPECT_FALSE(viewer.w->recipientBox()->isEnabled());
    EXPECT_EQ(viewer.w->recipientBox()->itemData(viewer.w->recipientBox()->currentRow()).toInt(), 1);
    EXPECT_FALSE(viewer.w->settingsButton()->groupChatAction()->isChecked());
    viewer.w->setGroupChatAllowed(true);
    EXPECT_TRUE(viewer.w->recipientBox()->isEnabled());
    EXPECT_TRUE(viewer.core.sends.isEmpty());
    // Its line to the presenter is private.
    viewer.w->setGroupChatAllowed(false);
    viewer.type(QStringLiteral("q"));
    viewer.w->onBtnSend();
    const QList<RoutedSend> lines = viewer.core.sendsOf(ModuleSubtype::CHAT_LINE);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].target, 1);
}

TEST(Chat, RecipientRowsFollowParticipants) {
    ChatRig rig;
    QCustomComboBox* box = rig.w->recipientBox();
    rig.core.add(5, QStringLiteral("Eve"));
    rig.panel->onParticipantAdded(5);
    rig.panel->onParticipantAdded(5);
    EXPECT_EQ(box->listWidget()->count(), 4);
    rig.w->renameParticipant(5, QStringLiteral("<b>Eva</b>"));
    EXPECT_EQ(box->listWidget()->item(3)->text(), ForeignText::embedded("<b>Eva</b>"));
    rig.panel->onParticipantRemoved(2);
    EXPECT_EQ(box->listWidget()->count(), 3);
    EXPECT_EQ(box->itemData(1).toInt(), 3);
}
