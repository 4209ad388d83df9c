// Qt's own file dialog (files to send, a folder, the whiteboard's Save) speaks each offered
// language from the program's translations, also where the system has no Qt translation
// for it: its labels, buttons, tool tips and column heads are not left in English.

#include "ProgramTestApplication.h"

#include "app/core/controller/Application.h"
#include "app/core/languages/LanguageManager.h"
#include "app/dialogs/FileDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>

#include <string>

namespace velmio::test {
namespace {

// What the dialog shows, by the name Qt gives each part, with the English it shows without
// a translation.
struct Shown {
    QString what, text, english;
};

QList<Shown> shownTexts(QFileDialog& dialog) {
    QList<Shown> out;
    auto label = [&](const char* name, const char* english) {
        if (auto* l = dialog.findChild<QLabel*>(QLatin1String(name)))
            out.append({QLatin1String(name), l->text(), QLatin1String(english)});
        else
            ADD_FAILURE() << "no " << name;
    };
    label("lookInLabel", "Look in:");
    label("fileNameLabel", "File &name:");
    label("fileTypeLabel", "Files of type:");
    for (auto [name, english] :
         {std::pair{"backButton", "Back"}, std::pair{"toParentButton", "Parent Directory"},
          std::pair{"newFolderButton", "Create New Folder"}, std::pair{"detailModeButton", "Detail View"}}) {
        if (auto* b = dialog.findChild<QToolButton*>(QLatin1String(name)))
            out.append({QLatin1String(name), b->toolTip(), QLatin1String(english)});
        else
            ADD_FAILURE() << "no " << name;
    }
    if (auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")); box && !box->buttons().isEmpty())
        out.append({QStringLiteral("accept button"), box->buttons().first()->text(), QStringLiteral("&Save")});
    else
        ADD_FAILURE() << "no button box";
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView")); tree && tree->model()) {
        out.append({QStringLiteral("size column"), tree->model()->headerData(1, Qt::Horizontal).toString(),
                    QStringLiteral("Size")});
        out.append({QStringLiteral("date column"), tree->model()->headerData(3, Qt::Horizontal).toString(),
                    QStringLiteral("Date Modified")});
    } else {
        ADD_FAILURE() << "no file list";
    }
    return out;
}

TEST(FileDialogLanguage, EveryOfferedLanguageShowsItsOwnLabels) {
    LanguageManager& languages = programApplication().languages();
    languages.load();
    ASSERT_GT(languages.count(), 30);
    int checked = 0;
    for (int i = 0; i < languages.count(); ++i) {
        const QString code = languages.entries()[i].code;
        if (code == QLatin1String("en"))
            continue;
        ASSERT_TRUE(languages.setLanguage(i)) << code.toStdString();
        FileDialog dialog(nullptr, QStringLiteral("Save"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        for (const Shown& shown : shownTexts(dialog)) {
            EXPECT_FALSE(shown.text.isEmpty()) << code.toStdString() << ": " << shown.what.toStdString();
            EXPECT_NE(shown.text, shown.english) << code.toStdString() << ": " << shown.what.toStdString();
            ++checked;
        }
    }
    for (int i = 0; i < languages.count(); ++i)
        if (languages.entries()[i].code == QLatin1String("en"))
            languages.setLanguage(i);
    EXPECT_GT(checked, 300);
}

} // namespace
} // namespace velmio::test
