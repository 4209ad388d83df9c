#pragma once
// WaitingLoungeDialog: shown to a viewer who joined a reserved session that has not started
// yet: the session's picture (the organizer's own when the session names one, else the
// built-in one), topic, organizer, start, duration and ID, the viewer's name, a request to
// wait and, when the session has one, the conference-call text.
//
// The session description arrives as the XML of the reserved-session event (GUI thread).
// Every text from the server is shown as plain text (escaped inside the bold labels). The
// organizer's picture is fetched only from http and https addresses whose picture name is a
// safe file name; it is cached as "wl_<name>.bin" in the data folder and indexed in
// "wlurls.txt"; a cached picture is decoded under an allocation limit. Closing the window
// leaves the session; hiding it (the session started, the join ended) does not.
//
// GUI thread only; nothing is thrown. Built once and kept; the services must outlive it.

#include "app/core/update/DownloadManager.h"
#include "foundation/xml/XmlNode.h"

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;

namespace velmio {

class IDialogServices;
class QCustomTextEdit;

class WaitingLoungeDialog : public QDialog, public DownloadManager::WaitingLoungeTarget {
    Q_OBJECT
public:
    static constexpr int kWidth = 622;
    static constexpr int kHeight = 592;
    static constexpr int kShortHeight = 472; // without the call part
    static constexpr int kTallHeight = 600;  // with it
    static constexpr int PictureAllocationLimitMb = 64;

    explicit WaitingLoungeDialog(IDialogServices& services, QWidget* parent = nullptr);

    // The description of the reserved session; an empty text keeps the old one.
    void setSessionInfoXml(const QByteArray& xml);
    // The picture, then the fields.
    void refresh();
    void setSessionInfo();
    void showPicture();
    void retranslate();

    // DownloadManager::WaitingLoungeTarget: where a finished picture download goes (empty:
    // none is wanted), and the note that it is stored.
    QString pictureCacheFile() override;
    void pictureStored() override;

    // The picture scaled to fit the picture label (smaller pictures stay as they are).
    static QPixmap fitPicture(const QPixmap& picture, const QSize& label);
    // A picture file decoded under the allocation limit; null when unreadable.
    static QPixmap loadPicture(const QString& path);

    bool usesDefaultPicture() const { return m_useDefaultPicture; }
    const QPixmap& picture() const { return m_picture; }

    QLabel* m_lblPicture;
    QFrame* m_frSessionInformation;
    QLabel* m_lblTopic;
    QLabel* m_lblOrganizer;
    QLabel* m_lblParticipant;
    QLabel* m_lblStart;
    QLabel* m_lblDuration;
    QLabel* m_lblSessionID;
    QLabel* m_lblTopicVar;
    QLabel* m_lblOrganizerVar;
    QLabel* m_lblParticipantVar;
    QLabel* m_lblStartVar;
    QLabel* m_lblDurationVar;
    QLabel* m_lblSessionIDVar;
    QLabel* m_lblPleaseWait;
    QLabel* m_lblSessionNotStarted;
    QLabel* m_lblInformation;
    QLabel* m_lblConfereneceCallInfo;
    QFrame* m_frameCallInfo;
    QCustomTextEdit* m_editCallInfo;

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setPictureUrl(const QString& url);
    QString resolvePictureCacheFile();
    QString dataFolder() const;

    IDialogServices& m_services;
    QPixmap m_picture;
    XmlNode m_sessionInfo;
    QString m_pictureCacheFile;
    QString m_urlListFile;
    bool m_useDefaultPicture = true;
    bool m_downloadPending = false;
};

} // namespace velmio
