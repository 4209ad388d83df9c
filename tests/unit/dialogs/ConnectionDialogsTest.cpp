// The connection dialogs: proxy rows and the port of the failure dialog, its links; the proxy
// credential fields per proxy type, refusals and the Latin-1 check; the session password.

#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/widgets/QCustomLineEdit.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velmio;
using namespace velmio::test;

TEST(ConnectionFailureNotificationDialog, StoredTypeSelectsItsRowAndTheRowGivesItBack) {
    ConnectionFailureNotificationDialog dialog(QStringLiteral("https://www.example"));
    struct Case {
        int stored, row, back;
    } cases[] = {{0, 0, 0}, {1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 1, 4}, {5, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        dialog.selectProxyType(c.stored);
        EXPECT_EQ(dialog.proxyTypeCombo()->currentIndex(), c.row);
        EXPECT_EQ(dialog.proxyType(), c.back);
    }
    EXPECT_EQ(dialog.proxyTypeCombo()->itemText(1), QStringLiteral("HTTP"));
    EXPECT_EQ(dialog.proxyTypeCombo()->itemText(2), QStringLiteral("HTTPS"));
}

TEST(ConnectionFailureNotificationDialog, PortTakesOnlyAValidPort) {
    ConnectionFailureNotificationDialog dialog{QString()};
    dialog.show();
    QCustomLineEdit* port = dialog.proxyPortEdit();
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"100001", "10000"}, {"70000", "7000"}, {"65535", "65535"},
                 {"8a0", "80"},       {"0", "0"},        {"65536", "6553"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        port->clear();
        port->setFocus();
        QTest::keyClicks(port, QString::fromLatin1(c.typed));
        EXPECT_EQ(port->text(), QString::fromLatin1(c.kept));
    }
}

TEST(ConnectionFailureNotificationDialog, OkWithAProxyNeedsAPortInRange) {
    struct Case {
        int type;
        const char* port;
        bool accepted;
    } cases[] = {{4, "0", false}, {1, "", false}, {3, "1080", true}, {0, "", true}, {0, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        ConnectionFailureNotificationDialog dialog{QString()};
        dialog.show();
        dialog.selectProxyType(c.type);
        dialog.proxyPortEdit()->setText(QString::fromLatin1(c.port));
        int finished = -1;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
        dialog.okButton()->click();
        EXPECT_EQ(finished, c.accepted ? int(QDialog::Accepted) : -1);
        auto* message = dialog.findChild<QMessageBox*>(QStringLiteral("portMessage"));
        EXPECT_EQ(message != nullptr, !c.accepted);
        if (message)
            message->accept();
    }
}

TEST(ConnectionFailureNotificationDialog, LinksPointAtTheProductSiteAndClosingRejects) {
    SiteLinkRecorder urls;
    ConnectionFailureNotificationDialog dialog(QStringLiteral("https://www.example/"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Velmio"));
    const QString title = dialog.titleLabel()->text();
    EXPECT_TRUE(title.contains(QStringLiteral("<a href=\"https://www.example/jump/firewalls\">")));
    EXPECT_TRUE(title.startsWith(QStringLiteral("Velmio could not connect.")));
    EXPECT_FALSE(title.contains(QStringLiteral("[app_name]")));
    EXPECT_TRUE(dialog.descriptionLabel()->text().contains(QStringLiteral("https://www.example/jump/support")));
    emit dialog.titleLabel()->linkActivated(QStringLiteral("https://www.example/jump/firewalls"));
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl(QStringLiteral("https://www.example/jump/firewalls")));

    int finished = -1;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
    dialog.close();
    EXPECT_EQ(finished, int(QDialog::Rejected));
}

TEST(ProxyAuthenticationRequestDialog, FieldsFollowTheProxyType) {
    struct Case {
        int type;
        bool askDomain;
        bool password, domain, domainShown;
    } cases[] = {{2, true, false, false, true},
                 {3, true, true, false, true},
                 {1, true, true, true, true},
                 {4, false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("proxy.example : 3128"), c.type, c.askDomain);
        dialog.show();
        EXPECT_TRUE(dialog.userNameEdit()->isEnabled());
        EXPECT_EQ(dialog.passwordEdit()->isEnabled(), c.password);
        EXPECT_EQ(dialog.domainEdit()->isEnabled(), c.domain);
        EXPECT_EQ(dialog.domainEdit()->isVisible(), c.domainShown);
        EXPECT_EQ(dialog.domainLabel()->isVisible(), c.domainShown);
        EXPECT_EQ(dialog.proxyInfoLabel()->text(), QStringLiteral("proxy.example : 3128"));
    }
    // SOCKS4: only the user name can be typed.
    ProxyAuthenticationRequestDialog socks4(nullptr, QStringLiteral("p : 1080"), 2, true);
    socks4.show();
    QTest::keyClicks(socks4.passwordEdit(), QStringLiteral("secret"));
    QTest::keyClicks(socks4.domainEdit(), QStringLiteral("CORP"));
    EXPECT_TRUE(socks4.password().isEmpty());
    EXPECT_TRUE(socks4.domain().isEmpty());
}

TEST(ProxyAuthenticationRequestDialog, EveryRefusalEmptiesTheFields) {
    struct Case {
        const char* name;
        std::function<void(ProxyAuthenticationRequestDialog&)> act;
        int result;
    } cases[] = {
        {"ok", [](auto& d) { d.okButton()->click(); }, QDialog::Accepted},
        {"cancel", [](auto& d) { d.cancelButton()->click(); }, QDialog::Rejected},
        {"close", [](auto& d) { d.close(); }, QDialog::Rejected},
        {"escape", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("p : 8080"), 1, true);
        dialog.show();
        dialog.userNameEdit()->setText(QStringLiteral("jo"));
        dialog.passwordEdit()->setText(QStringLiteral("s\u00e9cret"));
        dialog.domainEdit()->setText(QStringLiteral("CORP"));
        int finished = -1;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
        c.act(dialog);
        EXPECT_EQ(finished, c.result);
        const bool kept = c.result == QDialog::Accepted;
        EXPECT_EQ(dialog.userName(), kept ? QStringLiteral("jo") : QString());
        EXPECT_EQ(dialog.password(), kept ? QStringLiteral("s\u00e9cret") : QString());
        EXPECT_EQ(dialog.domain(), kept ? QStringLiteral("CORP") : QString());
    }
}

TEST(ProxyAuthenticationRequestDialog, TextOutsideLatin1IsRefusedWithAMessage) {
    ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("p : 8080"), 1, false);
    dialog.show();
    dialog.userNameEdit()->setText(QStringLiteral("jo"));
    dialog.passwordEdit()->setText(QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c")); // Cyrillic
    int finished = -1;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
    dialog.okButton()->click();
    EXPECT_EQ(finished, -1);
    auto* message = dialog.findChild<QMessageBox*>(QStringLiteral("latin1Message"));
    ASSERT_NE(message, nullptr);
    message->accept();
    dialog.passwordEdit()->setText(QStringLiteral("\u00fcber"));
    dialog.okButton()->click();
    EXPECT_EQ(finished, int(QDialog::Accepted));
}

TEST(SessionPasswordRequestDialog, ShowsTheIdAndTakesThePassword) {
    SessionPasswordRequestDialog dialog(QStringLiteral("123-456-789"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.sessionIdEdit()->text(), QStringLiteral("123-456-789"));
    EXPECT_TRUE(dialog.sessionIdEdit()->isReadOnly());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Velmio"));
    EXPECT_EQ(dialog.size(), QSize(263, 178));
    QTest::keyClicks(dialog.passwordEdit(), QStringLiteral("open sesame"));
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.password(), QStringLiteral("open sesame"));
}
