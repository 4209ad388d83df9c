// The busy popup: guards on worker threads, the delay before it shows, nested guards, the
// text, and how it follows the main window.

#include "app/dialogs/WaitingDialog.h"
#include "app/dialogs/WaitingDialogPrivate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <future>
#include <memory>
#include <thread>

using namespace velmio;

namespace {

constexpr int kDelay = 200;
constexpr int kDeadline = 10000;

class WaitingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 250, 400);
        window->show();
        dialog = new WaitingDialog(window.get());
        dialog->setDelayMs(kDelay);
        dialog->setToolbarHooks([this] { ++disabled; }, [this] { ++enabled; });
    }
    void TearDown() override { window.reset(); }

    // Runs the event loop for ms milliseconds: a stretch in which something must not happen
    // (what must happen is waited for with waitVisible).
    static void spin(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    bool waitVisible(bool visible) {
        QElapsedTimer clock;
        clock.start();
        while (dialog->isVisible() != visible && clock.elapsed() < kDeadline)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return dialog->isVisible() == visible;
    }

    std::unique_ptr<QWidget> window;
    WaitingDialog* dialog = nullptr;
    int disabled = 0, enabled = 0;
};

// A guard on a worker thread that lives until released.
class HeldGuard {
public:
    HeldGuard(WaitingDialog& dialog, const QString& text) {
        std::promise<void> started;
        auto ready = started.get_future();
        m_thread = std::thread([&dialog, text, &started, this] {
            WaitingDialogPrivate guard(dialog, text);
            started.set_value();
            m_release.get_future().wait();
        });
        ready.wait();
    }
    ~HeldGuard() { release(); }
    void release() {
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
    }

private:
    std::promise<void> m_release;
    std::thread m_thread;
};

} // namespace

TEST_F(WaitingDialogTest, GuardShorterThanTheDelayNeverShows) {
    std::thread worker([this] { WaitingDialogPrivate guard(*dialog, QStringLiteral("Processing...")); });
    worker.join();
    EXPECT_EQ(dialog->guardCount(), 0);
    spin(kDelay * 3);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isRequested());
    EXPECT_EQ(disabled, enabled) << "the control bar is given back";
}

TEST_F(WaitingDialogTest, NestedGuardsKeepItUpUntilTheLastEnds) {
    HeldGuard first(*dialog, QStringLiteral("Testing connection..."));
    HeldGuard second(*dialog, QStringLiteral("Processing..."));
    ASSERT_TRUE(waitVisible(true));
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_EQ(dialog->textLabel()->text(), QStringLiteral("Processing..."));
    EXPECT_EQ(disabled, 1);

    first.release();
    spin(kDelay * 3);
    EXPECT_TRUE(dialog->isVisible()) << "the first guard to end must not hide it";
    EXPECT_EQ(enabled, 0);

    second.release();
    ASSERT_TRUE(waitVisible(false));
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(enabled, 1);
    // Surplus ends are ignored.
    dialog->endBusy();
    EXPECT_EQ(dialog->guardCount(), 0);
}

TEST_F(WaitingDialogTest, ManyWorkersEndingTogetherLeaveItHidden) {
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([this] {
            for (int n = 0; n < 50; ++n)
                WaitingDialogPrivate guard(*dialog, QStringLiteral("Processing..."));
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(dialog->guardCount(), 0);
    spin(kDelay * 3);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WaitingDialogTest, EmptyTextKeepsTheTextShownBefore) {
    dialog->showMessage(QStringLiteral("Exiting..."));
    ASSERT_TRUE(waitVisible(true));
    dialog->showMessage(QString());
    spin(50); // a stretch in which the empty text must neither clear nor hide the popup
    EXPECT_EQ(dialog->textLabel()->text(), QStringLiteral("Exiting..."));
    EXPECT_TRUE(dialog->isVisible());
    // The core's busy calls: a text begins a guard, an empty text ends it.
    dialog->onBusyText(QStringLiteral("Processing..."));
    EXPECT_EQ(dialog->guardCount(), 1);
    dialog->onBusyText(QString());
    EXPECT_EQ(dialog->guardCount(), 0);
}

TEST_F(WaitingDialogTest, FollowsTheMainWindowAndReturnsWithIt) {
    HeldGuard guard(*dialog, QStringLiteral("Processing..."));
    ASSERT_TRUE(waitVisible(true));
    const QPoint centre = window->geometry().center();
    EXPECT_LE((dialog->geometry().center() - centre).manhattanLength(), 2);

    window->move(window->pos() + QPoint(60, 40));
    QTRY_VERIFY_WITH_TIMEOUT((dialog->geometry().center() - window->geometry().center()).manhattanLength() <= 2,
                             kDeadline);

    window->hide();
    ASSERT_TRUE(waitVisible(false));
    EXPECT_EQ(disabled, enabled);
    spin(kDelay * 3);
    EXPECT_FALSE(dialog->isVisible()) << "no popup without its window";

    window->show();
    ASSERT_TRUE(waitVisible(true));
    EXPECT_EQ(dialog->textLabel()->text(), QStringLiteral("Processing..."));

    guard.release();
    ASSERT_TRUE(waitVisible(false));
    window->hide();
    window->show();
    spin(kDelay * 3);
    EXPECT_FALSE(dialog->isVisible()) << "nothing to come back for";
}

TEST_F(WaitingDialogTest, CoverOnlyWhenEnabled) {
    HeldGuard guard(*dialog, QStringLiteral("Processing..."));
    ASSERT_TRUE(waitVisible(true));
    EXPECT_FALSE(dialog->overlay()->isVisible()) << "no compositing manager: no cover";
    guard.release();
    ASSERT_TRUE(waitVisible(false));

    dialog->setOverlayEnabled(true);
    HeldGuard again(*dialog, QStringLiteral("Processing..."));
    ASSERT_TRUE(waitVisible(true));
    EXPECT_TRUE(dialog->overlay()->isVisible());
    EXPECT_EQ(dialog->overlay()->geometry(), QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    again.release();
    ASSERT_TRUE(waitVisible(false));
    EXPECT_FALSE(dialog->overlay()->isVisible());
}
