#pragma once
// ParticipantRowRules: which entries the participant list's row menu offers for one row,
// by the own client's role (organizer first, then presenter, then anybody else), the
// row's participant and the number of rows.
//
// Pure; any thread.

#include "app/panels/PanelParticipant.h"

#include <optional>

namespace velmio {

struct RowMenuEntries {
    bool moods = false; // the ten moods and the separator
    bool rename = false;
    bool disconnect = false;
    bool urlPushShown = false;
    bool urlPushEnabled = false;
    bool changeColor = false;
    // Whether the row shows its menu button (the colour entry does not count).
    bool hasMenuButton() const { return moods || rename || disconnect || urlPushShown; }
};

class ParticipantRowRules {
public:
    struct Own {
        int ownId = 0;
        bool isOrganizer = false;
        bool isPresenter = false; // the controller's presenter flag
        int presenterId = 0;      // of the list's presenter; 0: the list has none
        int organizerId = 0;
    };
    // Nothing when the list has no presenter or the row has no participant (id 0).
    static std::optional<RowMenuEntries> entries(const Own& own, const PanelParticipant& row, int rowCount);
};

} // namespace velmio
