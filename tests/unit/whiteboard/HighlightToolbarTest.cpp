// The whiteboard tool bar: its buttons and pop-ups drive the drawing surface, the colour and
// width pictures, the participants menu's grants ('G') and revocations ('H'), and, in a
// language written from right to left, the row of buttons from the right and the text tool
// bar mirrored.
#include "tests/support/FakeWhiteboardHost.h"

#include "app/core/session/ParticipantList.h"
#include "app/panels/PanelTitle.h"
#include "app/whiteboard/ColorWindow.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/PenWidthWindow.h"
#include "app/whiteboard/TextToolBar.h"
#include "tests/support/Mirroring.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

constexpr int kOwnId = 1;

class ToolbarTest : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{kOwnId, wire};
    std::unique_ptr<LayeredWindow> surface;
    std::unique_ptr<HighlightToolbar> bar;
    ParticipantList participants;

    void SetUp() override {
        host.panelOpen = false;
        surface = std::make_unique<LayeredWindow>(true, host, nullptr, QColor(Qt::black));
        bar = std::make_unique<HighlightToolbar>(surface.get(), host, true);
    }
    void TearDown() override {
        bar.reset();
        surface.reset();
    }
    void addParticipant(int id, bool right) {
        auto* p = new ParticipantInfo;
        p->id = id;
        p->name = QStringLiteral("P%1").arg(id);
        p->canMultiUserWhiteboard = right;
        participants.add(p);
    }
    QAction* entry(int id) {
        for (QAction* a : bar->participantsMenu()->actions())
            if (!a->isSeparator() && a->data().toInt() == id && a != bar->allUsersAction())
                return a;
        return nullptr;
    }
    // The user toggles a menu entry.
    void click(QAction* action) {
        action->setChecked(!action->isChecked());
        bar->onParticipantActionTriggered(action);
    }
    // The messages sent since the last call, as "G7 H8 ...".
    std::string sent() {
        std::string s;
        for (const RoutedMessage& m : wire) {
            if (!s.empty())
                s += ' ';
            s += static_cast<char>(m.subtype) + std::to_string(m.to);
            EXPECT_TRUE(m.payload.isEmpty());
        }
        wire.clear();
        return s;
    }
};

TEST_F(ToolbarTest, SevenButtonsInOneRow) {
    EXPECT_EQ(bar->size(), QSize(250, 60));
    EXPECT_EQ(bar->titleFrame()->geometry(), QRect(0, 0, 250, 23));
    const std::pair<QPushButton*, int> buttons[] = {
        {bar->toolsButton(), 4},          {bar->colorButton(), 37},   {bar->strengthButton(), 70},
        {bar->textButton(), 103},         {bar->eraserButton(), 136}, {bar->saveButton(), 169},
        {bar->participantsButton(), 202},
    };
    for (auto [button, x] : buttons) {
        EXPECT_EQ(button->geometry(), QRect(x, 25, 30, 30));
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull()) << x;
    }
    EXPECT_TRUE(bar->participantsButton()->isEnabled());
    HighlightToolbar viewerBar(nullptr, host, false);
    EXPECT_FALSE(viewerBar.participantsButton()->isEnabled());
}

TEST_F(ToolbarTest, RightToLeftTheButtonsRunFromTheRightEdge) {
    struct Direction {
        Direction() { QApplication::setLayoutDirection(Qt::RightToLeft); }
        ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } direction;
    HighlightToolbar mirrored(surface.get(), host, true);
    mirrored.show();
    const std::pair<QPushButton*, int> buttons[] = {
        {mirrored.toolsButton(), 4},          {mirrored.colorButton(), 37},   {mirrored.strengthButton(), 70},
        {mirrored.textButton(), 103},         {mirrored.eraserButton(), 136}, {mirrored.saveButton(), 169},
        {mirrored.participantsButton(), 202},
    };
    for (auto [button, x] : buttons)
        EXPECT_EQ(button->geometry(), QRect(250 - x - 30, 25, 30, 30)) << x;
    EXPECT_EQ(mirrored.titleFrame()->geometry(), QRect(0, 0, 250, 23));
    TextToolBar text(QStringLiteral("Arial"), 12, false, false, false);
    text.show();
    EXPECT_EQ(unmirroredControls(&text).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(text.findChild<QWidget*>(QStringLiteral("m_btnUnderline"))->geometry(),
              QRect(TextToolBar::Width - 300 - 22, 6, 22, 22));
    // Back to left to right with the language.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    for (auto [button, x] : buttons)
        EXPECT_EQ(button->geometry(), QRect(x, 25, 30, 30)) << x;
}

TEST_F(ToolbarTest, ThePopupsSelectTools) {
    const QList<QAction*> tools = bar->toolsPopup()->actions();
    ASSERT_EQ(tools.size(), 11);
    const int order[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(tools[i]->data().toInt(), order[i]);
        EXPECT_FALSE(tools[i]->toolTip().isEmpty());
        EXPECT_FALSE(tools[i]->icon().isNull());
    }
    EXPECT_EQ(tools[1]->toolTip(), QStringLiteral("Line"));
    bar->onBtnToolsClicked();
    tools[1]->trigger();
    EXPECT_EQ(surface->tool(), 1);
    EXPECT_FALSE(bar->toolsPopup()->isVisible());

    const QList<QAction*> erasers = bar->eraserMenu()->actions();
    ASSERT_EQ(erasers.size(), 2);
    EXPECT_EQ(erasers[0]->text(), QStringLiteral("Erase all"));
    EXPECT_EQ(erasers[1]->text(), QStringLiteral("Eraser"));
    erasers[1]->trigger();
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    EXPECT_TRUE(surface->currentShape()->isEraser());
    erasers[0]->trigger();
    ASSERT_FALSE(host.published.empty());
    EXPECT_TRUE(host.published.back().isNull());

    struct Case {
        int tool;
        const char* picture;
    };
    for (Case c :
         {Case{0, "tool_cursor.png"}, Case{1, "tool_line.png"}, Case{2, "tool_freehand.png"},
          Case{10, "tool_arrow_left_full.png"}, Case{11, "tool_laser_pointer.png"}, Case{14, "tool_cursor.png"}})
        EXPECT_EQ(HighlightToolbar::toolPicture(c.tool), QLatin1String(c.picture)) << c.tool;
}

TEST_F(ToolbarTest, ColourAndWidthReachTheSurface) {
    QSignalSpy colours(bar.get(), &HighlightToolbar::colorChanged);
    bar->setColor(QColor(Qt::blue));
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(surface->penColor(), QColor(Qt::blue));
    bar->setPenWidth(16);
    EXPECT_EQ(surface->penWidth(), 16);
    for (auto [width, picture] : {std::pair{1, "btn_width_1.png"},
                                  {6, "btn_width_2.png"},
                                  {11, "btn_width_3.png"},
                                  {16, "btn_width_4.png"},
                                  {21, "btn_width_5.png"},
                                  {100, "btn_width_5.png"}})
        EXPECT_EQ(HighlightToolbar::widthPicture(width), QLatin1String(picture));

    // The swatch in (2, 2)-(7, 7): white outlined in its contrast colour; transparent hatched.
    EXPECT_EQ(HighlightToolbar::contrastColor(Qt::white), QColor(135, 135, 135));
    EXPECT_EQ(HighlightToolbar::contrastColor(Qt::black), QColor(120, 120, 120));
    QImage white = HighlightToolbar::colorIcon(Qt::white).toImage();
    EXPECT_EQ(white.pixel(2, 2), qRgb(135, 135, 135));
    EXPECT_EQ(white.pixel(5, 5), qRgb(255, 255, 255));
    QImage hatched = HighlightToolbar::colorIcon(Qt::transparent).toImage();
    EXPECT_EQ(hatched.pixel(4, 5), qRgb(255, 255, 255));
    EXPECT_EQ(hatched.pixel(3, 3), QColor(Qt::gray).rgb());
}

TEST_F(ToolbarTest, TheSwatchSitsInThePalettesWell) {
    // The palette picture reaches around the swatch's square, which it leaves empty, so the
    // chosen colour shows on the palette rather than floating beside it.
    const QImage palette =
        QImage(QStringLiteral(":/images/whiteboard/tool_color.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(palette.isNull());
    QRect ink;
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            if (qAlpha(palette.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    const QRect swatch(QPoint(2, 2), QPoint(7, 7));
    EXPECT_TRUE(ink.contains(swatch.adjusted(-1, -1, 1, 1)))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GT(ink.width(), 18);
    EXPECT_GT(ink.height(), 16);
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 6; ++x)
            EXPECT_EQ(qAlpha(palette.pixel(x, y)), 0) << x << "," << y;
}

// The colour, width and tool pickers open at their buttons, towards the left in a language
// written from right to left, and stay on the screen when the bar stands at its edge (the
// bar of a mirrored main window does, at the right).
TEST_F(ToolbarTest, ThePickersOpenBesideTheirButtonsAndStayOnTheScreen) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        HighlightToolbar placed(surface.get(), host, true);
        placed.show();
        const QRect area = placed.screen()->availableGeometry();
        const int middle = area.center().x() - placed.width() / 2;
        for (const int x : {area.left(), middle, area.right() + 1 - placed.width()}) {
            placed.move(x, area.top() + 20);
            QApplication::processEvents();
            const std::pair<QPushButton*, QWidget*> pickers[] = {{placed.colorButton(), placed.colorWindow()},
                                                                 {placed.strengthButton(), placed.penWidthWindow()},
                                                                 {placed.toolsButton(), placed.toolsPopup()}};
            for (auto [button, picker] : pickers) {
                const std::string name = button->objectName().toStdString() + " at x " + std::to_string(x);
                button->click();
                QApplication::processEvents();
                const QRect at(picker->pos(), picker->size());
                const QRect beside(button->mapToGlobal(QPoint(0, 0)), button->size());
                EXPECT_TRUE(picker->isVisible()) << name;
                EXPECT_TRUE(area.contains(at)) << name;
                EXPECT_TRUE(at.intersects(beside)) << name;
                if (x == middle) { // room on either side: at the button's leading corner
                    EXPECT_EQ(direction == Qt::RightToLeft ? QPoint(beside.right() - 10, beside.top() + 10)
                                                           : QPoint(beside.left() + 10, beside.top() + 10),
                              direction == Qt::RightToLeft ? at.topRight() : at.topLeft())
                        << name;
                }
                picker->hide();
            }
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(ToolbarTest, SaveAsksForANameAndWritesThePicture) {
    QString filter = HighlightToolbar::saveFilter();
    // One entry per format, none of them empty (an empty first entry would head the list).
    const QStringList entries = filter.split(QStringLiteral(";;"));
    EXPECT_TRUE(entries.contains(QStringLiteral("PNG (*.png)"))) << filter.toStdString();
    EXPECT_FALSE(entries.contains(QString())) << filter.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    host.folder = dir.path();
    host.picture = QImage(32, 16, QImage::Format_ARGB32);
    host.picture.fill(qRgb(10, 200, 30));
    bar->saveButton()->click();
    EXPECT_EQ(host.askedTitle, QStringLiteral("Save File"));
    EXPECT_EQ(host.askedProposed, dir.path() + QDir::separator() + QStringLiteral("Untitled"));
    EXPECT_EQ(host.askedFilter, filter);
    EXPECT_EQ(host.askedSuffix, QStringLiteral("png"));

    // Cancelled: nothing stored, nothing written.
    host.folder.clear();
    host.pendingSave(QString());
    EXPECT_TRUE(host.folder.isEmpty());

    bar->saveButton()->click();
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString file = dir.path() + QStringLiteral("/sub/board.png");
    host.pendingSave(file);
    EXPECT_EQ(host.folder, QDir::toNativeSeparators(dir.path() + QStringLiteral("/sub")));
    QImage written(file);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(32, 16));
    EXPECT_EQ(written.pixel(5, 5), qRgb(10, 200, 30));
    EXPECT_TRUE(host.warnings.empty());
}

// The picture saved is the screen as the user saw it on asking, not what shows while the
// question is on the screen (the dialog itself).
TEST_F(ToolbarTest, SaveWritesThePictureTakenBeforeTheQuestion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    host.picture = QImage(16, 16, QImage::Format_ARGB32);
    host.picture.fill(qRgb(10, 200, 30)); // the drawing
    bar->saveButton()->click();
    ASSERT_TRUE(host.pendingSave);
    host.picture.fill(qRgb(240, 240, 240)); // the dialog over it
    const QString file = dir.path() + QStringLiteral("/board.png");
    host.pendingSave(file);
    EXPECT_EQ(QImage(file).pixel(8, 8), qRgb(10, 200, 30));
}

// The folder the question starts in: the one saved to last, else the desktop folder, else,
// when that is not there (a fresh home), the home folder; never the program's working folder.
TEST_F(ToolbarTest, SaveProposesAFolderThatIsThere) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    const QString desktop = home.path() + QStringLiteral("/Desktop");
    const QString kept = home.path() + QStringLiteral("/boards");
    struct Case {
        const char* what;
        bool desktopThere;
        QString stored;
        QString proposed;
    } cases[] = {
        {"a fresh home", false, QString(), home.path()},
        {"a home with a desktop", true, QString(), desktop},
        {"a folder saved to before", true, kept, kept},
        {"a folder saved to before, gone since", true, home.path() + QStringLiteral("/gone"), desktop},
    };
    QDir(home.path()).mkdir(QStringLiteral("boards"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.desktopThere)
            QDir(home.path()).mkdir(QStringLiteral("Desktop"));
        HighlightToolbar fresh(surface.get(), host, true); // the desktop folder is read when made
        host.folder = c.stored;
        fresh.saveButton()->click();
        EXPECT_EQ(host.askedProposed, c.proposed + QDir::separator() + QStringLiteral("Untitled"));
    }
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// A picture that cannot be written (no such folder, a format the writer does not know)
// is reported to the user with the file's name; a name without a suffix is a PNG file.
TEST_F(ToolbarTest, SaveTellsTheUserWhenThePictureCannotBeWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    host.picture = QImage(8, 8, QImage::Format_ARGB32);
    host.picture.fill(Qt::red);
    const QString names[] = {dir.path() + QStringLiteral("/missing/board.png"),
                             dir.path() + QStringLiteral("/board.nosuchformat")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        host.warnings.clear();
        bar->saveButton()->click();
        host.pendingSave(name);
        ASSERT_EQ(host.warnings.size(), 1u);
        EXPECT_TRUE(host.warnings.front().contains(QDir::toNativeSeparators(name)));
    }
    host.warnings.clear();
    bar->saveButton()->click();
    host.pendingSave(dir.path() + QStringLiteral("/plain"));
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(QImageReader(dir.path() + QStringLiteral("/plain")).format(), QByteArray("png"));
}

TEST_F(ToolbarTest, TheParticipantsMenuGrantsAndRevokes) {
    addParticipant(kOwnId, false);
    addParticipant(7, false);
    addParticipant(8, true);
    bar->rebuildParticipantsMenu(participants);
    ASSERT_NE(bar->allUsersAction(), nullptr);
    EXPECT_EQ(entry(kOwnId), nullptr);
    ASSERT_NE(entry(7), nullptr);
    EXPECT_FALSE(entry(7)->isChecked());
    // 8's join claims the right: a claim is no grant, and nothing is sent.
    EXPECT_FALSE(entry(8)->isChecked());
    EXPECT_FALSE(bar->holdsDrawingRight(8));
    EXPECT_EQ(sent(), "");
    click(entry(8));
    EXPECT_EQ(sent(), "G8");

    click(entry(7));
    EXPECT_EQ(sent(), "G7");
    EXPECT_TRUE(bar->holdsDrawingRight(7));
    click(entry(7));
    EXPECT_EQ(sent(), "H7");
    EXPECT_FALSE(bar->holdsDrawingRight(7));

    // "All users": the unchecked get 'G', the checked keep their right silently.
    click(bar->allUsersAction());
    EXPECT_EQ(sent(), "G7");
    EXPECT_FALSE(entry(8)->isChecked());
    EXPECT_TRUE(bar->holdsDrawingRight(7));
    EXPECT_TRUE(bar->holdsDrawingRight(8));

    // Newcomers while "All users" is checked: individual checks for everybody there; a
    // newcomer gets no right, whatever its join claims.
    ParticipantInfo nine;
    nine.id = 9;
    nine.name = QStringLiteral("Dee & Co");
    nine.canMultiUserWhiteboard = true;
    bar->addParticipantAction(nine);
    // Its entry shows the name as the other participant menus do: in its own direction
    // between marks of the menu's, its '&' no mnemonic.
    EXPECT_EQ(entry(9)->text(), QStringLiteral("\u200E\u202ADee && Co\u202C\u200E"));
    EXPECT_FALSE(bar->allUsersAction()->isChecked());
    EXPECT_TRUE(entry(7)->isChecked() && entry(8)->isChecked());
    EXPECT_FALSE(entry(9)->isChecked());
    EXPECT_FALSE(bar->holdsDrawingRight(9));
    EXPECT_EQ(sent(), "");
    ParticipantInfo ten;
    ten.id = 10;
    bar->addParticipantAction(ten);
    EXPECT_FALSE(entry(10)->isChecked());
    EXPECT_EQ(sent(), "");

    // Checking one entry while "All users" is checked leaves only that one with the right.
    click(bar->allUsersAction());
    EXPECT_EQ(sent(), "G9 G10");
    click(entry(8));
    EXPECT_FALSE(bar->allUsersAction()->isChecked());
    EXPECT_EQ(sent(), "H7 H9 H10");

    // Unchecking "All users" revokes from everybody in the menu.
    click(bar->allUsersAction());
    EXPECT_EQ(sent(), "G7 G9 G10");
    click(bar->allUsersAction());
    EXPECT_EQ(sent(), "H7 H8 H9 H10");

    bar->removeParticipantAction(ten);
    EXPECT_EQ(entry(10), nullptr);
    EXPECT_FALSE(bar->holdsDrawingRight(10));
}

} // namespace
} // namespace velmio::test
