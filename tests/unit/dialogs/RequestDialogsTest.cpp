// The session request dialogs: becoming the presenter (texts, language change, the borrowed
// application selection and the work area), the leaving organizer's choices, the
// remote-control question's buttons and the participant's name, the switch notice.

#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/widgets/BusySpinner.h"
#include "app/widgets/DialogPlacement.h"

#include "DialogTestSupport.h"
#include "foundation/text/ForeignText.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace velmio;
using namespace velmio::test;

namespace {

const QString kWithRc = QStringLiteral("You have been asked to become the presenter \nand allow remote control.Do you "
                                       "accept?");
const QString kWithoutRc = QStringLiteral("You have been asked to become the presenter.\nDo you accept?");

} // namespace

TEST(BecomePresenterRequestDialog, QuestionFollowsTheFlagAlsoAfterALanguageChange) {
    TableTranslator german;
    german.texts[kWithRc] = QStringLiteral("Presenter werden und Fernsteuerung erlauben?");
    german.texts[kWithoutRc] = QStringLiteral("Presenter werden?");
    german.texts[QStringLiteral("Yes")] = QStringLiteral("Ja");
    for (bool withRc : {true, false}) {
        SCOPED_TRACE(withRc);
        BecomePresenterRequestDialog dialog(withRc);
        dialog.show();
        EXPECT_EQ(dialog.questionLabel()->text(), withRc ? kWithRc : kWithoutRc);
        EXPECT_EQ(dialog.size(), QSize(295, 200));
        {
            ScopedTranslator scoped(german);
            EXPECT_EQ(dialog.questionLabel()->text(),
                      withRc ? QStringLiteral("Presenter werden und Fernsteuerung erlauben?")
                             : QStringLiteral("Presenter werden?"));
            EXPECT_EQ(dialog.yesButton()->text(), QStringLiteral("Ja"));
            EXPECT_TRUE(dialog.yesButton()->hasFocus() || !dialog.isActiveWindow());
        }
        EXPECT_EQ(dialog.questionLabel()->text(), withRc ? kWithRc : kWithoutRc);
    }
}

TEST(BecomePresenterRequestDialog, YesAcceptsNoAndClosingReject) {
    struct Case {
        const char* name;
        std::function<void(BecomePresenterRequestDialog&)> act;
        int result;
    } cases[] = {
        {"yes", [](auto& d) { d.yesButton()->click(); }, QDialog::Accepted},
        {"no", [](auto& d) { d.noButton()->click(); }, QDialog::Rejected},
        {"close", [](auto& d) { d.close(); }, QDialog::Rejected},
        {"escape", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BecomePresenterRequestDialog dialog(false);
        int finished = -1;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
        dialog.show();
        c.act(dialog);
        EXPECT_EQ(finished, c.result);
    }
}

TEST(BecomePresenterRequestDialog, ExpandsWithTheBorrowedWidgetAndStaysInsideTheWorkArea) {
    ScopedWorkArea area(QRect(0, 0, 800, 600));
    QWidget home; // where the widget lives when not lent
    auto* selection = new QWidget(&home);
    selection->resize(250, 300);
    int lent = 0, given = 0;
    ApplicationSelectionSlot slot;
    slot.lend = [&](QWidget* container) {
        ++lent;
        selection->setParent(container);
        return selection;
    };
    slot.titleHeight = [] { return 23; };
    slot.giveBack = [&] {
        ++given;
        selection->setParent(&home);
    };

    auto dialog = std::make_unique<BecomePresenterRequestDialog>(true);
    dialog->setApplicationSelectionSlot(slot);
    dialog->show();
    dialog->move(100, 250);
    dialog->applicationSelectionButton()->click();
    EXPECT_TRUE(dialog->isExpanded());
    EXPECT_EQ(lent, 1);
    EXPECT_EQ(selection->parentWidget(), dialog->container());
    EXPECT_EQ(dialog->height(), 300 + 200 - 23);
    EXPECT_EQ(selection->pos(), QPoint((291 - 250) / 2, -23)) << "the title bar lies above the container";
    EXPECT_TRUE(selection->isVisible());
    // pos() is the frame's corner: the frame's bottom (title bar and borders included) meets
    // the work area's.
    EXPECT_EQ(dialog->frameGeometry().bottom() + 1, 600) << "moved up so that its bottom meets the work area's";
    EXPECT_EQ(dialog->x(), 100);

    dialog->adjustHeight(300, 320); // the widget's preview grew
    EXPECT_EQ(dialog->height(), 497);
    EXPECT_EQ(dialog->frameGeometry().bottom() + 1, 600) << "grown, it is moved up again to stay whole";

    dialog->applicationSelectionButton()->click();
    EXPECT_FALSE(dialog->isExpanded());
    EXPECT_EQ(dialog->height(), 200);
    EXPECT_FALSE(selection->isVisible());
    EXPECT_EQ(given, 0) << "kept until the dialog ends";

    dialog->noButton()->click();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(selection->parentWidget(), &home);
    dialog.reset();
    EXPECT_EQ(given, 1);
}

TEST(BecomePresenterRequestDialog, WithoutAWidgetTheButtonDoesNothing) {
    BecomePresenterRequestDialog dialog(false);
    dialog.show();
    dialog.applicationSelectionButton()->click();
    EXPECT_FALSE(dialog.isExpanded());
    EXPECT_EQ(dialog.height(), 200);
}

namespace {

QList<OrganizerSwitchRequestDialog::Candidate> someParticipants() {
    return {{3, QStringLiteral("Vic"), false, false},
            {6, QStringLiteral("Olaf"), false, true},
            {5, QStringLiteral("Pia"), true, false},
            {8, QStringLiteral("Uma"), false, true}};
}

int countOrganizerDialogs() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<OrganizerSwitchRequestDialog*>(w) && w->isVisible())
            ++n;
    return n;
}

} // namespace

TEST(OrganizerSwitchRequestDialog, ListsThePresenterFirstThenWhoMayOrganize) {
    OrganizerSwitchRequestDialog dialog(someParticipants(), false);
    QListWidget* list = dialog.participantList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("\u200E\u202APia\u202C\u200E (Presenter)"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("\u200E\u202AOlaf\u202C\u200E"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("\u200E\u202AUma\u202C\u200E"));
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), 5);
    EXPECT_EQ(dialog.height(), 303);
    EXPECT_GE(dialog.width(), 302);
    EXPECT_TRUE(dialog.radioButton(0)->isChecked());
}

// A presenter's leaving ends the session for all: the hand-over is not offered, and nothing
// stands where it would. Either way the window manager has room for the whole title.
TEST(OrganizerSwitchRequestDialog, APresenterIsNotOfferedTheHandOverAndTheTitleFits) {
    for (bool presenting : {false, true}) {
        SCOPED_TRACE(presenting ? "presenting" : "viewing");
        OrganizerSwitchRequestDialog dialog(someParticipants(), presenting);
        dialog.show();
        EXPECT_EQ(dialog.radioButton(2)->isVisible(), !presenting);
        EXPECT_EQ(dialog.participantList()->isVisible(), !presenting);
        const QWidget* lowest = presenting ? static_cast<QWidget*>(dialog.radioButton(1)) : dialog.participantList();
        const int lowestBottom = lowest->mapTo(&dialog, QPoint(0, lowest->height())).y();
        EXPECT_GT(dialog.okButton()->y(), lowestBottom);
        EXPECT_LE(dialog.okButton()->y() - lowestBottom, 16) << "an empty band above the buttons";
        EXPECT_EQ(dialog.okButton()->y() + dialog.okButton()->height() + 10, dialog.height());
        EXPECT_LE(dialog.cancelButton()->geometry().right(), dialog.width() - 10);
        QFont bold = dialog.font();
        bold.setBold(true);
        EXPECT_GE(dialog.width(),
                  QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + DialogPlacement::TitleBarExtras)
            << dialog.windowTitle().toStdString() << " is cut in a title bar of " << dialog.width();
    }
}

TEST(OrganizerSwitchRequestDialog, Choices) {
    struct Case {
        const char* name;
        QList<OrganizerSwitchRequestDialog::Candidate> participants;
        std::function<void(OrganizerSwitchRequestDialog&)> act;
        int result, choice, id;
    } cases[] = {
        {"return", someParticipants(), [](auto& d) { d.okButton()->click(); }, QDialog::Rejected, 0, 0},
        {"end for all", someParticipants(),
         [](auto& d) {
             d.radioButton(1)->click();
             d.okButton()->click();
         },
         QDialog::Accepted, 1, 0},
        {"switch to the first row", someParticipants(),
         [](auto& d) {
             d.radioButton(2)->click();
             d.okButton()->click();
         },
         QDialog::Accepted, 2, 5},
        {"switch with an empty list",
         {},
         [](auto& d) {
             d.radioButton(2)->click();
             d.okButton()->click();
         },
         QDialog::Accepted,
         2,
         0},
        {"picking a row chooses the switch", someParticipants(),
         [](auto& d) {
             d.participantList()->setCurrentRow(2);
             EXPECT_TRUE(d.radioButton(2)->isChecked());
             d.okButton()->click();
         },
         QDialog::Accepted, 2, 8},
        {"cancel after a choice", someParticipants(),
         [](auto& d) {
             d.radioButton(1)->click();
             d.cancelButton()->click();
         },
         QDialog::Rejected, 0, 0},
        {"double-click", someParticipants(),
         [](auto& d) {
             QListWidget* list = d.participantList();
             emit list->itemDoubleClicked(list->item(1));
         },
         QDialog::Accepted, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrganizerSwitchRequestDialog dialog(c.participants, false);
        int finished = -1, calls = 0;
        QObject::connect(&dialog, &QDialog::finished, [&](int r) {
            finished = r;
            ++calls;
        });
        dialog.show();
        c.act(dialog);
        EXPECT_EQ(finished, c.result);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(dialog.choice(), c.choice);
        if (c.result == QDialog::Accepted && c.choice == 2) {
            EXPECT_EQ(dialog.selectedParticipantId(), c.id);
        }
        EXPECT_EQ(countOrganizerDialogs(), 0) << "nothing more opens";
    }
}

TEST(RemoteControlRequestDialog, NameIsShownAsTyped) {
    RemoteControlRequestDialog dialog(QStringLiteral("<b>Boss</b>"));
    dialog.show();
    EXPECT_EQ(dialog.questionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.questionLabel()->text(),
              "Do you want to give keyboard and mouse control to " + ForeignText::embedded("<b>Boss</b>") + "?");
    EXPECT_EQ(dialog.height(), 139);
    EXPECT_GE(dialog.width(), 338) << "wider only when the font needs it";
    dialog.yesButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The question is one sentence in each language, the name where the language puts it; a
// long one takes more lines and pushes the buttons down, a name too long for a line widens
// the dialog.
TEST(RemoteControlRequestDialog, TheQuestionIsOneSentenceThatGrowsTheDialog) {
    RemoteControlRequestDialog dialog(QStringLiteral("Ann"));
    dialog.show();
    TableTranslator japanese;
    japanese.texts[QStringLiteral("Do you want to give keyboard and mouse control to %1?")] = QStringLiteral(
        "%1 さんにキーボードとマウスの操作を許可しますか？");
    {
        ScopedTranslator scoped(japanese);
        EXPECT_EQ(dialog.questionLabel()->text(),
                  ForeignText::embedded("Ann") + QStringLiteral(" さんにキーボードとマウスの操作を許可しますか？"));
    }

    const QString longName = QStringLiteral("Ann Marie Catherine Elisabeth of the Northern Regional Sales Office");
    RemoteControlRequestDialog wrapped(longName);
    wrapped.show();
    QLabel* question = wrapped.questionLabel();
    ASSERT_GT(question->heightForWidth(question->width()), 41);
    EXPECT_EQ(question->height(), question->heightForWidth(question->width()));
    const int down = question->height() - 41;
    EXPECT_EQ(wrapped.yesButton()->y(), 70 + down);
    EXPECT_EQ(wrapped.cancelButton()->y(), 70 + down);
    EXPECT_EQ(wrapped.additionalTextLabel()->y(), 106 + down);
    EXPECT_EQ(wrapped.height(), 139 + down);
    EXPECT_EQ(wrapped.width(), dialog.width());

    const QString oneWord = QStringLiteral("Ann_Marie_Catherine_Elisabeth_Northern_Regional_Sales");
    RemoteControlRequestDialog wide(oneWord);
    wide.show();
    const int nameWidth = QFontMetrics(wide.questionLabel()->font()).horizontalAdvance(oneWord + QLatin1Char('?'));
    EXPECT_GT(wide.width(), dialog.width());
    EXPECT_GE(wide.questionLabel()->width(), nameWidth);
    EXPECT_LE(wide.questionLabel()->x() + wide.questionLabel()->width(), wide.width());
}

TEST(RemoteControlRequestDialog, LongYesTextWidensButtonHintAndDialogAlike) {
    RemoteControlRequestDialog dialog(QStringLiteral("Ann"));
    dialog.show();
    // The form's sizes: dialog 338, Yes 171, hint 271, Cancel at x 240.
    auto extraFor = [&dialog] {
        const QFontMetrics metrics(dialog.yesButton()->font());
        return std::max(0, metrics.horizontalAdvance(dialog.yesButton()->text()) + 32 - 171);
    };
    const int english = extraFor();

    TableTranslator longer;
    longer.texts[QStringLiteral("Yes, give remote control")] = QStringLiteral(
        "Ja, die Fernsteuerung von Tastatur und Maus jetzt erlauben");
    {
        ScopedTranslator scoped(longer);
        const int extra = extraFor();
        ASSERT_GT(extra, english);
        EXPECT_EQ(dialog.yesButton()->width(), 171 + extra);
        EXPECT_EQ(dialog.additionalTextLabel()->width(), 271 + extra);
        EXPECT_EQ(dialog.cancelButton()->x(), 240 + extra);
        EXPECT_EQ(dialog.cancelButton()->width(), 75);
        EXPECT_EQ(dialog.width(), 338 + extra);
        EXPECT_EQ(dialog.questionLabel()->text(),
                  "Do you want to give keyboard and mouse control to " + ForeignText::embedded("Ann") + "?");
    }
    // Back to the source language: measured again from the form's sizes.
    EXPECT_EQ(dialog.yesButton()->width(), 171 + english);
    EXPECT_EQ(dialog.cancelButton()->x(), 240 + english);
    EXPECT_GE(dialog.width(), 338 + english);
}

TEST(PresenterSwitchProgressDialog, ShowsTheNoticeWithTheAnimation) {
    PresenterSwitchProgressDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.textLabel()->text(), QStringLiteral("Switching Presenter..."));
    EXPECT_TRUE(dialog.spinner()->isRunning());
    EXPECT_EQ(dialog.size(), QSize(275, 70));
    EXPECT_EQ(dialog.property("class").toString(), QStringLiteral("whiteBackground dialog"));
}
