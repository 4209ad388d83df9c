// The session-end notice (its link through a language change) and the free-account offer.

#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace velmio;
using namespace velmio::test;

TEST(SessionEndNotificationDialog, LinkSurvivesALanguageChangeAndOpens) {
    SiteLinkRecorder urls;
    SessionEndNotificationDialog dialog(QStringLiteral("https://www.example"));
    dialog.show();
    const QString link = QStringLiteral("<a href=\"https://www.example/jump/freedownload\">"
                                        "https://www.example/jump/freedownload</a>");
    EXPECT_EQ(dialog.trialLinkLabel()->text(), link);
    EXPECT_TRUE(dialog.trialOfferLabel()->text().startsWith(QStringLiteral("Do you want to use Velmio for yourself?")));

    TableTranslator german;
    german.texts[QStringLiteral("The session has ended.")] = QStringLiteral("Die Sitzung ist beendet.");
    german.texts[QStringLiteral(
        "Do you want to use [app_name] for yourself?<br>Click on the link to download the organizer software.")] =
        QStringLiteral("M\u00f6chten Sie [app_name] selbst nutzen?");
    {
        ScopedTranslator scoped(german);
        EXPECT_EQ(dialog.trialLinkLabel()->text(), link);
        EXPECT_EQ(dialog.trialOfferLabel()->text(), QStringLiteral("M\u00f6chten Sie Velmio selbst nutzen?"));
    }
    EXPECT_EQ(dialog.trialLinkLabel()->text(), link);

    // A click on the link reaches the URL handler.
    QLabel* label = dialog.trialLinkLabel();
    const QPoint onLink(8, label->height() / 2);
    QTest::mouseMove(label, onLink);
    QTest::mousePress(label, Qt::LeftButton, {}, onLink);
    QTest::mouseRelease(label, Qt::LeftButton, {}, onLink);
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl(QStringLiteral("https://www.example/jump/freedownload")));
}

TEST(SessionEndNotificationDialog, PlainHttpAddressIsShownWithoutItsScheme) {
    SessionEndNotificationDialog dialog(QStringLiteral("http://www.example"));
    EXPECT_EQ(dialog.trialLinkLabel()->text(), QStringLiteral("<a href=\"http://www.example/jump/freedownload\">"
                                                              "www.example/jump/freedownload</a>"));
}

TEST(SessionEndNotificationDialog, WithoutAProductSiteNeitherTheOfferNorAnEmptyBandShows) {
    SessionEndNotificationDialog none{QString()};
    none.show();
    EXPECT_TRUE(none.trialLinkLabel()->text().isEmpty()) << "no site configured: no link";
    EXPECT_FALSE(none.trialLinkLabel()->isVisible());
    const QLabel* offer = none.findChild<QLabel*>(QStringLiteral("m_lblTrialOffer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->isVisible()) << "the sentence pointing at the link";
    // The dialog ends under its OK button: nothing empty below it.
    const QPushButton* ok = none.findChild<QPushButton*>(QStringLiteral("m_btnOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(none.height() - ok->geometry().bottom(), 12);
    // A language change keeps it so.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&none, &change);
    EXPECT_FALSE(offer->isVisible());
}

TEST(StartFreeAccountSessionDialog, YesAcceptsNoAndClosingReject) {
    struct Case {
        const char* name;
        std::function<void(StartFreeAccountSessionDialog&)> act;
        int result;
    } cases[] = {
        {"yes", [](auto& d) { d.yesButton()->click(); }, QDialog::Accepted},
        {"no", [](auto& d) { d.noButton()->click(); }, QDialog::Rejected},
        {"close", [](auto& d) { d.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFreeAccountSessionDialog dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Velmio"));
        int finished = -1;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
        c.act(dialog);
        EXPECT_EQ(finished, c.result);
    }
}
