#include "app/core/curtain/CurtainChoiceStore.h"

#include "app/messages/ApplicationSelectionPreferences.h"

namespace velmio {

CurtainManager::Choices CurtainChoiceStore::choices() const {
    CurtainManager::Choices choices;
    choices.desktopHidden = m_flags[0];
    choices.taskbarHidden = m_flags[1];
    choices.ownWindowsHidden = m_flags[2];
    choices.newApplicationsShared = m_flags[3];
    choices.wallpaperHidden = m_flags[4];
    return choices;
}

void CurtainChoiceStore::setChoice(int row, bool value) {
    static const int index[5] = {3, 0, 1, 4, 2};
    if (row >= 0 && row < 5)
        m_flags[index[row]] = value;
}

void CurtainChoiceStore::applySelection(const ApplicationSelectionPreferences& shown, bool initCurtain) {
    m_flags[0] = !shown.desktopIsVisible();
    m_flags[1] = !shown.taskbarAndSystemAreVisible();
    m_flags[2] = !shown.palomirastevinIsVisible();
    m_flags[3] = shown.newApplicationsAreVisible();
    m_flags[4] = !shown.wallpaperIsVisible();
    if (initCurtain)
        m_curtain.init(choices()); // shares everything when new applications are
    const bool visible[CurtainManager::FixedRowCount] = {shown.newApplicationsAreVisible(), shown.desktopIsVisible(),
                                                         shown.taskbarAndSystemAreVisible(), shown.wallpaperIsVisible(),
                                                         shown.palomirastevinIsVisible()};
    for (int row = 0; row < CurtainManager::FixedRowCount; ++row)
        m_curtain.setRowVisible(row, visible[row]);
}

void CurtainChoiceStore::reset() {
    for (bool& flag : m_flags)
        flag = true;
}

} // namespace velmio
