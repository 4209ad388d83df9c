#include "app/core/messages/ClipboardSync.h"

namespace velmio {

ClipboardSync::ClipboardSync(QClipboard* clipboard, std::function<void(const QString&)> send, QObject* parent)
    : QObject(parent), m_clipboard(clipboard), m_send(std::move(send)) {
    connect(this, &ClipboardSync::remoteTextReceived, this, &ClipboardSync::onRemoteText, Qt::QueuedConnection);
    if (m_clipboard)
        connect(m_clipboard, &QClipboard::changed, this, &ClipboardSync::onClipboardChanged);
}

void ClipboardSync::setRemoteText(const QString& text) {
    if (text.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (text == m_remote)
            return;
        m_remote = text;
    }
    emit remoteTextReceived();
}

void ClipboardSync::onRemoteText() {
    QString text;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        text = m_remote;
    }
    if (!m_clipboard || m_clipboard->text() == text)
        return;
    m_clipboard->clear();
    m_clipboard->setText(text);
}

void ClipboardSync::onClipboardChanged(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard || !m_clipboard || !m_send)
        return;
    // A clipboard without text (an image, say) has nothing to share.
    const QString text = m_clipboard->text();
    if (!text.isEmpty())
        m_send(text);
}

} // namespace velmio
