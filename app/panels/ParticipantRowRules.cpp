#include "app/panels/ParticipantRowRules.h"

namespace velmio {

std::optional<RowMenuEntries> ParticipantRowRules::entries(const Own& own, const PanelParticipant& row, int rowCount) {
    if (own.presenterId == 0 || row.id == 0)
        return std::nullopt;
    RowMenuEntries e;
    const bool rowIsOwn = row.id == own.ownId;
    const bool disconnectable = rowCount >= 2 && !row.isOrganizer && !row.isPresenter;
    if (own.isOrganizer) {
        e.moods = row.isOrganizer;
        e.rename = true;
        e.disconnect = disconnectable;
        e.changeColor = true;
    } else if (own.ownId == own.presenterId) {
        e.moods = row.isPresenter;
        e.rename = row.isPresenter && !row.isOrganizer;
        e.disconnect = disconnectable;
        e.changeColor = rowIsOwn;
    } else {
        e.moods = rowIsOwn && !row.isOrganizer && !row.isPresenter;
        e.rename = e.moods;
        e.changeColor = rowIsOwn;
    }
    e.urlPushShown = own.isPresenter && rowCount >= 2;
    e.urlPushEnabled = row.canUrlPush || (own.organizerId != 0 && row.id == own.organizerId);
    return e;
}

} // namespace velmio
