#pragma once
// sendRouted: one module message to one participant through the session driver, its payload
// the message's encoded bytes (empty: the message goes without one). GUI thread, like the
// families that send; the driver copies the payload before it returns. Nothing throws.

#include "session/wire/IRoutedSender.h"

#include <QByteArray>

namespace velmio {

inline void sendRouted(IRoutedSender& driver, int subtype, int targetId, const QByteArray& payload = {}) {
    driver.sendRoutedMessage(subtype, targetId, payload.constData(), static_cast<int>(payload.size()));
}

} // namespace velmio
