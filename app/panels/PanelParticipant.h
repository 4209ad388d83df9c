#pragma once
// PanelParticipant: what the panels read of one participant of the session, copied from
// the core's participant list when it is needed. Panels keep only the id and look the
// participant up again when they act (it may have left meanwhile).
//
// A plain value; GUI thread.

#include <QColor>
#include <QString>

namespace velmio {

struct PanelParticipant {
    int id = 0;
    QString name;
    bool isPresenter = false;
    bool isOrganizer = false;
    bool canPresenter = false;
    bool canRemoteControl = false;
    bool canChat = false;
    bool canUrlPush = false;
    // Joined and not marked inactive.
    bool participantFlag = false;
    int status = 0; // mood 0-9
    bool hasRemoteControl = false;
    QColor color; // invalid until assigned
};

} // namespace velmio
