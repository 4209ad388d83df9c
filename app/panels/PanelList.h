#pragma once
// The panel-list functions over the main window's list of panels (creation order).
// Unknown indexes and ids give null; every caller checks. GUI thread only.

#include <QList>

namespace velmio {

class Panel;

Panel* panelAt(const QList<Panel*>& panels, int index);
Panel* findPanelById(const QList<Panel*>& panels, int id);
void broadcastSessionStateChanged(const QList<Panel*>& panels);
void broadcastProfilesChanged(const QList<Panel*>& panels);
void broadcastParticipantAdded(const QList<Panel*>& panels, int participantId);
void broadcastParticipantRemoved(const QList<Panel*>& panels, int participantId);

} // namespace velmio
