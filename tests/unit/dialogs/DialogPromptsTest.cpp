// The prompt interface answered by the dialogs: each question's answer, withdrawn questions,
// and the proxy-credential exchange with a worker thread waiting for the user.

#include "app/dialogs/DialogPrompts.h"
#include "app/core/controller/CredentialExchange.h"
#include "app/core/session/ParticipantList.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/widgets/QCustomLineEdit.h"

#include "DialogTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

template <typename T>
T* openDialog(DialogPrompts& prompts, IPrompts::Ticket ticket) {
    QDialog* dialog = prompts.dialog(ticket);
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog && dialog->isVisible());
    return qobject_cast<T*>(dialog);
}

class DialogPromptsTest : public ::testing::Test {
protected:
    void TearDown() override {
        list.clear();
        QApplication::processEvents();
    }
    ParticipantList list;
    DialogPrompts prompts;
};

} // namespace

TEST_F(DialogPromptsTest, SessionPasswordAndFreeAccountAndSessionEnd) {
    std::optional<std::pair<bool, QString>> password;
    auto ticket = prompts.askSessionPassword(QStringLiteral("123-456-789"), [&](bool ok, QString text) {
        password = {ok, text};
    });
    auto* dialog = openDialog<SessionPasswordRequestDialog>(prompts, ticket);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sessionIdEdit()->text(), QStringLiteral("123-456-789"));
    dialog->passwordEdit()->setText(QStringLiteral("pw"));
    dialog->joinButton()->click();
    ASSERT_TRUE(password);
    EXPECT_EQ(*password, std::make_pair(true, QStringLiteral("pw")));

    password.reset();
    ticket = prompts.askSessionPassword(QStringLiteral("123-456-789"), [&](bool ok, QString text) {
        password = {ok, text};
    });
    openDialog<SessionPasswordRequestDialog>(prompts, ticket)->close();
    ASSERT_TRUE(password);
    EXPECT_FALSE(password->first) << "closing the window cancels (the program then quits)";

    std::optional<bool> free;
    ticket = prompts.askFreeAccount([&](bool yes) { free = yes; });
    openDialog<StartFreeAccountSessionDialog>(prompts, ticket)->close();
    EXPECT_EQ(free, std::optional<bool>(false)) << "closing counts as No";
    ticket = prompts.askFreeAccount([&](bool yes) { free = yes; });
    openDialog<StartFreeAccountSessionDialog>(prompts, ticket)->yesButton()->click();
    EXPECT_EQ(free, std::optional<bool>(true));

    prompts.setProductSite(QStringLiteral("https://www.example"));
    int ended = 0;
    ticket = prompts.showSessionEnd([&] { ++ended; });
    auto* end = openDialog<SessionEndNotificationDialog>(prompts, ticket);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->linkAddress(), QStringLiteral("https://www.example/jump/freedownload"));
    end->okButton()->click();
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogPromptsTest, RemoteControlAndBecomePresenter) {
    std::optional<bool> allow;
    auto ticket = prompts.askRemoteControl(QStringLiteral("<i>Vic</i>"), [&](bool yes) { allow = yes; });
    auto* remote = openDialog<RemoteControlRequestDialog>(prompts, ticket);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->participantName(), QStringLiteral("<i>Vic</i>"));
    remote->cancelButton()->click();
    EXPECT_EQ(allow, std::optional<bool>(false));

    std::optional<bool> accept;
    ticket = prompts.askBecomePresenter(true, [&](bool yes) { accept = yes; });
    auto* become = openDialog<BecomePresenterRequestDialog>(prompts, ticket);
    ASSERT_NE(become, nullptr);
    EXPECT_TRUE(become->withRemoteControl());
    become->yesButton()->click();
    EXPECT_EQ(accept, std::optional<bool>(true));
    ASSERT_NE(prompts.progressDialog(), nullptr);
    EXPECT_TRUE(prompts.progressDialog()->isVisible()) << "the switch notice follows a Yes";
    QPointer<PresenterSwitchProgressDialog> progress = prompts.progressDialog();
    prompts.presenterSwitchEnded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(progress.isNull());
}

TEST_F(DialogPromptsTest, WithdrawnQuestionClosesWithoutAnAnswer) {
    int answers = 0;
    auto ticket = prompts.askBecomePresenter(false, [&](bool) { ++answers; });
    QPointer<QDialog> dialog = prompts.dialog(ticket);
    ASSERT_TRUE(dialog);
    int result = -1;
    QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
    prompts.withdraw(ticket); // the requester cancelled
    EXPECT_EQ(result, int(QDialog::Rejected)) << "closed as rejected";
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(prompts.dialog(ticket), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    prompts.withdraw(ticket); // twice: ignored

    prompts.askRemoteControl(QStringLiteral("a"), [&](bool) { ++answers; });
    prompts.askFreeAccount([&](bool) { ++answers; });
    prompts.withdrawAll();
    EXPECT_EQ(answers, 0);
}

TEST_F(DialogPromptsTest, OrganizerChoicesFromTheParticipantList) {
    prompts.setCandidateSource([this] { return DialogPrompts::participantCandidates(list); });
    auto* self = new ParticipantInfo(1, QStringLiteral("Me"));
    self->isOrganizer = true;
    self->isPresenter = true;
    self->canOrganizer = true;
    auto* olaf = new ParticipantInfo(6, QStringLiteral("Olaf"));
    olaf->canOrganizer = true;
    list.add(self);
    list.add(olaf);
    list.add(new ParticipantInfo(7, QStringLiteral("Vic")));

    std::vector<std::pair<int, int>> answers;
    // The organizer presents: leaving ends the session for all, and the question says so
    // rather than offering a session that goes on (or a hand-over of it).
    auto ticket = prompts.askOrganizerSwitch(true, [&](int choice, int id) { answers.emplace_back(choice, id); });
    auto* dialog = openDialog<OrganizerSwitchRequestDialog>(prompts, ticket);
    ASSERT_NE(dialog, nullptr);
    auto explanation = [&dialog] { return dialog->findChild<QLabel*>(QStringLiteral("label"))->text().toStdString(); };
    EXPECT_NE(explanation().find("the session ends for all participants"), std::string::npos) << explanation();
    EXPECT_TRUE(dialog->participantList()->isHidden()) << "no hand-over of a session that ends";
    dialog->radioButton(1)->click();
    dialog->okButton()->click();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(int(IPrompts::EndForAll), 0));

    ticket = prompts.askOrganizerSwitch(false, [&](int choice, int id) { answers.emplace_back(choice, id); });
    dialog = openDialog<OrganizerSwitchRequestDialog>(prompts, ticket);
    EXPECT_EQ(explanation().find("ends for all"), std::string::npos) << "a viewer's leaving ends nothing";
    ASSERT_EQ(dialog->participantList()->count(), 1) << "not the organizer itself, not who may not organize";
    QListWidget* rows = dialog->participantList();
    emit rows->itemDoubleClicked(rows->item(0));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(int(IPrompts::HandOver), 6));

    ticket = prompts.askOrganizerSwitch(false, [&](int choice, int id) { answers.emplace_back(choice, id); });
    dialog = openDialog<OrganizerSwitchRequestDialog>(prompts, ticket);
    dialog->close();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], std::make_pair(int(IPrompts::StayInSession), 0));

    ticket = prompts.askOrganizerSwitch(false, [&](int choice, int id) { answers.emplace_back(choice, id); });
    dialog = openDialog<OrganizerSwitchRequestDialog>(prompts, ticket);
    dialog->radioButton(1)->click();
    dialog->okButton()->click();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3], std::make_pair(int(IPrompts::EndForAll), 0));
}

TEST_F(DialogPromptsTest, ConnectionFailureShowsAndReturnsTheProxy) {
    // A failure on the proxy is said first; without one the dialog starts with its general
    // words.
    struct Case {
        int stored;
        int row;
        bool ok;
        int failure;
        const char* first;
    } cases[] = {{4, 1, true, IPrompts::ProxyFailureNotKnown, "Velmio could not connect."},
                 {1, 2, true, IPrompts::ProxyRefused, "The proxy server refused the connection."},
                 {5, 0, false, IPrompts::ProxyUnreachable, "The proxy server could not be reached."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::optional<std::pair<bool, IPrompts::ProxySettings>> answer;
        IPrompts::ProxySettings current{QStringLiteral("proxy.example"), QStringLiteral("3128"), c.stored, c.failure};
        auto ticket = prompts.askConnectionFailure(current, [&](bool accepted, IPrompts::ProxySettings settings) {
            answer = {accepted, settings};
        });
        auto* dialog = openDialog<ConnectionFailureNotificationDialog>(prompts, ticket);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->titleLabel()->text().remove(QStringLiteral("<b>")).startsWith(QLatin1String(c.first)))
            << dialog->titleLabel()->text().toStdString();
        EXPECT_EQ(dialog->proxyAddressEdit()->text(), QStringLiteral("proxy.example"));
        EXPECT_EQ(dialog->proxyTypeCombo()->currentIndex(), c.row);
        if (c.ok)
            dialog->okButton()->click();
        else
            dialog->close();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->first, c.ok);
        EXPECT_EQ(answer->second.host, QStringLiteral("proxy.example"));
        EXPECT_EQ(answer->second.port, QStringLiteral("3128"));
        EXPECT_EQ(answer->second.type, c.stored == 5 ? 0 : c.stored);
    }
}

TEST_F(DialogPromptsTest, WorkerWaitingForCredentialsGetsWhatTheDialogAnswers) {
    struct Case {
        const char* name;
        bool ok;
        std::function<void(ProxyAuthenticationRequestDialog&)> act;
    } cases[] = {
        {"ok", true, [](auto& d) { d.okButton()->click(); }},
        {"cancel", false, [](auto& d) { d.cancelButton()->click(); }},
        {"close", false, [](auto& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> asked{false};
        ProxyAuthenticationRequestDialog* dialog = nullptr;
        // The controller's side: the notify posts to the GUI thread, which asks and answers.
        CredentialExchange* exchangePtr = nullptr;
        CredentialExchange exchange([&](uint64_t serial) {
            QMetaObject::invokeMethod(
                qApp,
                [&, serial] {
                    CredentialExchange::Question q = exchangePtr->pending();
                    auto ticket = prompts.askProxyCredentials(
                        QStringLiteral("%1 : %2").arg(q.host).arg(q.port), q.type, q.askDomain,
                        [&, serial](bool accepted, IPrompts::Credentials answer) {
                            if (!accepted)
                                answer = IPrompts::Credentials();
                            exchangePtr->answer(serial, answer.user, answer.password, answer.domain);
                        });
                    dialog = qobject_cast<ProxyAuthenticationRequestDialog*>(prompts.dialog(ticket));
                    asked = true;
                },
                Qt::QueuedConnection);
        });
        exchangePtr = &exchange;
        char user[513] = "x", password[513] = "x", domain[513] = "x";
        std::thread worker([&] {
            exchange.request("proxy.example", 3128, 1, user, sizeof user, password, sizeof password, domain,
                             sizeof domain);
        });
        QElapsedTimer clock;
        clock.start();
        while (!asked && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(asked);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->proxyInfoLabel()->text(), QStringLiteral("proxy.example : 3128"));
        EXPECT_TRUE(dialog->domainEdit()->isVisible());
        dialog->userNameEdit()->setText(QStringLiteral("jo"));
        dialog->passwordEdit()->setText(QStringLiteral("pw"));
        dialog->domainEdit()->setText(QStringLiteral("CORP"));
        c.act(*dialog);
        worker.join();
        EXPECT_STREQ(user, c.ok ? "jo" : "");
        EXPECT_STREQ(password, c.ok ? "pw" : "");
        EXPECT_STREQ(domain, c.ok ? "CORP" : "");
    }
}

// A window gone full screen (the viewer window) stands above every window that is only kept
// on top: the question open then, and one asked afterwards, become its transients (which a
// window manager keeps above it) without blocking it, and are answered as before.
TEST_F(DialogPromptsTest, QuestionsStayAboveAFullScreenWindow) {
    QWidget viewer;
    viewer.resize(300, 200);
    viewer.show();
    prompts.setFullScreenWindow(&viewer);
    int answers = 0;
    const auto before = prompts.askQuitSession([&](bool) { ++answers; });
    QDialog* first = prompts.dialog(before);
    ASSERT_NE(first, nullptr);

    viewer.showFullScreen();
    ASSERT_TRUE(waitUntil([&] { return viewer.isFullScreen(); }));
    const auto after = prompts.askUpdate(QStringLiteral("9.9"), [&](bool) { ++answers; });
    QDialog* second = prompts.dialog(after);
    ASSERT_NE(second, nullptr);
    for (QDialog* question : {first, second}) {
        ASSERT_TRUE(question->isVisible());
        ASSERT_NE(question->windowHandle(), nullptr);
        EXPECT_EQ(question->windowHandle()->transientParent(), viewer.windowHandle());
        EXPECT_EQ(question->windowModality(), Qt::NonModal) << "the full-screen window is not blocked";
    }
    first->reject();
    second->reject();
    EXPECT_EQ(answers, 2);
    prompts.setFullScreenWindow(nullptr);
}
