// Every text the core shows goes through Qt's translation under the context lupdate files it
// in: with a translator installed that marks only the texts of the translation sources
// (resources/translations), the notices, the session error texts and the viewer window's
// title come back marked.

#include "ControllerTestOptions.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/session/ParticipantInfo.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/PseudoTranslation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace velmio::test {
namespace {

namespace Ev = EventType;

bool marked(const QString& text) { return pseudoTranslated(text); }

// Marks a text like the pseudo-translator, but only when the translation sources hold it
// under the context the program asks for: a text lupdate cannot see or files under another
// context stays unmarked.
class ExtractedTextsTranslator : public PseudoTranslator {
public:
    ExtractedTextsTranslator() {
        QFile file(QStringLiteral(VELMIO_TRANSLATION_SOURCES "/jux_de.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m_known.insert(context + QLatin1Char('\x1F') + xml.readElementText());
        }
    }
    bool isEmpty() const override { return m_known.isEmpty(); }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        if (!m_known.contains(QString::fromUtf8(context) + QLatin1Char('\x1F') + QString::fromUtf8(sourceText)))
            return QString();
        return PseudoTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    QSet<QString> m_known;
};

class ExtractedTextsScope {
public:
    ExtractedTextsScope() {
        EXPECT_FALSE(m_translator.isEmpty());
        QCoreApplication::installTranslator(&m_translator);
    }
    ~ExtractedTextsScope() { QCoreApplication::removeTranslator(&m_translator); }
    ExtractedTextsScope(const ExtractedTextsScope&) = delete;
    ExtractedTextsScope& operator=(const ExtractedTextsScope&) = delete;

private:
    ExtractedTextsTranslator m_translator;
};

TEST(CoreTexts, SessionErrorTextsAreTranslated) {
    ExtractedTextsScope scope;
    for (int code : {6, 107, 7, 8, 9, 52, 101, 103, 104, 106, 151})
        EXPECT_TRUE(marked(SessionErrorTexts::errorText(code, QStringLiteral("from the server"))))
            << code << ": " << SessionErrorTexts::errorText(code, QString()).toStdString();
    EXPECT_EQ(SessionErrorTexts::errorText(999, QStringLiteral("from the server")), QStringLiteral("from the server"));
    for (int code = 0; code < 200; ++code) {
        const QString notice = SessionErrorTexts::serverErrorNotice(code);
        EXPECT_TRUE(notice.isEmpty() || marked(notice)) << code << ": " << notice.toStdString();
    }
    EXPECT_TRUE(marked(SessionErrorTexts::sessionNotCreated(QString())));
    EXPECT_TRUE(marked(SessionErrorTexts::joinFailed(QString())));
    // The product name stands in for the token, inside the translation.
    EXPECT_FALSE(SessionErrorTexts::errorText(151, QString()).contains(QLatin1String("<app_name>")));
}

class CoreTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<TestController>(fakeDesktopOptionsIn(home));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
    }
    void TearDown() override { controller.reset(); }
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const std::string& line : ui.lines())
            if (line.rfind("notice ", 0) == 0)
                out.push_back(line.substr(7));
        return out;
    }

    TempHome home;
    ScriptedPrompts prompts;
    RecordingUi ui;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
};

TEST_F(CoreTextsTest, RemoteControlNoticesAreTranslated) {
    // A refusal counts only on a presenter, from the participant it asked to present.
    joinParticipant(*jux, participant(2, "Ann"));
    jux->setUpEngines();
    becomePresenter(*jux);
    jux->commands().requestPresenterSwitch(2);
    ExtractedTextsScope scope;
    for (int type :
         {Ev::RemoteControlGranted, Ev::RemoteControlRevoked, Ev::RemoteControlDenied, Ev::RemoteControlRefused}) {
        ControllerEvent event(type, 0, 0, 2);
        jux->dispatch(event);
    }
    const std::vector<std::string> shown = notices();
    ASSERT_EQ(shown.size(), 4u);
    for (const std::string& text : shown)
        EXPECT_TRUE(marked(QString::fromStdString(text))) << text;
}

TEST_F(CoreTextsTest, TheViewerTitleIsTranslated) {
    joinParticipant(*jux, participant(7, "Ann", true)); // the title is a viewer's
    jux->commands().updateViewerTitle();
    // The name stands embedded in the title (its direction controls aside, as it reads).
    const QString english = ForeignText::withoutBidiControls(jux->viewerWindow().windowTitle());
    EXPECT_TRUE(english.contains(QLatin1String(" - Ann / "))) << english.toStdString();
    ExtractedTextsScope scope;
    jux->commands().updateViewerTitle();
    const QString title = jux->viewerWindow().windowTitle();
    EXPECT_TRUE(marked(title)) << title.toStdString();
    EXPECT_TRUE(title.contains(QLatin1String("Ann"))) << title.toStdString();
}

} // namespace
} // namespace velmio::test
