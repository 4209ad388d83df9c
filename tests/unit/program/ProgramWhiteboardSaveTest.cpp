// The whiteboard's Save in the running program: the program's save dialog, accepted with
// the name it proposes ("Untitled"), writes the picture as a PNG file; the type chosen in
// the dialog names the file and its format.

#include "ProgramTestApplication.h"

#include "app/core/controller/Application.h"
#include "app/main/JuxWhiteboardHost.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace velmio::test {
namespace {

// The program's host asks for the name and warns; the rest stands still (no session).
class SavingHost : public IWhiteboardHost {
public:
    explicit SavingHost(JuxWhiteboardHost& program) : m_program(program) {}
    void publishWhiteboardImage(const QImage&) override {}
    bool hasCompositingManager() const override { return false; }
    void sendShape(int, const WhiteboardShapeMessage&) override {}
    void sendDrawingRight(int, bool) override {}
    void acknowledgePointer(int) override {}
    int presenterParticipantId() const override { return 1; }
    int ownParticipantId() const override { return 1; }
    int scalePercent() const override { return 100; }
    QPoint sharedMonitorOffset() const override { return {}; }
    bool isWhiteboardPanelOpen() const override { return false; }
    bool isWhiteboardPanelAllowed() const override { return true; }
    QWidget* mainWindow() const override { return nullptr; }
    QString whiteboardFolder() const override { return folder; }
    void setWhiteboardFolder(const QString& f) override { folder = f; }
    void askSaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         const QString& defaultSuffix, std::function<void(const QString&)> done) override {
        m_program.askSaveFileName(title, proposed, filter, defaultSuffix, std::move(done));
    }
    QImage whiteboardPicture() const override { return picture; }
    void warn(const QString& text) override { m_program.warn(text); }
    void placeOverViewerWindow(QWidget*) override {}

    QString folder;
    QImage picture;

private:
    JuxWhiteboardHost& m_program;
};

QFileDialog* openSaveDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A presenter's tool bar over the program's host, saving a picture into a folder of its own.
class ProgramWhiteboardSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        host.folder = dir.path();
        host.picture = QImage(24, 12, QImage::Format_ARGB32);
        host.picture.fill(qRgb(200, 40, 10));
    }

    Application& app = programApplication();
    JuxWhiteboardHost program{app.controller(), app.configuration()};
    SavingHost host{program};
    QTemporaryDir dir;
    LayeredWindow surface{true, host, nullptr, QColor(Qt::black)};
    HighlightToolbar bar{&surface, host, true};
};

TEST_F(ProgramWhiteboardSave, TheProposedNameWritesAPngFile) {
    bar.saveButton()->click();
    QFileDialog* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Untitled"));
    static_cast<QDialog*>(dialog)->accept(); // the user clicks Save

    const QString written = dir.path() + QStringLiteral("/Untitled.png");
    ASSERT_TRUE(QFileInfo::exists(written)) << QDir(dir.path()).entryList().join(u' ').toStdString();
    QImageReader reader(written);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage picture = reader.read();
    EXPECT_EQ(picture.size(), QSize(24, 12));
    EXPECT_EQ(picture.pixel(3, 3), qRgb(200, 40, 10));
    EXPECT_EQ(host.folder, QDir::toNativeSeparators(dir.path()));
}

// The user picks a type in "Files of type" with the keys, as from the keyboard.
void chooseType(QFileDialog* dialog, const QString& type) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    const int wanted = types->findText(type);
    ASSERT_GE(wanted, 0) << type.toStdString();
    while (types->currentIndex() != wanted)
        QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

// The list of types opens at PNG (so the pictures saved before show in it), and the type
// chosen there decides: a name typed without a suffix gets the type's suffix and is written
// in its format; a suffix typed decides the format itself.
TEST_F(ProgramWhiteboardSave, TheTypeChosenNamesTheFileAndItsFormat) {
    struct Case {
        const char* type; // chosen in the dialog (null: the one it opens at)
        const char* typed;
        const char* written;
        const char* format;
    } cases[] = {
        {nullptr, "plain", "plain.png", "png"},
        {"JPEG (*.jpeg)", "board", "board.jpeg", "jpeg"},
        {"BMP (*.bmp)", "board", "board.bmp", "bmp"},
        {"BMP (*.bmp)", "typed.png", "typed.png", "png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        bar.saveButton()->click();
        QFileDialog* dialog = openSaveDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter().toStdString(), "PNG (*.png)");
        if (c.type)
            chooseType(dialog, QString::fromLatin1(c.type));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromLatin1(c.typed));
        static_cast<QDialog*>(dialog)->accept(); // the user clicks Save

        const QString written = dir.path() + u'/' + QString::fromLatin1(c.written);
        ASSERT_TRUE(QFileInfo::exists(written)) << QDir(dir.path()).entryList().join(u' ').toStdString();
        EXPECT_EQ(QImageReader(written).format(), QByteArray(c.format));
    }
}

} // namespace
} // namespace velmio::test
