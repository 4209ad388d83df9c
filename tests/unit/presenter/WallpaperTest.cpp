#include "engine/presenter/Wallpaper.h"

#include "platform/fake/FakeWallpaper.h"
#include "platform/x11/X11Wallpaper.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmio;

namespace {

std::string pathOf(const FakeWallpaper& w) { return w.path.c_str(); }

} // namespace

TEST(Wallpaper, HideAndRestorePutTheUsersPictureBack) {
    FakeWallpaper setting("/home/u/beach.jpg");
    {
        Wallpaper wallpaper(setting);
        wallpaper.saveCurrent();
        wallpaper.hide();
        EXPECT_EQ(pathOf(setting), "");
        EXPECT_TRUE(wallpaper.isHidden());

        wallpaper.saveCurrent(); // while hidden: the saved picture stays
        EXPECT_EQ(std::string(wallpaper.savedPath().c_str()), "/home/u/beach.jpg");
        wallpaper.restore();
        EXPECT_EQ(pathOf(setting), "/home/u/beach.jpg");
        EXPECT_FALSE(wallpaper.isSaved());

        int changes = setting.changes;
        wallpaper.restore(); // nothing saved: nothing happens
        EXPECT_EQ(setting.changes, changes);
    }
    EXPECT_EQ(pathOf(setting), "/home/u/beach.jpg");
}

TEST(Wallpaper, HidingWithoutSavingFirstStillRestores) {
    FakeWallpaper setting("/pics/cat.png");
    Wallpaper wallpaper(setting);
    wallpaper.hide();
    wallpaper.restore();
    EXPECT_EQ(pathOf(setting), "/pics/cat.png");
}

TEST(Wallpaper, EndingWhileHiddenPutsItBack) {
    FakeWallpaper setting("/pics/cat.png");
    {
        Wallpaper wallpaper(setting);
        wallpaper.saveCurrent();
        wallpaper.hide();
        setting.path = "/pics/changed-meanwhile.png"; // the user picks another picture
        wallpaper.saveCurrent();
    }
    EXPECT_EQ(pathOf(setting), "/pics/cat.png");
}

TEST(Wallpaper, UnreadablePictureIsNeverReplaced) {
    FakeWallpaper setting("/pics/cat.png");
    setting.unreadable = true;
    {
        Wallpaper wallpaper(setting);
        wallpaper.saveCurrent();
        EXPECT_FALSE(wallpaper.isSaved());
        wallpaper.restore();
        EXPECT_EQ(setting.changes, 0);
    }
    EXPECT_EQ(setting.changes, 0);

    X11Wallpaper x11; // no common setting on X11: nothing is read, nothing changes
    String path("x");
    EXPECT_FALSE(x11.currentWallpaper(path));
    EXPECT_TRUE(path.isEmpty());
    Wallpaper overX11(x11);
    overX11.hide();
    EXPECT_FALSE(overX11.isHidden());
    EXPECT_FALSE(overX11.isSaved());
}
