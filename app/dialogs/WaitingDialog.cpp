#include "app/dialogs/WaitingDialog.h"

#include "app/dialogs/FitText.h"
#include "app/widgets/BusySpinner.h"
#include "app/widgets/FormGeometry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>

namespace velmio {

WaitingDialog::WaitingDialog(QWidget* mainWindow, QWidget* parent)
    : QFrame(parent ? parent : mainWindow), m_main(mainWindow) {
    setObjectName(QStringLiteral("WaitingDialogClass"));
    setFixedSize(kWidth, kHeight);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);

    m_lblLoadingImage = new BusySpinner(this);
    m_lblLoadingImage->setObjectName(QStringLiteral("m_lblLoadingImage"));
    setFormGeometry(m_lblLoadingImage, 10, 5, 30, 30);
    m_lblText = new QLabel(this);
    m_lblText->setObjectName(QStringLiteral("m_lblText"));
    setFormGeometry(m_lblText, 40, 12, 140, 20);
    m_lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblText->setTextFormat(Qt::PlainText);
    m_lblText->setText(tr("Testing connection..."));
    fitText();

    // The cover: a window of its own beside the popup, shown only with a compositing manager.
    m_overlay = new QFrame(parentWidget());
    m_overlay->setObjectName(QStringLiteral("WaitingDialogOverlay"));
    m_overlay->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_overlay->setWindowOpacity(0.5);
    m_overlay->setStyleSheet(QStringLiteral("background-color: #000000;"));
    m_overlay->setWindowModality(Qt::WindowModal);

    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &WaitingDialog::onSingleShotTimer);
    connect(this, &WaitingDialog::showWaitingDialog, this, &WaitingDialog::onShowWaitingDialog, Qt::QueuedConnection);
    connect(this, &WaitingDialog::hideWaitingDialog, this, &WaitingDialog::onHideWaitingDialog, Qt::QueuedConnection);
    connect(this, &WaitingDialog::guardsEnded, this, &WaitingDialog::onGuardsEnded, Qt::QueuedConnection);
    if (m_main)
        m_main->installEventFilter(this);
}

WaitingDialog::~WaitingDialog() {
    if (m_main)
        m_main->removeEventFilter(this);
    delete m_overlay;
}

void WaitingDialog::showMessage(const QString& text) {
    QMutexLocker lock(&m_mutex);
    if (!text.isEmpty())
        m_text = text;
    emit showWaitingDialog();
}

void WaitingDialog::beginBusy(const QString& text) {
    m_guards.fetch_add(1);
    showMessage(text);
}

void WaitingDialog::endBusy() {
    int live = m_guards.load();
    while (live > 0 && !m_guards.compare_exchange_weak(live, live - 1)) {
    }
    if (live == 1)
        emit guardsEnded();
}

void WaitingDialog::onBusyText(const QString& text) {
    if (text.isEmpty())
        endBusy();
    else
        beginBusy(text);
}

void WaitingDialog::setToolbarHooks(std::function<void()> disable, std::function<void()> enable) {
    m_disableToolbar = std::move(disable);
    m_enableToolbar = std::move(enable);
}

void WaitingDialog::setOverlayEnabled(bool enabled) {
    m_overlayEnabled = enabled;
    if (!enabled)
        m_overlay->hide();
}

QString WaitingDialog::text() const {
    QMutexLocker lock(&m_mutex);
    return m_text;
}

void WaitingDialog::fitText() {
    // A longer text widens the popup rather than being cut off.
    const int width = std::max(kWidth, formGeometry(m_lblText).x() + FitText::textWidth(m_lblText) + 8);
    m_lblText->resize(width - formGeometry(m_lblText).x(), m_lblText->height());
    setFixedSize(width, kHeight);
}

void WaitingDialog::placeOverMainWindow() {
    if (!m_main)
        return;
    const QPoint origin = m_main->mapToGlobal(QPoint(0, 0));
    m_overlay->setGeometry(QRect(origin, m_main->size()));
    move(m_main->mapToGlobal(QPoint((m_main->width() - width()) / 2, (m_main->height() - height()) / 2)));
}

void WaitingDialog::onShowWaitingDialog() {
    QString text;
    {
        QMutexLocker lock(&m_mutex);
        text = m_text;
    }
    // Measured outside the lock: worker threads take it to set the text.
    if (!text.isEmpty())
        m_lblText->setText(text);
    fitText();
    m_lblLoadingImage->start();
    placeOverMainWindow();
    if (!m_toolbarDisabled && m_disableToolbar) {
        m_disableToolbar();
        m_toolbarDisabled = true;
    }
    setEnabled(true);
    if (isBusy() && m_busyMenu)
        m_busyMenu(true);
    m_shown = true;
    m_timer.start();
}

void WaitingDialog::onSingleShotTimer() {
    if (!m_main || !m_main->isVisible() || !m_shown)
        return;
    placeOverMainWindow();
    if (m_overlayEnabled)
        m_overlay->show();
    show();
    raise();
}

void WaitingDialog::onGuardsEnded() {
    // A guard begun after the last one ended keeps the popup.
    if (!isBusy())
        onHideWaitingDialog();
}

void WaitingDialog::onHideWaitingDialog() {
    m_lblLoadingImage->stop();
    if (m_toolbarDisabled) {
        m_toolbarDisabled = false;
        if (m_enableToolbar)
            m_enableToolbar();
    }
    if (!isBusy() && m_busyMenu)
        m_busyMenu(false);
    m_shown = false;
    m_timer.stop();
    hidePopup();
}

void WaitingDialog::hidePopup() {
    hide();
    m_overlay->hide();
}

bool WaitingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_main) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            placeOverMainWindow();
            break;
        case QEvent::Hide:
            if (m_shown || isVisible())
                onHideWaitingDialog();
            break;
        case QEvent::Show:
            // Back with the main window while work goes on, with the text it had.
            if (isBusy())
                showMessage(QString());
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void WaitingDialog::changeEvent(QEvent* event) {
    // The callers' texts come translated; only the built-in one is this popup's own.
    if (event->type() == QEvent::LanguageChange && text().isEmpty())
        m_lblText->setText(tr("Testing connection..."));
    if (event->type() == QEvent::LanguageChange) {
        fitText();
        if (isVisible())
            placeOverMainWindow();
    }
    QFrame::changeEvent(event);
}

void WaitingDialog::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(170, 27, 26), 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

} // namespace velmio
