#pragma once
// A whiteboard host for tests: records what is published and puts what is sent, as module
// messages, in one shared queue, so that a presenter's and a viewer's surface in one
// process can be joined and the exchange pumped one message at a time.

#include "app/messages/ModuleSubtype.h"
#include "app/whiteboard/IWhiteboardHost.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace velmio::test {

struct RoutedMessage {
    int from;
    int subtype;
    int to;
    QByteArray payload;
};

class FakeWhiteboardHost : public IWhiteboardHost {
public:
    FakeWhiteboardHost(int ownId, std::deque<RoutedMessage>& wire) : m_ownId(ownId), m_wire(wire) {}

    void publishWhiteboardImage(const QImage& image) override { published.push_back(image.copy()); }
    // With pacing on, a publication waits until the test lets a captured frame take it.
    void whenWhiteboardImageWanted(std::function<void()> publish) override {
        if (paced)
            waiting = std::move(publish);
        else
            publish();
    }
    void takeFrame() {
        auto run = std::move(waiting);
        waiting = nullptr;
        if (run)
            run();
    }
    void setWhiteboardShown(bool s) override { shown = s; }
    bool hasCompositingManager() const override { return composited; }
    // Each value goes on the wire as the module message the program makes of it.
    void sendShape(int targetId, const WhiteboardShapeMessage& shape) override {
        m_wire.push_back({m_ownId, ModuleSubtype::WHITEBOARD_DATA, targetId, shape.encode()});
    }
    void sendDrawingRight(int targetId, bool granted) override {
        const int subtype = granted ? ModuleSubtype::DRAWING_RIGHT_GRANTED : ModuleSubtype::DRAWING_RIGHT_REVOKED;
        m_wire.push_back({m_ownId, subtype, targetId, QByteArray()});
    }
    void acknowledgePointer(int targetId) override {
        m_wire.push_back({m_ownId, ModuleSubtype::POINTER_ACKNOWLEDGED, targetId, QByteArray()});
    }
    int presenterParticipantId() const override { return presenterId; }
    int ownParticipantId() const override { return m_ownId; }
    int scalePercent() const override { return percent; }
    QPoint sharedMonitorOffset() const override { return monitorOffset; }
    bool isWhiteboardPanelOpen() const override { return panelOpen; }
    bool isWhiteboardPanelAllowed() const override { return panelAllowed; }
    QWidget* mainWindow() const override { return main; }
    QString whiteboardFolder() const override { return folder; }
    void setWhiteboardFolder(const QString& f) override { folder = f; }
    void askSaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         const QString& defaultSuffix, std::function<void(const QString&)> done) override {
        askedTitle = title;
        askedProposed = proposed;
        askedFilter = filter;
        askedSuffix = defaultSuffix;
        pendingSave = std::move(done);
    }
    QImage whiteboardPicture() const override { return picture; }
    void warn(const QString& text) override { warnings.push_back(text); }
    void addSurfaceWindow(QWidget* surface) override { surfaces.push_back(surface); }
    void removeSurfaceWindow(QWidget* surface) override { std::erase(surfaces, surface); }
    IPointerCover* pointerCover() override { return cover; }
    void placeOverViewerWindow(QWidget* surface) override {
        if (viewerWindow) {
            surface->setParent(viewerWindow);
            surface->setGeometry(viewerWindow->rect());
        }
    }

    std::vector<QImage> published;
    bool paced = false;
    std::function<void()> waiting;
    bool shown = false;
    bool composited = false; // as the test servers (Xvfb without a compositing manager)
    std::vector<QWidget*> surfaces;
    int presenterId = 1;
    int percent = 100;
    QPoint monitorOffset;
    bool panelOpen = true;
    bool panelAllowed = true;
    QWidget* main = nullptr;
    QWidget* viewerWindow = nullptr; // where placeOverViewerWindow lays a viewer's surface
    IPointerCover* cover = nullptr;  // the presenter's surface grabs the pointer without one
    QString folder;
    QImage picture;
    QString askedTitle, askedFilter, askedProposed, askedSuffix;
    std::vector<QString> warnings;
    std::function<void(const QString&)> pendingSave;

private:
    int m_ownId;
    std::deque<RoutedMessage>& m_wire;
};

} // namespace velmio::test
