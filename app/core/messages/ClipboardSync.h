#pragma once
// ClipboardSync: clipboard text between the presenter and the viewer that holds remote
// control (module message 20). Received text is kept under a lock (the listeners hand it
// over on the session driver's thread) and put on the clipboard on the GUI thread; a text
// equal to the one kept, or to what the clipboard holds, is not set again, which also stops
// the echo between the peers. A local change is handed to send while a session runs.

#include <QClipboard>
#include <QObject>

#include <functional>
#include <mutex>

namespace velmio {

class ClipboardSync : public QObject {
    Q_OBJECT
public:
    // send: hands the local clipboard's text to the peer (GUI thread); it decides whether a
    // session and a peer exist.
    explicit ClipboardSync(QClipboard* clipboard, std::function<void(const QString&)> send, QObject* parent = nullptr);

    // Any thread. Empty or unchanged text is ignored.
    void setRemoteText(const QString& text);

signals:
    void remoteTextReceived();

public slots:
    // GUI thread.
    void onRemoteText();
    void onClipboardChanged(QClipboard::Mode mode);

private:
    QClipboard* m_clipboard;
    std::function<void(const QString&)> m_send;
    std::mutex m_lock;
    QString m_remote;
};

} // namespace velmio
