// The session information box and the invitations: the box's layout by role, password and
// timed start, the log-in line, the invitation and its e-mail address, the copies, and the
// time-left label, and the help balloon with and without a login address.

#include "app/panels/BalloonTooltip.h"
#include "app/panels/InvitationText.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"

#include "UrlRecorder.h"
#include "tests/support/SessionPanelTestSupport.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTextDocument>
#include <QToolButton>
#include <QUrlQuery>

using namespace velmio;
using namespace velmio::test;

namespace {

struct InfoRig {
    InfoRig() : window(core, nullptr) {
        core.mode = 1;
        core.add(1, QStringLiteral("Ann"), true);
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new SessionInformationPanel(window, core);
        window.initPanels({panel, new ControlbarPanel(window, core)});
    }
    SessionInformationWidget* widget() {
        panel->open();
        return panel->infoWidget();
    }
    FakeSessionCore core;
    MainWindow window;
    SessionInformationPanel* panel;
};

} // namespace

TEST(SessionInformation, LayoutByRolePasswordAndTimedStart) {
    struct Case {
        const char* what;
        bool presenter;
        QString password;
        bool automatic;
        int direction;
        int boxY;
        int loginY; // -1: the login line is hidden
        bool passwordShown, sessionShown, invitationShown;
        QString login = QStringLiteral("http://login.velmio.test/session");
    };
    const Case cases[] = {
        {"presenter without password", true, "", false, 0, 84, 30, false, true, true},
        {"presenter with password", true, "pw", false, 0, 102, 50, true, true, true},
        {"viewer", false, "pw", false, 0, 64, -1, false, true, false},
        {"viewer of a two-way session", false, "", false, 1, 64, -1, false, true, true},
        {"timed presenter", true, "", true, 0, 64, 10, false, false, true},
        {"timed viewer", false, "", true, 0, 27, -1, false, false, false},
        // No login address configured anywhere: no caption without an address, a line less.
        {"presenter without login address", true, "", false, 0, 64, -1, false, true, true, QString()},
        {"presenter with password, without login address", true, "pw", false, 0, 84, -1, true, true, true, QString()},
        {"timed presenter without login address", true, "", true, 0, 27, -1, false, false, true, QString()},
        // A timed presenter's password line takes the free session line; nothing overlaps.
        {"timed presenter with password", true, "pw", true, 0, 84, 30, true, false, true},
    };
    for (const Case& c : cases) {
        InfoRig rig;
        rig.core.login = c.login;
        rig.core.presenter = c.presenter;
        rig.core.viewer = !c.presenter;
        rig.core.mode = c.presenter ? 1 : 2;
        rig.core.automatic = c.automatic;
        rig.core.direction = c.direction;
        SessionInformationWidget* w = rig.widget();
        ASSERT_NE(w, nullptr) << c.what;
        w->setSessionPassword(c.password);
        w->updateInfoVisibility();
        EXPECT_EQ(w->currentBoxY(), c.boxY) << c.what;
        EXPECT_EQ(w->participantBox()->y(), c.boxY) << c.what;
        EXPECT_EQ(!w->loginLabel()->isHidden(), c.loginY >= 0) << c.what;
        const QLabel* caption = w->findChild<QLabel*>(QStringLiteral("m_lblLoginTxt"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->isHidden(), w->loginLabel()->isHidden()) << c.what;
        if (c.loginY >= 0) {
            EXPECT_EQ(w->loginLabel()->y(), c.loginY) << c.what;
        }
        EXPECT_EQ(!w->passwordLabel()->isHidden(), c.passwordShown) << c.what;
        // Every line shown ends above the participant box (27: the box's own top).
        for (const QLabel* line : {w->passwordLabel(), w->loginLabel()})
            if (!line->isHidden()) {
                EXPECT_LE(27 + line->y() + line->height(), c.boxY) << c.what;
                EXPECT_NE(line->y(), c.sessionShown ? 10 : -1) << c.what;
            }
        if (c.passwordShown && c.loginY >= 0) {
            EXPECT_LT(w->passwordLabel()->y(), w->loginLabel()->y()) << c.what;
        }
        EXPECT_EQ(!w->sessionIdLabel()->isHidden(), c.sessionShown) << c.what;
        EXPECT_EQ(!w->invitationButton()->isHidden(), c.invitationShown) << c.what;
    }
}

// A presenter switch both ways with the list open: the invitation strip stays the widget's
// last line (no empty band under the list) and the presenter's help balloon leaves with
// the role.
TEST(SessionInformation, ASwitchKeepsTheListTightAndTakesThePresentersBalloon) {
    struct Case {
        const char* what;
        bool automatic;
        int direction;
        QString password;
    };
    const Case cases[] = {
        {"timed presenter of a two-way profile", true, 1, ""},
        {"timed presenter", true, 0, ""},
        {"presenter of a two-way profile", false, 2, "pw"},
        {"presenter", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InfoRig rig;
        rig.core.add(2, QStringLiteral("Bob"));
        rig.core.automatic = c.automatic;
        rig.core.direction = c.direction;
        rig.core.password = c.password;
        rig.window.show();
        SessionInformationWidget* w = rig.widget();
        ASSERT_NE(w, nullptr);
        rig.panel->onSessionStateChanged();
        ASSERT_TRUE(w->ownBalloon()->isVisible());
        auto tight = [&](const char* when) {
            SCOPED_TRACE(when);
            const int stripEnd = w->invitationStrip()->y() + w->invitationStrip()->height();
            EXPECT_EQ(w->expandedHeight(), stripEnd);
            EXPECT_EQ(w->height(), stripEnd);
            EXPECT_EQ(w->participantBox()->y() + w->participantBox()->height(), w->invitationStrip()->y());
            EXPECT_EQ(rig.window.windowHeight(), 44 + stripEnd);
        };
        tight("presenting");

        rig.core.find(1)->isPresenter = false; // Bob presents now
        rig.core.find(2)->isPresenter = true;
        rig.core.presenter = false;
        rig.core.viewer = true;
        rig.core.mode = 2;
        rig.panel->onSessionStateChanged();
        EXPECT_FALSE(w->ownBalloon()->isVisible());
        tight("viewing");
        if (w->invitationButton()->isHidden()) {
            EXPECT_EQ(w->participantBox()->y() + w->participantBox()->height(), w->height())
                << "an empty band where the invitation button stood";
        }

        rig.core.find(1)->isPresenter = true; // and back
        rig.core.find(2)->isPresenter = false;
        rig.core.presenter = true;
        rig.core.viewer = false;
        rig.core.mode = 1;
        rig.panel->onSessionStateChanged();
        tight("presenting again");
    }
}

TEST(SessionInformation, SessionIdAndLoginLine) {
    InfoRig rig;
    SessionInformationWidget* w = rig.widget();
    for (const char* id : {"123456789", "123-456-789"}) {
        w->setSessionId(QString::fromLatin1(id));
        EXPECT_EQ(w->sessionIdLabel()->text(), QStringLiteral("<b>123-456-789</b>"));
    }
    EXPECT_EQ(InvitationText::dashedSessionId(QString()), QString());
    rig.core.login = QStringLiteral("http://velmio.test/in");
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(w->loginLabel()->text(), QStringLiteral("<b>velmio.test/in</b>"));
    EXPECT_TRUE(w->loginLabel()->toolTip().isEmpty()) << "nothing elided, no tooltip";
    EXPECT_EQ(InvitationText::shownLoginAddress(QStringLiteral("HTTP://a.b")), QStringLiteral("HTTP://a.b"));
    EXPECT_EQ(InvitationText::shownLoginAddress(QStringLiteral("https://a.b")), QStringLiteral("https://a.b"));
    // A login address with markup is shown as text.
    rig.core.login = QStringLiteral("http://<i>x</i>");
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(w->loginLabel()->text(), QStringLiteral("<b>&lt;i&gt;x&lt;/i&gt;</b>"));

    // A long address is elided within the label, never cut mid-word; the whole is the tooltip.
    rig.core.login = QStringLiteral("https://sessions.login.velmio.test/join/a-rather-long-path");
    rig.panel->onSessionStateChanged();
    QTextDocument shown;
    shown.setHtml(w->loginLabel()->text());
    const QString text = shown.toPlainText();
    EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
    QFont boldFont = w->loginLabel()->font();
    boldFont.setBold(true);
    EXPECT_LE(QFontMetrics(boldFont).horizontalAdvance(text), w->loginLabel()->width());
    EXPECT_EQ(w->loginLabel()->toolTip(), rig.core.login);
}

TEST(Invitation, WithAndWithoutPassword) {
    const QString tmpl = QString::fromLatin1(InvitationText::Template);
    const QString login = QStringLiteral("http://login.test");
    const QString with = InvitationText::build(
        tmpl, QStringLiteral("Velmio"), QStringLiteral("123456789"), QStringLiteral("a&b#c+"), login,
        InvitationText::joinLink(QStringLiteral("https://join.test/"), QStringLiteral("123456789"),
                                 QStringLiteral("a&b#c+")));
    EXPECT_EQ(with, QStringLiteral("Please click on the link below to join my Velmio session \n\n"
                                   "https://join.test/?sp=a%26b%23c%2B&sid=123456789\n\n"
                                   "Please enter the following session information when required: \n"
                                   "Session ID: 123-456-789\nSession Password: a&b#c+\n"
                                   "Session Login: http://login.test\n"));
    // The password survives the link.
    const QUrl link(QStringLiteral("https://join.test/?sp=a%26b%23c%2B&sid=123456789"));
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("sp"), QUrl::FullyDecoded), QStringLiteral("a&b#c+"));

    const QString without = InvitationText::build(
        tmpl, QStringLiteral("Velmio"), QStringLiteral("123456789"), QString(), login,
        InvitationText::joinLink(QStringLiteral("https://join.test"), QStringLiteral("123456789"), QString()));
    EXPECT_FALSE(without.contains(QStringLiteral("Password")));
    EXPECT_FALSE(without.contains(QStringLiteral("pwd_line")));
    EXPECT_TRUE(without.contains(QStringLiteral("Session ID: 123-456-789\nSession Login: http://login.test\n")));

    // No login address: no "Session Login:" line at all.
    const QString noLogin = InvitationText::build(tmpl, QStringLiteral("Velmio"), QStringLiteral("123456789"),
                                                  QStringLiteral("pw"), QString(), QString());
    EXPECT_FALSE(noLogin.contains(QStringLiteral("Login")));
    EXPECT_TRUE(noLogin.endsWith(QStringLiteral("Session ID: 123-456-789\nSession Password: pw\n")))
        << noLogin.toStdString();

    // A translation that lost its end token keeps its text; only the token found goes.
    QString broken = tmpl;
    broken.replace(QStringLiteral("<pwd_line_end>"), QStringLiteral("<pwd_line_ned>"));
    const QString kept = InvitationText::build(broken, QStringLiteral("Velmio"), QStringLiteral("1"), QString(), login,
                                               QString());
    EXPECT_FALSE(kept.contains(QStringLiteral("<pwd_line_beg>")));
    EXPECT_TRUE(kept.contains(QStringLiteral("Session Login: http://login.test")));
}

TEST(Invitation, MenuMailsAndCopies) {
    UrlRecorder urls;
    InfoRig rig;
    rig.core.password = QStringLiteral("pw");
    SessionInformationWidget* w = rig.widget();
    w->setSessionId(QStringLiteral("123456789"));
    ASSERT_EQ(w->invitationMenu()->actions().size(), 3);

    w->invitationMenu()->actions()[0]->trigger();
    ASSERT_EQ(urls.opened.size(), 1);
    const QByteArray mail = urls.opened[0].toEncoded();
    EXPECT_TRUE(mail.startsWith("mailto:?body=Please%20click%20on")) << mail.constData();
    EXPECT_TRUE(mail.contains("session%20%0A%0Ahttps%3A%2F%2Fjoin.velmio.test%2F%3Fsp%3Dpw%26sid%3D123456789"))
        << mail.constData();
    EXPECT_TRUE(mail.endsWith("&subject=Join%20my%20Velmio%20session")) << mail.constData();

    w->invitationMenu()->actions()[2]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123456789"));
    w->invitationMenu()->actions()[1]->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Session Password: pw\n")));
    EXPECT_EQ(InvitationText::percentEncodeUtf8(QStringLiteral("aZ09-._~ \né")),
              QStringLiteral("aZ09-._~%20%0A%C3%A9"));
}

TEST(SessionInformation, TimeLeft) {
    InfoRig rig;
    SessionInformationWidget* w = rig.widget();
    struct Step {
        qint64 seconds;
        bool shown;
        const char* text;
    };
    const Step steps[] = {{301, false, ""}, {300, true, "00:05:00"}, {301, true, "00:05:00"}, {59, true, "00:00:59"},
                          {0, false, ""},   {200, true, "00:03:20"}, {-5, false, ""}};
    for (const Step& s : steps) {
        w->onCheckExpiredTime(s.seconds);
        EXPECT_EQ(!w->timeLeftLabel()->isHidden(), s.shown) << s.seconds;
        EXPECT_EQ(w->timeLeftLabel()->text(), QString::fromLatin1(s.text)) << s.seconds;
    }
    // A viewer never sees it.
    w->onCheckExpiredTime(100);
    rig.core.presenter = false;
    rig.core.viewer = true;
    w->onCheckExpiredTime(100);
    EXPECT_TRUE(w->timeLeftLabel()->isHidden());
}

// The row menu's push entry opens the dialog the program hands in, for that participant,
// application modal; without an opener it opens nothing.
TEST(SessionInformation, PushEntryOpensTheProgramsDialogForTheParticipant) {
    InfoRig rig;
    SessionInformationWidget* widget = rig.widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(rig.panel->openPushDialog(1), nullptr);

    int asked = -1;
    QPointer<QDialog> opened;
    rig.panel->setPushDialogOpener([&](QWidget* parent, IPanelCore& core, int participantId) {
        EXPECT_EQ(&core, &rig.core);
        EXPECT_EQ(parent, widget);
        asked = participantId;
        opened = new QDialog(parent);
        return opened.data();
    });
    emit widget->urlPushRequested(1);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(opened->testAttribute(Qt::WA_DeleteOnClose));
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(opened);
}

TEST(SessionInformation, TheBalloonSendsGuestsToTheLoginAddressOnlyWhereOneIsConfigured) {
    InfoRig rig;
    rig.core.presenter = true;
    SessionInformationWidget* w = rig.widget();
    const QString envelope = QStringLiteral("<img src=\":/images/scheduler/invitation.png\" />");
    rig.core.login = QStringLiteral("http://login.velmio.test/session");
    const QString withLogin = w->balloonText();
    rig.core.login.clear();
    const QString without = w->balloonText();
    EXPECT_TRUE(withLogin.startsWith(QStringLiteral("Tell your guests to go to the login URL and enter the 9-digit")));
    EXPECT_FALSE(without.contains(QStringLiteral("login"), Qt::CaseInsensitive)) << qPrintable(without);
    // In every language: two texts, and the envelope ends its line (no stray full stop after it).
    QStringList faults;
    forEachLanguage([&](const QString& code) {
        rig.core.login = QStringLiteral("http://login.velmio.test/session");
        const QString configured = w->balloonText();
        rig.core.login.clear();
        const QString unconfigured = w->balloonText();
        if (configured == unconfigured)
            faults << code + QLatin1String(": one text for both");
        for (const QString& text : {configured, unconfigured})
            if (!text.contains(envelope + QLatin1String("<br/>")))
                faults << code + QLatin1String(": ") + text.mid(text.indexOf(envelope), envelope.size() + 8);
    });
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}
