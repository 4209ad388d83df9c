#include "app/panels/BalloonTooltip.h"

#include "app/panels/BalloonEventFilter.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/IPanelWidget.h"
#include "app/widgets/StyleClass.h"

#include <QBitmap>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QTextOption>

namespace velmio {

BalloonTooltip::BalloonTooltip(const QString& text, IPanelWidget* owner, IPanelCore& core, BalloonEventFilter& filter,
                               std::function<QRect()> workArea)
    : QWidget(owner), m_owner(owner), m_core(core), m_filter(filter), m_workArea(std::move(workArea)) {
    setObjectName(QStringLiteral("BalloonTooltip"));
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, m_core.hasCompositingManager());
    setFixedWidth(kWidth);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("m_lblIcon"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap(QStringLiteral(":/images/decoration/information.png")));

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("m_lblText"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setOpenExternalLinks(true);
    m_text->setFixedWidth(175);
    m_text->setWordWrap(true);
    m_text->setText(QStringLiteral("<font color=\t#606060>") + text + QStringLiteral("</font>"));
    m_textHeight = m_text->heightForWidth(175);
    if (m_textHeight <= 0)
        m_textHeight = m_text->sizeHint().height();
    m_text->setFixedHeight(m_textHeight);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_btnClose"));
    setStyleClass(m_close, QStringLiteral("closebutton balloon"));
    m_close->setIcon(QIcon(QStringLiteral(":/images/decoration/close_balloon.png")));
    m_close->setIconSize(QSize(16, 16));

    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("m_chkbShow"));
    m_check->setStyleSheet(QStringLiteral("color: #606060; font-weight: bold;"));
    m_check->ensurePolished(); // the bold font of the style sheet measures the text
    m_check->setText(wrappedCheckText(tr("Show this balloon help tip.")));
    m_check->adjustSize();

    m_height = m_check->sizeHint().height() + m_textHeight + 18;
    m_arrowBaseY = m_height - 26;
    setFixedHeight(m_height);

    installEventFilter(&filter);
    m_arrowOnRight = true;
    m_arrowY = 0;
    connect(m_check, &QCheckBox::clicked, this, &BalloonTooltip::onChkbShowClicked);
    connect(m_close, &QPushButton::clicked, this, &BalloonTooltip::onBtnCloseClicked);
    buildOutline(0, true);
    layoutChildren();
    applyShape();
    hide();
}

QString BalloonTooltip::wrappedCheckText(const QString& text) {
    // The box and its text stand from x 34 to the body's right edge less a margin; a text
    // longer than that (most translations) is broken into lines at the places the
    // language allows (between words, between ideographs).
    const int room = kBodyWidth - kCheckX - kCheckMargin;
    const QFontMetrics metrics(m_check->font());
    m_check->setText(text);
    if (m_check->sizeHint().width() <= room)
        return text;
    // What the box needs beside its text: the indicator and the spacing after it.
    const int textRoom = room - (m_check->sizeHint().width() - metrics.horizontalAdvance(text));
    if (textRoom <= 0)
        return text;
    QTextLayout layout(text, m_check->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a word longer than a line too
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRoom);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

bool BalloonTooltip::mayShow() {
    const HelpBalloon balloon = m_owner->helpBalloon();
    if (balloon == HelpBalloon::None || !m_core.showHelpBalloons())
        return false;
    const bool visible = m_core.isBalloonVisible(balloon);
    m_check->setChecked(visible);
    return visible;
}

void BalloonTooltip::showBalloon() {
    if (!mayShow() || m_filter.holdBack(this))
        return;
    followCompositing();
    updatePosition();
    show();
}

void BalloonTooltip::followCompositing() {
    const bool translucent = m_core.hasCompositingManager();
    if (translucent == testAttribute(Qt::WA_TranslucentBackground))
        return;
    // The kind of window (with an alpha channel or without) is chosen when the native window
    // is made: the one made before goes, the next show makes the other kind.
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    applyShape();
}

void BalloonTooltip::updatePosition() {
    const QPoint anchor = m_owner->mapToGlobal(QPoint(0, m_owner->collapsedHeight() / 2));
    QPoint p(anchor.x() - 246, anchor.y() - m_arrowBaseY);
    int shift = 0;
    p = fitToScreen(p, shift);
    buildOutline(shift, m_arrowOnRight);
    layoutChildren();
    applyShape();
    move(p);
    repaint();
}

void BalloonTooltip::onMainWindowMoved(int, int) { updatePosition(); }

void BalloonTooltip::showAfterModal() {
    const QWidget* window = m_owner->window();
    if (m_owner->isVisible() && !window->isMinimized())
        showBalloon();
}

QPoint BalloonTooltip::fitToScreen(QPoint p, int& shift) {
    const QRect r = m_workArea ? m_workArea() : QRect();
    m_arrowOnRight = true;
    shift = 0;
    if (r.isNull())
        return p;
    if (p.y() < r.top()) {
        shift = r.top() - p.y();
        p.setY(r.top());
    }
    if (p.y() + m_height - 1 > r.bottom()) {
        shift = r.bottom() - (p.y() + m_height - 1);
        p.setY(p.y() + shift);
    }
    if (p.x() < r.left()) {
        p.setX(p.x() + (m_owner->width() - 1) + kBodyWidth + 12);
        m_arrowOnRight = false;
    }
    return p;
}

void BalloonTooltip::buildOutline(int shift, bool right) {
    const int h = m_height;
    m_arrowY = m_arrowBaseY - shift;
    const int ay = m_arrowY;
    m_outline.clear();
    if (right) {
        addCornerArc(10, 10, 10, -1, -1, false);
        addCornerArc(224, 10, 10, 1, -1, false);
        m_outline << QPoint(234, ay - 10) << QPoint(244, ay) << QPoint(234, ay);
        addCornerArc(224, h - 11, 10, 1, 1, true);
        addCornerArc(10, h - 11, 10, -1, 1, false);
    } else {
        m_outline << QPoint(0, ay) << QPoint(10, ay - 10);
        addCornerArc(20, 10, 10, -1, -1, false);
        addCornerArc(234, 10, 10, 1, -1, false);
        addCornerArc(234, h - 11, 10, 1, 1, false);
        addCornerArc(20, h - 11, 10, -1, 1, true);
        m_outline << QPoint(10, ay);
    }
}

void BalloonTooltip::addCornerArc(int cx, int cy, int r, int sx, int sy, bool clip) {
    m_arc.clear();
    int x = r, y = 0, err = -r;
    while (x >= y) {
        const QPoint p(cx + sx * x, cy + sy * y);
        const QPoint q(cx + sx * y, cy + sy * x);
        if (!clip || p.y() > m_arrowY) {
            if (sx * sy > 0)
                m_outline << p;
            else
                m_arc.prepend(p);
        }
        if (x != y && (!clip || q.y() > m_arrowY)) {
            if (sx * sy > 0)
                m_arc.prepend(q);
            else
                m_outline << q;
        }
        err += 2 * y + 1;
        ++y;
        if (err >= 0) {
            --x;
            err -= 2 * x;
        }
    }
    m_outline << m_arc;
}

void BalloonTooltip::layoutChildren() {
    const int tw = m_text->width() - 1;
    const int body = m_arrowOnRight ? 0 : 10; // the body's left edge (the arrow is outside it)
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    auto place = [body, mirrored](QWidget* child, int x, int y, int width, int height) {
        child->setGeometry(mirrored ? body + kBodyWidth - x - width : body + x, y, width, height);
    };
    place(m_icon, 6, 6, 22, 22);
    place(m_text, kCheckX, 6, m_text->width(), m_text->height());
    place(m_close, tw + 41, 3, 16, 16);
    place(m_check, kCheckX, m_textHeight + 12, m_check->width(), m_check->height());
}

void BalloonTooltip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutChildren();
    QWidget::changeEvent(event);
}

void BalloonTooltip::onChkbShowClicked(bool checked) {
    if (checked)
        return;
    m_core.setBalloonVisible(m_owner->helpBalloon(), false);
    hide();
}

void BalloonTooltip::onBtnCloseClicked() { hide(); }

void BalloonTooltip::applyShape() {
    // With a compositing manager the window is translucent outside its outline. Without one
    // transparent parts would show black: the window is opaque and shaped to the outline
    // instead (the painted outline itself, no antialiasing, so both look alike).
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        clearMask();
        return;
    }
    QImage shape(kWidth, m_height, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    paintOutline(painter);
    painter.end();
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
}

void BalloonTooltip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOutline(painter);
}

void BalloonTooltip::paintOutline(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(0.6, QColor(225, 225, 225));
    gradient.setColorAt(1.0, QColor(255, 255, 255));
    painter.setBrush(gradient);
    painter.setPen(QColor(110, 143, 174));
    painter.drawPolygon(m_outline, Qt::OddEvenFill);
}

} // namespace velmio
