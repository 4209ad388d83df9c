// Writes pictures of the widgets, styled as in the program, into gallery/ of the build
// folder, so that anyone can look at the result.

#include "app/widgets/BusySpinner.h"
#include "app/widgets/DisplayNameLineEdit.h"
#include "app/widgets/PictureQualitySlider.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/QCustomTextEdit.h"
#include "app/widgets/SessionIdLineEdit.h"
#include "app/widgets/StyleClass.h"
#include "resources/generator/Palette.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/GalleryPicture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace velmio;
using velmio::test::saveGalleryPicture;

namespace {

QImage canvas(QSize size, QColor fill = palette::color(palette::kPaper)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w = 230) {
    auto* l = new QLabel(QStringLiteral("<b>%1</b>").arg(text), parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

QPushButton* panelButton(const QString& key, bool checked, QWidget* parent) {
    auto* button = new QPushButton(key, parent);
    setStyleClass(button, key + QStringLiteral(" toolbutton"));
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedSize(34, 34);
    button->setIconSize(QSize(34, 34));
    return button;
}

// A control bar as the main window builds it: the drawn background and a tool bar of buttons.
QWidget* controlBar(const QStringList& keys, const QString& checked, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setFixedSize(250, 44);
    auto* background = new QLabel(bar);
    background->setGeometry(0, 0, 250, 44);
    background->setScaledContents(true);
    background->setPixmap(QPixmap(QStringLiteral(":/images/decoration/main_toolbar_bg.png")));
    auto* tools = new QToolBar(bar);
    tools->setGeometry(1, 5, 249, 34);
    for (const QString& key : keys)
        tools->addWidget(panelButton(key, key == checked, tools));
    return bar;
}

// A panel title bar: label across the bar, roll and close buttons at its right end (or at
// its left end for a right-to-left title).
QWidget* titleBar(const QString& text, bool rolledUp, bool rightToLeft, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setFixedSize(250, 23);
    auto* title = new QLabel(text, bar);
    setStyleClass(title, QStringLiteral("title label"));
    title->setGeometry(0, 0, 250, 23);
    if (rightToLeft)
        title->setLayoutDirection(Qt::RightToLeft);
    auto* roll = new QPushButton(bar);
    setStyleClass(roll, QStringLiteral("hide button"));
    roll->setCheckable(true);
    roll->setChecked(!rolledUp);
    auto* close = new QPushButton(bar);
    setStyleClass(close, QStringLiteral("close button"));
    const int y = (23 - 21) / 2;
    if (rightToLeft) {
        close->setGeometry(1, y, 21, 21);
        roll->setGeometry(21, y, 21, 21);
    } else {
        close->setGeometry(250 - 21 + 1, y, 21, 21);
        roll->setGeometry(250 - 21 + 1 - 21 + 1, y, 21, 21);
    }
    return bar;
}

class Gallery : public test::StyledTest {};

} // namespace

TEST_F(Gallery, OpenComboBox) {
    QWidget host;
    host.resize(250, 60);
    host.setAutoFillBackground(true);
    QCustomComboBox box(&host);
    box.setGeometry(33, 10, 207, 22);
    const QIcon presenter(QStringLiteral(":/images/decoration/presenter.png"));
    const QIcon blank(QStringLiteral(":/images/decoration/blank.png"));
    box.addItem(presenter, QStringLiteral("Anna Example"), 1);
    box.addItem(blank, QStringLiteral("Bruno Beispiel"), 2);
    box.addItem(blank, QStringLiteral("Chiara Esempio"), 3);
    box.addItem(blank, QStringLiteral("Dmitri (left the session)"), 4);
    box.listWidget()->item(3)->setFlags(Qt::NoItemFlags);
    box.setCurrentIndex(0);
    box.listWidget()->setCurrentRow(1);
    auto* icon = new QLabel(&host);
    icon->setGeometry(7, 11, 20, 20);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/decoration/presenter.png")));
    host.show();
    box.setFocus();
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());

    const QPoint listAt = box.listWidget()->pos() - host.mapToGlobal(QPoint(0, 0));
    QImage image = canvas(QSize(250, listAt.y() + box.listWidget()->height() + 10));
    QPainter p(&image);
    p.drawPixmap(0, 0, host.grab());
    p.drawPixmap(listAt, box.listWidget()->grab());
    p.end();
    saveGalleryPicture(image, QStringLiteral("combo_open.png"));
}

TEST_F(Gallery, InputWidgets) {
    QWidget form;
    form.setFixedSize(250, 420);
    form.setAutoFillBackground(true);
    label(QStringLiteral("Session ID"), &form, 10, 10);
    SessionIdLineEdit id(&form);
    id.setGeometry(10, 29, 100, 20);
    id.setFormattedText(QStringLiteral("1234567"));
    label(QStringLiteral("Your Name"), &form, 10, 58);
    DisplayNameLineEdit name(&form);
    name.setGeometry(10, 77, 171, 20);
    name.setText(QStringLiteral("Anna Example"));
    label(QStringLiteral("Line edit, read-only"), &form, 10, 106);
    QCustomLineEdit plain(&form);
    plain.setGeometry(10, 125, 230, 20);
    plain.setText(QStringLiteral("https://example.org/join"));
    plain.setReadOnly(true);
    label(QStringLiteral("Line edit, selection"), &form, 10, 154);
    QCustomLineEdit selected(&form);
    selected.setGeometry(10, 173, 230, 20);
    selected.setText(QStringLiteral("part of this is selected"));
    selected.setSelection(8, 7);
    label(QStringLiteral("Text edit"), &form, 10, 202);
    QCustomTextEdit text(&form);
    text.setGeometry(10, 221, 230, 60);
    text.setPlainText(QStringLiteral("Welcome to the session.\nThe presenter shares the screen shortly."));
    label(QStringLiteral("Combo box"), &form, 10, 290);
    QCustomComboBox combo(&form);
    combo.setGeometry(10, 309, 150, 22);
    combo.addItem(QStringLiteral("English"));
    combo.setCurrentIndex(0);
    label(QStringLiteral("Picture quality"), &form, 10, 340);
    QLabel minus(&form), plus(&form);
    minus.setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_minus.png")));
    plus.setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_plus.png")));
    minus.setGeometry(10, 361, 16, 16);
    plus.setGeometry(224, 361, 16, 16);
    PictureQualitySlider slider(&form);
    slider.setRange(0, 4);
    slider.setValue(3);
    slider.setGeometry(32, 359, 186, 20);
    BusySpinner spinner(&form);
    spinner.setGeometry(10, 385, 30, 30);
    QLabel connecting(QStringLiteral("Connecting to the session..."), &form);
    connecting.setGeometry(45, 385, 190, 30);
    QPushButton join(QStringLiteral("Join Session"), &form);
    join.setGeometry(130, 58 + 19 + 3 + 100, 110, 25);
    join.hide();
    form.show();
    id.setFocus();
    saveGalleryPicture(form.grab().toImage(), QStringLiteral("inputs.png"));

    // The program's own right-click menu, as it pops up over a line edit.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), selected.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&selected, &event);
    ASSERT_TRUE(selected.contextMenu()->isVisible());
    saveGalleryPicture(selected.contextMenu()->grab().toImage(), QStringLiteral("edit_menu.png"));
    selected.contextMenu()->hide();
}

TEST_F(Gallery, SpinnerFrames) {
    BusySpinner spinner;
    spinner.resize(30, 30);
    spinner.show();
    QImage strip = canvas(QSize(BusySpinner::kFrameCount * 34 + 4, 38));
    QPainter p(&strip);
    for (int i = 0; i < BusySpinner::kFrameCount; ++i) {
        EXPECT_EQ(spinner.frame(), i);
        p.drawPixmap(4 + i * 34, 4, spinner.grab());
        spinner.advance();
    }
    p.end();
    saveGalleryPicture(strip, QStringLiteral("spinner.png"));
}

TEST_F(Gallery, ControlBarsAndTitleBars) {
    QWidget page;
    page.setFixedSize(250, 44 * 3 + 4 * 23 + 16 + 60);
    page.setAutoFillBackground(true);
    QWidget* bars[] = {
        controlBar({QStringLiteral("join_session"), QStringLiteral("settings")}, QStringLiteral("join_session"), &page),
        controlBar({QStringLiteral("session_information_panel"), QStringLiteral("whiteboard"), QStringLiteral("chat"),
                    QStringLiteral("application_selection"), QStringLiteral("file_transfer"),
                    QStringLiteral("settings")},
                   QStringLiteral("chat"), &page),
        controlBar({QStringLiteral("session_information_panel"), QStringLiteral("whiteboard"), QStringLiteral("chat"),
                    QStringLiteral("file_transfer"), QStringLiteral("remote_keyboard"), QStringLiteral("settings")},
                   QStringLiteral("remote_keyboard"), &page)};
    int y = 0;
    for (QWidget* bar : bars) {
        bar->move(0, y);
        y += 44;
    }
    y += 4;
    QWidget* titles[] = {titleBar(QStringLiteral("Join Session"), false, false, &page),
                         titleBar(QStringLiteral("Participant List"), true, false, &page),
                         titleBar(QString::fromUtf8("\xd7\x94\xd7\xa6\xd7\x98\xd7\xa8\xd7\xa4\xd7\x95\xd7\xaa"), false,
                                  true, &page),
                         titleBar(QStringLiteral("File Transfer"), false, false, &page)};
    for (QWidget* title : titles) {
        title->move(0, y);
        y += 23 + 4;
    }
    // A balloon's close button and check box on white.
    auto* balloonClose = new QPushButton(&page);
    setStyleClass(balloonClose, QStringLiteral("closebutton balloon"));
    balloonClose->setIcon(QIcon(QStringLiteral(":/images/decoration/close_balloon.png")));
    balloonClose->setIconSize(QSize(16, 16));
    balloonClose->setGeometry(215, y + 6, 16, 16);
    auto* info = new QLabel(&page);
    info->setPixmap(QPixmap(QStringLiteral(":/images/decoration/information.png")));
    info->setGeometry(6, y + 6, 22, 22);
    auto* check = new QCheckBox(QStringLiteral("Show this balloon help tip."), &page);
    check->setStyleSheet(QStringLiteral("color: #606060; font-weight: bold;"));
    check->setChecked(true);
    check->setGeometry(34, y + 30, 200, 20);
    page.show();
    QImage image = page.grab().toImage();
    saveGalleryPicture(image, QStringLiteral("bars.png"));
    EXPECT_EQ(image.pixel(40, 2), palette::kMist);
}

TEST_F(Gallery, SheetOfAllPictures) {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        if (!path.contains(QLatin1String("@2x")))
            paths.append(path);
    }
    paths.sort();
    ASSERT_GT(paths.size(), 100);

    for (int ratio : {1, 2}) {
        const int width = 800 * ratio, cell = 80 * ratio, labelHeight = 24;
        // Flow layout: small pictures in cells, wide ones on their own span.
        struct Placed {
            QString path;
            QRect box;
        };
        QList<Placed> placed;
        int x = 0, y = 0, rowHeight = 0;
        for (const QString& path : paths) {
            QString file = path;
            if (ratio == 2)
                file.insert(file.size() - 4, QLatin1String("@2x"));
            QSize size = QImage(file).size(); // device pixels: the sheet shows every pixel
            int w = std::max(cell, (size.width() + 12 + cell - 1) / cell * cell);
            int h = size.height() + labelHeight + 12;
            if (x + w > width) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            placed.append({file, QRect(x, y, w, h)});
            x += w;
            rowHeight = std::max(rowHeight, h);
        }
        QImage sheet = canvas(QSize(std::max(width, x), y + rowHeight));
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(9);
        p.setFont(font);
        for (const Placed& item : placed) {
            QImage picture(item.path);
            picture.setDevicePixelRatio(1);
            QRect area(item.box.left() + 6, item.box.top() + 6, picture.width(), picture.height());
            // A checkerboard behind the picture shows what is transparent.
            for (int cy = area.top(); cy < area.bottom() + 1; cy += 4)
                for (int cx = area.left(); cx < area.right() + 1; cx += 4)
                    p.fillRect(QRect(cx, cy, 4, 4).intersected(area),
                               ((cx - area.left()) / 4 + (cy - area.top()) / 4) % 2 ? QColor(0xe4, 0xe4, 0xe4)
                                                                                    : QColor(0xf6, 0xf6, 0xf6));
            p.drawImage(area.topLeft(), picture);
            QString name = item.path.mid(QStringLiteral(":/images/").size());
            p.setPen(palette::color(palette::kInk));
            p.drawText(QRect(item.box.left() + 2, area.bottom() + 3, item.box.width() - 4, labelHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, name);
        }
        p.end();
        saveGalleryPicture(sheet, ratio == 1 ? QStringLiteral("images.png") : QStringLiteral("images@2x.png"));
    }
}
