#include "app/dialogs/FileDialog.h"

#include <QCompleter>

namespace velmio {

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
    : QFileDialog(parent, caption, folder, filter) {}

void FileDialog::done(int result) {
    // A completer without its field hides its list and completes nothing more.
    for (QCompleter* completer : findChildren<QCompleter*>())
        completer->setWidget(nullptr);
    QFileDialog::done(result);
}

} // namespace velmio
