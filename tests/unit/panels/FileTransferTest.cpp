// The file-transfer panel: recipients, the file list and its drops, sending, the transfer
// rows and their bars (reports come from a worker thread, as the adapters send them),
// cancelling, and offers answered one dialog at a time.

#include "ContentTestSupport.h"
#include "foundation/text/ForeignText.h"

#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/TransferRoles.h"
#include "app/panels/TransferTreeWidget.h"
#include "app/panels/TreeTransferItemDelegate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QUrl>

#include <thread>

using namespace velmio;
using namespace velmio::test;
using namespace velmio::TransferRoles;

namespace {

// Runs f on a thread of its own and waits for it (the adapters' reports come that way).
void fromWorker(const std::function<void()>& f) {
    std::thread worker(f);
    worker.join();
}

class FileTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        core.addParticipant(1, QStringLiteral("Ann")); // the local participant
        core.addParticipant(2, QStringLiteral("Bob"));
        core.addParticipant(3, QStringLiteral("Cid"));
        core.addParticipant(4, QStringLiteral("Bob"));
        core.addParticipant(5, QStringLiteral("Eve"), false);
        window = std::make_unique<MainWindow>(core, nullptr);
        window->setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new FileTransferPanel(*window, core);
        window->initPanels({panel, new ControlbarPanel(*window, core)});
        w = static_cast<FileTransferWidget*>(panel->createWidget(window->centralWidget()));
    }

    QStringList recipientNames() const {
        QStringList names;
        for (int i = 0; i < w->recipientsTree()->topLevelItemCount(); ++i)
            names.append(ForeignText::withoutBidiControls(w->recipientsTree()->topLevelItem(i)->text(0)));
        return names;
    }
    QStringList fileNames() const {
        QStringList names;
        for (int i = 0; i < w->filesTree()->topLevelItemCount(); ++i)
            names.append(w->filesTree()->topLevelItem(i)->text(0));
        return names;
    }
    int rows() const { return w->transfersTree()->topLevelItemCount(); }

    ContentCore core;
    std::unique_ptr<MainWindow> window;
    FileTransferPanel* panel = nullptr;
    FileTransferWidget* w = nullptr;
};

TEST_F(FileTransferTest, ListsEveryoneButTheLocalParticipantWithTheirRight) {
    EXPECT_EQ(recipientNames(), (QStringList{"Bob", "Cid", "Bob", "Eve"}));
    QTreeWidgetItem* eve = w->recipientsTree()->topLevelItem(3);
    EXPECT_EQ(eve->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(eve->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(w->recipientsTree()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(w->sendButton()->isEnabled()) << "no files yet";

    // A leaver's row goes; a newcomer's comes; the local participant never.
    w->removeRecipient(3);
    w->addRecipient(1);
    core.addParticipant(6, QStringLiteral("Dan"));
    panel->onParticipantAdded(6);
    EXPECT_EQ(recipientNames(), (QStringList{"Bob", "Bob", "Eve", "Dan"}));
    w->renameParticipant(4, QStringLiteral("Bea"));
    EXPECT_EQ(recipientNames(), (QStringList{"Bob", "Bea", "Eve", "Dan"}));
}

TEST_F(FileTransferTest, TheRecipientListShowsWholeRows) {
    window->show();
    panel->open();
    QTreeWidget* tree = w->recipientsTree();
    ASSERT_TRUE(tree->isVisible());
    const int row = tree->visualItemRect(tree->topLevelItem(0)).height();
    ASSERT_GT(row, 0);
    // Two rows fit and no more than a sliver of a third shows.
    EXPECT_GE(tree->viewport()->height(), 2 * row);
    EXPECT_LT(tree->viewport()->height() - 2 * row, row / 4) << tree->viewport()->height() << " / " << row;
}

TEST_F(FileTransferTest, AddingSkipsFilesAlreadyListedAndSendOffersAllToTheTicked) {
    TempFolder folder;
    const QString dir = QString::fromStdString(folder.path());
    const QString a = dir + "/a.txt", b = dir + "/b.txt", c = dir + "/c.txt";
    w->addFiles({a, b});
    w->addFiles({b, c, c, QString()});
    EXPECT_EQ(fileNames(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(w->filesTree()->topLevelItem(2)->data(0, Path).toString(), c);
    EXPECT_EQ(w->lastAddFolder(), dir);
    EXPECT_TRUE(w->sendButton()->isEnabled());

    // Add goes through the open-files question, starting in the last folder.
    core.openFilesAnswer = {dir + "/d.txt"};
    w->addButton()->click();
    EXPECT_EQ(core.openFilesFolder, dir);
    EXPECT_EQ(w->filesTree()->topLevelItemCount(), 4);
    w->filesTree()->topLevelItem(3)->setSelected(true);
    w->removeButton()->click();
    EXPECT_EQ(w->filesTree()->topLevelItemCount(), 3);

    // Untick Cid: the three files go to both Bobs (Eve has no right); ticks stay.
    w->recipientsTree()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    w->sendButton()->click();
    ASSERT_EQ(core.offers.size(), 1);
    EXPECT_EQ(core.offers[0].ids, (QList<int>{2, 4}));
    EXPECT_EQ(core.offers[0].paths, (QStringList{a, b, c}));
    EXPECT_EQ(w->filesTree()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->sendButton()->isEnabled());
    EXPECT_EQ(w->recipientsTree()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w->recipientsTree()->topLevelItem(0)->checkState(0), Qt::Checked);
}

TEST_F(FileTransferTest, DropsTakeExistingLocalFilesOnly) {
    TempFolder folder;
    const QString dir = QString::fromStdString(folder.path());
    QFile(dir + "/one.txt").open(QIODevice::WriteOnly);
    QDir(dir).mkdir("sub");
    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool accepted;
    };
    const QList<Case> cases = {
        {"a file", {QUrl::fromLocalFile(dir + "/one.txt")}, true},
        {"a folder", {QUrl::fromLocalFile(dir + "/sub")}, false},
        {"a file and a folder", {QUrl::fromLocalFile(dir + "/one.txt"), QUrl::fromLocalFile(dir + "/sub")}, false},
        {"a missing file", {QUrl::fromLocalFile(dir + "/none.txt")}, false},
        {"a remote address", {QUrl("https://example.org/one.txt")}, false},
        {"no addresses", {}, false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        if (c.urls.isEmpty())
            data.setText("text");
        else
            data.setUrls(c.urls);
        EXPECT_EQ(TransferTreeWidget::acceptsFiles(&data), c.accepted) << c.what;
    }
    QMimeData mixed;
    mixed.setUrls({QUrl::fromLocalFile(dir + "/one.txt"), QUrl::fromLocalFile(dir + "/sub"), QUrl("https://x.org/y")});
    EXPECT_EQ(TransferTreeWidget::localFiles(&mixed), QStringList{QDir::toNativeSeparators(dir + "/one.txt")});
}

TEST_F(FileTransferTest, RowsPerParticipantFromWorkerReports) {
    window->show();
    panel->open();
    const int windowHeight = window->windowHeight();
    ASSERT_EQ(w->height(), 240);
    fromWorker([&] {
        emit core.send.sendTransferStarted(2);
        emit core.receive.receiveTransferStarted(2);
        emit core.send.sendTransferStarted(3);
        emit core.receive.receiveTransferStarted(4); // the other Bob: a row of its own
        emit core.send.sendTransferStarted(99);      // not in the session: nothing
        emit core.send.sendTotalProgressUpdate(2, 1, QStringLiteral("a.txt"), 1, 40, 80);
        emit core.receive.receiveTotalProgressUpdate(2, 1, QStringLiteral("b.txt"), 1, 10, 20);
        emit core.receive.receiveTotalProgressUpdate(4, 1, QStringLiteral("c.txt"), 1, 1, 1);
        emit core.receive.receiveTotalProgressUpdate(5, 1, QStringLiteral("x.txt"), 1, 5, 5); // no row
    });
    ASSERT_TRUE(waitUntil([&] {
        return rows() == 3 && w->transferRow(4) && w->transferRow(4)->data(1, ReceiveFilePercent).toInt() == 1;
    }));
    EXPECT_EQ(w->height(), 240 + 3 * 30);
    EXPECT_EQ(window->windowHeight(), windowHeight + 90);
    QTreeWidgetItem* bob = w->transferRow(2);
    QTreeWidgetItem* cid = w->transferRow(3);
    EXPECT_EQ(bob->text(0), "\u200E\u202ABob\u202C\u200E"); // embedded, between marks of the list's direction
    EXPECT_EQ(w->transferRow(4)->text(0), "\u200E\u202ABob\u202C\u200E");
    EXPECT_TRUE(bob->data(0, Sending).toBool());
    EXPECT_TRUE(bob->data(0, Receiving).toBool());
    EXPECT_EQ(bob->data(1, SendFilePercent).toInt(), 80);
    EXPECT_EQ(bob->data(1, SendTotalPercent).toInt(), 40);
    EXPECT_EQ(bob->data(1, ReceiveTotalPercent).toInt(), 10);
    EXPECT_EQ(cid->data(1, ReceiveFile).toString(), QString());

    // Tooltips: both directions separated by an empty line; receiving only: that text only.
    w->onUpdateProgressTootips();
    EXPECT_EQ(bob->toolTip(0), "Sending file: a.txt  80%\nTotal progress: 40%\n\n"
                               "Receiving file: b.txt 20%\nTotal progress: 10%");
    EXPECT_EQ(w->transferRow(4)->toolTip(1), "Receiving file: c.txt 1%\nTotal progress: 1%");
    EXPECT_EQ(cid->toolTip(0), QString());

    // Ending Bob's sending keeps the row with the red bars; ending both removes it.
    fromWorker([&] { emit core.send.sendFilesCanceledForUser(2); });
    ASSERT_TRUE(waitUntil([&] { return !bob->data(0, Sending).toBool(); }));
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(bob->data(0, Receiving).toBool());
    EXPECT_EQ(bob->data(1, ReceiveTotalPercent).toInt(), 10);
    EXPECT_EQ(bob->data(1, SendTotalPercent).toInt(), 0);
    fromWorker([&] { emit core.receive.receivefilesCanceledForUser(2); });
    ASSERT_TRUE(waitUntil([&] { return rows() == 2; }));
    EXPECT_EQ(w->transferRow(2), nullptr);
    EXPECT_EQ(w->height(), 240 + 2 * 30);
    EXPECT_EQ(window->windowHeight(), windowHeight + 60);
    // The other rows are untouched.
    EXPECT_EQ(w->transferRow(3), cid);
    EXPECT_TRUE(cid->data(0, Sending).toBool());
    EXPECT_EQ(w->transferRow(4)->data(1, ReceiveTotalPercent).toInt(), 1);
}

TEST_F(FileTransferTest, BarsOfARow) {
    // A 30-pixel row with a 71-pixel cell: four 5-pixel bars, 65 pixels wide.
    const QRect cell(10, 100, 71, 30);
    const int tops[4] = {103, 109, 116, 122};
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_EQ(TreeTransferItemDelegate::barRect(cell, bar), QRect(13, tops[bar], 65, 5)) << bar;
    }
    struct Case {
        int percent, width;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{50, 32}, Case{100, 65}, Case{250, 65}, Case{-5, 0}})
        EXPECT_EQ(TreeTransferItemDelegate::filledWidth(65, c.percent), c.width) << c.percent;

    // Painted: green sending bars above red receiving ones, grey only where a total runs.
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto* item = new QTreeWidgetItem;
    item->setData(1, SendFilePercent, 100);
    item->setData(1, SendTotalPercent, 50);
    item->setData(1, ReceiveFilePercent, 0);
    item->setData(1, ReceiveTotalPercent, 0);
    tree.addTopLevelItem(item);
    QImage image(71, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 71, 30);
    TreeTransferItemDelegate().paint(&painter, option, tree.model()->index(0, 1));
    painter.end();
    EXPECT_EQ(image.pixel(67, 5), qRgb(0, 180, 0)) << "the file bar is full";
    EXPECT_EQ(image.pixel(67, 11), qRgb(240, 240, 240)) << "the total bar's grey track";
    EXPECT_EQ(image.pixel(5, 11), qRgb(0, 180, 0));
    EXPECT_EQ(image.pixel(5, 18), qRgb(255, 255, 255)) << "no receiving: no track";
}

TEST_F(FileTransferTest, CancelActsOnTheSelectedRows) {
    window->show();
    panel->open();
    for (int id : {2, 3, 4})
        w->addTransferRow(id, Sending);
    EXPECT_FALSE(w->cancelButton()->isEnabled());
    w->transferRow(2)->setSelected(true);
    w->transferRow(4)->setSelected(true);
    EXPECT_TRUE(w->cancelButton()->isEnabled());
    w->cancelButton()->click();
    EXPECT_EQ(core.cancelled, (QList<int>{2, 4}));
    EXPECT_EQ(rows(), 1);
    EXPECT_NE(w->transferRow(3), nullptr);

    // Everything: the rows go and the widget is back to its size; the list is emptied while shown.
    w->addFiles({QStringLiteral("/tmp/x.txt")});
    w->cancelTransfers(-1);
    EXPECT_EQ(core.cancelledAll, 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(w->height(), 240);
    EXPECT_EQ(w->filesTree()->topLevelItemCount(), 0);

    // The session's end cancels everything.
    w->addTransferRow(3, Receiving);
    core.mode = 0;
    panel->onSessionStateChanged();
    EXPECT_EQ(core.cancelledAll, 2);
    EXPECT_EQ(rows(), 0);
}

TEST_F(FileTransferTest, OffersAreAskedOneAtATime) {
    fromWorker([&] {
        emit core.receive.fileRequest(2, offered({{"a.txt", 10}}));
        emit core.receive.fileRequest(3, offered({{"b.txt", 20}, {"c.txt", 30}}));
    });
    ASSERT_TRUE(waitUntil([&] { return w->queuedOffers() == 1; }));
    ASSERT_EQ(core.questions_.size(), 1u) << "the second waits for the first";
    EXPECT_EQ(core.questions_[0].name, "Bob");
    EXPECT_EQ(core.questions_[0].folder, QDir::homePath());
    EXPECT_EQ(core.questions_[0].files, QStringList{"a.txt"});

    // Decline answers the offer declined; the next dialog opens.
    core.answerQuestion(false, QStringLiteral("/tmp/in"));
    ASSERT_EQ(core.answers.size(), 1);
    EXPECT_FALSE(core.answers[0].accepted);
    EXPECT_EQ(core.answers[0].participant, 2);
    ASSERT_EQ(core.questions_.size(), 1u);
    EXPECT_EQ(core.questions_[0].participant, 3);
    EXPECT_EQ(core.questions_[0].folder, "/tmp/in/") << "the last folder, with a separator";

    // Accepted with "always": Cid's next offer is accepted without a dialog.
    core.answerQuestion(true, QStringLiteral("/tmp/cid"), true);
    EXPECT_TRUE(core.answers[1].accepted);
    EXPECT_EQ(core.answers[1].folder, "/tmp/cid/");
    EXPECT_EQ(core.answers[1].names, (QStringList{"b.txt", "c.txt"}));
    w->onFileRequest(3, offered({{"d.txt", 1}}));
    EXPECT_TRUE(core.questions_.empty());
    ASSERT_EQ(core.answers.size(), 3);
    EXPECT_TRUE(core.answers[2].accepted);
    EXPECT_EQ(core.answers[2].folder, "/tmp/cid/");
    EXPECT_FALSE(w->isAsking());
}

TEST_F(FileTransferTest, ALeaversOfferAndDialogGo) {
    w->onFileRequest(2, offered({{"a.txt", 1}}));
    w->onFileRequest(3, offered({{"b.txt", 1}}));
    w->onFileRequest(2, offered({{"c.txt", 1}}));
    ASSERT_EQ(core.questions_.size(), 1u);
    const IPanelCore::Ticket bobsTicket = core.questions_[0].ticket;
    panel->onParticipantRemoved(2);
    EXPECT_EQ(core.withdrawn, QList<IPanelCore::Ticket>{bobsTicket});
    ASSERT_EQ(core.questions_.size(), 1u);
    EXPECT_EQ(core.questions_[0].participant, 3);
    EXPECT_EQ(w->queuedOffers(), 0) << "Bob's second offer went with him";
    core.answerQuestion(true, QStringLiteral("/tmp"));
    EXPECT_TRUE(core.questions_.empty());
    ASSERT_EQ(core.answers.size(), 1);
    EXPECT_EQ(core.answers[0].participant, 3);

    // An always-apply folder is forgotten when its participant leaves.
    w->onFileRequest(3, offered({{"e.txt", 1}}));
    core.answerQuestion(true, QStringLiteral("/tmp"), true);
    EXPECT_FALSE(w->alwaysApplyFolder(3).isEmpty());
    w->removeRecipient(3);
    EXPECT_TRUE(w->alwaysApplyFolder(3).isEmpty());
}

TEST(FileTransferPanelTest, AllowedInASessionWithTheFeature) {
    ContentCore core;
    MainWindow window(core, nullptr);
    FileTransferPanel panel(window, core);
    struct Case {
        int mode;
        bool feature, allowed;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, true}, Case{2, false, false}}) {
        core.mode = c.mode;
        core.feature = c.feature;
        EXPECT_EQ(panel.isAllowed(), c.allowed) << c.mode << " " << c.feature;
    }
    EXPECT_EQ(panel.id(), 9);
    EXPECT_EQ(panel.key(), "file_transfer");
}

} // namespace
