#include "engine/viewer/FullScreenHeader.h"

#include "engine/viewer/HeaderImages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace velmio {

FullScreenHeader::FullScreenHeader() : QWidget(nullptr) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    m_autoHide.setSingleShot(true);
    m_autoHide.setInterval(kAutoHideMs);
    connect(&m_autoHide, &QTimer::timeout, this, &FullScreenHeader::autohide);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &FullScreenHeader::reposition);
    addButton(PinButton, HeaderImages::image(HeaderImages::Pinned, false),
              HeaderImages::image(HeaderImages::Pinned, true));
    addButton(MinimiseButton, HeaderImages::image(HeaderImages::Minimise, false),
              HeaderImages::image(HeaderImages::Minimise, true));
    addButton(RestoreButton, HeaderImages::image(HeaderImages::Restore, false),
              HeaderImages::image(HeaderImages::Restore, true));
    addButton(CloseButton, HeaderImages::image(HeaderImages::Close, false),
              HeaderImages::image(HeaderImages::Close, true));
    QScreen* screen = QGuiApplication::primaryScreen();
    layoutFor(screen ? screen->geometry().width() : 1024);
    hide();
}

FullScreenHeader::~FullScreenHeader() { stopFadeTimer(); }

void FullScreenHeader::setOwner(QWidget* owner) {
    m_owner = owner;
    setParent(owner);
    hide();
}

void FullScreenHeader::placeButton(Button& button) const {
    int x = button.id >= 1 ? width() - button.id * kButtonSide - 24 : (-button.id - 1) * kButtonSide + 24;
    button.rect = QRect(x, 2, kButtonSide, kButtonSide);
}

void FullScreenHeader::addButton(int id, const QImage& normal, const QImage& highlighted) {
    if (id == 0)
        return;
    for (Button& b : m_buttons)
        if (b.id == id) {
            b.normal = normal;
            b.highlighted = highlighted;
            update();
            return;
        }
    Button button{QRect(), normal, highlighted, id};
    placeButton(button);
    m_buttons.push_back(button);
    update();
}

void FullScreenHeader::setButtonImages(int id, const QImage& normal, const QImage& highlighted) {
    for (Button& b : m_buttons)
        if (b.id == id) {
            b.normal = normal;
            b.highlighted = highlighted;
            update();
        }
}

QRect FullScreenHeader::buttonRect(int id) const {
    for (const Button& b : m_buttons)
        if (b.id == id)
            return b.rect;
    return {};
}

void FullScreenHeader::setPinned(bool pinned) {
    m_pinned = pinned;
    if (pinned) {
        setButtonImages(PinButton, HeaderImages::image(HeaderImages::Pinned, false),
                        HeaderImages::image(HeaderImages::Pinned, true));
        m_opacity = 1.0;
        stopFadeTimer();
        if (m_fadeState != Hidden)
            m_fadeState = Shown;
    } else {
        setButtonImages(PinButton, HeaderImages::image(HeaderImages::Unpinned, false),
                        HeaderImages::image(HeaderImages::Unpinned, true));
    }
    update();
}

void FullScreenHeader::setTitle(const QString& title) {
    m_title = title;
    update();
}

void FullScreenHeader::setTextColors(const QColor& text, const QColor& shadow) {
    m_text = text;
    m_shadow = shadow;
    update();
}

void FullScreenHeader::setGradientColors(const QColor& top, const QColor& bottom) {
    m_gradientTop = top;
    m_gradientBottom = bottom;
    update();
}

void FullScreenHeader::setEdgeColors(const QColor& first, const QColor& second) {
    m_edgeFirst = first;
    m_edgeSecond = second;
    update();
}

void FullScreenHeader::layoutFor(int a) {
    int w = std::max(a / 2, 48);
    setGeometry(a / 4, 0, w, kHeight);
    m_outline = QPolygon({QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 24, 23), QPoint(23, 23)});
    m_titleRect = QRect(QPoint(a / 8, 1), QPoint(a / 4 + a / 8 - 1, 20));
    for (Button& b : m_buttons)
        placeButton(b);
    update();
}

void FullScreenHeader::reposition() {
    if (!m_owner || !m_owner->isFullScreen())
        return;
    layoutFor(m_owner->width());
}

void FullScreenHeader::onShowHeader() { showHeader(); }

void FullScreenHeader::showHeader() {
    reposition();
    if (isHidden()) {
        show();
        raise();
    }
    if (m_opacity != 1.0) {
        m_fadeState = FadingIn;
        startFadeTimer();
    } else {
        m_fadeState = Shown;
    }
    update();
}

void FullScreenHeader::hideHeader() {
    if (m_fadeState == FadingIn)
        return;
    if (m_opacity != 0.0) {
        m_fadeState = FadingOut;
        startFadeTimer();
    } else {
        m_fadeState = Hidden;
        hide();
    }
}

void FullScreenHeader::autohide() {
    if (!m_pinned)
        hideHeader();
}

void FullScreenHeader::startFadeTimer() {
    if (m_fadeTimer == -1)
        m_fadeTimer = startTimer(kFadeTickMs);
}

void FullScreenHeader::stopFadeTimer() {
    if (m_fadeTimer != -1) {
        killTimer(m_fadeTimer);
        m_fadeTimer = -1;
    }
}

void FullScreenHeader::fadeStep() {
    switch (m_fadeState) {
    case FadingIn:
        m_opacity += kFadeTickMs * 1000 / kFadeInMs / 1000.0;
        if (m_opacity >= 1.0) {
            m_opacity = 1.0;
            m_fadeState = Shown;
            stopFadeTimer();
        }
        break;
    case FadingOut:
        m_opacity -= (kFadeTickMs * 1000 / kFadeOutMs) / 1000.0;
        if (m_opacity <= 0.0) {
            m_opacity = 0.0;
            m_fadeState = Hidden;
            stopFadeTimer();
        }
        break;
    case Shown:
        m_fadeState = FadingOut;
        break;
    case Hidden:
        stopFadeTimer();
        break;
    }
    update();
}

void FullScreenHeader::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_fadeTimer)
        fadeStep();
    else
        QWidget::timerEvent(event);
}

int FullScreenHeader::buttonAt(const QPoint& point) const {
    for (const Button& b : m_buttons)
        if (b.rect.contains(point))
            return b.id;
    return kNoButton;
}

bool FullScreenHeader::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (m_autoHide.isActive())
            m_autoHide.stop();
        showHeader();
        break;
    case QEvent::HoverLeave:
        m_hovered = kNoButton;
        if (m_fadeTimer == -1)
            m_autoHide.start();
        else
            hideHeader();
        update();
        break;
    case QEvent::HoverMove:
        m_hovered = buttonAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FullScreenHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        int id = buttonAt(event->position().toPoint());
        if (id != kNoButton && id != 0 && m_listener)
            m_listener->onHeaderButton(id);
    }
    event->accept();
}

void FullScreenHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_listener)
        m_listener->onHeaderButton(RestoreButton);
    event->accept();
}

void FullScreenHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(m_opacity);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, kHeight));
    gradient.setColorAt(0, m_gradientTop);
    gradient.setColorAt(1, m_gradientBottom);
    QPen outlinePen(QBrush(gradient), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(outlinePen);
    p.setBrush(gradient);
    p.drawPolygon(m_outline);

    const QPolygon& o = m_outline;
    p.setPen(QPen(m_edgeFirst, 0));
    p.drawLine(o[0], o[3]); // left slant
    p.drawLine(o[0], o[1]); // top
    p.setPen(QPen(m_edgeSecond, 0));
    p.drawLine(o[1], o[2]); // right slant
    p.drawLine(o[3], o[2]); // bottom

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    p.setFont(bold);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    p.setPen(m_edgeFirst);
    p.drawText(m_titleRect.translated(1, 1), flags, m_title);
    p.setPen(m_shadow);
    p.drawText(m_titleRect.translated(-1, -1), flags, m_title);
    p.setPen(m_text);
    p.drawText(m_titleRect, flags, m_title);

    for (const Button& b : m_buttons) {
        if (b.id == m_hovered) {
            const QImage& image = b.highlighted.isNull() ? b.normal : b.highlighted;
            p.drawImage(b.rect, image);
        } else {
            p.drawImage(b.rect.topLeft() + QPoint(2, 2), b.normal);
        }
    }
}

} // namespace velmio
