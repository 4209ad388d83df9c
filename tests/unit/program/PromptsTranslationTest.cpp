// The program's questions (DialogPrompts) show only translated texts:
// with a pseudo-translator installed, every label, title and list row of each dialog comes
// back marked, except Qt's own button texts and the values passed in.
#include "app/dialogs/DialogPrompts.h"
#include "tests/support/PseudoTranslation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <functional>

namespace velmio::test {
namespace {

QDialog* newestDialog(const QList<QWidget*>& before) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible() && !before.contains(w))
            return dialog;
    return nullptr;
}

TEST(PromptsTexts, EveryQuestionIsTranslated) {
    PseudoTranslationScope scope;
    DialogPrompts prompts;
    const QStringList allowed = {QStringLiteral("Yes"),    QStringLiteral("No"),     QStringLiteral("OK"),
                                 QStringLiteral("Cancel"), QStringLiteral("HTTP"),   QStringLiteral("HTTPS"),
                                 QStringLiteral("SOCKS4"), QStringLiteral("SOCKS5"), QStringLiteral("proxy : 8080")};
    struct Case {
        const char* name;
        std::function<IPrompts::Ticket()> ask;
    };
    const std::vector<Case> cases = {
        {"session password", [&] { return prompts.askSessionPassword(QStringLiteral("123-456-789"), {}); }},
        {"proxy credentials", [&] { return prompts.askProxyCredentials(QStringLiteral("proxy : 8080"), 0, true, {}); }},
        {"become presenter", [&] { return prompts.askBecomePresenter(false, {}); }},
        {"become presenter with control", [&] { return prompts.askBecomePresenter(true, {}); }},
        {"organizer switch", [&] { return prompts.askOrganizerSwitch(false, {}); }},
        {"presenting organizer switch", [&] { return prompts.askOrganizerSwitch(true, {}); }},
        {"connection failure", [&] { return prompts.askConnectionFailure({}, {}); }},
        {"free account", [&] { return prompts.askFreeAccount({}); }},
        {"quit session", [&] { return prompts.askQuitSession({}); }},
        {"update", [&] { return prompts.askUpdate(QStringLiteral("4.4"), {}); }},
        {"session end", [&] { return prompts.showSessionEnd({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        const IPrompts::Ticket ticket = c.ask();
        QDialog* dialog = newestDialog(before);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(untranslatedTexts(dialog, allowed).join(u'\n').toStdString(), "");
        prompts.withdraw(ticket);
    }
}

} // namespace
} // namespace velmio::test
