#include "app/tray/PopupFrame.h"

#include "app/widgets/DialogPlacement.h"
#include "app/widgets/FormGeometry.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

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
    connect(&m_hideTimer, &QTimer::timeout, this, &PopupFrame::refresh);
    connect(this, &PopupFrame::hideTimed, this, &PopupFrame::onHideTimed);
}

void PopupFrame::notice(const QString& text, int ms) {
    if (text.isEmpty())
        return;
    auto same = [&text](const Notice& n) { return n.text == text; };
    if (std::any_of(m_shown.begin(), m_shown.end(), same) || std::any_of(m_waiting.begin(), m_waiting.end(), same))
        return;
    if (m_waiting.size() >= kMostWaiting)
        m_waiting.removeFirst();
    m_waiting.append({text, ms, {}});
    refresh();
}

void PopupFrame::refresh() {
    m_shown.removeIf([](const Notice& n) { return n.until.hasExpired(); });
    while (m_shown.size() < kMostShown && !m_waiting.isEmpty()) {
        Notice next = m_waiting.takeFirst();
        next.until = QDeadlineTimer(next.ms, Qt::PreciseTimer);
        m_shown.append(next);
        emit noticeShown(next.text, next.ms);
    }
    if (m_shown.isEmpty()) {
        m_hideTimer.stop();
        hide();
        return;
    }
    QStringList texts;
    qint64 next = -1;
    for (const Notice& n : m_shown) {
        texts.append(n.text);
        const qint64 left = n.until.remainingTime();
        next = next < 0 ? left : std::min(next, left);
    }
    const QString text = texts.join(QStringLiteral("\n\n"));
    if (!m_hasMessage || text != m_msgText->text()) {
        m_hasMessage = true;
        m_msgText->setText(text);
        fitMessage();
        // What reads windows rather than pictures (a screen reader, a window list) finds
        // the notices in the window's title, each on one line.
        QString title = texts.join(QStringLiteral(" / "));
        setWindowTitle(title.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    placeInCorner();
    if (!isVisible())
        show();
    raise();
    m_hideTimer.start(static_cast<int>(std::clamp<qint64>(next, 0, std::numeric_limits<int>::max())));
}

QStringList PopupFrame::shownNotices() const {
    QStringList texts;
    for (const Notice& n : m_shown)
        texts.append(n.text);
    return texts;
}

QStringList PopupFrame::waitingNotices() const {
    QStringList texts;
    for (const Notice& n : m_waiting)
        texts.append(n.text);
    return texts;
}

QString PopupFrame::latestNotice() const {
    if (!m_waiting.isEmpty())
        return m_waiting.last().text;
    return m_shown.isEmpty() ? QString() : m_shown.last().text;
}

int PopupFrame::remainingMs() const {
    if (!m_hideTimer.isActive())
        return -1;
    qint64 left = 0;
    for (const Notice& n : m_shown)
        left = std::max(left, n.until.remainingTime());
    return static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max()));
}

void PopupFrame::setMessage(const QString& text) {
    m_shown.clear();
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
    // What the popup shows now stands ms milliseconds from now; a text set without a notice
    // stands as one.
    if (m_shown.isEmpty())
        m_shown.append({message(), ms, {}});
    for (Notice& n : m_shown)
        n.until = QDeadlineTimer(ms, Qt::PreciseTimer);
    refresh();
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
