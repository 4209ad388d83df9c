// The edits' context menus and validation messages come translated, and the menus follow a
// language chosen after the edits were built.

#include "app/widgets/DisplayNameLineEdit.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/QCustomTextEdit.h"
#include "app/widgets/SessionIdLineEdit.h"

#include "WidgetTestSupport.h"

#include "tests/support/PseudoTranslation.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace velmio::test {
namespace {

TEST(WidgetTranslationTest, ContextMenusRetranslate) {
    QCustomLineEdit line;
    QCustomTextEdit text;
    SessionIdLineEdit sessionId;
    PseudoTranslationScope pseudo;
    QApplication::processEvents();
    const std::pair<const char*, QMenu*> menus[] = {
        {"line edit", line.contextMenu()},
        {"text edit", text.contextMenu()},
        {"session ID", sessionId.idMenu()},
    };
    for (const auto& [name, menu] : menus)
        EXPECT_EQ("", untranslatedTexts(menu).join(QLatin1Char('\n')).toStdString()) << name;
}

TEST(WidgetTranslationTest, ValidationMessagesAreTranslated) {
    PseudoTranslationScope pseudo;
    RecordingPrompts prompts;
    DisplayNameLineEdit name;
    EXPECT_FALSE(name.validate(prompts, nullptr));
    SessionIdLineEdit sessionId;
    EXPECT_FALSE(sessionId.validate(prompts, nullptr));
    sessionId.setText(QStringLiteral("123"));
    EXPECT_FALSE(sessionId.validate(prompts, nullptr));
    ASSERT_EQ(3, prompts.texts.size());
    for (const QString& message : prompts.texts)
        EXPECT_TRUE(message.contains(PseudoOpen)) << message.toStdString();
}

} // namespace
} // namespace velmio::test
