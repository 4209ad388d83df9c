#pragma once
// CurtainChoiceStore: the presenter's curtain choices as the controller keeps them between
// sessions (desktop, taskbar and own windows hidden, new applications shown, wallpaper
// hidden; all set at start), and the way a profile's or the session's application
// selection reaches the curtain.
//
// GUI thread only; nothing throws.

#include "app/core/curtain/CurtainManager.h"

namespace velmio {

class ApplicationSelectionPreferences;

class CurtainChoiceStore {
public:
    explicit CurtainChoiceStore(CurtainManager& curtain) : m_curtain(curtain) {}

    const CurtainManager::Choices& choices() const { return m_choices; }
    // One of them by the curtain's fixed row: 0 new applications shown; 1 desktop, 2 taskbar
    // and system windows, 3 wallpaper, 4 own windows hidden. Other rows are ignored.
    void setChoice(int row, bool value);
    // What the selection lets viewers see: taken into the choices, then (after a fresh
    // CurtainManager::init when asked) into the curtain's fixed rows 0-4, in that order.
    void applySelection(const ApplicationSelectionPreferences& shown, bool initCurtain);
    // Every choice set again.
    void reset();

private:
    CurtainManager& m_curtain;
    CurtainManager::Choices m_choices;
};

} // namespace velmio
