#pragma once
// DocumentScene: a long document read in a document viewer filling the screen, scrolled down
// ScrollPixels every frame: a tool bar with the page number, pages of text (headings,
// paragraphs, now and then a table of figures or a bar chart) on a grey surround, and the
// scroll bar's thumb. The text is anti-aliased as a desktop draws it; the page column and
// its fonts grow with the screen's height (15-pixel text at 1080 rows). The document has no
// end: page n's content follows from n. GUI thread.

#include <QFont>
#include <QSize>

class QPainter;

namespace velmio::bench {

class DocumentScene {
public:
    static constexpr int ScrollPixels = 3;

    explicit DocumentScene(QSize size);
    // Draws the whole screen as it stands after `frame` frames of scrolling.
    void paint(QPainter& p, int frame) const;

private:
    // Page `page`'s rows of text and its blocks, drawn with the page's top-left at (x, y).
    void paintPage(QPainter& p, int page, int x, int y, int top, int bottom) const;

    QSize m_size;
    int m_toolBar;
    int m_pageWidth, m_pageHeight, m_gap, m_margin, m_line;
    QFont m_text, m_heading, m_toolFont;
};

} // namespace velmio::bench
