#pragma once
// PanelParticipant: what the panels read of one participant of the session, copied from
// the core's participant list when it is needed (of). Panels keep only the id and look the
// participant up again when they act (it may have left meanwhile).
//
// A list, a menu or a sentence of the program shows a participant by shownName() (or
// menuText() in a menu), never by the bare name: the name keeps its own direction there and
// leaves the sentence its own. The bare name is what messages carry and what a tooltip or
// an edit field shows.
//
// A plain value; GUI thread.

#include <QColor>
#include <QString>

namespace velmio {

class ParticipantInfo;

struct PanelParticipant {
    int id = 0;
    QString name; // as the participant chose it
    bool isPresenter = false;
    bool isOrganizer = false;
    bool canPresenter = false;
    bool canRemoteControl = false;
    bool canChat = false;
    bool canUrlPush = false;
    bool canFileTransfer = false;
    // Joined and not marked inactive.
    bool participantFlag = false;
    int status = 0; // mood 0-9
    bool hasRemoteControl = false;
    QColor color; // invalid until assigned

    // The name as the program shows it: embedded in its own direction between marks of the
    // interface's (ForeignText::embedded). Empty for an empty name.
    QString shownName() const;
    // The shown name as a menu entry's text: its '&' doubled, so that none is a mnemonic.
    QString menuText() const;

    // The record of a participant of the core's list.
    static PanelParticipant of(const ParticipantInfo& info);
    // A record of no more than an id and a name: what a rename notice tells of a participant.
    static PanelParticipant named(int id, const QString& name);
};

} // namespace velmio
