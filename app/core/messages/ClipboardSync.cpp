#include "app/core/messages/ClipboardSync.h"

#include "app/messages/HexTextPayload.h"

namespace velmio {

ClipboardSync::ClipboardSync(QClipboard* clipboard, std::function<void(const QByteArray&)> send, QObject* parent)
    : QObject(parent), m_clipboard(clipboard), m_send(std::move(send)) {
    connect(this, &ClipboardSync::remoteTextReceived, this, &ClipboardSync::onRemoteText, Qt::QueuedConnection);
    if (m_clipboard)
        connect(m_clipboard, &QClipboard::changed, this, &ClipboardSync::onClipboardChanged);
}

void ClipboardSync::setRemoteText(const String& hexText) {
    if (hexText.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (hexText == m_remote)
            return;
        m_remote = hexText;
    }
    emit remoteTextReceived();
}

void ClipboardSync::onRemoteText() {
    String hex;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        hex = m_remote;
    }
    std::optional<QString> text = HexTextPayload::decode(hex.c_str(), hex.length());
    if (!text || !m_clipboard || m_clipboard->text() == *text)
        return;
    m_clipboard->clear();
    m_clipboard->setText(*text);
}

void ClipboardSync::onClipboardChanged(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard || !m_clipboard || !m_send)
        return;
    m_send(HexTextPayload::encode(m_clipboard->text()));
}

} // namespace velmio
