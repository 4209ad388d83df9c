#pragma once
// GText: the presenter's editable text box on the drawing surface (type 14, never sent).
// It owns a borderless text edit (a child of the surface) placed over the box, the dashed
// handle frame around it and a font bar (TextToolBar) above it. While open the surface paints
// the frame and the edit shows the text; committed, the text is drawn into the drawing image
// (with the transparent colour it erases what lies under its letters) and the edit hides.
// One GText serves box after box until the tool changes.
//
// Font: the surface's text defaults (family, size, bold, italic, underline) are the start
// of every box and follow every change made with the bar; with no family yet they become
// Arial 14 (where Arial is missing the font system's stand-in draws it).
//
// GUI thread. The surface outlives the box.

#include "app/whiteboard/GFrame.h"
#include "app/whiteboard/GObject.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QTextCharFormat>

#include <memory>

#include <QTextEdit>

namespace velmio {

class LayeredWindow;
class TextToolBar;

class GText : public GObject {
    Q_OBJECT
public:
    static constexpr int MinWidth = 200;
    static constexpr int MinHeight = 50;

    explicit GText(LayeredWindow* surface);
    ~GText() override;

    void draw(QPainter* painter, bool inProgress) override;
    QRect boundingRect(bool whole) override;
    void setStartPoint(QPoint p) override;
    void setEndPoint(QPoint p) override;

    // Records and returns the hit (GFrame::Inside or GFrame::OnHandle) and handle.
    int hitTest(QPoint p);
    // The edit over the normalized box, the frame around it, shown.
    void showEditor();
    // start := top-left, end := bottom-right.
    void normalizePoints();
    // A box smaller than 200 x 50 in both directions becomes 200 x 50, moved 5 pixels inside
    // the surface where it would touch its edge; true when it changed.
    bool ensureMinimumSize();
    // The font bar above the box, kept on the desktop.
    void positionTextBar();
    // The next box: edit cleared and hidden, creating.
    void startNewBox();
    void focusEditor();
    void applyTextDefaults();
    // Merges the format into the whole text and the edit's current format; the five font
    // settings become the surface's text defaults.
    void applyFormat(const QTextCharFormat& format);

    QTextEdit* textEdit() const { return m_textEdit; }
    TextToolBar* textBar() const { return m_textBar; }
    GFrame& frame() { return m_frame; }
    bool isCreating() const { return m_creating; }
    void setCreating(bool creating) { m_creating = creating; }
    int hit() const { return m_hit; }
    int handle() const { return m_handle; }
    QPoint lastMousePosition() const { return m_lastMouse; }
    void setLastMousePosition(QPoint p) { m_lastMouse = p; }
    QRect box() const { return normalized(); }

public slots:
    void onBtnBoldToggled(bool on);
    void onBtnItalicToggled(bool on);
    void onBtnUnderlineToggled(bool on);
    void onFontFamilyChanged(const QString& family);
    void onFontSizeChanged(const QString& size);
    void onTextChanged();

private:
    void storeDefaults();

    QPointer<QTextEdit> m_textEdit;
    GFrame m_frame;
    std::unique_ptr<QImage> m_documentImage;
    QPointer<TextToolBar> m_textBar;
    LayeredWindow* m_surface;
    QTextCharFormat m_format;
    QFont m_defaultFont;
    QPoint m_lastMouse;
    int m_handle = -1;
    int m_hit = 0;
    bool m_creating = true;
    QString m_family;
    double m_pointSize = 14.0;
    bool m_bold = false, m_italic = false, m_underline = false;
};

} // namespace velmio
