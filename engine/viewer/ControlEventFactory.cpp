#include "engine/viewer/ControlEventFactory.h"

#include "engine/viewer/KeyTranslator.h"

#include <QGuiApplication>

#include <algorithm>

namespace velmio {

ControlEvent ControlEventFactory::mouseButton(QEvent::Type type, Qt::MouseButton button, QPoint remote) {
    int offset = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
    int32_t message = -1;
    switch (button) {
    case Qt::LeftButton:
        message = ControlEvent::LeftDown + offset;
        break;
    case Qt::RightButton:
        message = ControlEvent::RightDown + offset;
        break;
    case Qt::MiddleButton:
        message = ControlEvent::MiddleDown + offset;
        break;
    default:
        break;
    }
    return ControlEvent::mouse(message, remote.x(), remote.y());
}

ControlEvent ControlEventFactory::mouseMove(QPoint remote) {
    return ControlEvent::mouse(ControlEvent::MouseMove, remote.x(), remote.y());
}

ControlEvent ControlEventFactory::wheel(QPoint remote, int delta) {
    int16_t d = static_cast<int16_t>(std::clamp(delta, -32768, 32767));
    return ControlEvent::mouse(ControlEvent::Wheel, remote.x(), remote.y(),
                               static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(d)) << 16));
}

ControlEvent ControlEventFactory::key(bool down, int virtualKey, bool extended, int32_t modifiers) {
    ControlEvent event = ControlEvent::key(down ? ControlEvent::KeyDown : ControlEvent::KeyUp, virtualKey, extended);
    event.lParam |= modifiers & ~ControlEvent::kExtendedKey;
    return event;
}

bool ControlEventFactory::key(const QKeyEvent& event, bool down, ControlEvent& out) {
    int virtualKey = 0;
    bool extended = false;
    if (!KeyTranslator::virtualKeyFor(event, virtualKey, extended))
        return false;
    bool native = QGuiApplication::platformName() == QLatin1String("xcb");
    out = key(down, virtualKey, extended,
              KeyTranslator::modifierWord(event.modifiers(), event.nativeModifiers(), native));
    return true;
}

} // namespace velmio
