#pragma once
// UpdateDialog: downloads the installer of a new version with its own
// DownloadUpdatesThread and shows the progress. Nothing downloaded is ever run: when the
// download completes the dialog tells where the file was saved; then a mandatory update
// ends the program and an optional one closes the dialog. A failure shows "Update failed!"
// and ends the same way; Cancel or closing the window stops the download first.
//
// Stopping waits at most CancelWaitMs for the download thread; a thread that has not ended
// by then is left to end on its own and deleted once it has (the dialog goes at once).
//
// The dialog deletes itself when it ends (deleteLater). Progress arrives through queued
// signals; the percentage is computed in 64 bits (sizes above 21 MB do not overflow).
// GUI thread only; nothing is thrown. The services must outlive the dialog.

#include "app/core/update/UpdateInfo.h"

#include <QDialog>

#include <cstdint>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmio {

class DownloadUpdatesThread;
class IDialogServices;

class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 352;
    static constexpr int kHeight = 102;
    static constexpr int CancelWaitMs = 5000;

    // Builds the form, shows the dialog and starts the download. configure (optional) sets
    // up the thread before it starts (tests: temporary folder, time-outs).
    UpdateDialog(IDialogServices& services, const UpdateInfo& info, QWidget* parent = nullptr,
                 const std::function<void(DownloadUpdatesThread&)>& configure = {});
    ~UpdateDialog() override;

    // "75%" for 75 of 100; empty when total is 0 or less.
    static QString percentText(int64_t value, int64_t total);

    DownloadUpdatesThread* downloadThread() const { return m_thread.get(); }
    bool isFinished() const { return m_finished; }

    QLabel* lblUpdateTitle;
    QLabel* lblUpdateProgress;
    QProgressBar* progressUpdate;
    QPushButton* btnCancel;

public slots:
    void onBtnCancelClicked();
    void onProgressUpdateValueChanged(int value);
    void onDownloadCompleted(QString path);
    void onDownloadFailed();
    void onUpdateProgressRange(int total);
    void onUpdateProgress(int received);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Stops the download within the bound (see above).
    void stopDownload();
    // Mandatory: the program ends; optional: the dialog goes.
    void finish();

    IDialogServices& m_services;
    UpdateInfo m_info;
    std::unique_ptr<DownloadUpdatesThread> m_thread;
    bool m_finished = false;
};

} // namespace velmio
