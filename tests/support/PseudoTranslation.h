#pragma once
// A translator that wraps every text it is asked for in markers, and a walk over a widget tree
// that lists every visible text without them. A text a user sees that never went through Qt's
// translation shows up unmarked, named by the widget that holds it.
//
// GUI thread only (QtWidgets). Header only: include it from test programs that link Qt Widgets.

#include "foundation/text/ForeignText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

namespace velmio::test {

inline constexpr QStringView PseudoOpen = u"\u27E6";  // ⟦
inline constexpr QStringView PseudoClose = u"\u27E7"; // ⟧

// Every source text comes back as ⟦text⟧ (plural forms keep their %n for Qt to fill).
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (sourceText == nullptr || *sourceText == '\0')
            return QString();
        return PseudoOpen.toString() + QString::fromUtf8(sourceText) + PseudoClose.toString();
    }
};

// Installs a PseudoTranslator for the scope's lifetime (widgets get their language-change event).
class PseudoTranslationScope {
public:
    PseudoTranslationScope() { QCoreApplication::installTranslator(&m_translator); }
    ~PseudoTranslationScope() { QCoreApplication::removeTranslator(&m_translator); }
    PseudoTranslationScope(const PseudoTranslationScope&) = delete;
    PseudoTranslationScope& operator=(const PseudoTranslationScope&) = delete;

private:
    PseudoTranslator m_translator;
};

// Whether a shown text counts as translated: it holds a marker, or has no letters at all
// (numbers, times, punctuation, a session ID). Markup around a marked text is fine.
inline bool pseudoTranslated(const QString& text) {
    if (text.contains(PseudoOpen) || text.contains(PseudoClose))
        return true;
    for (const QChar c : text) {
        if (c.isLetter())
            return false;
    }
    return true;
}

namespace detail {

inline QString widgetName(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        QString step = QString::fromLatin1(p->metaObject()->className());
        if (!p->objectName().isEmpty())
            step += QLatin1Char('#') + p->objectName();
        name = step + QLatin1String(" > ") + name;
    }
    return name;
}

inline void check(QStringList& out, const QString& where, const QString& what, const QString& text,
                  const QStringList& allowed) {
    // A participant's name stands embedded in its own direction: the marks are not text.
    const QString plain = ForeignText::withoutBidiControls(text).trimmed();
    if (plain.isEmpty() || pseudoTranslated(plain) || allowed.contains(plain))
        return;
    out << QStringLiteral("%1 [%2]: \"%3\"").arg(where, what, plain);
}

inline void checkActions(QStringList& out, const QString& where, const QList<QAction*>& actions,
                         const QStringList& allowed) {
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        check(out, where, QStringLiteral("action"), a->text().remove(QLatin1Char('&')), allowed);
        check(out, where, QStringLiteral("action tooltip"),
              a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip(), allowed);
        if (a->menu() != nullptr)
            checkActions(out, where + QLatin1String(" > ") + a->text(), a->menu()->actions(), allowed);
    }
}

} // namespace detail

// Every visible text of root and the visible widgets below it that lacks the markers: labels,
// buttons, tool tips, placeholders, window titles, combo box items, group titles, tabs, list and
// tree items and headers, actions and their menus. Texts in `allowed` (say a user's typed name
// or a participant's message) are not reported. One line per text, naming the widget path.
inline QStringList untranslatedTexts(const QWidget* root, const QStringList& allowed = {}) {
    QStringList out;
    if (root == nullptr)
        return out;
    QList<const QWidget*> widgets{root};
    const auto children = root->findChildren<QWidget*>();
    for (const QWidget* w : children)
        widgets << w;
    for (const QWidget* w : widgets) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        const QString where = detail::widgetName(w);
        if (w->isWindow())
            detail::check(out, where, QStringLiteral("window title"), w->windowTitle(), allowed);
        detail::check(out, where, QStringLiteral("tooltip"), w->toolTip(), allowed);
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            QString text = label->text();
            if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
                QTextDocument doc;
                doc.setHtml(text);
                text = doc.toPlainText();
            }
            detail::check(out, where, QStringLiteral("label"), text, allowed);
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            detail::check(out, where, QStringLiteral("button"), button->text().remove(QLatin1Char('&')), allowed);
        } else if (auto* line = qobject_cast<const QLineEdit*>(w)) {
            detail::check(out, where, QStringLiteral("placeholder"), line->placeholderText(), allowed);
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                detail::check(out, where, QStringLiteral("combo item"), combo->itemText(i), allowed);
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            detail::check(out, where, QStringLiteral("group title"), group->title(), allowed);
        } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                detail::check(out, where, QStringLiteral("tab"), tabs->tabText(i), allowed);
        } else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
            if (!tree->isHeaderHidden()) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    detail::check(out, where, QStringLiteral("header"), tree->headerItem()->text(c), allowed);
            }
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    detail::check(out, where, QStringLiteral("tree item"), (*it)->text(c), allowed);
            }
        } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                detail::check(out, where, QStringLiteral("list item"), list->item(i)->text(), allowed);
        } else if (auto* text = qobject_cast<const QTextEdit*>(w)) {
            detail::check(out, where, QStringLiteral("placeholder"), text->placeholderText(), allowed);
        } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            detail::check(out, where, QStringLiteral("placeholder"), plain->placeholderText(), allowed);
        }
        if (auto* menu = qobject_cast<const QMenu*>(w))
            detail::check(out, where, QStringLiteral("menu title"), menu->title(), allowed);
        detail::checkActions(out, where, w->actions(), allowed);
    }
    out.removeDuplicates();
    return out;
}

} // namespace velmio::test
