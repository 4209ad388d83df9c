// The web address push: the hex payload, the sender's recipients, what a pushed text means
// as a URL and which ones may be opened, and the receiver's question showing the address as
// text.

#include "app/dialogs/PushUrlDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/PushedUrl.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/ForeignText.h"

#include "UrlRecorder.h"
#include "tests/support/SessionPanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryFile>

using namespace velmio;
using namespace velmio::test;

TEST(UrlPush, HexPayload) {
    EXPECT_EQ(HexTextPayload::encode(QStringLiteral("Hi")), QByteArray("00480069"));
    EXPECT_EQ(HexTextPayload::encode(QStringLiteral("é")), QByteArray("00E9"));
    EXPECT_TRUE(HexTextPayload::encode(QString()).isEmpty());
}

TEST(UrlPush, RecipientsAndSends) {
    FakeSessionCore core;
    core.add(1, QStringLiteral("Ann"), true);
    core.add(2, QStringLiteral("Bob"));
    core.add(3, QStringLiteral("Cy")).canUrlPush = false;
    core.add(4, QStringLiteral("Dee"));
    // Opened by the presenter on itself: free choice of "All" or a participant with the right.
    {
        PushUrlDialog dialog(nullptr, core);
        dialog.setRecipients(1);
        ASSERT_EQ(dialog.recipients()->count(), 3);
        EXPECT_EQ(dialog.recipients()->itemText(1), QStringLiteral("\u200E\u202ABob\u202C\u200E"));
        EXPECT_EQ(dialog.recipients()->itemText(2), QStringLiteral("\u200E\u202ADee\u202C\u200E"));
        EXPECT_TRUE(dialog.recipients()->isEnabled());
        EXPECT_EQ(dialog.recipients()->currentIndex(), 0);
        dialog.addressEdit()->setText(QStringLiteral("Hi"));
        dialog.onBtnSend();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // "All" means everybody but the presenter, with or without the right.
    ASSERT_EQ(core.sends.size(), 3);
    EXPECT_EQ(core.sends[0].target, 2);
    EXPECT_EQ(core.sends[1].target, 3);
    EXPECT_EQ(core.sends[2].target, 4);
    EXPECT_EQ(core.sends[0].subtype, 60);
    EXPECT_EQ(core.sends[0].payload, QByteArray("00480069"));
    // Opened on another participant: locked on it.
    core.sends.clear();
    {
        PushUrlDialog dialog(nullptr, core);
        dialog.setRecipients(4);
        EXPECT_FALSE(dialog.recipients()->isEnabled());
        EXPECT_EQ(dialog.recipients()->currentText(), ForeignText::embedded("Dee"));
        dialog.onBtnSend(); // empty address: nothing
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.addressEdit()->setText(QStringLiteral("x.org"));
        dialog.onBtnSend();
    }
    ASSERT_EQ(core.sends.size(), 1);
    EXPECT_EQ(core.sends[0].target, 4);
}

TEST(PushedUrl, TextToUrlAndTheGate) {
    QTemporaryFile existing;
    ASSERT_TRUE(existing.open());
    struct Case {
        QString text;
        QString url; // empty: not checked
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", "https://example.org/a?b=c", true},
        {"  http://example.org  ", "http://example.org", true},
        {"www.example.org", "http://www.example.org", true},
        {"FTP.example.org", "ftp://ftp.example.org", false},
        {"localhost:8080", "localhost:8080", false}, // the host reads as the scheme
        {"example.org:8080", "http://example.org:8080", true},
        {"javascript:alert(1)", "javascript:alert(1)", false},
        {"file:///etc/passwd", "file:///etc/passwd", false},
        {existing.fileName(), QUrl::fromLocalFile(existing.fileName()).toString(), false},
        {"localhost", "http://localhost", true},
        {"mailto:a@b.c", "mailto:a@b.c", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const QUrl url = PushedUrl::fromText(c.text);
        if (!c.url.isEmpty()) {
            EXPECT_EQ(url.toString(), c.url) << qPrintable(c.text);
        }
        EXPECT_EQ(PushedUrl::mayOpen(url), c.opens) << qPrintable(c.text);
    }
}

TEST(UrlPush, OpenQuestionShowsTextAndReportsTheAnswer) {
    UrlRecorder urls;
    auto* dialog = new UrlPushOpenDialog();
    dialog->setUrl(QStringLiteral("<a href='javascript:x'>https://a.b</a>"), true);
    EXPECT_EQ(dialog->linkLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dialog->linkLabel()->toolTip().contains(QStringLiteral("&lt;a href=")));
    QSignalSpy answered(dialog, &UrlPushOpenDialog::answered);
    dialog->yesButton()->click();
    ASSERT_EQ(answered.size(), 1);
    EXPECT_TRUE(answered[0][0].toBool());
    EXPECT_TRUE(urls.opened.isEmpty()); // the dialog itself opens nothing

    auto* refused = new UrlPushOpenDialog();
    refused->setUrl(QStringLiteral("file:///etc/passwd"), false);
    EXPECT_TRUE(refused->yesButton()->isHidden());
    QSignalSpy answer(refused, &UrlPushOpenDialog::answered);
    refused->noButton()->click();
    ASSERT_EQ(answer.size(), 1);
    EXPECT_FALSE(answer[0][0].toBool());
}
