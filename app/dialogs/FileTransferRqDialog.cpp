#include "app/dialogs/FileTransferRqDialog.h"

#include "app/dialogs/FitText.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/ForeignText.h"
#include "foundation/text/TextHelpers.h"

#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdint>

namespace velmio {

namespace {

// The form's width and height, and the heights its wrapped texts have at one line or two.
constexpr int kWidth = 362;
constexpr int kHeight = 254;
constexpr int kInfoHeight = 31;
constexpr int kCheckHeight = 18;

// A size as the user reads it: the program's steps (formatByteSize: "48.213 KB"), the number
// written with the decimal sign of the interface's language and the unit in its words. Where
// "." groups thousands (German "1.549 MB" reads as one thousand five hundred and forty-nine)
// the language's own sign stands instead: "1,549 MB". The language is Qt's default locale,
// which the language list sets with the translation; a language whose own digits are not the
// ones its texts write (Arabic, Persian) writes these digits as English does.
QString byteSize(int64_t bytes) {
    static const char* const units[] = {QT_TRANSLATE_NOOP("velmio::FileTransferRqDialog", "bytes"),
                                        QT_TRANSLATE_NOOP("velmio::FileTransferRqDialog", "KB"),
                                        QT_TRANSLATE_NOOP("velmio::FileTransferRqDialog", "MB"),
                                        QT_TRANSLATE_NOOP("velmio::FileTransferRqDialog", "GB")};
    const SizeParts parts = splitSize(static_cast<uint64_t>(bytes < 0 ? 0 : bytes));
    const QLocale language;
    const QString decimal = language.zeroDigit() == QLatin1String("0") ? language.decimalPoint()
                                                                       : QLocale::c().decimalPoint();
    const QString number = QString::number(parts.whole) + decimal +
                           QStringLiteral("%1").arg(parts.fraction, 3, 10, QLatin1Char('0'));
    //: A file size: %1 the number, %2 its unit (bytes, KB, MB or GB)
    return QCoreApplication::translate("velmio::FileTransferRqDialog", "%1 %2")
        .arg(number, QCoreApplication::translate("velmio::FileTransferRqDialog", units[parts.unit]));
}

} // namespace

FileTransferRqDialog::FileTransferRqDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FileTransferRqDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kWidth, kHeight);

    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    setFormGeometry(m_lblInfo, 10, 10, 340, kInfoHeight);
    m_lblInfo->setTextFormat(Qt::PlainText);
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_treeFiles = new QTreeWidget(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    setFormGeometry(m_treeFiles, 10, 50, 340, 111);
    m_treeFiles->setColumnCount(2);
    m_treeFiles->setHeaderHidden(true);
    m_treeFiles->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeFiles->setRootIsDecorated(false);
    m_treeFiles->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for "1000.000 bytes" beside the name.
    m_treeFiles->setColumnWidth(0, 230);
    m_treeFiles->setColumnWidth(1, 100);

    m_editLocation = new QCustomLineEdit(this);
    m_editLocation->setObjectName(QStringLiteral("m_editLocation"));
    setFormGeometry(m_editLocation, 12, 167, 314, 21);
    auto* model = new QFileSystemModel(this);
    model->setRootPath(QString());
    auto* completer = new QCompleter(model, this);
    m_editLocation->setCompleter(completer);

    m_btnBrowse = new QPushButton(this);
    m_btnBrowse->setObjectName(QStringLiteral("m_btnBrowse"));
    setFormGeometry(m_btnBrowse, 329, 165, 24, 24);
    m_btnBrowse->setStyleSheet(QStringLiteral("padding: 0px;"));
    m_chkAlwaysApply = new QCheckBox(this);
    m_chkAlwaysApply->setObjectName(QStringLiteral("m_chkAlwaysApply"));
    setFormGeometry(m_chkAlwaysApply, 10, 194, 18, kCheckHeight);
    m_lblAlwaysApply = new QLabel(this);
    m_lblAlwaysApply->setObjectName(QStringLiteral("m_lblAlwaysApply"));
    m_lblAlwaysApply->setTextFormat(Qt::PlainText);
    m_lblAlwaysApply->setWordWrap(true);
    m_lblAlwaysApply->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblAlwaysApply->setBuddy(m_chkAlwaysApply);
    m_lblAlwaysApply->installEventFilter(this);
    m_btnAccept = new QPushButton(this);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    setFormGeometry(m_btnAccept, 10, 220, 100, 24); // room for "Accepteren", "Отклонить"
    m_btnDecline = new QPushButton(this);
    m_btnDecline->setObjectName(QStringLiteral("m_btnDecline"));
    setFormGeometry(m_btnDecline, 250, 220, 100, 24);

    retranslate();
    setTargetFolder(QDir::homePath());
    connect(m_btnBrowse, &QPushButton::clicked, this, &FileTransferRqDialog::onBtnBrowse);
    connect(m_btnAccept, &QPushButton::clicked, this, &FileTransferRqDialog::onAccept);
    connect(m_btnDecline, &QPushButton::clicked, this, &FileTransferRqDialog::onReject);
}

void FileTransferRqDialog::retranslate() {
    setWindowTitle(tr("File Transfer"));
    m_btnBrowse->setText(QStringLiteral("..."));
    m_lblAlwaysApply->setText(tr("Always apply to files transferred by this user"));
    m_chkAlwaysApply->setAccessibleName(m_lblAlwaysApply->text());
    m_btnAccept->setText(tr("Accept"));
    m_btnDecline->setText(tr("Decline"));
    if (m_files.count > 0)
        setRequest(m_participant, m_participantName, Array<FileRequestInfo>(m_files));
    fitTexts();
}

void FileTransferRqDialog::fitTexts() {
    // The question at its width, as many lines as it needs (two at least).
    resizeInForm(m_lblInfo, 340, kInfoHeight);
    const int info = FitText::wrappedHeight(m_lblInfo, kInfoHeight);
    resizeInForm(m_lblInfo, 340, info);
    const int down = info - kInfoHeight;
    moveInForm(m_treeFiles, 10, 50 + down);
    moveInForm(m_editLocation, 12, 167 + down);
    moveInForm(m_btnBrowse, 329, 165 + down);
    // The box as wide as its indicator; its text beside it, wrapped.
    const int box = qMax(13, m_chkAlwaysApply->sizeHint().width());
    moveInForm(m_chkAlwaysApply, 10, 194 + down);
    resizeInForm(m_chkAlwaysApply, box, kCheckHeight);
    const int textX = 10 + box + 4;
    moveInForm(m_lblAlwaysApply, textX, 194 + down);
    resizeInForm(m_lblAlwaysApply, 350 - textX, kCheckHeight);
    const int check = FitText::wrappedHeight(m_lblAlwaysApply, kCheckHeight);
    resizeInForm(m_lblAlwaysApply, 350 - textX, check);
    const int below = down + check - kCheckHeight;
    moveInForm(m_btnAccept, 10, 220 + below);
    moveInForm(m_btnDecline, 250, 220 + below);
    if (height() != kHeight + below)
        setFixedSize(kWidth, kHeight + below);
}

void FileTransferRqDialog::showEvent(QShowEvent* event) {
    fitTexts(); // the style sheet's fonts and indicator are known now
    QDialog::showEvent(event);
}

bool FileTransferRqDialog::eventFilter(QObject* watched, QEvent* event) {
    // A click on the box's text toggles it, as on a check box's own text.
    if (watched == m_lblAlwaysApply && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_chkAlwaysApply->isEnabled()) {
        m_chkAlwaysApply->toggle();
        m_chkAlwaysApply->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FileTransferRqDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString FileTransferRqDialog::sameNameQuestion() {
    return tr(" File(s) with the same filename already exist in this location. The new files will be saved "
              "under numbered names. Do you wish to continue?");
}

QString FileTransferRqDialog::emptyFolderNotice() { return tr("Please enter the folder for the files."); }

QString FileTransferRqDialog::folderNotCreatedNotice() {
    return tr("The folder could not be created. Please choose another folder.");
}

void FileTransferRqDialog::setRequest(int participantId, const QString& participantName,
                                      const Array<FileRequestInfo>& files) {
    m_participant = participantId;
    m_participantName = participantName;
    m_files = files;
    m_treeFiles->clear();
    int64_t total = 0;
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_files.count; ++i) {
        const FileRequestInfo& file = m_files[i];
        if (i < MaxShownFiles) {
            auto* row = new QTreeWidgetItem;
            row->setText(0, file.name);
            row->setText(1, byteSize(file.size));
            rows.append(row);
        }
        if (file.size > 0)
            total = file.size > INT64_MAX - total ? INT64_MAX : total + file.size;
    }
    if (m_files.count > MaxShownFiles) {
        auto* more = new QTreeWidgetItem;
        more->setText(0, tr("... and %n more file(s)", nullptr, m_files.count - MaxShownFiles));
        rows.append(more);
    }
    m_treeFiles->addTopLevelItems(rows);
    //: %1 is the sending participant's name, %2 the total size (e.g. "1.4 MB")
    QString info = tr("%1 wants to transfer %n file(s) to your computer.\nThe total size of all files is %2", nullptr,
                      m_files.count);
    info.replace(QStringLiteral("%2"), byteSize(total));
    if (participantName.isEmpty())
        info.replace(QStringLiteral("%1"), tr("A participant"));
    else
        info = ForeignText::inSentence(info, u"%1", participantName);
    m_lblInfo->setText(info);
    fitTexts();
    m_btnAccept->setFocus();
}

void FileTransferRqDialog::setTargetFolder(const QString& folder) {
    m_targetFolder = folder;
    m_editLocation->setText(QDir::toNativeSeparators(folder));
}

bool FileTransferRqDialog::isAlwaysApply() const { return m_chkAlwaysApply->isChecked(); }

void FileTransferRqDialog::tell(const QString& text) {
    if (m_notice)
        m_notice(text);
}

void FileTransferRqDialog::onBtnBrowse() {
    if (!m_chooser)
        return;
    QPointer<FileTransferRqDialog> self(this);
    m_chooser(tr("Select directory"), m_targetFolder, [self](QString folder) {
        if (self && !folder.isEmpty())
            self->setTargetFolder(folder);
    });
}

void FileTransferRqDialog::onAccept() {
    if (m_asking)
        return;
    const QString text = m_editLocation->text().trimmed();
    if (text.isEmpty()) {
        tell(emptyFolderNotice());
        return;
    }
    m_targetFolder = QDir::fromNativeSeparators(text);
    QFileInfo info(m_targetFolder);
    if (!info.exists()) {
        if (!QDir().mkpath(m_targetFolder) || !QFileInfo(m_targetFolder).isDir()) {
            tell(folderNotCreatedNotice());
            return;
        }
        accept();
        return;
    }
    if (!info.isDir()) {
        tell(folderNotCreatedNotice());
        return;
    }
    const QDir folder(m_targetFolder);
    for (int i = 0; i < m_files.count; ++i) {
        if (!QFileInfo::exists(folder.filePath(m_files[i].name)))
            continue;
        if (!m_question) {
            accept();
            return;
        }
        m_asking = true;
        QPointer<FileTransferRqDialog> self(this);
        m_question(sameNameQuestion(), [self](bool yes) {
            if (!self)
                return;
            self->m_asking = false;
            if (yes)
                self->accept();
            else
                self->reject();
        });
        return;
    }
    accept();
}

void FileTransferRqDialog::onReject() { reject(); }

} // namespace velmio
