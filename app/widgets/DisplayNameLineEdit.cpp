#include "app/widgets/DisplayNameLineEdit.h"

#include "app/widgets/IPromptSink.h"

#include <QCoreApplication>

namespace velmio {

DisplayNameLineEdit::DisplayNameLineEdit(QWidget* parent) : QCustomLineEdit(parent) {}

bool DisplayNameLineEdit::validate(IPromptSink& prompts, QWidget* parent) const {
    if (!text().trimmed().isEmpty())
        return true;
    prompts.showInformation(parent, QCoreApplication::translate("DisplayNameLineEdit", "Please enter your name."));
    return false;
}

} // namespace velmio
