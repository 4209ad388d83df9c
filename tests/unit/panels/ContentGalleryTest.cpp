// Pictures of the content panels in the program's style sheet, written into gallery/ of
// the build folder: the file-transfer panel with its transfer rows, the request dialog,
// the application selection with a preview and two monitors, the preview window and the
// start-session page with a list of today's sessions.

#include "ContentTestSupport.h"

#include "app/dialogs/FileTransferRqDialog.h"
#include "app/messages/Profile.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BackMonitorDialog.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/PreviewScaler.h"
#include "app/panels/TransferRoles.h"
#include "app/panels/unplaced/SSTodayWidget.h"
#include "app/panels/unplaced/StartSessionHost.h"
#include "app/panels/unplaced/StartSessionWidget.h"
#include "foundation/text/String.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "resources/generator/Palette.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTreeWidget>

#include "tests/support/GalleryChecks.h"

#include <cstring>
#include <tuple>

using namespace velmio;
using namespace velmio::test;

namespace {

// A desktop-like picture for previews: a wallpaper, two windows, one covered.
VideoFrame desktopFrame(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0x5a, 0x6e, 0x82));
    p.fillRect(QRect(w / 10, h / 8, w / 2, h / 2), QColor(0xf4, 0xf4, 0xf0));
    p.fillRect(QRect(w / 10, h / 8, w / 2, h / 20), QColor(palette::kAccent));
    for (int line = 0; line < 8; ++line)
        p.fillRect(QRect(w / 10 + w / 40, h / 8 + h / 12 + line * h / 30, w / 3 - line * w / 80, h / 80),
                   QColor(0x40, 0x40, 0x48));
    p.fillRect(QRect(w * 55 / 100, h * 45 / 100, w * 38 / 100, h * 45 / 100), QColor(0x3c, 0x3c, 0x3c));
    p.fillRect(QRect(0, h - h / 24, w, h / 24), QColor(0x22, 0x26, 0x2c));
    p.end();
    VideoFrame frame;
    frame.setSize(w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(frame.pixels.data + y * w, image.constScanLine(y), w * 4);
    return frame;
}

class ContentGallery : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->setStyleSheet(applicationStyleSheet());
        core.addParticipant(1, QStringLiteral("Ann"));
        core.addParticipant(2, QStringLiteral("Bob Miller"));
        core.addParticipant(3, QStringLiteral("Cid Ortega"));
        core.addParticipant(4, QStringLiteral("Dana Lee"), false);
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
    ContentCore core;
};

TEST_F(ContentGallery, FileTransferRows) {
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* panel = new FileTransferPanel(window, core);
    window.initPanels({panel, new ControlbarPanel(window, core)});
    window.show();
    panel->open();
    FileTransferWidget* w = panel->transferWidget();
    w->addFiles({QStringLiteral("/home/ann/report.pdf"), QStringLiteral("/home/ann/slides.odp")});
    QApplication::processEvents();
    saveCheckedPicture(&window, window.grab().toImage(), QStringLiteral("file_transfer_empty.png"));

    using namespace TransferRoles;
    w->addTransferRow(2, Sending);
    w->onSendTotalProgressUpdate(2, 2, QStringLiteral("report.pdf"), 1, 35, 70);
    w->addTransferRow(3, Receiving);
    w->onReceiveTotalProgressUpdate(3, 1, QStringLiteral("notes.txt"), 1, 60, 60);
    w->addTransferRow(4, Sending);
    w->addTransferRow(4, Receiving);
    w->onSendTotalProgressUpdate(4, 1, QStringLiteral("slides.odp"), 1, 90, 90);
    w->onReceiveTotalProgressUpdate(4, 1, QStringLiteral("photo.jpg"), 1, 20, 45);
    QApplication::processEvents();
    saveCheckedPicture(&window, window.grab().toImage(), QStringLiteral("file_transfer_rows.png"));
}

TEST_F(ContentGallery, RequestDialog) {
    std::unique_ptr<Array<FileRequestInfo>> files(
        offered({{"quarterly report.pdf", 1500000}, {"budget.ods", 48213}, {"notes.txt", 999}}));
    FileTransferRqDialog dialog;
    dialog.setRequest(2, QStringLiteral("Bob Miller"), *files);
    dialog.setTargetFolder(QStringLiteral("/home/ann/Downloads"));
    dialog.show();
    QApplication::processEvents();
    saveCheckedPicture(&dialog, dialog.grab().toImage(), QStringLiteral("file_request_dialog.png"));
    // A sender with a 24-letter name: the question wraps and the dialog grows.
    dialog.setRequest(2, QStringLiteral("Konstantina Papadimitriou"), *files);
    QApplication::processEvents();
    saveCheckedPicture(&dialog, dialog.grab().toImage(), QStringLiteral("file_request_dialog_long_name.png"));
    // A sender whose name is written the other way: the question keeps its own direction.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    dialog.setRequest(2, rightToLeft ? QStringLiteral("Bob Miller") : QString::fromUtf8("سارا العلي"), *files);
    QApplication::processEvents();
    saveCheckedPicture(&dialog, dialog.grab().toImage(), QStringLiteral("file_request_dialog_other_direction.png"));
}

TEST_F(ContentGallery, ApplicationSelectionWithPreviewAndTwoMonitors) {
    const VideoFrame frame = desktopFrame(1920, 1080);
    core.showDesktop(frame); // the curtain's own previews show the same desktop
    core.makeCurtain();
    core.wallpaperHideable = false; // as on X11: no wallpaper row
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* panel = new ApplicationSelectionPanel(window, core);
    window.initPanels({panel, new ControlbarPanel(window, core)});
    window.show();
    // Built for a 1920 x 1080 primary screen and two monitors, as in the program.
    auto* w = new ApplicationSelectionWidget(core, window.centralWidget(), panel, QSize(1920, 1080), 2);
    ASSERT_TRUE(w);
    delete w; // the panel makes its own; this one only checks the standalone path
    panel->open();
    ApplicationSelectionWidget* sel = panel->selectionWidget();
    sel->layoutMonitors(2);
    sel->entryAdded(21, QStringLiteral("Text Editor - notes.txt"), QString(),
                    QIcon(QStringLiteral(":/images/app_sel/desktop.png")), true);
    sel->entryAdded(22, QStringLiteral("Mail - Inbox"), QString(),
                    QIcon(QStringLiteral(":/images/app_sel/new_apps.png")), false);
    sel->previewFrame(frame);
    ASSERT_TRUE(waitUntil([&] { return sel->scaler().delivered() >= 1; }));
    QApplication::processEvents();
    saveGalleryPicture(window.grab().toImage(), QStringLiteral("application_selection.png"));
}

TEST_F(ContentGallery, PreviewWindow) {
    BackMonitorDialog dialog(nullptr, QSize(1920, 1080), QRect(0, 0, 1920, 1040));
    dialog.show();
    const VideoFrame frame = desktopFrame(1920, 1080);
    dialog.previewFrame(frame);
    ASSERT_TRUE(waitUntil([&] { return !dialog.image().isNull(); }));
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(300, 169));
    saveGalleryPicture(dialog.grab().toImage(), QStringLiteral("preview_window.png"));
}

TEST_F(ContentGallery, StartSessionPage) {
    StartSessionHost host;
    std::vector<std::unique_ptr<Profile>> profiles;
    for (auto [id, name, standard] : {std::tuple{1, "Standard", true}, std::tuple{2, "Team meeting", false}}) {
        auto p = std::make_unique<Profile>();
        p->setId(id);
        p->setName(QString::fromLatin1(name));
        p->setStandard(standard);
        profiles.push_back(std::move(p));
    }
    host.profiles = [&] {
        QList<Profile*> list;
        for (auto& p : profiles)
            list.append(p.get());
        return list;
    };
    host.defaultProfileId = [] { return 2; };
    const QDateTime now = QDateTime::currentDateTime();
    host.now = [now] { return now; };
    StartSessionWidget page(host);
    XmlNode reply("reply");
    reply.addChild("err_code", "-1");
    XmlNode& list = reply.addChild("list");
    const char* topics[3] = {"Design review", "Weekly sync", "Customer demo"};
    for (int i = 0; i < 3; ++i) {
        XmlNode& r = list.addChild("reservation");
        r.addChild("key", String::formatted("%d", 417203551 + i * 1111).c_str());
        const QString start = now.date().toString(QStringLiteral("yyyyMMdd")) +
                              QString::asprintf("%02d%02d00 GMT+01", 9 + 2 * i, i * 15);
        r.addChild("start_local_time", start.toLatin1().constData());
        r.addChild("topic", qStringToHex(QString::fromLatin1(topics[i])).c_str());
        r.addChild("duration", "60");
    }
    page.todayWidget()->onServerReply(0, reply, nullptr);
    page.show();
    QApplication::processEvents();
    ASSERT_EQ(page.todayWidget()->list()->topLevelItemCount(), 3);
    saveGalleryPicture(page.grab().toImage(), QStringLiteral("start_session_page.png"));
}

} // namespace
