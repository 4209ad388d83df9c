#include "platform/VirtualKeys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace velmio {

namespace {

struct KeyEntry {
    int code;
    uint32_t plain;    // without the extended flag
    uint32_t extended; // with it
};

// Codes whose keysym does not follow from a range below. The first entry for a keysym is
// the one the reverse lookup gives.
constexpr KeyEntry kKeys[] = {
    {0x03, XK_Break, XK_Break},
    {0x08, XK_BackSpace, XK_BackSpace},
    {0x09, XK_Tab, XK_Tab},
    {0x0C, XK_KP_Begin, XK_Clear},
    {0x0D, XK_Return, XK_KP_Enter},
    {0x10, XK_Shift_L, XK_Shift_L},
    {0x11, XK_Control_L, XK_Control_R},
    {0x12, XK_Alt_L, XK_Alt_R},
    {0x13, XK_Pause, XK_Pause},
    {0x14, XK_Caps_Lock, XK_Caps_Lock},
    {0x1B, XK_Escape, XK_Escape},
    {0x20, XK_space, XK_space},
    {0x21, XK_KP_Prior, XK_Prior},
    {0x22, XK_KP_Next, XK_Next},
    {0x23, XK_KP_End, XK_End},
    {0x24, XK_KP_Home, XK_Home},
    {0x25, XK_KP_Left, XK_Left},
    {0x26, XK_KP_Up, XK_Up},
    {0x27, XK_KP_Right, XK_Right},
    {0x28, XK_KP_Down, XK_Down},
    {0x29, XK_Select, XK_Select},
    {0x2B, XK_Execute, XK_Execute},
    {0x2C, XK_Print, XK_Print},
    {0x2D, XK_KP_Insert, XK_Insert},
    {0x2E, XK_KP_Delete, XK_Delete},
    {0x2F, XK_Help, XK_Help},
    {0x5B, XK_Super_L, XK_Super_L},
    {0x5C, XK_Super_R, XK_Super_R},
    {0x5D, XK_Menu, XK_Menu},
    {0x5F, XF86XK_Sleep, XF86XK_Sleep},
    {0x6A, XK_KP_Multiply, XK_KP_Multiply},
    {0x6B, XK_KP_Add, XK_KP_Add},
    {0x6C, XK_KP_Separator, XK_KP_Separator},
    {0x6D, XK_KP_Subtract, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal, XK_KP_Decimal},
    {0x6F, XK_KP_Divide, XK_KP_Divide},
    {0x90, XK_Num_Lock, XK_Num_Lock},
    {0x91, XK_Scroll_Lock, XK_Scroll_Lock},
    {0xA0, XK_Shift_L, XK_Shift_L},
    {0xA1, XK_Shift_R, XK_Shift_R},
    {0xA2, XK_Control_L, XK_Control_L},
    {0xA3, XK_Control_R, XK_Control_R},
    {0xA4, XK_Alt_L, XK_Alt_L},
    {0xA5, XK_Alt_R, XK_Alt_R},
    {0xA6, XF86XK_Back, XF86XK_Back},
    {0xA7, XF86XK_Forward, XF86XK_Forward},
    {0xA8, XF86XK_Refresh, XF86XK_Refresh},
    {0xA9, XF86XK_Stop, XF86XK_Stop},
    {0xAA, XF86XK_Search, XF86XK_Search},
    {0xAB, XF86XK_Favorites, XF86XK_Favorites},
    {0xAC, XF86XK_HomePage, XF86XK_HomePage},
    {0xAD, XF86XK_AudioMute, XF86XK_AudioMute},
    {0xAE, XF86XK_AudioLowerVolume, XF86XK_AudioLowerVolume},
    {0xAF, XF86XK_AudioRaiseVolume, XF86XK_AudioRaiseVolume},
    {0xB0, XF86XK_AudioNext, XF86XK_AudioNext},
    {0xB1, XF86XK_AudioPrev, XF86XK_AudioPrev},
    {0xB2, XF86XK_AudioStop, XF86XK_AudioStop},
    {0xB3, XF86XK_AudioPlay, XF86XK_AudioPlay},
    {0xB4, XF86XK_Mail, XF86XK_Mail},
    {0xBA, XK_semicolon, XK_semicolon},
    {0xBB, XK_equal, XK_equal},
    {0xBC, XK_comma, XK_comma},
    {0xBD, XK_minus, XK_minus},
    {0xBE, XK_period, XK_period},
    {0xBF, XK_slash, XK_slash},
    {0xC0, XK_grave, XK_grave},
    {0xDB, XK_bracketleft, XK_bracketleft},
    {0xDC, XK_backslash, XK_backslash},
    {0xDD, XK_bracketright, XK_bracketright},
    {0xDE, XK_apostrophe, XK_apostrophe},
    {0xE2, XK_less, XK_less},
};

// Keysyms only the reverse lookup knows: the right-hand twins that the original system
// reports under the generic code, and the shifted symbols of the US layout.
struct ReverseEntry {
    uint32_t keysym;
    int code;
    bool extended;
};

constexpr ReverseEntry kReverse[] = {
    {XK_Shift_R, 0x10, false},      {XK_Control_R, 0x11, true},
    {XK_Alt_R, 0x12, true},         {XK_ISO_Level3_Shift, 0x12, true},
    {XK_ISO_Left_Tab, 0x09, false}, {XK_Sys_Req, 0x2C, false},
    {XK_KP_Enter, 0x0D, true},      {XK_exclam, 0x31, false},
    {XK_at, 0x32, false},           {XK_numbersign, 0x33, false},
    {XK_dollar, 0x34, false},       {XK_percent, 0x35, false},
    {XK_asciicircum, 0x36, false},  {XK_ampersand, 0x37, false},
    {XK_asterisk, 0x38, false},     {XK_parenleft, 0x39, false},
    {XK_parenright, 0x30, false},   {XK_colon, 0xBA, false},
    {XK_plus, 0xBB, false},         {XK_underscore, 0xBD, false},
    {XK_greater, 0xBE, false},      {XK_question, 0xBF, false},
    {XK_asciitilde, 0xC0, false},   {XK_braceleft, 0xDB, false},
    {XK_bar, 0xDC, false},          {XK_braceright, 0xDD, false},
    {XK_quotedbl, 0xDE, false},
};

} // namespace

uint32_t keysymForVirtualKey(int code, bool extended) {
    if (code >= 'A' && code <= 'Z')
        return XK_a + static_cast<uint32_t>(code - 'A');
    if (code >= '0' && code <= '9')
        return XK_0 + static_cast<uint32_t>(code - '0');
    if (code >= 0x60 && code <= 0x69) // number pad digits
        return XK_KP_0 + static_cast<uint32_t>(code - 0x60);
    if (code >= 0x70 && code <= 0x87) // F1 to F24
        return XK_F1 + static_cast<uint32_t>(code - 0x70);
    for (const KeyEntry& entry : kKeys)
        if (entry.code == code)
            return extended ? entry.extended : entry.plain;
    return 0;
}

bool virtualKeyForKeysym(uint32_t keysym, int& code, bool& extended) {
    extended = false;
    if (keysym >= XK_a && keysym <= XK_z) {
        code = 'A' + static_cast<int>(keysym - XK_a);
        return true;
    }
    if (keysym >= XK_A && keysym <= XK_Z) {
        code = static_cast<int>(keysym);
        return true;
    }
    if (keysym >= XK_0 && keysym <= XK_9) {
        code = static_cast<int>(keysym);
        return true;
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        code = 0x60 + static_cast<int>(keysym - XK_KP_0);
        return true;
    }
    if (keysym >= XK_F1 && keysym <= XK_F24) {
        code = 0x70 + static_cast<int>(keysym - XK_F1);
        return true;
    }
    for (const ReverseEntry& entry : kReverse)
        if (entry.keysym == keysym) {
            code = entry.code;
            extended = entry.extended;
            return true;
        }
    for (const KeyEntry& entry : kKeys) {
        if (entry.plain == keysym) {
            code = entry.code;
            return true;
        }
        if (entry.extended == keysym) {
            code = entry.code;
            extended = true;
            return true;
        }
    }
    return false;
}

} // namespace velmio
