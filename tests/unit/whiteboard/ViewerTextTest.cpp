// A viewer's text: written in its own window, rendered to a transparent picture, placed over
// the picture with the next press and sent to the presenter, who draws it unscaled. Also the
// two text bars' controls.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"

#include "app/messages/ModuleSubtype.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/GTextViewer.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/TextToolBar.h"
#include "app/whiteboard/ViewerTextEdit.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomTextEdit.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

constexpr int kTextPresenter = 1;
constexpr int kTextViewer = 7;

void viewerTextMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Equal as premultiplied pixels, to one step (drawing over transparency goes through them).
bool samePremultiplied(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    return true;
}

class ViewerTextTest : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost viewerHost{kTextViewer, wire};
    ViewerDlg viewer;
    std::unique_ptr<LayeredWindow> surface;

    void SetUp() override {
        viewer.onScreenSize(1600, 1200);
        viewer.resize(800, 600);
        viewer.show();
        viewerHost.viewerWindow = &viewer;
        surface = std::make_unique<LayeredWindow>(false, viewerHost, &viewer, QColor(Qt::darkBlue));
    }
    void stretch(bool on) {
        viewer.setStretched(on);
        ASSERT_EQ(viewer.isStretched(), on);
    }
    ViewerTextEdit* openEditor() {
        surface->setTool(LayeredWindow::TextTool);
        ViewerTextEdit* editor = surface->viewerTextEdit();
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        return editor;
    }
    ViewerTextEdit* write(const QString& text) {
        ViewerTextEdit* editor = openEditor();
        QTest::keyClicks(editor->textEdit(), text);
        return editor;
    }
    // The colour of the last typed letter.
    static QColor lastColor(ViewerTextEdit* editor) {
        QTextCursor cursor(editor->textEdit()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.charFormat().foreground().color();
    }
};

TEST_F(ViewerTextTest, OkGivesATransparentPictureThatTheNextLeftPressSends) {
    stretch(false);
    ViewerTextEdit* editor = write(QStringLiteral("Note"));
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->textEdit()->document()->isEmpty());
    ASSERT_NE(surface->viewerText(), nullptr);
    const QImage picture = surface->viewerText()->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_FALSE(paintedRect(picture).isEmpty());
    EXPECT_TRUE(surface->isVisible());

    viewerTextMouse(surface.get(), QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::NoButton);
    viewerTextMouse(surface.get(), QEvent::MouseButtonPress, QPoint(50, 60), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(surface->viewerText(), nullptr);
    EXPECT_FALSE(surface->isVisible());
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().to, kTextPresenter);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::WHITEBOARD_DATA);
    auto shape = WhiteboardShapeMessage::decode(wire.front().payload.constData(),
                                                static_cast<int>(wire.front().payload.size()));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->type, GTextViewerType);
    EXPECT_EQ(QPoint(shape->x1, shape->y1), QPoint(50, 60) + viewer.windowToRemote(QPoint(0, 0)));
    // The record rebuilds the same picture, pixel for pixel.
    GTextViewer back;
    ASSERT_TRUE(back.deserialize(wire.front().payload.constData(), static_cast<int>(wire.front().payload.size())));
    EXPECT_EQ(back.image(), picture);

    // The presenter draws it at that point, at the size the viewer rendered it.
    std::deque<RoutedMessage> presenterWire;
    FakeWhiteboardHost presenterHost{kTextPresenter, presenterWire};
    presenterHost.panelOpen = false;
    presenterHost.monitorOffset = QPoint(10, 20); // one monitor shared: moved by its offset
    LayeredWindow presenter(true, presenterHost, nullptr, QColor(Qt::red));
    const QByteArray& sent = wire.front().payload;
    presenter.onWhiteboardData(*WhiteboardShapeMessage::decode(sent.constData(), static_cast<int>(sent.size())));
    ASSERT_FALSE(presenterHost.published.empty());
    const QPoint at(shape->x1 + 10, shape->y1 + 20);
    EXPECT_TRUE(samePremultiplied(presenterHost.published.back().copy(QRect(at, picture.size())), picture));
    EXPECT_EQ(paintedRect(presenterHost.published.back()), paintedRect(picture).translated(at));
}

TEST_F(ViewerTextTest, AnyOtherPressDiscardsTheText) {
    ViewerTextEdit* editor = write(QStringLiteral("Gone"));
    editor->okButton()->click();
    viewerTextMouse(surface.get(), QEvent::MouseButtonPress, QPoint(50, 60), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(surface->viewerText(), nullptr);
    EXPECT_FALSE(surface->isVisible());
    EXPECT_TRUE(wire.empty());

    // Cancel hides the editor and the surface without a picture.
    editor = write(QStringLiteral("Never"));
    editor->cancelButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(surface->isVisible());
    EXPECT_EQ(surface->viewerText(), nullptr);
    EXPECT_TRUE(editor->textEdit()->document()->isEmpty());
}

TEST_F(ViewerTextTest, TheWaitingTextShowsAtTheSizeItWillHaveInThePicture) {
    struct Case {
        bool stretched;
        int percent;
        double shrink;
    };
    // 1:1 at 100 % full size; at 50 % half; stretched 1600 x 1200 into 800 x 600 (factor 2.0) half.
    for (Case c : {Case{false, 100, 1.0}, Case{false, 50, 0.5}, Case{true, 100, 0.5}, Case{false, 0, 1.0},
                   Case{false, 250, 1.0}}) {
        stretch(c.stretched);
        viewerHost.percent = c.percent;
        ViewerTextEdit* editor = write(QStringLiteral("Size"));
        editor->okButton()->click();
        ASSERT_NE(surface->viewerText(), nullptr);
        const QSize full = surface->viewerText()->image().size();
        const QSize shown = surface->viewerText()->viewImage().size();
        EXPECT_NEAR(shown.width(), full.width() * c.shrink, 1.0) << c.stretched << " " << c.percent;
        EXPECT_NEAR(shown.height(), full.height() * c.shrink, 1.0) << c.stretched << " " << c.percent;
        viewerTextMouse(surface.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    }
}

TEST(GTextViewerScale, FactorsAndScalesOutsideTheirRangeGiveNoEmptyOrEndlessSize) {
    QImage rendered(120, 40, QImage::Format_ARGB32);
    rendered.fill(Qt::red);
    GTextViewer text;
    text.setImage(rendered);
    struct Case {
        double sx, sy;
        int percent;
        QSize view;
    };
    for (Case c : {Case{0.0, 0.0, 100, QSize(4096, 4096)}, Case{-2.0, 1.0, 100, QSize(4096, 40)},
                   Case{1000.0, 1000.0, 100, QSize(1, 1)}, Case{1.0, 1.0, -5, QSize(120, 40)},
                   Case{1.0, 1.0, 101, QSize(120, 40)}, Case{2.0, 2.0, 50, QSize(30, 10)}}) {
        text.setViewScale(c.sx, c.sy, c.percent);
        EXPECT_EQ(text.viewImage().size(), c.view) << c.sx << " " << c.sy << " " << c.percent;
    }
}

TEST_F(ViewerTextTest, TheEraserColourShowsAsTheKeyColourAlsoAfterEmptying) {
    surface->onColorChanged(Qt::transparent);
    ViewerTextEdit* editor = write(QStringLiteral("ab"));
    EXPECT_EQ(lastColor(editor), QColor(161, 178, 193));
    editor->textEdit()->selectAll();
    QTest::keyClick(editor->textEdit(), Qt::Key_Delete);
    QTest::keyClicks(editor->textEdit(), QStringLiteral("c"));
    EXPECT_EQ(lastColor(editor), QColor(161, 178, 193));
    // A colour chosen while the editor is open colours the whole text.
    surface->onColorChanged(Qt::red);
    EXPECT_EQ(lastColor(editor), QColor(Qt::red));
}

TEST_F(ViewerTextTest, StylesApplyToTheWholeTextAndABadSizeChangesNothing) {
    ViewerTextEdit* editor = write(QStringLiteral("already typed"));
    editor->italicButton()->click();
    QTextCursor first(editor->textEdit()->document());
    first.setPosition(1);
    EXPECT_TRUE(first.charFormat().fontItalic());

    const double before = editor->pointSize();
    QListWidgetItem bad(QStringLiteral("-3"));
    editor->onFontSizeItemClicked(&bad);
    QListWidgetItem word(QStringLiteral("big"));
    editor->onFontSizeItemClicked(&word);
    EXPECT_EQ(editor->pointSize(), before);
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontPointSize(), before);
    QListWidgetItem good(QStringLiteral("20"));
    editor->onFontSizeItemClicked(&good);
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontPointSize(), 20.0);
    // The lists start at the current family and "14".
    EXPECT_EQ(editor->sizeBox()->shownText(), QStringLiteral("14"));
}

// Prefixes every text of the two bars, as a language would translate them.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString c = QLatin1String(context);
        if (c == QLatin1String("velmio::TextToolBar") || c == QLatin1String("TextToolBar"))
            return QStringLiteral("T:") + QLatin1String(source);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(TextToolBarTest, ControlUTogglesUnderlineAndALanguageChangeTranslatesTheTooltipsOnly) {
    TextToolBar bar(QStringLiteral("Arial"), 14.0, false, false, false);
    EXPECT_EQ(bar.size(), QSize(330, 37));
    EXPECT_EQ(bar.objectName(), QStringLiteral("Main"));
    EXPECT_EQ(bar.sizeBox()->shownText(), QStringLiteral("14"));
    bar.show();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    QSignalSpy underline(&bar, &TextToolBar::underline);
    QTest::keyClick(&bar, Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(underline.wait(5000) || underline.count() > 0);
    EXPECT_EQ(underline.count(), 1);
    EXPECT_TRUE(underline.front().front().toBool());
    EXPECT_TRUE(bar.underlineButton()->isChecked());

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.boldButton()->toolTip(), QStringLiteral("T:&Bold"));
    EXPECT_EQ(bar.italicButton()->toolTip(), QStringLiteral("T:&Italic"));
    EXPECT_EQ(bar.underlineButton()->toolTip(), QStringLiteral("T:&Underline"));
    for (QPushButton* b : {bar.boldButton(), bar.italicButton(), bar.underlineButton()})
        EXPECT_TRUE(b->text().isEmpty());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace velmio::test
