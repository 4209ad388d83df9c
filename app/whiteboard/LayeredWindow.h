#pragma once
// LayeredWindow: the surface the whiteboard is drawn on, in one of two modes fixed at
// construction.
//
// Presenter: a frameless, translucent window over the whole desktop, above every other
// program's windows and directly under this program's own (the main window, its dialogs,
// the tray's icon and menus stand above it: a stroke runs under them, and they take their
// clicks themselves, title bars included). Every finished change is published through the
// host for the capture path; shapes viewers send ('I') are painted into the same image.
// With no tool held the window lets every click through to the windows below
// (Qt::WindowTransparentForInput: X11 hands a click to a window by its area, not its
// alpha); with a tool the clicks where none of the program's windows is are the surface's:
// those on what is drawn (an open text box among it) reach it as on any window, and the
// host's pointer cover (an invisible window under the surface, placed with it under the
// program's windows whenever one of them shows; PointerCoverLink) takes the others and hands
// them here.
// Without a cover the surface takes every click by a pointer grab and hands those on the
// program's own windows on to them. Without a compositing manager an ARGB window shows
// opaque, so the window is shaped to what is drawn and hidden while nothing is drawn and
// no tool is held. The window manager neither manages this window nor moves the keyboard
// to it or from it: it leaves the keyboard where the user has it, takes it only while a
// text box is open for typing and then hands it back itself.
//
// Viewer: a frameless translucent tool window over the viewer window's picture, shown only
// while a tool is in use. A finished shape is mapped to the presenter's picture (ViewMapping),
// sent as 'I' and cleared locally; the result comes back with the next screen update. A held
// laser pointer is paced by the presenter's acknowledgements ('J'). The eraser previews in
// the key colour, which is turned back into transparent when sent.
//
// Tools: 0 none, 1-10 the shapes of GObjectType, 11 laser pointer, 12 eraser (becomes a
// transparent free hand, tool 2), 13 erase all (a command), 14 text: the presenter writes in
// a text box on the surface (GText), committed into the drawing by a press outside it; a
// viewer writes in a window of its own (ViewerTextEdit) and places the rendered picture
// (GTextViewer) with the next left press, which sends it.
//
// An open presenter text box is committed, as a press outside it would, when a colour, a pen
// width or another tool is chosen or on a right click; Escape discards it.
//
// GUI thread. The host and the viewer window must outlive the surface; the surface
// registers itself with the viewer window and unregisters when destroyed.

#include "app/whiteboard/GObject.h"
#include "app/whiteboard/GPointer.h"
#include "app/whiteboard/GTextViewer.h"
#include "app/whiteboard/ViewMapping.h"
#include "engine/viewer/ViewerDlg.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>

class QScreen;

namespace velmio {

class GText;
class IWhiteboardHost;
class PointerCoverLink;
class ViewerTextEdit;

class LayeredWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultPenWidth = 11;
    static constexpr double Veil = 0.05;
    static constexpr double DrawingOpacity = 0.85;
    static QColor keyColor() { return QColor(161, 178, 193, 255); }

    enum Tool {
        NoTool = 0,
        FreeHandTool = 2,
        PointerTool = 11,
        EraserTool = 12,
        EraseAllTool = 13,
        TextTool = 14,
    };

    struct TextDefaults {
        QString family; // empty until the first text box
        double pointSize = 14.0;
        bool bold = false, italic = false, underline = false;
    };

    // viewer: the viewer window (viewer mode only; the surface becomes its child window).
    LayeredWindow(bool presenterMode, IWhiteboardHost& host, const ViewerDlg* viewer, const QColor& penColor);
    ~LayeredWindow() override;

    void setTool(int tool);
    // Right click or Escape: cancels a stroke being dragged, else lets the tool go.
    void releaseTool();
    // Presenter: one shape a viewer sent ('I', decoded).
    void onWhiteboardData(const WhiteboardShapeMessage& shape);
    // Presenter: takes down the remote pointer of that participant (who left or lost the
    // right), as a "pointer removed" record would.
    void dropPointerOf(int participantId);
    // Viewer: on each pointer acknowledgement 'J'.
    void sendPointerState();
    void resolvePresenterId();
    // Sends nothing while no presenter is known.
    void sendToPresenter(const WhiteboardShapeMessage& shape);
    // Shown (presenter always; viewer while its window is not minimized) and raised; a
    // viewer's surface also takes the keyboard, a presenter's only for a text box.
    void showOverlay();
    // Switched off: hidden until showOverlay or setTool, whatever arrives meanwhile.
    void hideOverlay();
    // Presenter: hands over what the pointer cover has seen (its connection is watched;
    // tests call it).
    void takeCoverEvents();
    void blankSurface();
    // Presenter: publish the drawing again, or nothing (whiteboard switched off). Like every
    // publication these go out at most once per captured frame, the last one asked winning.
    void republish();
    void withdrawPublished();
    void copyImage(QImage& out) const { out = m_image; }
    // Viewer: set by the panel while the presenter's erase-all is pending (erase all then
    // clears locally instead of asking the presenter).
    void setResetPending(bool pending) { m_resetPending = pending; }

    // Text: the look of the next presenter text box.
    TextDefaults textDefaults() const { return m_textDefaults; }
    void setTextDefaults(const TextDefaults& defaults) { m_textDefaults = defaults; }
    // Viewer: from the text window's OK; the picture follows the mouse until the next press.
    void addViewerText(const QPixmap& rendered);
    void hideTextEdit();
    // Presenter text tool: press, move without a button, drag with the left button, release.
    void pressText(QPoint position);
    void updateTextCursor(QPoint position);
    void dragTextFrame(QPoint position);
    void finishTextEditing();
    // Commits an open presenter text box into the drawing (nothing when none is open).
    void commitText();
    // Adds (dx, dy) to the edges the handle owns; an edge that would pass the opposite edge
    // stops there, and last (the new mouse position) moves to that edge.
    static void resizeRectByHandle(int handle, int dx, int dy, QPoint& start, QPoint& end, QPoint& last);
    GText* textBox() const;
    ViewerTextEdit* viewerTextEdit() const { return m_textEdit.get(); }
    GTextViewer* viewerText() const { return m_viewerText.get(); }
    bool isTextIdle() const { return m_textIdle; }

    bool isPresenterMode() const { return m_presenterMode; }
    int tool() const { return m_tool; }
    bool isDrawing() const { return m_drawing; }
    GObject* currentShape() const { return m_shape.get(); }
    // A tool is in hand: a press on the surface draws, points or places text.
    bool holdsTool() const { return m_shape || (m_tool == PointerTool) || (!m_presenterMode && m_tool == TextTool); }
    double veilOpacity() const { return m_veil; }
    bool isSurfaceActive() const { return m_surfaceActive; }
    int penWidth() const { return m_penWidth; }
    QColor penColor() const { return m_penColor; }
    const QImage& drawingImage() const { return m_image; }
    const QImage& pointerOverlay() const { return m_pointerOverlay; }
    bool hasOwnPointer() const { return m_ownPointer != nullptr; }
    // Viewer: how surface points become picture points now.
    ViewMapping viewMapping() const;

    // Presenter: the desktop as it is now (the primary screen's virtual geometry, followed
    // from construction: docking, a projector plugged in or out, a resolution change). The
    // surface covers it again; the drawings keep their place on the screen and what no
    // longer lies on it is dropped; the drawing is published again at the new size.
    void onDesktopResized(const QRect& desktop);

    // Viewer: what the surface follows of the viewer window (its signals).
    void onWindowResized(int width, int height);
    void onWindowMoved(int x, int y);
    void onWindowShown();
    void onWindowMinimized();

signals:
    void usedTool(int tool);
    void colorChanged(const QColor& color);

public slots:
    void onColorChanged(const QColor& color);
    void onPenWidthChanged(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initPresenterMode();
    // Presenter: onDesktopResized on the changes of screen's virtual geometry (the primary
    // screen's; another when that one changes).
    void followDesktopOf(QScreen* screen);
    void initViewerMode();
    void createShapeForTool(int tool);
    void setPointerCursor(bool on);
    void moveOwnPointer(QPoint position);
    void sendCurrentShape();
    void sendShape(GObject& shape);
    enum class Published { Drawing, Nothing, Overlay };
    void publish(Published what);
    void flushPublished();
    void clearImage(QImage& image);
    // Presenter: the veil at opacity (0 or 0.05), repainted at once; with 0 clicks pass through.
    void setVeil(double opacity);
    void hideSurface();
    void showSurface();
    // Presenter with a tool: the pointer grab that takes the clicks around the drawings.
    void holdPointer();
    // Presenter: the keyboard for a text box, taken from the window that has it and given
    // back to it (else to the main window) once the box is done or the surface hidden: the
    // window manager manages neither this window nor its focus.
    void takeKeyboard();
    void giveKeyboardBack();
    bool isOwnWindow(const QWidget* widget) const;
    void giveClickFocus(QWidget* target);
    // Presenter: the window is shaped to its drawn pixels (plus the shape being dragged),
    // so that without a compositing manager it never blacks out the desktop; with nothing
    // drawn and no tool held it is hidden.
    void reshape();
    void removePointer();
    void reshapePointer();
    void extendShape(const QRect& area);
    void applyShape();
    bool viewerVisible() const;
    void placeViewerText(QMouseEvent* event);
    void scaleViewerText();
    // Presenter with a tool (the surface has the pointer): a press on another window of
    // this program, and its moves and release, go on to that window. True when forwarded.
    bool forwardToOwnWindow(QMouseEvent* event);
    QWidget* ownWidgetAt(QPoint global) const;
    // Presenter with a pointer cover: the cover shown exactly while a tool is held and the
    // surface is (PointerCoverLink).
    void syncCover();

    IWhiteboardHost& m_host;
    const ViewerDlg* m_viewer = nullptr;
    std::unique_ptr<GObject> m_shape;
    QImage m_image;
    QImage m_backup;
    QColor m_penColor;
    bool m_drawing = false;
    int m_penWidth = DefaultPenWidth;
    int m_tool = NoTool;
    double m_veil = Veil;
    bool m_surfaceActive = true;
    bool m_presenterMode;
    int m_presenterId = -1;
    QPoint m_lastPointerPosition;
    QImage m_pointerOverlay;
    int m_pointerOwner = -1;
    std::unique_ptr<GPointer> m_ownPointer;
    bool m_resetPending = false;
    Published m_published = Published::Drawing;
    bool m_publishWaiting = false;
    bool m_overlayWanted = false;
    QRegion m_shapeRegion;
    QRegion m_drawnRegion; // the drawings' part of the shape
    QRect m_pointerRect;   // where the remote pointer picture is
    TextDefaults m_textDefaults;
    std::unique_ptr<ViewerTextEdit> m_textEdit;
    std::unique_ptr<GTextViewer> m_viewerText;
    bool m_textIdle = true;
    bool m_viewerTextHover = false;
    bool m_hasCover = false; // the host has a pointer cover (presenter)
    std::unique_ptr<PointerCoverLink> m_coverLink;
    QPointer<QWidget> m_forwardTarget;
    QPointer<QWidget> m_keyboardOwner;
    bool m_keyboardTaken = false;
    QMetaObject::Connection m_desktopFollowed;
};

} // namespace velmio
