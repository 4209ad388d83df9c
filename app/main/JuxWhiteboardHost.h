#pragma once
// JuxWhiteboardHost: the whiteboard's view of the controller in the velmio program:
// publishing the presenter's drawing into the whiteboard layer, routed messages through
// the session driver, the participants and the capture scale, the whiteboard folder of the
// configuration, a file dialog for saving that does not block the event queue, the
// surface's window handed to the curtain manager (the whiteboard window is always visible
// and gets no row in the list of windows the presenter may hide), and the pointer cover
// that keeps the program's windows in reach above the presenter's surface (made by the
// program's factory when first asked for, kept while the host lives).
//
// GUI thread. The controller, the configuration and the main window outlive it.

#include "app/messages/PanelId.h"
#include "app/whiteboard/IWhiteboardHost.h"

#include <QPointer>

#include <functional>
#include <memory>

class QFileDialog;

namespace velmio {

class ConfigurationManager;
class Jux;
class MainWindow;

class JuxWhiteboardHost : public IWhiteboardHost {
public:
    static constexpr int kPanelId = panelNumber(PanelId::Whiteboard);

    // The window is set once it exists; the host outlives it (the panels' surfaces leave
    // through the host as the window deletes them).
    JuxWhiteboardHost(Jux& jux, ConfigurationManager& config) : m_jux(jux), m_config(config) {}
    void setWindow(MainWindow* window) { m_window = window; }
    // Makes the pointer cover (null: none to be had).
    void setPointerCoverFactory(std::function<std::unique_ptr<IPointerCover>()> factory) {
        m_coverFactory = std::move(factory);
    }
    // Where hasCompositingManager asks (the desktop's window shell); none: no compositing.
    void setCompositingQuery(std::function<bool()> query) { m_compositing = std::move(query); }
    ~JuxWhiteboardHost() override;

    void publishWhiteboardImage(const QImage& image) override;
    void whenWhiteboardImageWanted(std::function<void()> publish) override;
    void setWhiteboardShown(bool shown) override;
    bool hasCompositingManager() const override { return m_compositing && m_compositing(); }
    void sendShape(int targetId, const WhiteboardShapeMessage& shape) override;
    void sendDrawingRight(int targetId, bool granted) override;
    void acknowledgePointer(int targetId) override;
    int presenterParticipantId() const override;
    int ownParticipantId() const override;
    int scalePercent() const override;
    QPoint sharedMonitorOffset() const override;
    bool isWhiteboardPanelOpen() const override;
    bool isWhiteboardPanelAllowed() const override;
    QWidget* mainWindow() const override;
    QString whiteboardFolder() const override;
    void setWhiteboardFolder(const QString& folder) override;
    void askSaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         const QString& firstSuffix, std::function<void(const QString& fileName)> done) override;
    QImage whiteboardPicture() const override;
    // A warning message box (through the controller's prompts).
    void warn(const QString& text) override;
    void addSurfaceWindow(QWidget* surface) override;
    void removeSurfaceWindow(QWidget* surface) override;
    void placeOverViewerWindow(QWidget* surface) override;
    IPointerCover* pointerCover() override;

private:
    Jux& m_jux;
    ConfigurationManager& m_config;
    MainWindow* m_window = nullptr;
    QPointer<QFileDialog> m_saveDialog;
    std::function<std::unique_ptr<IPointerCover>()> m_coverFactory;
    std::function<bool()> m_compositing;
    std::unique_ptr<IPointerCover> m_cover;
    bool m_coverAsked = false;
};

} // namespace velmio
