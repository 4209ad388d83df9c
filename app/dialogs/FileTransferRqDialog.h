#pragma once
// FileTransferRqDialog: asks whether to accept the files another participant offers, and
// where to store them (362 x 254, on top). The question and the "Always apply" line wrap:
// where a long name or a long language needs more lines, the controls below move down and
// the dialog grows by as much; its width stays. It sends nothing itself: the caller reads the
// result (Accepted or Rejected), targetFolder() and isAlwaysApply() when it finishes.
//
// Accept checks the folder box: an empty box, or a folder that cannot be created, keeps
// the dialog open with a notice; a missing folder is created; when a file of an offered
// name is already there, the user is told that the new files get numbered names (the
// receive side never replaces a file) and may go on (Accepted) or decline (Rejected).
// The folder chooser, the question and the notice are asked through the hooks (by the
// program's prompts), never through a nested event loop. GUI thread only.

#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace velmio {

class QCustomLineEdit;

class FileTransferRqDialog : public QDialog {
    Q_OBJECT
public:
    // done gets the chosen folder, or an empty text when the chooser was cancelled.
    using FolderChooser =
        std::function<void(const QString& caption, const QString& start, std::function<void(QString folder)> done)>;
    using Question = std::function<void(const QString& text, std::function<void(bool yes)> done)>;
    using Notice = std::function<void(const QString& text)>;

    explicit FileTransferRqDialog(QWidget* parent = nullptr);

    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }
    void setQuestion(Question question) { m_question = std::move(question); }
    void setNotice(Notice notice) { m_notice = std::move(notice); }

    // participantName: the offering participant (empty when it is no longer known). The list
    // shows the first MaxShownFiles files and a last row that counts the others; the total
    // size stops at the largest number it can hold.
    static constexpr int MaxShownFiles = 200;
    void setRequest(int participantId, const QString& participantName, const Array<FileRequestInfo>& files);
    void setTargetFolder(const QString& folder);
    QString targetFolder() const { return m_targetFolder; }
    bool isAlwaysApply() const;

    // The texts, for the program's own and the tests' use.
    static QString sameNameQuestion();
    static QString emptyFolderNotice();
    static QString folderNotCreatedNotice();

    QLabel* infoLabel() const { return m_lblInfo; }
    QTreeWidget* filesTree() const { return m_treeFiles; }
    QCustomLineEdit* folderEdit() const { return m_editLocation; }
    QPushButton* browseButton() const { return m_btnBrowse; }
    // The box alone; its text stands in alwaysApplyLabel (it wraps), which a click on toggles.
    QCheckBox* alwaysApplyBox() const { return m_chkAlwaysApply; }
    QLabel* alwaysApplyLabel() const { return m_lblAlwaysApply; }
    QPushButton* acceptButton() const { return m_btnAccept; }
    QPushButton* declineButton() const { return m_btnDecline; }
    int participantId() const { return m_participant; }

public slots:
    void onBtnBrowse();
    void onAccept();
    void onReject();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    // The wrapped texts take the lines they need; what stands below them follows.
    void fitTexts();
    void tell(const QString& text);

    QLabel* m_lblInfo;
    QTreeWidget* m_treeFiles;
    QCustomLineEdit* m_editLocation;
    QPushButton* m_btnBrowse;
    QCheckBox* m_chkAlwaysApply;
    QLabel* m_lblAlwaysApply;
    QPushButton* m_btnAccept;
    QPushButton* m_btnDecline;

    QString m_targetFolder;
    Array<FileRequestInfo> m_files;
    QString m_participantName;
    int m_participant = 0;
    bool m_asking = false; // the same-name question is open
    FolderChooser m_chooser;
    Question m_question;
    Notice m_notice;
};

} // namespace velmio
