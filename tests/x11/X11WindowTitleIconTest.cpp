#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "platform/WindowIcon.h"
#include "platform/x11/X11WindowSource.h"

#include "tests/support/X11TestDisplay.h"

#include <cstring>
#include <string>
#include <vector>

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

uint32_t plain(int, int) { return 0x406080u; }

void setUtf8Name(X11TestDisplay& x, Window w, const std::string& name) {
    Atom property = XInternAtom(x.display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(x.display, "UTF8_STRING", False);
    XChangeProperty(x.display, w, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    XSync(x.display, False);
}

void setIconItems(X11TestDisplay& x, Window w, const std::vector<uint32_t>& items) {
    Atom property = XInternAtom(x.display, "_NET_WM_ICON", False);
    std::vector<long> longs(items.begin(), items.end()); // format 32 travels as longs in Xlib
    XChangeProperty(x.display, w, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(longs.data()), static_cast<int>(longs.size()));
    XSync(x.display, False);
}

// An icon entry of side n whose pixels are all `pixel`.
void addEntry(std::vector<uint32_t>& items, uint32_t width, uint32_t height, uint32_t pixel) {
    items.push_back(width);
    items.push_back(height);
    items.insert(items.end(), static_cast<size_t>(width) * height, pixel);
}

} // namespace

TEST(WindowIcon, PicksTheEntryNearestTheWantedSizeAndChecksEverySize) {
    struct Case {
        const char* what;
        std::vector<uint32_t> items;
        bool found;
        int width;
        uint32_t pixel;
    };
    std::vector<Case> cases;
    {
        Case c{"nearest of 16, 30, 64", {}, true, 30, 0xFF000030u};
        addEntry(c.items, 16, 16, 0xFF000016u);
        addEntry(c.items, 30, 30, 0xFF000030u);
        addEntry(c.items, 64, 64, 0xFF000064u);
        cases.push_back(c);
    }
    {
        Case c{"a tie goes to the larger", {}, true, 48, 0xFF000048u};
        addEntry(c.items, 16, 16, 0xFF000016u);
        addEntry(c.items, 48, 48, 0xFF000048u);
        cases.push_back(c);
    }
    {
        Case c{"a size larger than the property", {100, 100, 1, 2, 3}, false, 0, 0};
        cases.push_back(c);
    }
    {
        Case c{"a truncated second entry keeps the first", {}, true, 8, 0xFF000008u};
        addEntry(c.items, 8, 8, 0xFF000008u);
        c.items.push_back(32);
        c.items.push_back(32);
        c.items.insert(c.items.end(), 100, 0xFF000032u); // 1024 promised
        cases.push_back(c);
    }
    {
        Case c{"sizes that overflow 32 bits", {0x10000u, 0x10000u, 1}, false, 0, 0};
        cases.push_back(c);
    }
    {
        Case c{"a zero side", {0, 5, 1, 2}, false, 0, 0};
        cases.push_back(c);
    }
    {
        Case c{"a lone width", {16}, false, 0, 0};
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        WindowIcon icon;
        bool found = WindowIcon::pickNearest(c.items.data(), c.items.size(), 32, icon);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(icon.width, c.width) << c.what;
        EXPECT_EQ(icon.isEmpty(), !c.found) << c.what;
        if (found) {
            EXPECT_EQ(icon.pixels.count, c.width * c.width) << c.what;
            EXPECT_EQ(icon.pixels[0], c.pixel) << c.what;
            EXPECT_EQ(icon.pixels[icon.pixels.count - 1], c.pixel) << c.what;
        }
    }
}

TEST(X11WindowSource, ReadsTitlesFromEitherPropertyAndFollowsChanges) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window utf8 = x.makeWindow(10, 10, 40, 40, plain);
    Window legacy = x.makeWindow(60, 10, 40, 40, plain);
    Window none = x.makeWindow(110, 10, 40, 40, plain);
    setUtf8Name(x, utf8, "R\xC3\xA9sum\xC3\xA9 \xE2\x80\x93 Editor");
    XStoreName(x.display, legacy, "Plain title");
    XStoreName(x.display, utf8, "ignored while _NET_WM_NAME exists");
    XSync(x.display, False);

    X11WindowSource source;
    EXPECT_STREQ(source.windowTitle(utf8).c_str(), "R\xC3\xA9sum\xC3\xA9 \xE2\x80\x93 Editor");
    EXPECT_STREQ(source.windowTitle(legacy).c_str(), "Plain title");
    EXPECT_TRUE(source.windowTitle(none).isEmpty());

    setUtf8Name(x, legacy, "Now in UTF-8");
    EXPECT_STREQ(source.windowTitle(legacy).c_str(), "Now in UTF-8");

    // A long title is cut at a character boundary.
    std::string longTitle;
    while (longTitle.size() < 3000)
        longTitle += "\xE2\x82\xAC"; // three bytes each
    setUtf8Name(x, none, longTitle);
    String cut = source.windowTitle(none);
    EXPECT_LE(cut.length(), IWindowSource::MaxTitleBytes);
    EXPECT_GT(cut.length(), IWindowSource::MaxTitleBytes - 3);
    EXPECT_EQ(cut.length() % 3, 0);

    for (Window w : {utf8, legacy, none})
        XDestroyWindow(x.display, w);
    XSync(x.display, False);
    EXPECT_TRUE(source.windowTitle(utf8).isEmpty()); // gone: no error, no title
}

TEST(X11WindowSource, ReadsTheIconNearest32AndRefusesMalformedOnes) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window good = x.makeWindow(10, 60, 40, 40, plain);
    Window lying = x.makeWindow(60, 60, 40, 40, plain);
    Window bare = x.makeWindow(110, 60, 40, 40, plain);
    std::vector<uint32_t> items;
    addEntry(items, 16, 16, 0xFF112233u);
    addEntry(items, 32, 32, 0x80445566u);
    addEntry(items, 128, 128, 0xFF778899u);
    setIconItems(x, good, items);
    setIconItems(x, lying, {4096, 4096, 0xFFFFFFFFu, 0xFFFFFFFFu}); // claims far more than it holds

    X11WindowSource source;
    WindowIcon icon;
    ASSERT_TRUE(source.windowIcon(good, icon));
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
    EXPECT_EQ(icon.pixels[0], 0x80445566u); // alpha kept
    EXPECT_FALSE(source.windowIcon(lying, icon));
    EXPECT_TRUE(icon.isEmpty());
    EXPECT_FALSE(source.windowIcon(bare, icon));

    for (Window w : {good, lying, bare})
        XDestroyWindow(x.display, w);
    XSync(x.display, False);
    EXPECT_FALSE(source.windowIcon(good, icon));
}
