// The program's own prompts as velmio puts them together (DialogPrompts): every question opens a dialog and waits for
// the user, none is answered on the user's behalf; a withdrawn question closes its dialog. The offered files are asked
// in the program's FileTransferRqDialog, and what the user does there comes back.

#include "app/dialogs/DialogPrompts.h"
#include "app/dialogs/FileTransferRqDialog.h"
#include "app/widgets/QCustomLineEdit.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace velmio::test {
namespace {

QList<QDialog*> visibleDialogs() {
    QList<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialogs.append(dialog);
    return dialogs;
}

Array<FileRequestInfo> offeredFiles() {
    Array<FileRequestInfo> files;
    FileRequestInfo file;
    file.name = QStringLiteral("report.pdf");
    file.path = QStringLiteral("/home/olaf");
    file.size = 1500000;
    files.add(file);
    return files;
}

class ProgramPromptsTest : public ::testing::Test {
protected:
    void TearDown() override {
        prompts.withdrawAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DialogPrompts prompts;
};

TEST_F(ProgramPromptsTest, EveryQuestionOpensADialogAndWaitsForTheUser) {
    int answered = 0; // any answer before the user acted is the fault
    const Array<FileRequestInfo> files = offeredFiles();
    struct Case {
        const char* question;
        std::function<IPrompts::Ticket()> ask;
    };
    // One row per question of IPrompts.
    const std::vector<Case> cases = {
        {"session password",
         [&] { return prompts.askSessionPassword("123-456-789", [&](bool, QString) { ++answered; }); }},
        {"proxy credentials",
         [&] {
             return prompts.askProxyCredentials("proxy : 8080", 1, true,
                                                [&](bool, IPrompts::Credentials) { ++answered; });
         }},
        {"remote control", [&] { return prompts.askRemoteControl("Olaf", [&](bool) { ++answered; }); }},
        {"become presenter", [&] { return prompts.askBecomePresenter(false, [&](bool) { ++answered; }); }},
        {"organizer switch", [&] { return prompts.askOrganizerSwitch(false, [&](int, int) { ++answered; }); }},
        {"connection failure",
         [&] { return prompts.askConnectionFailure({}, [&](bool, IPrompts::ProxySettings) { ++answered; }); }},
        {"free account", [&] { return prompts.askFreeAccount([&](bool) { ++answered; }); }},
        {"quit session", [&] { return prompts.askQuitSession([&](bool) { ++answered; }); }},
        {"update", [&] { return prompts.askUpdate("4.4", [&](bool) { ++answered; }); }},
        {"session end", [&] { return prompts.showSessionEnd([&] { ++answered; }); }},
        {"message", [&] { return prompts.showMessage("Hello", IPrompts::Ok, false, [&](int) { ++answered; }); }},
        {"open web address",
         [&] { return prompts.askOpenWebAddress("https://example.org/", [&](bool) { ++answered; }); }},
        {"show web address", [&] { return prompts.showWebAddress("file:///etc/passwd", [&] { ++answered; }); }},
        {"open files",
         [&] {
             return prompts.askOpenFiles("Select files", QDir::homePath(), "All Files (*)",
                                         [&](QStringList) { ++answered; });
         }},
        {"colour", [&] { return prompts.askColor(0x20a040, [&](bool, int) { ++answered; }); }},
        {"offered files",
         [&] {
             return prompts.askFileRequest("Olaf", files, QDir::homePath(), [&](bool, QString, bool) { ++answered; });
         }},
        {"text", [&] { return prompts.askText("Enter new name", "Olaf", [&](bool, QString) { ++answered; }); }},
        {"folder", [&] { return prompts.askFolder("Select a folder", [&](const QString&) { ++answered; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        ASSERT_TRUE(visibleDialogs().isEmpty());
        const IPrompts::Ticket ticket = c.ask();
        QApplication::processEvents();
        EXPECT_EQ(0, answered) << "answered without the user";
        EXPECT_NE(0u, ticket);
        EXPECT_EQ(1, visibleDialogs().size()) << "no dialog shows the question";
        // The main window stays on top of other windows (its default); a question below it
        // would be hidden where the two meet (a file dialog on a small screen).
        for (const QDialog* dialog : visibleDialogs())
            EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                << dialog->metaObject()->className() << " can fall behind the main window";
        prompts.withdraw(ticket);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(visibleDialogs().isEmpty()) << "the withdrawn question's dialog stays";
        EXPECT_EQ(0, answered) << "a withdrawn question was answered";
        answered = 0;
    }
}

TEST_F(ProgramPromptsTest, OfferedFilesAreAskedInTheProgramsOwnDialogAndItsAnswerComesBack) {
    TempFolder home;
    const QString folder = QString::fromStdString(home.path()) + QStringLiteral("/received");
    std::optional<std::tuple<bool, QString, bool>> answer;
    prompts.askFileRequest("Olaf", offeredFiles(), QDir::homePath(), [&](bool accepted, QString chosen, bool always) {
        answer = {accepted, chosen, always};
    });
    QList<QDialog*> shown = visibleDialogs();
    ASSERT_EQ(1, shown.size());
    auto* dialog = qobject_cast<FileTransferRqDialog*>(shown.first());
    ASSERT_NE(nullptr, dialog) << shown.first()->metaObject()->className();
    EXPECT_NE(-1, dialog->infoLabel()->text().indexOf(QStringLiteral("Olaf")))
        << dialog->infoLabel()->text().toStdString();
    // The user types the folder, ticks "always" and accepts.
    dialog->folderEdit()->selectAll();
    QTest::keyClicks(dialog->folderEdit(), folder);
    QTest::mouseClick(dialog->alwaysApplyBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(dialog->acceptButton(), Qt::LeftButton);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(std::get<0>(*answer));
    EXPECT_EQ(folder, std::get<1>(*answer));
    EXPECT_TRUE(std::get<2>(*answer));
    EXPECT_TRUE(QDir(folder).exists());

    // Decline: the offer is refused.
    answer.reset();
    prompts.askFileRequest("Olaf", offeredFiles(), folder, [&](bool accepted, QString chosen, bool always) {
        answer = {accepted, chosen, always};
    });
    shown = visibleDialogs();
    ASSERT_EQ(1, shown.size());
    dialog = qobject_cast<FileTransferRqDialog*>(shown.first());
    ASSERT_NE(nullptr, dialog);
    QTest::mouseClick(dialog->declineButton(), Qt::LeftButton);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(std::get<0>(*answer));
}

} // namespace
} // namespace velmio::test
