#include "app/tray/PopupFrame.h"

#include "app/widgets/DialogPlacement.h"
#include "app/widgets/FormGeometry.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace velmio {

PopupFrame::PopupFrame(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent) {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("popupframeClass"));
    resize(200, 86);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    setFont(font);
    m_msgText = new QLabel(this);
    m_msgText->setObjectName(QStringLiteral("m_msgText"));
    setFormGeometry(m_msgText, 5, kTextTop, 190, kHeight - kTextTop - kTextBottom);
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPointSize(9);
    textFont.setWeight(QFont::Normal);
    m_msgText->setFont(textFont);
    m_msgText->setAlignment(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    m_msgText->setWordWrap(true);
    m_msgText->setTextFormat(Qt::PlainText); // names from other participants show as typed
    m_msgText->setText(tr("Message"));

    m_picture = QPixmap(QStringLiteral(":/images/decoration/notification.png"));
    setWindowFlags(flags | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    fitMessage();
    placeInCorner();

    m_hideTimer.setSingleShot(true);
    m_hideTimer.setTimerType(Qt::PreciseTimer); // each notice stands its full time
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    connect(this, &PopupFrame::hideTimed, this, &PopupFrame::onHideTimed);
}

void PopupFrame::setMessage(const QString& text) {
    m_hasMessage = true;
    m_msgText->setText(text);
    fitMessage();
}

void PopupFrame::fitMessage() {
    const QSize base = m_picture.isNull() ? QSize(kWidth, kHeight) : m_picture.size();
    const int room = base.height() - kTextTop - kTextBottom;
    m_msgText->resize(base.width() - 2 * formGeometry(m_msgText).x(), room);
    const int text = std::max(room, m_msgText->heightForWidth(m_msgText->width()));
    m_msgText->resize(m_msgText->width(), text);
    const QSize size(base.width(), base.height() + text - room);
    if (!m_picture.isNull() && (m_pixmap.isNull() || m_pixmap.size() != size)) {
        // The corners and edges keep their shape; only the band between them is stretched.
        m_pixmap = m_picture;
        const int edge = std::min(kTextTop + 8, base.height() / 3);
        if (size.height() != base.height()) {
            QPixmap grown(size);
            grown.fill(Qt::transparent);
            QPainter painter(&grown);
            painter.drawPixmap(0, 0, m_picture, 0, 0, base.width(), edge);
            painter.drawPixmap(QRect(0, edge, base.width(), size.height() - 2 * edge), m_picture,
                               QRect(0, edge, base.width(), base.height() - 2 * edge));
            painter.drawPixmap(0, size.height() - edge, m_picture, 0, base.height() - edge, base.width(), edge);
            painter.end();
            m_pixmap = grown;
        }
        setPixmap(m_pixmap);
        const QBitmap mask = m_pixmap.mask();
        if (!mask.isNull())
            setMask(mask);
    }
    m_rect = QRect(QPoint(0, 0), size);
    if (this->size() != size) {
        setFixedSize(size);
        if (isVisible())
            placeInCorner();
    }
}

void PopupFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && !m_hasMessage) {
        m_msgText->setText(tr("Message"));
        fitMessage();
    }
    QLabel::changeEvent(event);
}

QString PopupFrame::message() const { return m_msgText->text(); }

void PopupFrame::setTitle(const QString& title) {
    m_title = title;
    update();
}

void PopupFrame::showTimed(int ms) { emit hideTimed(ms); }

void PopupFrame::placeInCorner() {
    const QRect area = DialogPlacement::workArea();
    move(area.x() + area.width() - width() - 1, area.y() + area.height() - height() - 1);
}

void PopupFrame::onHideTimed(int ms) {
    placeInCorner();
    show();
    raise();
    // The newest notice decides when the popup goes.
    m_hideTimer.start(ms);
}

void PopupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    if (!m_pixmap.isNull())
        painter.drawPixmap(m_rect, m_pixmap);
    else
        painter.fillRect(m_rect, QColor(238, 120, 48));
    painter.setPen(QColor(131, 44, 12));
    painter.drawText(QRect(6, 2, 199, 18), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(7, 3, 199, 18), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

} // namespace velmio
