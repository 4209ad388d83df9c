#include "app/panels/PanelTitle.h"

#include "app/widgets/StyleClass.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace velmio {

PanelTitle::PanelTitle(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_roll(new QPushButton(this)), m_close(new QPushButton(this)) {
    setStyleClass(m_label, QStringLiteral("title label"));
    setStyleClass(m_roll, QStringLiteral("hide button"));
    setStyleClass(m_close, QStringLiteral("close button"));
    m_label->setObjectName(QStringLiteral("m_lblTitle"));
    m_roll->setObjectName(QStringLiteral("m_btnRoll"));
    m_close->setObjectName(QStringLiteral("m_btnClose"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->installEventFilter(this);
    m_roll->setCheckable(true);
    m_roll->setChecked(true);
    for (QPushButton* b : {m_roll, m_close}) {
        b->setFixedSize(21, 21);
        b->setIconSize(QSize(10, 10));
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_roll, &QPushButton::clicked, this, &PanelTitle::btnRollPanel);
    connect(m_close, &QPushButton::clicked, this, &PanelTitle::btnClosePanel);
}

void PanelTitle::setTitleText(const QString& text) {
    m_text = text;
    m_label->setText(text);
    layoutButtons();
}

QString PanelTitle::titleText() const { return m_text; }

void PanelTitle::fitTitleText() {
    // The text ends before the buttons that stand on the strip. A longer one is set in a
    // smaller font first, down to MinPointSize; only below that is it elided, the whole of
    // it in the tooltip.
    int buttons = 0;
    for (QPushButton* b : {m_roll, m_close})
        buttons += b->isHidden() ? 0 : b->width();
    const int room = std::max(width() - buttons - kTextPadding - kButtonGap, 0);
    QFont font = m_label->font();
    font.setBold(true); // the style sheet's weight, also before the first polish
    if (m_pointSize <= 0)
        m_pointSize = font.pointSizeF();
    if (m_pointSize > 0) {
        double size = m_pointSize;
        font.setPointSizeF(size);
        while (QFontMetrics(font).horizontalAdvance(m_text) > room && size - 0.5 >= MinPointSize) {
            size -= 0.5;
            font.setPointSizeF(size);
        }
        QFont labelFont = m_label->font();
        if (labelFont.pointSizeF() != size) {
            labelFont.setPointSizeF(size);
            m_label->setFont(labelFont);
        }
    }
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, room);
    m_label->setText(shown);
    m_label->setToolTip(shown == m_text ? QString() : m_text);
}

void PanelTitle::setRollButtonChecked(bool checked) { m_roll->setChecked(checked); }

void PanelTitle::layoutButtons() {
    m_label->setGeometry(0, 0, width(), height());
    const int w = width();
    const int h = height();
    m_close->move(m_close->x(), (h - m_close->height()) / 2);
    m_roll->move(m_roll->x(), (h - m_roll->height()) / 2);
    if (m_label->text().isRightToLeft()) {
        m_close->move(1, m_close->y());
        m_roll->move(m_close->width(), m_roll->y());
        m_label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    } else {
        int closeX = w - m_close->width() + 1;
        m_close->move(closeX, m_close->y());
        m_roll->move(closeX - m_roll->width() + 1, m_roll->y());
        m_label->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_roll->raise();
    m_close->raise();
    fitTitleText();
}

bool PanelTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit btnRollPanel();
        else if (event->type() == QEvent::LanguageChange)
            layoutButtons();
    }
    return false;
}

void PanelTitle::showEvent(QShowEvent* event) {
    if (m_layoutPending) {
        m_layoutPending = false;
        layoutButtons();
    }
    QFrame::showEvent(event);
}

void PanelTitle::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutButtons();
}

} // namespace velmio
