// The program's file dialog: once a name typed in it is accepted, nothing of the dialog stays
// on the screen, its name completer's list included, even while the dialog object lives on.

#include "app/dialogs/FileDialog.h"

#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <fstream>

namespace velmio::test {
namespace {

std::string visibleWindows() {
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.append(QString::fromLatin1(widget->metaObject()->className()));
    return shown.join(QStringLiteral(", ")).toStdString();
}

TEST(FileDialogTest, ANameTypedAndAcceptedLeavesNoCompletionsOnTheScreen) {
    TempFolder folder;
    std::ofstream(folder.path() + "/agenda.bin") << "agenda";
    const QString path = QString::fromStdString(folder.path());
    FileDialog dialog(nullptr, QStringLiteral("Select files"), path, QStringLiteral("All Files (*)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(nullptr, model);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.open();
    ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));

    // The user types the file's whole path (the completer lists the file as it matches) and
    // presses Return: the keys go where the window sends them, as a user's do.
    const QString chosen = path + QStringLiteral("/agenda.bin");
    for (QChar c : chosen)
        QTest::keyClick(dialog.windowHandle(), c.toLatin1());
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(chosen.toStdString(), dialog.selectedFiles().join(QStringLiteral(", ")).toStdString());
    EXPECT_EQ("", visibleWindows()) << "still on the screen";
}

} // namespace
} // namespace velmio::test
