#include "app/dialogs/UpdateDialog.h"

#include "app/core/ui/IPrompts.h"
#include "app/core/update/DownloadUpdatesThread.h"
#include "app/dialogs/IDialogServices.h"
#include "app/widgets/FormGeometry.h"
#include "foundation/base/Exception.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace velmio {

namespace {

// Deletes a download thread that did not end within the bound, once it has ended.
void reapLater(DownloadUpdatesThread* thread) {
    auto* timer = new QTimer;
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, thread] {
        if (thread->state() == Thread::StateRunning || thread->state() == Thread::StateSleeping)
            return;
        delete thread;
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

UpdateDialog::UpdateDialog(IDialogServices& services, const UpdateInfo& info, QWidget* parent,
                           const std::function<void(DownloadUpdatesThread&)>& configure)
    : QDialog(parent), m_services(services), m_info(info), m_thread(std::make_unique<DownloadUpdatesThread>()) {
    setObjectName(QStringLiteral("UpdateDialogClass"));
    resize(kWidth, kHeight);

    lblUpdateTitle = new QLabel(this);
    lblUpdateTitle->setObjectName(QStringLiteral("lblUpdateTitle"));
    setFormGeometry(lblUpdateTitle, 10, 10, 211, 16);
    lblUpdateProgress = new QLabel(this);
    lblUpdateProgress->setObjectName(QStringLiteral("lblUpdateProgress"));
    setFormGeometry(lblUpdateProgress, 232, 10, 111, 20);
    setFormAlignment(lblUpdateProgress, Qt::AlignLeft | Qt::AlignVCenter); // a number
    lblUpdateProgress->setText(QStringLiteral("%"));
    progressUpdate = new QProgressBar(this);
    progressUpdate->setObjectName(QStringLiteral("progressUpdate"));
    setFormGeometry(progressUpdate, 10, 30, 332, 23);
    progressUpdate->setValue(0);
    progressUpdate->setTextVisible(false);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setFormGeometry(btnCancel, 240, 70, 100, 25);

    retranslate();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_ShowModal, true);

    connect(btnCancel, &QPushButton::clicked, this, &UpdateDialog::onBtnCancelClicked);
    connect(progressUpdate, &QProgressBar::valueChanged, this, &UpdateDialog::onProgressUpdateValueChanged);
    DownloadUpdatesThread* thread = m_thread.get();
    connect(thread, &DownloadUpdatesThread::updateProgressRange, this, &UpdateDialog::onUpdateProgressRange,
            Qt::QueuedConnection);
    connect(thread, &DownloadUpdatesThread::updateProgress, this, &UpdateDialog::onUpdateProgress,
            Qt::QueuedConnection);
    connect(thread, &DownloadUpdatesThread::downloadCompleted, this, &UpdateDialog::onDownloadCompleted,
            Qt::QueuedConnection);
    connect(thread, &DownloadUpdatesThread::downloadFailed, this, &UpdateDialog::onDownloadFailed,
            Qt::QueuedConnection);

    show();

    thread->setUpdateInfo(m_info);
    if (configure)
        configure(*thread);
    try {
        thread->createEvents();
        thread->start();
    } catch (const Exception&) {
        QTimer::singleShot(0, this, &UpdateDialog::onDownloadFailed);
    }
}

UpdateDialog::~UpdateDialog() { stopDownload(); }

QString UpdateDialog::percentText(int64_t value, int64_t total) {
    if (total <= 0)
        return QString();
    return QStringLiteral("%1%").arg(value * 100 / total);
}

void UpdateDialog::retranslate() {
    QString title = tr("<app_name> update");
    title.replace(QStringLiteral("<app_name>"), m_services.productName());
    setWindowTitle(title);
    lblUpdateTitle->setText(tr("Updating..."));
    btnCancel->setText(tr("Cancel"));
}

void UpdateDialog::stopDownload() {
    if (!m_thread)
        return;
    m_thread->stop(false);
    const QDeadlineTimer deadline(CancelWaitMs);
    while (m_thread->state() == Thread::StateRunning || m_thread->state() == Thread::StateSleeping) {
        if (deadline.hasExpired()) {
            // It ends on its own (a stop breaks its network waits); nobody waits for it.
            QObject::disconnect(m_thread.get(), nullptr, this, nullptr);
            reapLater(m_thread.release());
            return;
        }
        QThread::msleep(10);
    }
    m_thread.reset();
}

void UpdateDialog::finish() {
    if (m_finished)
        return;
    m_finished = true;
    hide();
    if (m_info.mandatory)
        m_services.exitApplication();
    deleteLater();
}

void UpdateDialog::onUpdateProgressRange(int total) { progressUpdate->setRange(0, total); }

void UpdateDialog::onUpdateProgress(int received) { progressUpdate->setValue(received); }

void UpdateDialog::onProgressUpdateValueChanged(int value) {
    const int maximum = progressUpdate->maximum();
    if (maximum == 0)
        return;
    lblUpdateProgress->setText(percentText(value, maximum));
}

void UpdateDialog::onBtnCancelClicked() {
    stopDownload();
    finish();
}

void UpdateDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!m_finished)
        onBtnCancelClicked();
}

void UpdateDialog::onDownloadFailed() {
    if (m_finished)
        return;
    stopDownload();
    m_services.updateCheckEnded();
    IPrompts* prompts = m_services.prompts();
    if (!prompts)
        return finish();
    hide();
    QPointer<UpdateDialog> self(this);
    prompts->showMessage(tr("Update failed!"), IPrompts::Ok, true, [self](int) {
        if (self)
            self->finish();
    });
}

void UpdateDialog::onDownloadCompleted(QString path) {
    if (m_finished)
        return;
    stopDownload();
    m_services.updateCheckEnded();
    IPrompts* prompts = m_services.prompts();
    if (!prompts)
        return finish();
    hide();
    QString text = tr("The new version was saved to:\n%1\nInstall it from there.");
    text = text.arg(QDir::toNativeSeparators(path));
    QPointer<UpdateDialog> self(this);
    prompts->showMessage(text, IPrompts::Ok, false, [self](int) {
        if (self)
            self->finish();
    });
}

void UpdateDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
