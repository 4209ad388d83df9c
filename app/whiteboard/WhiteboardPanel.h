#pragma once
// WhiteboardPanel: panel 15 of the main window. It decides when the whiteboard is offered
// (in a session, the presenter feature on, and the local participant presenting or holding
// the drawing right), owns the WhiteboardWidget of the current role, whose tool bar is the
// panel's widget, and takes the four whiteboard messages, each with
// the sender the relay reported:
//
//   'G' (viewer)     from the current presenter: the right to draw; the button blinks
//   'H' (viewer)     from the current presenter: the right is gone; the panel is withdrawn
//   'I' (presenter)  a shape; the widget checks the sender's right
//   'J' (viewer)     from the current presenter: send the next pointer position
//
// A role change rebuilds the widget at the next close (and before offering it again).
//
// GUI thread only; nothing is thrown. The host, the core and the main window outlive the
// panel; the blinking manager, when set, too.

#include "app/core/ui/IWhiteboardPanel.h"
#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

#include <QColor>

#include <functional>
#include <memory>

namespace velmio {

class BlinkingManager;
class IWhiteboardHost;
class ParticipantInfo;
class ParticipantList;
class ViewerDlg;
class WhiteboardWidget;

class WhiteboardPanel : public Panel, public IWhiteboardPanel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::Whiteboard);
    static constexpr int kGrantBlinkMs = 3000;

    WhiteboardPanel(MainWindow& window, IPanelCore& core, IWhiteboardHost& host);
    ~WhiteboardPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Whiteboard"); }
    QString key() const override { return QStringLiteral("whiteboard"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void onParticipantAdded(int participantId) override;
    void onParticipantRemoved(int participantId) override;
    void close() override;
    // Outside a session the drawing right is gone; on becoming the presenter the
    // participants menu is made anew and the next switching on starts empty.
    void onSessionStateChanged() override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;

    // Where the drawing is laid in viewer mode (null: none yet), the own colour, the
    // presenter feature "Whiteboard" and the participant records; unset sources give
    // null, the default colour, on, and nothing.
    void setViewerSource(std::function<const ViewerDlg*()> source) { m_viewer = std::move(source); }
    void setColorSource(std::function<QColor()> source) { m_colorSource = std::move(source); }
    void setFeatureSource(std::function<bool()> source) { m_feature = std::move(source); }
    void setParticipantSource(std::function<bool(int id, ParticipantInfo& out)> source) {
        m_participant = std::move(source);
    }
    void setBlinkingManager(BlinkingManager* blinking) { m_blinking = blinking; }
    // The session's participants, for the presenter's participants menu (null: none).
    void setParticipantListSource(std::function<const ParticipantList*()> source) {
        m_participantList = std::move(source);
    }

    void setDrawingAllowed(bool allowed) { m_drawingRight = allowed; }
    // The right holds only while the presenter who granted it still presents.
    bool isDrawingAllowed() const;
    bool isMadeForPresenter() const { return m_madeForPresenter; }
    QColor ownColor();
    WhiteboardWidget* whiteboard() const { return m_whiteboard.get(); }

    // The messages (controller events 118 to 121); false when dropped.
    bool onGrant(int sender) override;
    bool onRevoke(int sender) override;
    bool onWhiteboardData(int sender, const WhiteboardShapeMessage& shape) override;
    bool onPointerAck(int sender) override;

    // Leaving the session or a presenter switch.
    void clearDrawingRight() override { m_drawingRight = false; }
    // The role moves: the panel closes and the drawing right goes.
    void closeForPresenterSwitch() override;

private:
    bool presenterFlag() const;
    bool fromPresenter(int sender) const;
    void makeWidget(QWidget* parent);

    IWhiteboardHost& m_host;
    std::unique_ptr<WhiteboardWidget> m_whiteboard;
    bool m_madeForPresenter = false;
    bool m_drawingRight = false;
    int m_grantedBy = -1;
    bool m_wasPresenter = false;
    std::function<const ParticipantList*()> m_participantList;
    QWidget* m_parent = nullptr;
    QColor m_ownColor;
    std::function<const ViewerDlg*()> m_viewer;
    std::function<QColor()> m_colorSource;
    std::function<bool()> m_feature;
    std::function<bool(int, ParticipantInfo&)> m_participant;
    BlinkingManager* m_blinking = nullptr;
};

} // namespace velmio
