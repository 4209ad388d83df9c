// The request dialog for offered files: the list and its sizes, and what Accept does with
// the folder box (created, refused, same names, typed or chosen folders).

#include "ContentTestSupport.h"

#include "app/dialogs/FileTransferRqDialog.h"
#include "app/widgets/QCustomLineEdit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace velmio;
using namespace velmio::test;

namespace {

class RequestDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = QString::fromStdString(folder.path());
        files.reset(offered({{"one.txt", 999}, {"two.txt", 1000}, {"three.txt", 1001}}));
        dialog.setRequest(7, QStringLiteral("Bob"), *files);
        dialog.setQuestion([this](const QString& text, std::function<void(bool)> answer) {
            questions.append(text);
            pending = std::move(answer);
        });
        dialog.setNotice([this](const QString& text) { notices.append(text); });
        QObject::connect(&dialog, &QDialog::finished, [this](int r) { result = r; });
        dialog.open();
    }
    void typeFolder(const QString& f) { dialog.folderEdit()->setText(QDir::toNativeSeparators(f)); }

    TempFolder folder;
    QString dir;
    std::unique_ptr<Array<FileRequestInfo>> files;
    FileTransferRqDialog dialog;
    QStringList questions, notices;
    std::function<void(bool)> pending;
    int result = -1;
};

TEST_F(RequestDialogTest, ListsTheFilesWithTheirSizes) {
    QTreeWidget* tree = dialog.filesTree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    const char* sizes[3] = {"999.000 bytes", "1000.000 bytes", "1.001 KB"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->text(1), QLatin1String(sizes[i])) << i;
    EXPECT_EQ(dialog.infoLabel()->text(), "\u200E\u202ABob\u202C\u200E wants to transfer 3 file(s) to your "
                                          "computer.\nThe total size of all files is 3.000 KB");
    EXPECT_EQ(dialog.size(), QSize(362, 254));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.isAlwaysApply());
}

TEST_F(RequestDialogTest, AMissingFolderIsCreated) {
    const QString target = dir + "/new/inner";
    typeFolder(target);
    dialog.acceptButton()->click();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(dialog.targetFolder(), target) << "the typed folder is the one used";
}

TEST_F(RequestDialogTest, RefusedFoldersKeepTheDialogOpen) {
    typeFolder(QStringLiteral("   "));
    dialog.acceptButton()->click();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(notices, QStringList{FileTransferRqDialog::emptyFolderNotice()});
    // A folder that cannot be made (under a plain file) is said, not accepted.
    QFile(dir + "/plain").open(QIODevice::WriteOnly);
    typeFolder(dir + "/plain/sub");
    dialog.acceptButton()->click();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(notices.last(), FileTransferRqDialog::folderNotCreatedNotice());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(RequestDialogTest, ANameAlreadyThereAsksOnce) {
    QFile(dir + "/two.txt").open(QIODevice::WriteOnly);
    QFile(dir + "/three.txt").open(QIODevice::WriteOnly);
    for (bool yes : {false, true}) {
        result = -1;
        questions.clear();
        dialog.open();
        typeFolder(dir);
        dialog.acceptButton()->click();
        dialog.acceptButton()->click(); // while the question is open nothing more happens
        ASSERT_EQ(questions.size(), 1) << yes;
        EXPECT_TRUE(questions[0].contains("numbered names"));
        EXPECT_EQ(result, -1);
        pending(yes);
        EXPECT_EQ(result, yes ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(RequestDialogTest, TheFolderChooser) {
    dialog.setTargetFolder(dir);
    QString started;
    QString answer;
    dialog.setFolderChooser([&](const QString&, const QString& start, std::function<void(QString)> done) {
        started = start;
        done(answer);
    });
    answer.clear(); // cancelled: the folder stays
    dialog.browseButton()->click();
    EXPECT_EQ(started, dir);
    EXPECT_EQ(dialog.targetFolder(), dir);
    EXPECT_EQ(dialog.folderEdit()->text(), QDir::toNativeSeparators(dir));
    answer = dir + "/chosen";
    dialog.browseButton()->click();
    EXPECT_EQ(dialog.targetFolder(), answer);
    EXPECT_EQ(dialog.folderEdit()->text(), QDir::toNativeSeparators(answer));
    dialog.alwaysApplyBox()->setChecked(true);
    dialog.acceptButton()->click();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.isAlwaysApply());

    dialog.open();
    result = -1;
    dialog.declineButton()->click();
    EXPECT_EQ(result, QDialog::Rejected);
}

// What a hostile participant may offer after the parser's checks: as many files as it takes,
// each of the largest size it reads. The dialog lists what fits and counts the rest; the
// total stops at the largest number instead of running over.
TEST(RequestDialogOfferTest, AHugeOfferIsListedInPartAndItsTotalHoldsTheLargestSize) {
    QList<QPair<QString, int64_t>> list;
    for (int i = 0; i < 10000; ++i)
        list.append({QStringLiteral("file%1.bin").arg(i), 999999999999999999LL});
    std::unique_ptr<Array<FileRequestInfo>> files(offered(list));
    FileTransferRqDialog dialog;
    dialog.setRequest(7, QStringLiteral("Mallory"), *files);
    QTreeWidget* tree = dialog.filesTree();
    ASSERT_EQ(tree->topLevelItemCount(), FileTransferRqDialog::MaxShownFiles + 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("file0.bin"));
    EXPECT_EQ(tree->topLevelItem(FileTransferRqDialog::MaxShownFiles)->text(0),
              QStringLiteral("... and %1 more file(s)").arg(10000 - FileTransferRqDialog::MaxShownFiles));
    EXPECT_TRUE(dialog.infoLabel()->text().startsWith(
        QStringLiteral("\u200E\u202AMallory\u202C\u200E wants to transfer 10000 file(s) to your computer.")))
        << dialog.infoLabel()->text().toStdString();
    // Ten thousand names do not grow the form: only the question's wrapped lines may, and
    // this one takes a line more than the form's two.
    EXPECT_EQ(dialog.width(), 362);
    EXPECT_GE(dialog.height(), 254);
    EXPECT_LT(dialog.height(), 254 + 2 * dialog.infoLabel()->fontMetrics().lineSpacing());
}

} // namespace
