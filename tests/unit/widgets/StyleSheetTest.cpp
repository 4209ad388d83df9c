#include "resources/StyleSheet.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/StyleClass.h"
#include "resources/generator/Palette.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace velmio;
using velmio::test::countPixels;

namespace {

const char* const kPanelKeys[] = {"join_session",
                                  "session_information_panel",
                                  "whiteboard",
                                  "chat",
                                  "application_selection",
                                  "file_transfer",
                                  "settings",
                                  "remote_keyboard"};

QStringList allImages() {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        if (!path.contains(QLatin1String("@2x")))
            paths.append(path);
    }
    paths.sort();
    return paths;
}

QImage grabbed(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// A panel button as the panels make it: class before the first polish.
std::unique_ptr<QPushButton> styledPanelButton(const char* key, QWidget* parent) {
    auto button = std::make_unique<QPushButton>(QStringLiteral("Join Session"), parent);
    setStyleClass(button.get(), QStringLiteral("%1 toolbutton").arg(QLatin1String(key)));
    button->setCheckable(true);
    button->setFixedSize(34, 34);
    button->setIconSize(QSize(34, 34));
    return button;
}

class StyleSheet : public test::StyledTest {};

} // namespace

TEST(Images, EveryPictureHasItsDoubleAndTransparentCorners) {
    const QStringList paths = allImages();
    ASSERT_GT(paths.size(), 100);
    // Strips and veils fill their whole rectangle, and cursors with their hot spot at (0, 0)
    // (the click pointer's arrow too) have their point there; everything else stands on
    // transparency.
    const QSet<QString> filled = {QStringLiteral(":/images/decoration/divider.png"),
                                  QStringLiteral(":/images/decoration/main_toolbar_bg.png"),
                                  QStringLiteral(":/images/session_toolbar/background.png"),
                                  QStringLiteral(":/images/whiteboard/textboxbg.png")};
    for (const QString& path : paths) {
        QImage image(path);
        ASSERT_FALSE(image.isNull()) << qPrintable(path);
        QString large = path;
        large.insert(large.size() - 4, QLatin1String("@2x"));
        QImage twice(large);
        EXPECT_EQ(twice.size(), image.size() * 2) << qPrintable(large);
        EXPECT_TRUE(image.hasAlphaChannel()) << qPrintable(path);
        const bool pointsAtOrigin = path.contains(QLatin1String("/cursor_")) ||
                                    path == QLatin1String(":/images/viewer_arrow.png");
        if (!filled.contains(path) && !pointsAtOrigin) {
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << qPrintable(path);
        }
    }
}

TEST(Images, SizesTheFormsRelyOn) {
    const std::pair<const char*, QSize> cases[] = {
        {"decoration/information.png", {22, 22}},
        {"decoration/message_information.png", {32, 32}},
        {"decoration/message_warning.png", {32, 32}},
        {"decoration/close_balloon.png", {16, 16}},
        {"decoration/divider.png", {250, 1}},
        {"decoration/main_toolbar_bg.png", {250, 44}},
        {"decoration/notification.png", {208, 90}},
        {"decoration/presenter.png", {20, 20}},
        {"session_toolbar/background.png", {250, 28}},
        {"session_toolbar/lock_on.png", {22, 22}},
        {"waitinglounge.png", {600, 294}},
        {"icon_16x16.png", {16, 16}},
        {"icon_32x32.png", {32, 32}},
        {"icon_48x48.png", {48, 48}},
        {"juxinfo.png", {20, 20}},
        {"whiteboard/btn_width_5.png", {31, 31}},
        {"whiteboard/tool_freehand.png", {30, 30}},
        {"whiteboard/submenu.png", {30, 30}},
        {"whiteboard/btn_textbold.png", {16, 16}},
        {"titlebar/close.png", {10, 10}},
        {"panels/chat_active.png", {34, 34}},
        {"moods/question.png", {16, 16}},
    };
    for (const auto& [path, size] : cases)
        EXPECT_EQ(QImage(QStringLiteral(":/images/") + QLatin1String(path)).size(), size) << path;
    for (const char* key : kPanelKeys) {
        for (const char* state : {"", "_active"}) {
            QString path =
                QStringLiteral(":/images/toolbuttons/%1%2.png").arg(QLatin1String(key), QLatin1String(state));
            EXPECT_EQ(QImage(path).size(), QSize(34, 34)) << qPrintable(path);
        }
    }
}

TEST(Images, ThePaletteIsTheOnlyColourSource) {
    // Every fully opaque pixel of the pictures is a palette colour or an antialiased blend of
    // one with transparency; opaque pixels off the palette may only come from blends between
    // palette colours at stroke edges, so each picture's most frequent opaque colour is one.
    const QSet<QRgb> palette = {palette::kInk,   palette::kFrame, palette::kAccent, palette::kAccentSoft,
                                palette::kMist,  palette::kLine,  palette::kPaper,  palette::kMuted,
                                palette::kGreen, palette::kAmber, palette::kRed};
    for (const QString& path : allImages()) {
        QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    ++counts[image.pixel(x, y)];
        if (counts.isEmpty())
            continue;
        QRgb top = counts.begin().key();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts.value(top))
                top = it.key();
        EXPECT_TRUE(palette.contains(top)) << qPrintable(path) << " " << std::hex << top;
    }
}

TEST(StyleSheetText, EveryPictureItNamesExistsAndEveryKeyHasBothStates) {
    const QString sheet = applicationStyleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    int named = 0;
    for (const QRegularExpressionMatch& m : url.globalMatch(sheet)) {
        EXPECT_TRUE(QFile::exists(m.captured(1))) << qPrintable(m.captured(1));
        ++named;
    }
    EXPECT_GE(named, 20);
    for (const char* key : kPanelKeys) {
        const QString k = QLatin1String(key);
        EXPECT_TRUE(
            sheet.contains(QStringLiteral(".%1.toolbutton { image: url(:/images/toolbuttons/%1.png); }").arg(k)))
            << key;
        EXPECT_TRUE(sheet.contains(
            QStringLiteral(".%1.toolbutton:checked { image: url(:/images/toolbuttons/%1_active.png); }").arg(k)))
            << key;
    }
}

TEST_F(StyleSheet, PanelButtonShowsItsPictureCheckedAndUnchecked) {
    for (const char* key : kPanelKeys) {
        QWidget bar;
        bar.setAutoFillBackground(true);
        QPalette background;
        background.setColor(QPalette::Window, palette::color(palette::kMist));
        bar.setPalette(background);
        bar.resize(34, 34);
        auto button = styledPanelButton(key, &bar);
        bar.show();

        QImage plain = grabbed(bar);
        const QImage picture = QImage(QStringLiteral(":/images/toolbuttons/%1.png").arg(QLatin1String(key)))
                                   .convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(countPixels(plain, palette::kInk), 10) << key;
        EXPECT_EQ(countPixels(plain, palette::kAccent), 0) << key;
        EXPECT_EQ(plain.pixel(0, 0), palette::kMist) << key; // no frame, no fill of its own
        EXPECT_EQ(countPixels(plain, palette::kInk), countPixels(picture, palette::kInk)) << key;

        button->setChecked(true);
        QImage checked = grabbed(bar);
        EXPECT_EQ(checked.pixel(17, 2), palette::kAccent) << key;
        EXPECT_EQ(checked.pixel(2, 17), palette::kAccent) << key;
        EXPECT_GT(countPixels(checked, palette::kPaper), 10) << key; // the white glyph
        EXPECT_EQ(countPixels(checked, palette::kInk), 0) << key;    // no text painted over it
        EXPECT_EQ(checked.pixel(0, 0), palette::kMist) << key;       // rounded corner
    }
}

TEST_F(StyleSheet, TitleBarAndItsButtons) {
    QWidget bar;
    bar.resize(250, 23);
    QLabel title(QStringLiteral("Join Session"), &bar);
    setStyleClass(&title, QStringLiteral("title label"));
    title.setGeometry(0, 0, 250, 23);
    QPushButton roll(&bar), close(&bar);
    setStyleClass(&roll, QStringLiteral("hide button"));
    setStyleClass(&close, QStringLiteral("close button"));
    roll.setCheckable(true);
    roll.setChecked(true);
    close.setGeometry(230, 1, 21, 21);
    roll.setGeometry(210, 1, 21, 21);
    bar.show();

    QImage image = grabbed(bar);
    EXPECT_EQ(image.pixel(100, 3), palette::kAccentSoft);
    EXPECT_EQ(image.pixel(100, 22), palette::kLine);
    EXPECT_GT(countPixels(image, palette::kInk, QRect(230, 1, 21, 21)), 4);
    QImage rolledDown = image.copy(210, 1, 21, 21);
    roll.setChecked(false);
    QImage rolledUp = grabbed(bar).copy(210, 1, 21, 21);
    EXPECT_NE(rolledDown, rolledUp);
    EXPECT_GT(countPixels(rolledUp, palette::kInk), 2);
}

TEST_F(StyleSheet, ClassGivenAfterPolishTakesEffectOnlyThroughSetStyleClass) {
    QWidget bar;
    bar.resize(34, 34);
    QPushButton late(QStringLiteral("x"), &bar);
    late.setFixedSize(34, 34);
    late.setCheckable(true);
    late.setChecked(true);
    bar.show(); // polished without a class
    const int before = countPixels(grabbed(bar), palette::kAccent);

    late.setProperty(kStyleClassProperty, QStringLiteral("chat toolbutton"));
    EXPECT_EQ(countPixels(grabbed(bar), palette::kAccent), before); // the rules are kept

    setStyleClass(&late, QStringLiteral("chat toolbutton"));
    EXPECT_EQ(styleClass(&late), QStringLiteral("chat toolbutton"));
    EXPECT_GT(countPixels(grabbed(bar), palette::kAccent), 500);
}

TEST_F(StyleSheet, ComboBoxListTakesItsRules) {
    QCustomComboBox box;
    box.resize(150, 22);
    box.addItem(QStringLiteral("one"));
    box.addItem(QStringLiteral("two"));
    box.listWidget()->setCurrentRow(1);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());
    QImage list = grabbed(*box.listWidget());
    const QRect selectedRow = box.listWidget()->visualItemRect(box.listWidget()->item(1));
    EXPECT_GT(countPixels(list, palette::kAccentSoft, selectedRow), selectedRow.width() * 4);
    EXPECT_EQ(list.pixel(0, 0), palette::kFrame);
}
