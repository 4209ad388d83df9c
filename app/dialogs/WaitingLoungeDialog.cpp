#include "app/dialogs/WaitingLoungeDialog.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/WaitingLoungePictureIndex.h"
#include "app/dialogs/WaitingLoungeText.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomTextEdit.h"
#include "app/widgets/StyleClass.h"
#include "foundation/text/TextHelpers.h"

#include <QCloseEvent>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>

namespace velmio {

namespace {

namespace T = WaitingLoungeText;

constexpr int kRows[6] = {6, 27, 49, 71, 93, 115};

QFont arial(int points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, int points) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    setFormGeometry(l, geometry);
    l->setFont(arial(points));
    return l;
}

// Server text inside our bold markup: escaped, so it shows as typed.
QString bold(const QString& text) { return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"); }

QString blankIfEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString childText(const XmlNode& root, const char* name) { return QString::fromUtf8(root.child(name).text.c_str()); }

QString hexChild(const XmlNode& root, const char* name) { return hexToQString(root.child(name).text); }

} // namespace

WaitingLoungeDialog::WaitingLoungeDialog(IDialogServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/images/icon_16x16.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/images/icon_48x48.png")));
    if (!icon.isNull())
        setWindowIcon(icon);
    m_lblPicture->setAlignment(Qt::AlignCenter);
    setStyleClass(m_frSessionInformation, QStringLiteral("framecontainter waitinglounge"));
    setStyleClass(m_frameCallInfo, QStringLiteral("textboxframe waitinglounge"));
    setStyleClass(m_editCallInfo, QStringLiteral("textbox waitinglounge"));
    m_lblPleaseWait->setStyleSheet(QStringLiteral("color: #%1;").arg(QColor(131, 44, 12).name().mid(1)));
    setFixedSize(kWidth, kShortHeight);
    m_editCallInfo->setEnabled(false);
    m_urlListFile = dataFolder() + QStringLiteral("wlurls.txt");
    m_useDefaultPicture = true;
    retranslate();
}

void WaitingLoungeDialog::buildForm() {
    setObjectName(QStringLiteral("WaitingLoungeClass"));
    resize(kWidth, kHeight);

    m_lblPicture = new QLabel(this);
    m_lblPicture->setObjectName(QStringLiteral("m_lblPicture"));
    setFormGeometry(m_lblPicture, 10, 10, 600, 294);

    m_frSessionInformation = new QFrame(this);
    m_frSessionInformation->setObjectName(QStringLiteral("m_frSessionInformation"));
    setFormGeometry(m_frSessionInformation, 10, 316, 318, 140);
    m_frSessionInformation->setFrameShape(QFrame::StyledPanel);
    m_frSessionInformation->setFrameShadow(QFrame::Raised);

    QLabel** names[6] = {&m_lblTopic, &m_lblOrganizer, &m_lblParticipant, &m_lblStart, &m_lblDuration, &m_lblSessionID};
    QLabel** values[6] = {&m_lblTopicVar, &m_lblOrganizerVar, &m_lblParticipantVar,
                          &m_lblStartVar, &m_lblDurationVar,  &m_lblSessionIDVar};
    const char* nameIds[6] = {"m_lblTopic", "m_lblOrganizer", "m_lblParticipant",
                              "m_lblStart", "m_lblDuration",  "m_lblSessionID"};
    const char* valueIds[6] = {"m_lblTopicVar", "m_lblOrganizerVar", "m_lblParticipantVar",
                               "m_lblStartVar", "m_lblDurationVar",  "m_lblSessionIDVar"};
    for (int i = 0; i < 6; ++i) {
        *names[i] = label(m_frSessionInformation, nameIds[i], QRect(4, kRows[i], 120, 20), 10);
        (*names[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *values[i] = label(m_frSessionInformation, valueIds[i], QRect(130, kRows[i], 190, 20), 10);
        (*values[i])->setTextFormat(Qt::RichText);
        // Names, times and numbers stand beside their captions in either reading direction.
        setFormAlignment(*values[i], Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_lblPleaseWait = label(this, "m_lblPleaseWait", QRect(356, 316, 261, 31), 14);
    m_lblSessionNotStarted = label(this, "m_lblSessionNotStarted", QRect(356, 352, 261, 21), 10);
    m_lblInformation = label(this, "m_lblInformation", QRect(356, 377, 261, 81), 10);
    m_lblInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblInformation->setWordWrap(true);
    m_lblConfereneceCallInfo = label(this, "m_lblConfereneceCallInfo", QRect(10, 472, 601, 16), 10);

    m_frameCallInfo = new QFrame(this);
    m_frameCallInfo->setObjectName(QStringLiteral("m_frameCallInfo"));
    setFormGeometry(m_frameCallInfo, 9, 491, 603, 93);
    m_frameCallInfo->setFrameShape(QFrame::StyledPanel);
    m_frameCallInfo->setFrameShadow(QFrame::Raised);
    m_editCallInfo = new QCustomTextEdit(m_frameCallInfo);
    m_editCallInfo->setObjectName(QStringLiteral("m_editCallInfo"));
    setFormGeometry(m_editCallInfo, 1, 1, 601, 91);
    m_editCallInfo->setReadOnly(true);
    m_editCallInfo->setAcceptRichText(false);
}

QString WaitingLoungeDialog::dataFolder() const {
    QString folder = m_services.configuration().dataDirectory();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void WaitingLoungeDialog::retranslate() {
    setWindowTitle(m_services.productName());
    m_lblTopic->setText(tr("Topic:"));
    m_lblOrganizer->setText(tr("Organizer:"));
    m_lblParticipant->setText(tr("Participant:"));
    m_lblStart->setText(tr("Start:"));
    m_lblDuration->setText(tr("Duration:"));
    m_lblSessionID->setText(tr("Session ID:"));
    m_lblPleaseWait->setText(tr("Please wait."));
    m_lblSessionNotStarted->setText(bold(tr("The session has not started yet.")));
    // The label wraps by itself; the form's line break would leave a short line.
    m_lblInformation->setText(bold(tr("You will be connected automatically\nwhen the organizer starts the session.")
                                       .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    m_lblConfereneceCallInfo->setText(bold(tr("Conference Call Information")));
}

void WaitingLoungeDialog::setSessionInfoXml(const QByteArray& xml) {
    if (xml.isEmpty())
        return;
    m_sessionInfo.clear();
    m_sessionInfo.parse(xml.constData(), static_cast<int>(xml.size()));
}

void WaitingLoungeDialog::refresh() {
    showPicture();
    setSessionInfo();
}

void WaitingLoungeDialog::setSessionInfo() {
    setWindowTitle(m_services.productName());
    const XmlNode& info = m_sessionInfo;
    const QString topic = hexChild(info, "topic");
    const QString organizer = hexChild(info, "organizer");
    const int duration = childText(info, "duration").trimmed().toInt();
    const QByteArray start = QByteArray(info.child("start_local_time").text.c_str());
    const QString key = T::formatKey(childText(info, "key"));
    const bool includeCall = info.child("include_call_info").getTextAsBool();
    const bool externalCall = info.child("use_external_call_info").getTextAsBool();
    const QString participant = m_services.screenName();

    QString call = QStringLiteral(" ");
    if (includeCall) {
        if (externalCall) {
            call = hexChild(info, "call_info");
        } else {
            QFile resource(QStringLiteral(":/call_info.txt"));
            QByteArray bytes;
            if (resource.open(QIODevice::ReadOnly))
                bytes = resource.readAll();
            const int nul = bytes.indexOf('\0');
            if (nul >= 0)
                bytes.truncate(nul);
            call = QString::fromUtf8(bytes);
        }
        call.replace(QStringLiteral("<session_key>"), key);
    }

    m_lblTopicVar->setText(bold(blankIfEmpty(topic)));
    m_lblOrganizerVar->setText(bold(blankIfEmpty(organizer)));
    m_lblParticipantVar->setText(bold(blankIfEmpty(participant)));
    m_lblStartVar->setText(bold(blankIfEmpty(T::formatStartTime(start.constData()))));
    m_lblDurationVar->setText(bold(blankIfEmpty(T::formatDuration(duration))));
    m_lblSessionIDVar->setText(bold(key));
    m_editCallInfo->setPlainText(blankIfEmpty(call));

    m_editCallInfo->setEnabled(includeCall);
    setFixedHeight(includeCall ? kTallHeight : kShortHeight);
}

QString WaitingLoungeDialog::resolvePictureCacheFile() {
    const QString url = childText(m_sessionInfo, "wl_url");
    const QString name = T::pictureName(url);
    if (url.isEmpty() || name.isEmpty()) {
        m_pictureCacheFile.clear();
        return m_pictureCacheFile;
    }
    const QString file = QStringLiteral("wl_") + name + QStringLiteral(".bin");
    if (!m_pictureCacheFile.endsWith(QLatin1Char('/') + file))
        m_pictureCacheFile = dataFolder() + file;
    return m_pictureCacheFile;
}

void WaitingLoungeDialog::setPictureUrl(const QString& url) {
    m_useDefaultPicture = true;
    m_downloadPending = false;
    if (url.isEmpty() || !T::isFetchableUrl(url) || T::pictureName(url).isEmpty())
        return; // only pictures we may fetch and name safely; else the built-in one
    WaitingLoungePictureIndex index(m_urlListFile);
    if (index.lookUpOrRecord(T::pictureName(url), url) && QFile::exists(resolvePictureCacheFile())) {
        m_useDefaultPicture = false;
        return;
    }
    resolvePictureCacheFile();
    m_downloadPending = true;
    m_services.requestDownload(url, DownloadManager::WaitingLounge);
}

void WaitingLoungeDialog::showPicture() {
    setPictureUrl(childText(m_sessionInfo, "wl_url"));
    QPixmap picture = m_useDefaultPicture ? QPixmap(QStringLiteral(":/images/waitinglounge.png"))
                                          : loadPicture(resolvePictureCacheFile());
    m_picture = fitPicture(picture, m_lblPicture->size());
    m_lblPicture->setPixmap(m_picture);
}

QString WaitingLoungeDialog::pictureCacheFile() {
    if (!m_downloadPending)
        return QString();
    return resolvePictureCacheFile();
}

void WaitingLoungeDialog::pictureStored() {
    m_downloadPending = false;
    showPicture();
}

QPixmap WaitingLoungeDialog::fitPicture(const QPixmap& picture, const QSize& label) {
    if (picture.isNull())
        return picture;
    const QSize size = T::fitSize(picture.size(), label);
    if (size == picture.size())
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap WaitingLoungeDialog::loadPicture(const QString& path) {
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void WaitingLoungeDialog::reject() {
    // The user closed the lounge (title bar, Escape, the main window's close): leave.
    if (isVisible()) {
        m_services.setInWaitingLounge(false);
        m_services.leaveSession();
    }
    QDialog::reject();
}

void WaitingLoungeDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        setSessionInfo();
        return;
    }
    QDialog::changeEvent(event);
}

} // namespace velmio
