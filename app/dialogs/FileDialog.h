#pragma once
// FileDialog: Qt's file dialog as the program asks for files and folders with it. Qt's dialog
// completes the name typed in its name field once the folder it reads has loaded; when the
// user typed the name and pressed Return before that, the completion came after the dialog
// had closed and left the completer's list alone on the screen, where the next click went
// to close it. Once this dialog is done its completers no longer pop up (they take up their
// field again when it gets the focus).
//
// GUI thread only. Nothing is thrown.

#include <QFileDialog>

namespace velmio {

class FileDialog : public QFileDialog {
public:
    explicit FileDialog(QWidget* parent = nullptr, const QString& caption = QString(),
                        const QString& folder = QString(), const QString& filter = QString());

    void done(int result) override;
};

} // namespace velmio
