#include "app/core/curtain/CurtainChoiceStore.h"

#include "app/messages/ApplicationSelectionPreferences.h"

#include <iterator>

namespace velmio {

void CurtainChoiceStore::setChoice(int row, bool value) {
    using C = CurtainManager::Choices;
    static constexpr bool C::*rows[] = {&C::newApplicationsShared, &C::desktopHidden, &C::taskbarHidden,
                                        &C::wallpaperHidden, &C::ownWindowsHidden};
    if (row >= 0 && row < static_cast<int>(std::size(rows)))
        m_choices.*rows[row] = value;
}

void CurtainChoiceStore::applySelection(const ApplicationSelectionPreferences& shown, bool initCurtain) {
    m_choices.desktopHidden = !shown.desktopIsVisible();
    m_choices.taskbarHidden = !shown.taskbarAndSystemAreVisible();
    m_choices.ownWindowsHidden = !shown.palomirastevinIsVisible();
    m_choices.newApplicationsShared = shown.newApplicationsAreVisible();
    m_choices.wallpaperHidden = !shown.wallpaperIsVisible();
    if (initCurtain)
        m_curtain.init(m_choices); // shares everything when new applications are
    const bool visible[CurtainManager::FixedRowCount] = {shown.newApplicationsAreVisible(), shown.desktopIsVisible(),
                                                         shown.taskbarAndSystemAreVisible(), shown.wallpaperIsVisible(),
                                                         shown.palomirastevinIsVisible()};
    for (int row = 0; row < CurtainManager::FixedRowCount; ++row)
        m_curtain.setRowVisible(row, visible[row]);
}

void CurtainChoiceStore::reset() { m_choices = CurtainManager::Choices(); }

} // namespace velmio
