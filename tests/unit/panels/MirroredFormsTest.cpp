// The forms with fixed positions that the text-fit tests do not build stand mirrored in every
// language written from right to left as well: the file transfer and application selection
// panels with their rows, the incoming files dialog, the web address push dialog and both
// forms of the pushed address's question. Each control stands where left to right has it,
// mirrored in its parent, and texts written left to right keep to the reading direction's
// side.

#include "ContentTestSupport.h"

#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/PushUrlDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/PreviewScaler.h"
#include "app/panels/TransferRoles.h"
#include "tests/support/Mirroring.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmio::test {
namespace {

TEST(MirroredForms, TransferSelectionAndPushFormsInEveryRightToLeftLanguage) {
    ContentCore core;
    core.addParticipant(1, QStringLiteral("Ann"));
    core.addParticipant(2, QStringLiteral("Bob"));
    // The preview as a session shows it: the curtain's own previews of the desktop and the
    // first picture below have one shape, and that picture sets the preview's height.
    VideoFrame desktop;
    desktop.setSize(1920, 1080);
    desktop.fill(0x5a6e82);
    core.showDesktop(desktop);
    core.makeCurtain();
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* transfer = new FileTransferPanel(window, core);
    auto* selection = new ApplicationSelectionPanel(window, core);
    window.initPanels({transfer, selection, new ControlbarPanel(window, core)});
    window.show();
    transfer->open();
    selection->open();
    FileTransferWidget* files = transfer->transferWidget();
    ASSERT_TRUE(files);
    files->addFiles({QStringLiteral("/home/ann/report.pdf")});
    files->addTransferRow(2, TransferRoles::Sending);
    files->onSendTotalProgressUpdate(2, 1, QStringLiteral("report.pdf"), 1, 35, 70);
    ApplicationSelectionWidget* apps = selection->selectionWidget();
    ASSERT_TRUE(apps);
    apps->layoutMonitors(2);
    apps->previewFrame(desktop);
    ASSERT_TRUE(waitUntil([&] { return apps->scaler().delivered() >= 1; }));
    QApplication::processEvents();

    std::unique_ptr<Array<FileRequestInfo>> offer(offered({{"notes.txt", 999}, {"budget.ods", 48213}}));
    FileTransferRqDialog request;
    request.setRequest(2, QStringLiteral("Bob"), *offer);
    request.setTargetFolder(QStringLiteral("/home/ann/Downloads"));
    request.show();
    PushUrlDialog push(nullptr, core);
    push.setRecipients(0);
    push.show();
    UrlPushOpenDialog web;
    web.setProductName(QStringLiteral("Velmio"));
    web.setUrl(QStringLiteral("https://www.velmio.test/agenda"), true);
    web.show();
    UrlPushOpenDialog other;
    other.setProductName(QStringLiteral("Velmio"));
    other.setUrl(QStringLiteral("file:///tmp/agenda.txt"), false);
    other.show();

    QStringList faults;
    int rightToLeft = 0;
    forEachLanguage([&](const QString& code) {
        if (QApplication::layoutDirection() != Qt::RightToLeft)
            return;
        ++rightToLeft;
        for (QWidget* root : std::initializer_list<QWidget*>{&window, &request, &push, &web, &other})
            for (const QString& line : unmirroredControls(root))
                faults << code + QLatin1String(": ") + line;
    });
    EXPECT_GT(rightToLeft, 0) << "the list names no language written from right to left";
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace velmio::test
