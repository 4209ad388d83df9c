#include "DialogSteps.h"

#include "ScriptOutput.h"
#include "UiSteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>

namespace velmio::scripted {

namespace {

constexpr int kMaxShown = 2000; // characters of what a dialog shows, in its trace line
constexpr int kMaxRows = 20;    // rows of a list or tree in that line

// The dialogs shown, oldest first (closed ones are dropped when looked at).
QList<QPointer<QDialog>>& shownDialogs() {
    static QList<QPointer<QDialog>> dialogs;
    return dialogs;
}

QString withoutMnemonic(QString text) {
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

QString className(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// The dialog's own widgets (not those of a dialog it opened in turn), in creation order.
QList<QWidget*> ownWidgets(QWidget* dialog) {
    QList<QWidget*> own;
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->window() == dialog)
            own.append(child);
    return own;
}

QString shownText(QDialog* dialog) {
    QStringList parts;
    if (!dialog->windowTitle().isEmpty())
        parts << dialog->windowTitle();
    for (QWidget* child : ownWidgets(dialog)) {
        if (!child->isVisibleTo(dialog))
            continue;
        if (auto* label = qobject_cast<QLabel*>(child)) {
            if (!label->text().isEmpty())
                parts << label->text();
        } else if (auto* line = qobject_cast<QLineEdit*>(child)) {
            if (line->echoMode() == QLineEdit::Normal && !line->text().isEmpty() &&
                !qobject_cast<QComboBox*>(line->parentWidget()))
                parts << line->text();
        } else if (auto* edit = qobject_cast<QTextEdit*>(child)) {
            parts << edit->toPlainText();
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            parts << combo->currentText();
        } else if (auto* tree = qobject_cast<QTreeWidget*>(child)) {
            for (int i = 0; i < tree->topLevelItemCount() && i < kMaxRows; ++i)
                parts << tree->topLevelItem(i)->text(0);
        } else if (auto* list = qobject_cast<QListWidget*>(child)) {
            for (int i = 0; i < list->count() && i < kMaxRows; ++i)
                parts << list->item(i)->text();
        }
    }
    QString text = asRead(parts.join(QStringLiteral(" | ")));
    if (text.size() > kMaxShown)
        text = text.left(kMaxShown) + QStringLiteral("...");
    return escaped(text);
}

bool isDialogWindow(QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->isWindow();
}

// A widget of the dialog by object name, a button's text, a label's text (its buddy) or a
// class name; visible ones first.
QWidget* widgetOf(QDialog* dialog, const QString& spec) {
    const QList<QWidget*> own = ownWidgets(dialog);
    const QString label = withoutMnemonic(spec).remove(QRegularExpression(QStringLiteral(":$")));
    using Match = std::function<QWidget*(QWidget*)>;
    const Match matches[] = {
        [&](QWidget* w) { return w->objectName() == spec ? w : nullptr; },
        [&](QWidget* w) -> QWidget* {
            auto* button = qobject_cast<QAbstractButton*>(w);
            return button && withoutMnemonic(button->text()) == withoutMnemonic(spec) ? w : nullptr;
        },
        [&](QWidget* w) -> QWidget* {
            auto* text = qobject_cast<QLabel*>(w);
            if (!text || !text->buddy())
                return nullptr;
            QString shown = withoutMnemonic(text->text());
            shown.remove(QRegularExpression(QStringLiteral(":$")));
            return shown == label ? text->buddy() : nullptr;
        },
        [&](QWidget* w) { return className(w) == spec ? w : nullptr; },
    };
    for (const Match& match : matches) {
        QWidget* hidden = nullptr;
        for (QWidget* w : own) {
            QWidget* found = match(w);
            if (!found)
                continue;
            if (found->isVisible())
                return found;
            if (!hidden)
                hidden = found;
        }
        if (hidden)
            return hidden;
    }
    return nullptr;
}

// "dialog/<name>[/<widget>]": the widget may hold '/' (a label's text), the name may not.
const UiTargetRegistration dialogTarget("dialog", [](UiSteps&, const QString& rest) -> QWidget* {
    QDialog* dialog = DialogSteps::find(rest.section(QLatin1Char('/'), 0, 0));
    const QString widget = rest.section(QLatin1Char('/'), 1);
    if (!dialog || widget.isEmpty())
        return dialog;
    return widgetOf(dialog, widget);
});

} // namespace

DialogSteps::DialogSteps() { qApp->installEventFilter(this); }

DialogSteps::~DialogSteps() {
    qApp->removeEventFilter(this);
    shownDialogs().clear();
}

QString DialogSteps::nameOf(const QWidget* dialog) {
    return dialog->objectName().isEmpty() ? className(dialog) : dialog->objectName();
}

QDialog* DialogSteps::find(const QString& name) {
    QList<QPointer<QDialog>>& shown = shownDialogs();
    shown.removeAll(QPointer<QDialog>());
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if ((*it)->isVisible() && nameOf(*it) == name)
            return *it;
    return nullptr;
}

bool DialogSteps::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() && isDialogWindow(watched)) {
        auto* dialog = static_cast<QDialog*>(watched);
        QList<QPointer<QDialog>>& shown = shownDialogs();
        shown.removeAll(QPointer<QDialog>(dialog));
        if (type == QEvent::Show) {
            shown.append(dialog);
            traceLine(QStringLiteral("dialog shown %1 %2").arg(nameOf(dialog), shownText(dialog)));
        } else {
            traceLine(QStringLiteral("dialog closed %1").arg(nameOf(dialog)));
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmio::scripted
