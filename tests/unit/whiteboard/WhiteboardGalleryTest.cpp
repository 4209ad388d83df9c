// Writes pictures of the whiteboard into gallery/ of the build folder, so that anyone can
// look at the result: the tool bar and its three menus, each shape on a presenter's
// surface over a desktop, and a viewer's eraser preview in the key colour; the colour and
// width pickers, a presenter's open text box with its frame and font bar, a committed text,
// and the viewer's text editor.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"
#include "tests/support/PanelTestSupport.h"

#include "app/core/session/ParticipantList.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/ColorWindow.h"
#include "app/whiteboard/GText.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/PenWidthWindow.h"
#include "app/whiteboard/ShapeFactory.h"
#include "app/whiteboard/TextToolBar.h"
#include "app/whiteboard/ViewerTextEdit.h"
#include "app/whiteboard/WhiteboardPanel.h"
#include "app/widgets/QCustomTextEdit.h"
#include "resources/StyleSheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "tests/support/GalleryPicture.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

QImage grabbed(QWidget* w) {
    w->adjustSize();
    return w->grab().toImage();
}

// A desktop-like background with the drawing laid over it as the capture path does.
QImage overDesktop(const QImage& drawing) {
    QImage desktop(drawing.size(), QImage::Format_ARGB32);
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x)
            desktop.setPixel(x, y, ((x / 16 + y / 16) & 1) ? qRgb(232, 236, 240) : qRgb(212, 218, 226));
    QPainter painter(&desktop);
    painter.setOpacity(LayeredWindow::DrawingOpacity);
    painter.drawImage(0, 0, drawing);
    return desktop;
}

// The program's style sheet while a picture is taken (title strip, buttons, menus).
struct ProgramLook {
    ProgramLook() { qApp->setStyleSheet(applicationStyleSheet()); }
    ~ProgramLook() { qApp->setStyleSheet(QString()); }
};

TEST(WhiteboardGallery, ToolBarAndMenus) {
    ProgramLook look;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    HighlightToolbar bar(&surface, host, true);
    ParticipantList participants;
    for (auto [id, name, right] : {std::tuple{2, "Alice", true}, {3, "Bob", false}, {4, "Chidi", true}}) {
        auto* p = new ParticipantInfo;
        p->id = id;
        p->name = QString::fromLatin1(name);
        p->canMultiUserWhiteboard = right;
        participants.add(p);
    }
    bar.rebuildParticipantsMenu(participants);
    bar.setColor(QColor(Qt::transparent));
    saveGalleryPicture(bar.grab().toImage(), QStringLiteral("whiteboard_toolbar.png"));
    saveGalleryPicture(grabbed(bar.toolsPopup()), QStringLiteral("whiteboard_tools_menu.png"));
    saveGalleryPicture(grabbed(bar.eraserMenu()), QStringLiteral("whiteboard_eraser_menu.png"));
    saveGalleryPicture(grabbed(bar.participantsMenu()), QStringLiteral("whiteboard_participants_menu.png"));
    // Each menu is as wide as its longest entry: no entry's text is cut.
    for (QMenu* menu : {bar.eraserMenu(), bar.participantsMenu()})
        for (const QAction* action : menu->actions())
            EXPECT_GE(menu->width(), menu->fontMetrics().horizontalAdvance(action->text().remove(QLatin1Char('&'))))
                << action->text().toStdString();
}

TEST(WhiteboardGallery, PanelInTheMainWindow) {
    ProgramLook look;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    FakePanelCore core;
    core.mode = 1;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* panel = new WhiteboardPanel(window, core, host);
    window.initPanels({panel, new ControlbarPanel(window, core)});
    window.updateActionButtons();
    panel->open();
    QApplication::processEvents();
    saveGalleryPicture(window.grab().toImage(), QStringLiteral("whiteboard_panel.png"));
    panel->close();
}

TEST(WhiteboardGallery, EachShapeOnAPresenterSurface) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    const QColor colours[] = {QColor(220, 40, 40), QColor(30, 110, 220), QColor(30, 160, 70), QColor(240, 160, 20)};
    for (int type = GLineType; type <= GFLeftArrowType; ++type) {
        auto shape = ShapeFactory::create(type);
        shape->setColor(colours[type % 4]);
        shape->setPenWidth(type == GFreeHandType ? 9 : 5);
        shape->setStartPoint(QPoint(20, 20));
        shape->setEndPoint(QPoint(20, 20));
        if (type == GFreeHandType)
            for (int i = 1; i <= 16; ++i)
                shape->setEndPoint(QPoint(20 + i * 10, 60 + static_cast<int>(35 * std::sin(i / 2.5))));
        else
            shape->setEndPoint(QPoint(180, 100));
        Array<char> bytes;
        shape->serialize(bytes);
        surface.setTool(LayeredWindow::EraseAllTool);
        surface.onWhiteboardData(*WhiteboardShapeMessage::decode(bytes.data, bytes.count));
        QImage drawing = surface.drawingImage().copy(0, 0, 200, 120);
        EXPECT_FALSE(isUniform(drawing)) << "shape " << type << " drew nothing";
        saveGalleryPicture(overDesktop(drawing),
                           QStringLiteral("whiteboard_shape_%1.png").arg(type, 2, 10, QLatin1Char('0')));
    }
}

TEST(WhiteboardGallery, ViewerEraserPreviewInTheKeyColour) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(7, wire);
    ViewerDlg viewer;
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    host.viewerWindow = &viewer;
    LayeredWindow surface(false, host, &viewer, QColor(Qt::blue));
    surface.setTool(LayeredWindow::EraserTool);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), surface.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(40, 150), Qt::LeftButton);
    for (int x = 50; x <= 360; x += 10)
        send(QEvent::MouseMove, QPoint(x, 150 + static_cast<int>(60 * std::sin(x / 50.0))), Qt::LeftButton);
    saveGalleryPicture(surface.grab().toImage(), QStringLiteral("whiteboard_viewer_preview.png"));
    send(QEvent::MouseButtonRelease, QPoint(360, 150), Qt::NoButton);
}

TEST(WhiteboardGallery, ColourAndWidthPickers) {
    ProgramLook look;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    HighlightToolbar bar(&surface, host, true);
    // Popups with a translucent background: shown on white, as they are on a desktop.
    auto onWhite = [](QWidget* w) {
        QImage image(w->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, w->grab().toImage());
        return image;
    };
    saveGalleryPicture(onWhite(bar.colorWindow()), QStringLiteral("whiteboard_colour_picker.png"));
    saveGalleryPicture(onWhite(bar.penWidthWindow()), QStringLiteral("whiteboard_width_picker.png"));
}

TEST(WhiteboardGallery, PresenterTextBoxOpenAndCommitted) {
    ProgramLook look;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(30, 110, 220));
    surface.setTool(LayeredWindow::TextTool);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), surface.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(60, 130), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(300, 190), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(300, 190), Qt::NoButton);
    GText* box = surface.textBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box->textEdit(), QStringLiteral("Quarterly figures"));
    box->textBar()->boldButton()->setChecked(true);

    // The surface (veil, frame, the edit over the box) over a desktop, the font bar where it
    // stands above the box.
    const QRect area(0, 0, 400, 240);
    QImage nothing(area.size(), QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    QImage picture = overDesktop(nothing);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, surface.grab(area).toImage());
        TextToolBar* bar = box->textBar();
        painter.drawImage(surface.mapFromGlobal(bar->pos()), bar->grab().toImage());
    }
    saveGalleryPicture(picture, QStringLiteral("whiteboard_text_open.png"));

    surface.commitText();
    saveGalleryPicture(overDesktop(surface.drawingImage().copy(area)), QStringLiteral("whiteboard_text_committed.png"));
}

TEST(WhiteboardGallery, ViewerTextEditor) {
    ProgramLook look;
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(7, wire);
    ViewerDlg viewer;
    viewer.onScreenSize(400, 300);
    viewer.resize(400, 300);
    viewer.show();
    host.viewerWindow = &viewer;
    LayeredWindow surface(false, host, &viewer, QColor(200, 40, 40));
    surface.setTool(LayeredWindow::TextTool);
    ViewerTextEdit* editor = surface.viewerTextEdit();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->textEdit(), QStringLiteral("See the second column"));
    editor->italicButton()->click();
    saveGalleryPicture(editor->grab().toImage(), QStringLiteral("whiteboard_viewer_text_editor.png"));
}

} // namespace
} // namespace velmio::test
