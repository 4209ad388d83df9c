// The sign-up dialog: the e-mail rule, the order of the checks, the request it sends, the
// replies, where the password goes (never in clear into config.ini), and every way the
// offer ends the program when it was made at the end of the program.

#include "SettingsDialogsTestSupport.h"

#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/TextHelpers.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace velmio;
using namespace velmio::test;

namespace {

class SignUpTest : public ::testing::Test {
protected:
    void fill(const char* first, const char* last, const char* email, const char* password) {
        dialog.m_lineFirstName->setText(QString::fromUtf8(first));
        dialog.m_lineLastName->setText(QString::fromUtf8(last));
        dialog.m_lineEmail->setText(QString::fromUtf8(email));
        dialog.m_linePassword->setText(QString::fromUtf8(password));
    }
    static XmlNode reply(const char* xml) {
        XmlNode node;
        node.parse(xml);
        return node;
    }
    // Every byte the program wrote into its home.
    QByteArray everythingWritten() {
        QByteArray all;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            all += fileBytes(it.next());
        return all;
    }

    PrivateHome home;
    FakeDialogServices services{home.path()};
    AccountRegistrationDialog dialog{services};
};

TEST(SignUpEmailTest, ValidAddresses) {
    struct {
        const char* text;
        bool valid;
    } cases[] = {{"ann@example.org", true},  {"a@.", true},          {"a.b@c.d", true}, {"@example.org", false},
                 {"ann@a@b.org", false},     {"ann@example", false}, {"a.b@c", false},  {"", false},
                 {"ann.example.org", false}, {" @x.y", true}};
    for (const auto& c : cases)
        EXPECT_EQ(AccountRegistrationDialog::isValidEmail(QString::fromLatin1(c.text)), c.valid) << c.text;
    EXPECT_EQ(AccountRegistrationDialog::languageCode(QStringLiteral("de_DE")), QStringLiteral("de"));
    EXPECT_EQ(AccountRegistrationDialog::languageCode(QStringLiteral("C")), QStringLiteral("C"));
}

TEST_F(SignUpTest, ChecksRunInOrderAndTheFirstFailureIsShown) {
    struct {
        const char *first, *last, *email, *password, *message;
    } cases[] = {
        {"", "", "", "", "Please enter your first name."},
        {"Ann", "", "x", "", "Please enter your last name."},
        {"Ann", "Lee", "", "pw", "Please enter your email address."},
        {"Ann", "Lee", "ann@host", "pw", "Please provide a valid email address."},
        {"Ann", "Lee", "ann@host.org", "", "Please enter a password."},
        {" ", " ", "a@b.c", "", "Please enter a password."}, // blanks count as filled in
    };
    dialog.showDialog();
    for (const auto& c : cases) {
        fill(c.first, c.last, c.email, c.password);
        dialog.m_btnOk->click();
        EXPECT_TRUE(dialog.m_lblErrorMsg->isVisibleTo(&dialog)) << c.message;
        EXPECT_EQ(dialog.m_lblErrorMsg->text(), QString::fromLatin1(c.message));
    }
    EXPECT_TRUE(services.signUps.empty());
}

TEST_F(SignUpTest, SuccessStoresTheAccountWithoutThePasswordInClear) {
    dialog.showDialog();
    fill("Ann", "Lée", "Ann.Lee@Example.ORG", "typed-Secret-1");
    dialog.m_btnOk->click();
    ASSERT_EQ(services.signUps.size(), 1u);
    const RegistrationData& form = services.signUps[0];
    EXPECT_EQ(form.firstName, QStringLiteral("0041006E006E"));
    EXPECT_EQ(hexToQString(String(form.lastName.toLatin1().constData())), QStringLiteral("Lée"));
    EXPECT_EQ(hexToQString(String(form.password.toLatin1().constData())), QStringLiteral("typed-Secret-1"));
    EXPECT_FALSE(dialog.isVisible());

    dialog.onRegistrationReply(reply("<reply><status>1</status><password>Srv-Pass-77</password></reply>"));
    ASSERT_EQ(services.prompt.messages.size(), 1u);
    EXPECT_EQ(services.prompt.messages[0].text,
              QStringLiteral("We have created a Velmio account for you.\nPlease check your email."));
    EXPECT_EQ(services.configuration().accountUserName(), QStringLiteral("ann.lee@example.org"));
    EXPECT_EQ(services.configuration().accountPassword(), QStringLiteral("Srv-Pass-77"));
    EXPECT_EQ(services.profileLoads, 1);
    const QByteArray written = everythingWritten();
    EXPECT_FALSE(written.contains("Srv-Pass-77"));
    EXPECT_FALSE(written.contains("typed-Secret-1"));
    EXPECT_EQ(services.exits, 0); // not offered at the end of the program
}

TEST_F(SignUpTest, AddressInUseBringsTheDialogBackWithTheEntries) {
    dialog.showDialog();
    fill("Ann", "Lee", "ann@example.org", "pw");
    dialog.m_btnOk->click();
    dialog.onRegistrationReply(reply("<reply><status>2</status></reply>"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.m_lblErrorMsg->text(), QStringLiteral("The specified email address is already in use."));
    EXPECT_EQ(dialog.m_lineFirstName->text(), QStringLiteral("Ann"));
    EXPECT_EQ(dialog.m_lineLastName->text(), QStringLiteral("Lee"));
    EXPECT_EQ(dialog.focusWidget(), dialog.m_lineEmail);
    EXPECT_TRUE(services.prompt.messages.empty());
}

TEST_F(SignUpTest, ReplyWithoutStatusFails) {
    dialog.onRegistrationReply(reply("<reply><password>x</password></reply>"));
    ASSERT_EQ(services.prompt.messages.size(), 1u);
    EXPECT_EQ(services.prompt.messages[0].text, QStringLiteral("Failed to create new account."));
    EXPECT_EQ(services.configuration().accountUserName(), QString());
}

TEST_F(SignUpTest, EveryEndOfTheOfferEndsTheProgramWhenQuitAfterIsSet) {
    enum Way { Close, Escape, Success, Failure, OtherStatus, NoStatus };
    for (Way way : {Close, Escape, Success, Failure, OtherStatus, NoStatus}) {
        services.exits = 0;
        services.prompt.messages.clear();
        dialog.setQuitAfter(true);
        dialog.showDialog();
        if (way != Close && way != Escape) { // the request goes out; the answer comes later
            fill("Ann", "Lee", "ann@example.org", "pw");
            dialog.m_btnOk->click();
            ASSERT_FALSE(dialog.isVisible());
            EXPECT_EQ(services.exits, 0);
        }
        switch (way) {
        case Close:
            dialog.close();
            break;
        case Escape: {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &escape);
            break;
        }
        case Success:
            dialog.onRegistrationReply(reply("<r><status>1</status><password>p</password></r>"));
            break;
        case Failure:
            dialog.onRegistrationFailed(1);
            break;
        case OtherStatus:
            dialog.onRegistrationReply(reply("<r><status>7</status></r>"));
            break;
        case NoStatus:
            dialog.onRegistrationReply(reply("<r/>"));
            break;
        }
        while (!services.prompt.messages.empty())
            services.prompt.acknowledge();
        EXPECT_EQ(services.exits, 1) << "way " << way;
        EXPECT_FALSE(dialog.quitAfter()) << "way " << way;
        EXPECT_FALSE(dialog.isVisible()) << "way " << way;
    }
    // Without the flag closing ends nothing.
    services.exits = 0;
    dialog.showDialog();
    dialog.close();
    EXPECT_EQ(services.exits, 0);
}

} // namespace
