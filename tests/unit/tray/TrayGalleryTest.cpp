// Pictures of the tray for anyone to look at: the four menus (the presenter's with its
// submenus beside it), the notice popup and every tray icon, written into gallery/ of the
// build folder.

#include "app/tray/PopupFrame.h"
#include "resources/StyleSheet.h"

#include "tests/support/TrayTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/GalleryPicture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>

namespace velmio::test {
namespace {

QImage menuShot(QMenu& menu) {
    menu.adjustSize();
    menu.show();
    QApplication::processEvents();
    QImage image = menu.grab().toImage();
    menu.hide();
    return image;
}

// Pictures side by side on white, top-aligned.
QImage besideEachOther(const QList<QImage>& images) {
    int width = 8, height = 0;
    for (const QImage& i : images) {
        width += i.width() + 8;
        height = std::max(height, i.height());
    }
    QImage out(width, height + 16, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    int x = 8;
    for (const QImage& i : images) {
        p.drawImage(x, 8, i);
        x += i.width() + 8;
    }
    return out;
}

class TrayGallery : public ::testing::Test {
protected:
    void SetUp() override { qApp->setStyleSheet(applicationStyleSheet()); }
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_F(TrayGallery, MenusPopupAndIcons) {
    {
        TrayRig rig;
        rig.core.presenter = false;
        rig.tray.customizeMenu();
        saveGalleryPicture(menuShot(*rig.tray.trayIcon()->contextMenu()), QStringLiteral("tray_menu_idle.png"));
    }
    {
        TrayRig rig;
        rig.core.add(1, QStringLiteral("Ann"), true);
        rig.core.add(2, QStringLiteral("Bob & Co"));
        rig.core.add(3, QStringLiteral("Cy")).participantFlag = false;
        rig.core.find(2)->hasRemoteControl = true;
        rig.host.state = 1;
        rig.core.paused = true;
        rig.tray.customizeMenu();
        saveGalleryPicture(besideEachOther({menuShot(*rig.tray.trayIcon()->contextMenu()),
                                            menuShot(*rig.tray.switchPresenterMenu()),
                                            menuShot(*rig.tray.giveControlMenu())}),
                           QStringLiteral("tray_menu_presenter.png"));
        rig.core.switchPending = true;
        rig.tray.customizeMenu();
        saveGalleryPicture(menuShot(*rig.tray.trayIcon()->contextMenu()),
                           QStringLiteral("tray_menu_presenter_switching.png"));

        rig.core.presenter = false;
        rig.core.viewer = true;
        rig.core.switchPending = false;
        rig.tray.customizeMenu();
        saveGalleryPicture(menuShot(*rig.tray.trayIcon()->contextMenu()), QStringLiteral("tray_menu_viewer.png"));
        rig.host.busy = true;
        rig.tray.customizeMenu();
        saveGalleryPicture(menuShot(*rig.tray.trayIcon()->contextMenu()), QStringLiteral("tray_menu_busy.png"));
    }
    {
        TrayRig rig;
        // The notice as the controller words it, in the gallery's language.
        rig.tray.showNotification(
            QCoreApplication::translate("RemoteControlEventHandlers",
                                        "<viewer_name>\nhas remote control.\nPress Ctrl + F12 to regain keyboard and "
                                        "mouse control.")
                .replace(QLatin1String("<viewer_name>"), QLatin1String("Bob & Co")));
        QApplication::processEvents();
        ASSERT_TRUE(rig.tray.popup().isVisible());
        const QImage popup = rig.tray.popup().grab().toImage();
        // A language whose notice needs more lines makes the popup taller, never wider.
        EXPECT_EQ(208, popup.width());
        EXPECT_GE(popup.height(), 90);
        saveGalleryPicture(popup, QStringLiteral("tray_notice_popup.png"));
    }
    {
        // Every icon at four times its size, with its name.
        const char* names[] = {"jux_icon",
                               "ti_viewer",
                               "ti_active",
                               "ti_viewers",
                               "ti_connecting",
                               "ti_remote_control",
                               "ti_switching_presenter"};
        const int cell = 150;
        QImage out(cell * int(std::size(names)), 130, QImage::Format_ARGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        int x = 0;
        for (const char* name : names) {
            const QPixmap icon(QStringLiteral(":/images/tray/%1.png").arg(QLatin1String(name)));
            ASSERT_FALSE(icon.isNull()) << name;
            p.drawPixmap(QRect(x + (cell - 88) / 2, 8, 88, 88), icon);
            p.setPen(Qt::black);
            p.drawText(QRect(x, 100, cell, 24), Qt::AlignCenter, QString::fromLatin1(name));
            x += cell;
        }
        p.end();
        saveGalleryPicture(out, QStringLiteral("tray_icons.png"));
    }
}

} // namespace
} // namespace velmio::test
