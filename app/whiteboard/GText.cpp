#include "app/whiteboard/GText.h"

#include "app/whiteboard/FontLists.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/TextToolBar.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdlib>

namespace velmio {

GText::GText(LayeredWindow* surface) : GObject(GTextType), m_surface(surface) {
    m_textEdit = new QTextEdit(surface);
    m_textEdit->setAttribute(Qt::WA_Hover);
    m_textEdit->setStyleSheet(
        QStringLiteral("border: none;padding: -4px;background: url(':/images/whiteboard/textboxbg.png')"));
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_textEdit->hide();
    applyTextDefaults();

    m_textBar = new TextToolBar(m_family, m_pointSize, m_bold, m_italic, m_underline, surface);
    m_textBar->hide();
    m_textEdit->installEventFilter(m_textBar);
    connect(m_textBar, &TextToolBar::bold, this, &GText::onBtnBoldToggled);
    connect(m_textBar, &TextToolBar::italic, this, &GText::onBtnItalicToggled);
    connect(m_textBar, &TextToolBar::underline, this, &GText::onBtnUnderlineToggled);
    connect(m_textBar, &TextToolBar::fontFamilyChanged, this, &GText::onFontFamilyChanged);
    connect(m_textBar, &TextToolBar::fontSizeChanged, this, &GText::onFontSizeChanged);
    connect(m_textEdit, &QTextEdit::textChanged, this, &GText::onTextChanged);
}

GText::~GText() {
    delete m_textBar.data();
    delete m_textEdit.data();
}

void GText::applyTextDefaults() {
    LayeredWindow::TextDefaults defaults = m_surface->textDefaults();
    if (defaults.family.isEmpty()) {
        defaults.family = QStringLiteral("Arial");
        defaults.pointSize = 14;
        defaults.bold = m_defaultFont.weight() > QFont::Normal;
        defaults.italic = m_defaultFont.italic();
        defaults.underline = m_defaultFont.underline();
        m_surface->setTextDefaults(defaults);
    }
    m_family = defaults.family;
    m_pointSize = defaults.pointSize;
    m_bold = defaults.bold;
    m_italic = defaults.italic;
    m_underline = defaults.underline;
    m_format = QTextCharFormat();
    m_format.setFontFamilies({m_family});
    m_format.setFontPointSize(m_pointSize);
    m_format.setFontWeight(m_bold ? QFont::Bold : QFont::Normal);
    m_format.setFontItalic(m_italic);
    m_format.setFontUnderline(m_underline);
    // The transparent pen (erasing text) shows in the key colour while the box is open.
    const QColor pen = m_surface->penColor();
    m_format.setForeground(isEraser() || (pen.isValid() && pen.alpha() == 0) ? LayeredWindow::keyColor() : pen);
    m_textEdit->setCurrentCharFormat(m_format);
}

void GText::storeDefaults() { m_surface->setTextDefaults({m_family, m_pointSize, m_bold, m_italic, m_underline}); }

void GText::applyFormat(const QTextCharFormat& format) {
    QTextCursor cursor(m_textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    m_textEdit->mergeCurrentCharFormat(format);
    m_format.merge(format);
    storeDefaults();
}

void GText::onBtnBoldToggled(bool on) {
    m_bold = on;
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyFormat(format);
}

void GText::onBtnItalicToggled(bool on) {
    m_italic = on;
    QTextCharFormat format;
    format.setFontItalic(on);
    applyFormat(format);
}

void GText::onBtnUnderlineToggled(bool on) {
    m_underline = on;
    QTextCharFormat format;
    format.setUnderlineStyle(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    applyFormat(format);
}

void GText::onFontFamilyChanged(const QString& family) {
    m_family = family;
    QTextCharFormat format;
    format.setFontFamilies({family});
    applyFormat(format);
}

void GText::onFontSizeChanged(const QString& size) {
    const double points = FontLists::readSize(size);
    if (points <= 0)
        return;
    m_pointSize = points;
    QTextCharFormat format;
    format.setFontPointSize(points);
    applyFormat(format);
}

void GText::onTextChanged() {
    if (m_textEdit->document()->isEmpty())
        applyTextDefaults();
}

void GText::setStartPoint(QPoint p) {
    GObject::setStartPoint(p);
    m_frame.setStartPoint(p);
}

void GText::setEndPoint(QPoint p) {
    GObject::setEndPoint(p);
    m_frame.setEndPoint(p);
}

int GText::hitTest(QPoint p) {
    m_hit = m_frame.hitTest(p, m_handle);
    return m_hit;
}

void GText::normalizePoints() {
    const QRect r = normalized();
    setStartPoint(r.topLeft());
    setEndPoint(r.bottomRight());
}

void GText::showEditor() {
    const QRect r = normalized();
    m_textEdit->setGeometry(r);
    m_frame.setStartPoint(r.topLeft());
    m_frame.setEndPoint(r.bottomRight());
    m_textEdit->show();
}

bool GText::ensureMinimumSize() {
    if (std::abs(m_x1 - m_x2) >= MinWidth || std::abs(m_y1 - m_y2) >= MinHeight)
        return false;
    const int ws = m_surface->width(), hs = m_surface->height();
    auto inside = [](int c, int extent, int size) {
        if (c <= 0)
            return 5 - c;
        if (c + extent >= size - 1)
            return (size - 1 - (c + extent)) - 5;
        return 0;
    };
    const int dx = inside(m_x1, MinWidth, ws);
    const int dy = inside(m_y1, MinHeight, hs);
    setStartPoint(QPoint(m_x1 + dx, m_y1 + dy));
    setEndPoint(QPoint(m_x1 + MinWidth, m_y1 + MinHeight));
    return true;
}

void GText::positionTextBar() {
    if (!m_textBar)
        return;
    QRect desktop(0, 0, 640, 480);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry();
    const QRect r = normalized();
    QPoint at = m_surface->mapToGlobal(r.topLeft()) - QPoint(30, 90);
    const QSize bar = m_textBar->size();
    if (at.y() < desktop.top())
        at.setY(m_surface->mapToGlobal(r.bottomRight()).y() + 90 - bar.height());
    if (at.x() + bar.width() - 1 > desktop.right())
        at.setX(desktop.right() - bar.width() + 1);
    else if (at.x() < desktop.left())
        at.setX(desktop.left());
    m_textBar->move(at);
    m_textBar->show();
    m_textBar->raise();
}

void GText::startNewBox() {
    m_textEdit->clear();
    m_textEdit->hide();
    m_creating = true;
    m_documentImage.reset();
}

void GText::focusEditor() { m_textEdit->setFocus(Qt::OtherFocusReason); }

QRect GText::boundingRect(bool) {
    const QRect r = normalized();
    QRect result = r.adjusted(-5, -5, 5, 5);
    const QSizeF document = m_textEdit->document()->size();
    if (m_documentImage && document.height() > r.height())
        result = QRect(QPoint(r.left() - 10, r.top() - 10), QPoint(r.left() + static_cast<int>(document.width()) - 1,
                                                                   r.top() + static_cast<int>(document.height()) - 1));
    if (m_creating)
        result.adjust(-m_penWidth, -m_penWidth, m_penWidth, m_penWidth);
    m_lastBoundingRect = result;
    return result;
}

void GText::draw(QPainter* painter, bool inProgress) {
    if (inProgress) {
        m_frame.draw(painter, true);
        return;
    }
    const QRect r = normalized();
    QTextDocument* document = m_textEdit->document();
    const QSize size = document->size().toSize().expandedTo(QSize(1, 1));
    // The letters are laid out on a picture of their own first, premultiplied: the raster
    // engine blends a glyph's soft edge into a non-premultiplied picture (the drawing) as if
    // it were premultiplied, which leaves the edge's colour darkened towards black. Drawn as
    // a picture, the edges keep the colour they had while typing.
    m_documentImage = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    m_documentImage->fill(Qt::transparent);
    {
        QPainter letters(m_documentImage.get());
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = -1;
        document->documentLayout()->draw(&letters, context);
    }
    painter->save();
    // The transparent colour erases what lies under the letters, their soft edges in part.
    if (isEraser())
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->setClipRect(r, Qt::ReplaceClip);
    // Where the edit shows the document: the letters stay where they were typed.
    painter->drawImage(r.topLeft() + m_textEdit->viewport()->geometry().topLeft(), *m_documentImage);
    painter->restore();
    m_textEdit->hide();
}

} // namespace velmio
