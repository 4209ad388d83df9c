#include "engine/viewer/KeyTranslator.h"
#include "engine/viewer/ControlEventFactory.h"
#include "platform/VirtualKeys.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace velmio {
namespace {

struct KeyCase {
    int qtKey;
    bool keypad;
    int virtualKey;
    bool extended;
    uint32_t keysym; // what the presenter replays
};

// Qt key -> virtual key on the wire -> keysym on the presenter, and back.
const KeyCase kKeys[] = {
    {Qt::Key_A, false, 'A', false, XK_a},
    {Qt::Key_Z, false, 'Z', false, XK_z},
    {Qt::Key_0, false, '0', false, XK_0},
    {Qt::Key_9, false, '9', false, XK_9},
    {Qt::Key_Left, false, 0x25, true, XK_Left},
    {Qt::Key_Up, false, 0x26, true, XK_Up},
    {Qt::Key_Right, false, 0x27, true, XK_Right},
    {Qt::Key_Down, false, 0x28, true, XK_Down},
    {Qt::Key_Home, false, 0x24, true, XK_Home},
    {Qt::Key_PageDown, false, 0x22, true, XK_Next},
    {Qt::Key_Delete, false, 0x2E, true, XK_Delete},
    {Qt::Key_0, true, 0x60, false, XK_KP_0},
    {Qt::Key_5, true, 0x65, false, XK_KP_5},
    {Qt::Key_9, true, 0x69, false, XK_KP_9},
    {Qt::Key_Plus, true, 0x6B, false, XK_KP_Add},
    {Qt::Key_Asterisk, true, 0x6A, false, XK_KP_Multiply},
    {Qt::Key_Slash, true, 0x6F, false, XK_KP_Divide},
    {Qt::Key_Enter, true, 0x0D, true, XK_KP_Enter},
    {Qt::Key_Left, true, 0x25, false, XK_KP_Left}, // the number pad without Num Lock
    {Qt::Key_F1, false, 0x70, false, XK_F1},
    {Qt::Key_F12, false, 0x7B, false, XK_F12},
    {Qt::Key_F24, false, 0x87, false, XK_F24},
    {Qt::Key_Shift, false, 0x10, false, XK_Shift_L},
    {Qt::Key_Control, false, 0x11, false, XK_Control_L},
    {Qt::Key_Alt, false, 0x12, false, XK_Alt_L},
    {Qt::Key_Meta, false, 0x5B, false, XK_Super_L},
    {Qt::Key_Super_R, false, 0x5C, false, XK_Super_R},
    {Qt::Key_CapsLock, false, 0x14, false, XK_Caps_Lock},
    {Qt::Key_Escape, false, 0x1B, false, XK_Escape},
    {Qt::Key_Return, false, 0x0D, false, XK_Return},
    {Qt::Key_Tab, false, 0x09, false, XK_Tab},
    {Qt::Key_Backspace, false, 0x08, false, XK_BackSpace},
    {Qt::Key_Space, false, 0x20, false, XK_space},
    {Qt::Key_Comma, false, 0xBC, false, XK_comma},
};

TEST(KeyTranslator, QtKeysRoundTripThroughTheWireToThePresentersKeysym) {
    for (const KeyCase& c : kKeys) {
        int vk = 0;
        bool extended = false;
        Qt::KeyboardModifiers modifiers = c.keypad ? Qt::KeypadModifier : Qt::NoModifier;
        ASSERT_TRUE(KeyTranslator::virtualKeyFor(c.qtKey, modifiers, 0, vk, extended)) << c.qtKey;
        EXPECT_EQ(vk, c.virtualKey) << c.qtKey;
        EXPECT_EQ(extended, c.extended) << c.qtKey;
        uint32_t keysym = keysymForVirtualKey(vk, extended);
        EXPECT_EQ(keysym, c.keysym) << c.qtKey;
        // And back: the presenter's keysym names the same Qt key.
        bool keypad = false;
        int qtKey = KeyTranslator::qtKeyForKeysym(keysym, keypad);
        EXPECT_EQ(qtKey, c.qtKey) << c.qtKey;
        EXPECT_EQ(keypad, c.keypad) << c.qtKey;
    }
}

TEST(KeyTranslator, ANativeKeysymWinsOverQtsCode) {
    int vk = 0;
    bool extended = false;
    // Shift+1 on a US layout: Qt says '!', X says exclam; both name the key '1'.
    ASSERT_TRUE(KeyTranslator::virtualKeyFor(Qt::Key_Exclam, Qt::ShiftModifier, XK_exclam, vk, extended));
    EXPECT_EQ(vk, '1');
    // The right Control key is told apart only by its keysym.
    ASSERT_TRUE(KeyTranslator::virtualKeyFor(Qt::Key_Control, Qt::NoModifier, XK_Control_R, vk, extended));
    EXPECT_EQ(vk, 0x11);
    EXPECT_TRUE(extended);
    EXPECT_FALSE(KeyTranslator::virtualKeyFor(0x01000fff, Qt::NoModifier, 0, vk, extended));
}

TEST(KeyTranslator, ModifierWordAndKeyEvents) {
    EXPECT_EQ(KeyTranslator::modifierWord(Qt::ShiftModifier | Qt::AltModifier, 0, false), 0x1 | 0x4);
    EXPECT_EQ(KeyTranslator::modifierWord(Qt::ControlModifier | Qt::MetaModifier, 0x2 | 0x10, true),
              0x2 | 0x8 | 0x100 | 0x200);
    EXPECT_EQ(KeyTranslator::modifierWord(Qt::NoModifier, 0x2, false), 0);

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    ControlEvent e;
    ASSERT_TRUE(ControlEventFactory::key(left, true, e));
    EXPECT_EQ(e.message, ControlEvent::KeyDown);
    EXPECT_EQ(e.wParam, 0x25);
    EXPECT_EQ(e.lParam, ControlEvent::kExtendedKey | 0x1);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    ASSERT_TRUE(ControlEventFactory::key(up, false, e));
    EXPECT_EQ(e, ControlEvent::key(ControlEvent::KeyUp, 0x74));
}

TEST(ControlEventFactory, MouseEventsOfTheWire) {
    // A left press at picture (100, 50): 513 with y in the upper and x in the lower half.
    ControlEvent press = ControlEventFactory::mouseButton(QEvent::MouseButtonPress, Qt::LeftButton, {100, 50});
    EXPECT_EQ(press.message, 513);
    EXPECT_EQ(press.lParam, (50 << 16) | 100);
    EXPECT_EQ(press.wParam, 0);
    EXPECT_EQ(ControlEventFactory::mouseButton(QEvent::MouseButtonRelease, Qt::RightButton, {1, 2}).message, 517);
    EXPECT_EQ(ControlEventFactory::mouseButton(QEvent::MouseButtonDblClick, Qt::MiddleButton, {1, 2}).message, 521);
    EXPECT_EQ(ControlEventFactory::mouseButton(QEvent::MouseButtonPress, Qt::BackButton, {1, 2}).message, -1);
    EXPECT_EQ(ControlEventFactory::mouseMove({7, 9}), ControlEvent::mouse(512, 7, 9));
    // A wheel turn of +120 is wParam 0x00780000; a turn towards the user is negative.
    EXPECT_EQ(ControlEventFactory::wheel({3, 4}, 120).wParam, 0x00780000);
    EXPECT_EQ(ControlEventFactory::wheel({3, 4}, -120).wParam, static_cast<int32_t>(0xFF880000u));
    EXPECT_EQ(ControlEventFactory::wheel({3, 4}, 100000).wParam, 0x7FFF0000);
}

} // namespace
} // namespace velmio
