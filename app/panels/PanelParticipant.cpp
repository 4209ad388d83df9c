#include "app/panels/PanelParticipant.h"

#include "app/core/session/ParticipantInfo.h"
#include "foundation/text/ForeignText.h"

namespace velmio {

QString PanelParticipant::shownName() const { return ForeignText::embedded(name); }

QString PanelParticipant::menuText() const {
    QString text = shownName();
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

PanelParticipant PanelParticipant::of(const ParticipantInfo& info) {
    PanelParticipant p;
    p.id = info.id;
    p.name = info.name;
    p.isPresenter = info.isPresenter;
    p.isOrganizer = info.isOrganizer;
    p.canPresenter = info.canPresenter;
    p.canRemoteControl = info.canRemoteControl;
    p.canChat = info.canChat;
    p.canUrlPush = info.canUrlPush;
    p.canFileTransfer = info.canFileTransfer;
    p.participantFlag = info.connected;
    p.status = info.status;
    p.hasRemoteControl = info.hasRemoteControl;
    p.color = info.color;
    return p;
}

PanelParticipant PanelParticipant::named(int id, const QString& name) {
    PanelParticipant p;
    p.id = id;
    p.name = name;
    return p;
}

} // namespace velmio
