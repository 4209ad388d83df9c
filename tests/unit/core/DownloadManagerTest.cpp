// The branding downloads: what is fetched, when the cached files are kept, replaced or
// deleted, and which answers are refused.

#include "tests/support/CoreTestSupport.h"
#include "tests/support/QtTestSupport.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/update/DownloadManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>
#include <utility>
#include <vector>

using namespace velmio;
using velmio::test::TempHome;

namespace {

class DownloadManagerTest : public ::testing::Test {
protected:
    DownloadManagerTest() {
        ConfigurationManager::Options options;
        options.dataDirectory = home / QStringLiteral("data");
        config = std::make_unique<ConfigurationManager>(options);
    }

    // Counts companyLogoReady().
    struct ReadyCount {
        explicit ReadyCount(DownloadManager* manager) {
            QObject::connect(manager, &DownloadManager::companyLogoReady, [this] { ++n; });
        }
        int count() const { return n; }
        int n = 0;
    };

    // One run of the program: a new manager, the addresses, start.
    std::unique_ptr<DownloadManager> run(const QString& logoUrl, const QString& welcomeUrl = QString()) {
        requests.clear();
        auto manager = std::make_unique<DownloadManager>(*config, [this](const QString& url, int kind) {
            requests.emplace_back(url.toStdString(), kind);
        });
        spy = std::make_unique<ReadyCount>(manager.get());
        manager->init();
        manager->setWaitingLoungeUrl(QString());
        manager->setWelcomeScreenUrl(welcomeUrl);
        manager->setCompanyLogoUrl(logoUrl);
        manager->start();
        return manager;
    }

    QByteArray logoBytes() const {
        QFile file(config->dataDirectory() + QStringLiteral("/companylogo.bin"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempHome home;
    std::unique_ptr<ConfigurationManager> config;
    std::vector<std::pair<std::string, int>> requests;
    std::unique_ptr<ReadyCount> spy;
};

} // namespace

TEST_F(DownloadManagerTest, FetchesOnceThenUsesTheCacheUntilTheAddressChanges) {
    const QString logo = QStringLiteral("http://brand.example/logo.png");
    const QString welcome = QStringLiteral("http://brand.example/welcome.png");
    auto first = run(logo, welcome);
    EXPECT_EQ(requests,
              (std::vector<std::pair<std::string, int>>{{welcome.toStdString(), 1}, {logo.toStdString(), 2}}));
    EXPECT_EQ(spy->count(), 0); // not before the logo is stored
    EXPECT_EQ(config->get(Settings::PFN_COMPANY_LOGO), first->companyLogoFile());
    first->onDownloadFinished(DownloadManager::CompanyLogo, "LOGO", 4);
    first->onDownloadFinished(DownloadManager::WelcomeScreen, "WELCOME", 7);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(logoBytes(), QByteArray("LOGO"));
    EXPECT_TRUE(QFile::exists(first->welcomeScreenFile()));
    EXPECT_EQ(config->get(Settings::WELCOME_SCREEN_IMAGE_FILE), first->welcomeScreenFile());

    // The second run downloads nothing and has its logo at once.
    auto second = run(logo, welcome);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(spy->count(), 1);

    // A changed address: the old logo goes and the new one is fetched.
    auto third = run(QStringLiteral("http://brand.example/new-logo.png"), welcome);
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, int>>{{"http://brand.example/new-logo.png", 2}}));
    EXPECT_FALSE(QFile::exists(third->companyLogoFile()));
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(DownloadManagerTest, AnEmptyAddressDeletesTheCacheAndReportsAtOnce) {
    auto first = run(QStringLiteral("http://brand.example/logo.png"));
    first->onDownloadFinished(DownloadManager::CompanyLogo, "LOGO", 4);
    ASSERT_TRUE(QFile::exists(first->companyLogoFile()));

    bool panelClosed = false;
    requests.clear();
    DownloadManager manager(*config,
                            [this](const QString& url, int kind) { requests.emplace_back(url.toStdString(), kind); });
    ReadyCount ready(&manager);
    manager.setCloseLogoPanel([&] { panelClosed = true; });
    manager.init();
    manager.setCompanyLogoUrl(QString());
    EXPECT_TRUE(panelClosed);
    EXPECT_FALSE(QFile::exists(first->companyLogoFile()));
    manager.start();
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(requests.empty());
}

TEST_F(DownloadManagerTest, APictureTheSettingsNameElsewhereIsNeverDeletedNorOverwritten) {
    const QString own = home / QStringLiteral("mine.png");
    ASSERT_TRUE(velmio::test::writeBytes(own, "MINE"));
    config->set(Settings::WELCOME_SCREEN_IMAGE_FILE, own);
    auto first = run(QString()); // no welcome address: the picture is used as it is
    EXPECT_EQ(first->welcomeScreenFile(), own);
    EXPECT_TRUE(requests.empty());
    auto second = run(QString(), QStringLiteral("http://brand.example/welcome.png"));
    second = run(QString(), QStringLiteral("http://brand.example/other.png")); // a changed address
    EXPECT_EQ(velmio::test::fileBytes(own), QByteArray("MINE"));

    // A download goes to the cache, which the setting names from then on.
    second->onDownloadFinished(DownloadManager::WelcomeScreen, "WELCOME", 7);
    EXPECT_EQ(velmio::test::fileBytes(own), QByteArray("MINE"));
    const QString cache = config->dataDirectory() + QStringLiteral("/welcomescreen.bin");
    EXPECT_EQ(QDir::cleanPath(second->welcomeScreenFile()), QDir::cleanPath(cache));
    EXPECT_EQ(velmio::test::fileBytes(cache), QByteArray("WELCOME"));
    EXPECT_EQ(QDir::cleanPath(config->get(Settings::WELCOME_SCREEN_IMAGE_FILE)), QDir::cleanPath(cache));
}

TEST_F(DownloadManagerTest, EmptyAndOversizedAnswersChangeNothing) {
    auto manager = run(QStringLiteral("http://brand.example/logo.png"));
    manager->onDownloadFinished(DownloadManager::CompanyLogo, "LOGO", 4);
    ASSERT_EQ(spy->count(), 1);

    QByteArray huge(DownloadManager::MaxBytes + 1, 'x');
    manager->onDownloadFinished(DownloadManager::CompanyLogo, "", 0);
    manager->onDownloadFinished(DownloadManager::CompanyLogo, nullptr, 10);
    manager->onDownloadFinished(DownloadManager::CompanyLogo, huge.constData(), static_cast<int>(huge.size()));
    manager->onDownloadFinished(DownloadManager::CompanyLogo, "abc", -3);
    manager->onDownloadFinished(7, "LOGO2", 5); // no such kind
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(logoBytes(), QByteArray("LOGO"));

    // A picture of exactly the cap is taken; no half-written file is ever left beside it.
    QByteArray large(DownloadManager::MaxBytes, 'y');
    manager->onDownloadFinished(DownloadManager::CompanyLogo, large.constData(), static_cast<int>(large.size()));
    EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(logoBytes().size(), large.size());
    QDir folder(config->dataDirectory());
    EXPECT_EQ(folder.entryList({QStringLiteral("companylogo*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("companylogo.bin")});
}

TEST_F(DownloadManagerTest, WaitingLoungePicturesGoWhereTheDialogSays) {
    struct Lounge : DownloadManager::WaitingLoungeTarget {
        QString path;
        int stored = 0;
        QString pictureCacheFile() override { return path; }
        void pictureStored() override { ++stored; }
    } lounge;
    auto manager = run(QString());
    manager->onDownloadFinished(DownloadManager::WaitingLounge, "PIC", 3); // no dialog: dropped
    manager->setWaitingLoungeTarget(&lounge);
    manager->onDownloadFinished(DownloadManager::WaitingLounge, "PIC", 3); // no path: dropped
    EXPECT_EQ(lounge.stored, 0);
    lounge.path = config->dataDirectory() + QStringLiteral("/lounge.bin");
    manager->onDownloadFinished(DownloadManager::WaitingLounge, "PIC", 3);
    EXPECT_EQ(lounge.stored, 1);
    QFile file(lounge.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("PIC"));
}
