#pragma once
// HighlightToolbar: the whiteboard panel's strip of seven picture buttons (250 x 60 under
// the panel's title bar): tools (a pop-up of the shape tools and the laser pointer), colour,
// pen width, text, eraser (a menu: erase all, eraser), save, and, for the presenter, the
// participants menu that grants ('G') and revokes ('H') the drawing right.
//
// The participants menu: "All users" (data 0) checked means everybody holds the right and
// the individual entries are unchecked; otherwise exactly the checked entries hold it. A
// participant who joins with the right already set gets a checked entry and is sent 'G', so
// that the viewer learns of the right the presenter shows. An entry shows the participant's
// name as the panels' menus do (PanelParticipant::menuText).
//
// GUI thread. The surface and the host must outlive the bar; the pop-ups are the bar's.

#include "app/core/session/ParticipantInfo.h"

#include "app/panels/IPanelWidget.h"
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QPointer>

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QToolBar;

namespace velmio {

class ColorWindow;
class IWhiteboardHost;
class PenWidthWindow;
class LayeredWindow;
class PanelTitle;
class Panel;
class ParticipantList;

class HighlightToolbar : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int Width = 250;
    static constexpr int Height = 60;
    static constexpr int TitleHeight = 23;

    HighlightToolbar(LayeredWindow* surface, IWhiteboardHost& host, bool presenterMode, QWidget* parent = nullptr);
    ~HighlightToolbar() override;

    // From the colour and pen width pickers.
    void setColor(const QColor& color);
    void setPenWidth(int width);

    // The participants menu: rebuilt from the list (everybody but the local participant),
    // then kept in step with it. Every entry starts unchecked: the drawing right is what the
    // presenter grants here, never what a participant's join claims.
    void rebuildParticipantsMenu(const ParticipantList& participants);
    void addParticipantAction(const ParticipantInfo& participant);
    void removeParticipantAction(const ParticipantInfo& participant);
    QAction* allUsersAction() const;
    void setParticipantsButtonEnabled(bool enabled);
    // Sends 'H' to everybody who holds the right and unchecks their entries (and "All users").
    void revokeAllDrawingRights();
    // Whether the participant holds the drawing right as the menu records it.
    bool holdsDrawingRight(int participantId) const;

    // The save dialog's filter: "BMP (*.bmp);;...;;PNG (*.png);;..." with one entry for each
    // format the image writer supports, in its order (no empty entry).
    static QString saveFilter();
    // The outline colour of a colour swatch: +120 on each channel for a dark colour (average
    // at most 128), -120 otherwise, clamped.
    static QColor contrastColor(const QColor& color);
    // The colour button's picture for the colour (a hatched grey square for transparent).
    static QPixmap colorIcon(const QColor& color);
    static QString toolPicture(int tool);
    static QString widthPicture(int width);

    QPushButton* toolsButton() const { return m_btnTools; }
    QPushButton* colorButton() const { return m_btnColor; }
    QPushButton* strengthButton() const { return m_btnStrength; }
    QPushButton* textButton() const { return m_btnText; }
    QPushButton* eraserButton() const { return m_btnEraser; }
    QPushButton* saveButton() const { return m_btnSave; }
    QPushButton* participantsButton() const { return m_btnParticipants; }
    QToolBar* toolsPopup() const { return m_toolsPopup; }
    ColorWindow* colorWindow() const { return m_colorWindow; }
    PenWidthWindow* penWidthWindow() const { return m_penWidthWindow; }
    QMenu* eraserMenu() const { return m_eraserMenu; }
    QMenu* participantsMenu() const { return m_participantsMenu; }
    PanelTitle* titleFrame() const { return m_frTitle; }
    // Makes this bar the panel's widget: the title strip becomes the panel's title bar
    // (roll to the panel) and the help balloon is made. The panel outlives the bar.
    void attachToPanel(Panel* panel);
    HelpBalloon helpBalloon() const override { return HelpBalloon::Whiteboard; }
    QString balloonText() const override;

signals:
    void colorChanged(const QColor& color);
    void penWidthChanged(int width);
    void btnCloseClicked();
    // The drawing right of that participant was revoked ('H' sent).
    void rightRevoked(int participantId);

public slots:
    void onUsedTool(int tool);
    void onBtnToolsClicked();
    // The picker moves to the button's point (10, 10) on the screen, shows and is activated.
    void onBtnColorClicked();
    void onBtnWidthClicked();
    void onBtnTextClicked();
    void onBtnErasersClicked();
    void onBtnParticipantsClicked();
    // Asks for a file name (proposed: the last folder, else the desktop, and "Untitled"; the
    // list of types opens at PNG, and a name without a suffix gets the one of the type
    // chosen), remembers its folder and writes the picture there in the format its suffix
    // names; when that fails the user is told.
    void onBtnSaveClicked();
    void onToolsMapperMapped(int tool);
    void onEraseAllClicked();
    void onEraserClicked();
    void onParticipantActionTriggered(QAction* action);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* makeButton(int x, const QString& picture, bool submenu);
    // The folder the save dialog starts in.
    QString saveFolder() const;
    void setButtonPicture(QPushButton* button, const QString& picture, bool submenu);
    void retranslate();
    void makeBalloon();
    // The participant is given the drawing right or loses it (the host tells it).
    void setDrawingRight(int participantId, bool granted);
    QList<QAction*> participantActions() const;

    LayeredWindow* m_surface;
    IWhiteboardHost& m_host;
    QString m_defaultSaveFolder;
    PanelTitle* m_frTitle = nullptr;
    Panel* m_panel = nullptr;
    QPushButton* m_btnTools = nullptr;
    QPushButton* m_btnColor = nullptr;
    QPushButton* m_btnStrength = nullptr;
    QPushButton* m_btnText = nullptr;
    QPushButton* m_btnEraser = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnParticipants = nullptr;
    QToolBar* m_toolsPopup = nullptr;
    ColorWindow* m_colorWindow = nullptr;
    PenWidthWindow* m_penWidthWindow = nullptr;
    QMenu* m_eraserMenu = nullptr;
    QMenu* m_participantsMenu = nullptr;
    QPointer<QAction> m_allUsers; // the menu's "All users" entry (a join looks at it)
};

} // namespace velmio
