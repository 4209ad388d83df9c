#include "app/panels/PanelList.h"

#include "app/panels/Panel.h"

namespace velmio {

Panel* panelAt(const QList<Panel*>& panels, int index) {
    if (index < 0 || index >= panels.size())
        return nullptr;
    return panels[index];
}

Panel* findPanelById(const QList<Panel*>& panels, int id) {
    for (Panel* p : panels)
        if (p && p->id() == id)
            return p;
    return nullptr;
}

void broadcastSessionStateChanged(const QList<Panel*>& panels) {
    for (Panel* p : panels)
        if (p)
            p->onSessionStateChanged();
}

void broadcastProfilesChanged(const QList<Panel*>& panels) {
    for (Panel* p : panels)
        if (p)
            p->onProfilesChanged();
}

void broadcastParticipantAdded(const QList<Panel*>& panels, int participantId) {
    for (Panel* p : panels)
        if (p)
            p->onParticipantAdded(participantId);
}

void broadcastParticipantRemoved(const QList<Panel*>& panels, int participantId) {
    for (Panel* p : panels)
        if (p)
            p->onParticipantRemoved(participantId);
}

} // namespace velmio
