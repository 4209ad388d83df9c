#include "UiSteps.h"

#include "ScriptOutput.h"

#include "app/panels/IPanelWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <map>
#include <memory>

namespace velmio::scripted {

namespace {

std::map<QString, UiStepHandler>& stepTable() {
    static std::map<QString, UiStepHandler> table;
    return table;
}

std::map<QString, UiTargetResolver>& targetTable() {
    static std::map<QString, UiTargetResolver> table;
    return table;
}

// A widget's class without its namespace ("JoinSessionWidget").
QString className(const QWidget* widget) {
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    return name.section(QStringLiteral("::"), -1);
}

// QTest has keys for ASCII only (a character past it ends the program): a text with any
// other character is inserted whole instead ("insert").
bool onTheKeyboard(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t')))
            return false;
    return true;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The text a widget shows, and whether it shows one at all.
bool textOf(QWidget* widget, QString* text) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        *text = label->text();
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        *text = line->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        *text = button->text();
    else if (auto* edit = qobject_cast<QTextEdit*>(widget))
        *text = edit->toPlainText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        *text = plain->toPlainText();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        *text = combo->currentText();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        *text = group->title();
    else
        return false;
    *text = asRead(*text);
    return true;
}

QWidget* childByName(QWidget* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return root->findChild<QWidget*>(name);
}

QWidget* topLevelByName(const QString& name) {
    QWidget* hidden = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != name)
            continue;
        if (top->isVisible())
            return top;
        hidden = top;
    }
    return hidden;
}

// The enabled line or text edit the step names; null (and the step answered as failed)
// otherwise.
QWidget* textField(const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return nullptr;
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QTextEdit*>(widget) &&
        !qobject_cast<QPlainTextEdit*>(widget)) {
        step.fail(QStringLiteral("no text to edit"));
        return nullptr;
    }
    if (!widget->isEnabled()) {
        step.fail(QStringLiteral("disabled"));
        return nullptr;
    }
    return widget;
}

void addBuiltInSteps() {
    auto& table = stepTable();
    auto add = [&table](const char* verb, UiStepHandler handler) {
        table.emplace(QString::fromLatin1(verb), std::move(handler)); // a registered step wins
    };
    add("set", [](const UiStep& step) {
        QWidget* widget = textField(step);
        if (!widget)
            return;
        if (!onTheKeyboard(step.text))
            return step.fail(QStringLiteral("not on the keyboard: insert it"));
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->selectAll();
        else if (auto* edit = qobject_cast<QTextEdit*>(widget))
            edit->selectAll();
        else
            qobject_cast<QPlainTextEdit*>(widget)->selectAll();
        if (step.text.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClicks(widget, step.text);
        step.ok();
    });
    add("type", [](const UiStep& step) {
        QWidget* widget = step.widget();
        if (!widget)
            return;
        if (!onTheKeyboard(step.text))
            return step.fail(QStringLiteral("not on the keyboard: insert it"));
        QTest::keyClicks(widget, step.text);
        step.ok();
    });
    add("insert", [](const UiStep& step) {
        QWidget* widget = textField(step);
        if (!widget)
            return;
        // What an input method sends once a text is composed: the widget puts it in through
        // its own editing (validators, textEdited, the selection replaced).
        QInputMethodEvent commit;
        commit.setCommitString(step.text);
        QCoreApplication::sendEvent(widget, &commit);
        step.ok();
    });
    add("key", [](const UiStep& step) {
        QWidget* widget = step.widget();
        if (!widget)
            return;
        QKeySequence sequence(step.text);
        if (sequence.isEmpty())
            return step.fail(QStringLiteral("no key \"%1\"").arg(step.text));
        QKeyCombination key = sequence[0];
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
        step.ok();
    });
    add("click", [](const UiStep& step) {
        QWidget* widget = step.widget();
        if (!widget)
            return;
        if (!widget->isVisible())
            return step.fail(QStringLiteral("hidden"));
        if (!widget->isEnabled())
            return step.fail(QStringLiteral("disabled"));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        step.ok();
    });
    auto openOrClose = [](const UiStep& step) {
        Panel* panel = step.steps.panelOf(step.target);
        if (!panel)
            return step.fail(QStringLiteral("no panel"));
        if (step.verb == QLatin1String("open")) {
            if (!panel->canOpen())
                return step.fail(QStringLiteral("not allowed"));
            if (!panel->isOpen() && panel->prepareOpen())
                panel->open();
        } else if (panel->isOpen()) {
            panel->close();
        }
        step.ok();
    };
    add("open", openOrClose);
    add("close", openOrClose);
    add("close-window", [](const UiStep& step) {
        QWidget* widget = step.widget();
        if (!widget)
            return;
        widget->window()->close(); // as the title bar's close button: the window decides
        step.ok();
    });
    add("show", [](const UiStep& step) {
        UiSteps& steps = step.steps;
        if (step.target == QLatin1String("all")) {
            for (Panel* panel : steps.window().panels())
                traceLine(steps.record(panel));
            return step.ok();
        }
        Panel* panel = steps.panelOf(step.target);
        if (!panel)
            return step.fail(QStringLiteral("no panel"));
        traceLine(steps.record(panel));
        step.ok();
    });
    add("timeout", [](const UiStep& step) {
        bool number = false;
        int ms = step.target.toInt(&number);
        if (!number || ms < 0)
            return step.fail(QStringLiteral("not a number of milliseconds"));
        step.steps.setWaitMs(ms);
        step.ok();
    });
    add("wait", [](const UiStep& step) {
        if (step.words.isEmpty())
            return step.fail(QStringLiteral("no property"));
        const QString property = step.words.first();
        const QString wanted = step.text.section(QLatin1Char(' '), 1);
        UiSteps* steps = &step.steps;
        const UiStep copy = step;
        if (steps->read(step.target, property) == wanted)
            return step.ok();
        // Looks again every 50 ms until the value shows or the deadline passes.
        auto* timer = new QTimer(&steps->window());
        auto deadline = std::make_shared<QDeadlineTimer>(steps->waitMs());
        QObject::connect(timer, &QTimer::timeout, timer, [timer, steps, copy, property, wanted, deadline] {
            const QString now = steps->read(copy.target, property);
            if (now == wanted) {
                copy.ok();
            } else if (deadline->hasExpired()) {
                copy.fail(QStringLiteral("%1 is \"%2\"").arg(property, escaped(now)));
            } else {
                return;
            }
            timer->deleteLater();
            timer->stop();
        });
        timer->start(50);
    });
}

} // namespace

UiStepRegistration::UiStepRegistration(const char* verb, UiStepHandler handler) {
    stepTable()[QString::fromLatin1(verb)] = std::move(handler);
}

UiTargetRegistration::UiTargetRegistration(const char* prefix, UiTargetResolver resolver) {
    targetTable()[QString::fromLatin1(prefix)] = std::move(resolver);
}

void UiStep::ok(const QString& detail) const {
    QString line = QStringLiteral("ui ok %1 %2").arg(verb, target);
    if (!detail.isEmpty())
        line += QLatin1Char(' ') + escaped(detail);
    traceLine(line);
}

QWidget* UiStep::widget() const {
    QString why;
    QWidget* found = steps.resolve(target, &why);
    if (!found)
        fail(why);
    return found;
}

void UiStep::fail(const QString& reason) const {
    traceLine(QStringLiteral("ui failed %1 %2: %3").arg(verb, target, escaped(reason)));
}

UiSteps::UiSteps(MainWindow& window, Jux& controller) : m_window(window), m_controller(controller) {
    addBuiltInSteps();
}

void UiSteps::run(const QString& line) {
    // "<verb> <target> <text>": the text keeps its blanks.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\S+)(?:\\s+(\\S+)(?: (.*))?)?$"));
    const QRegularExpressionMatch match = form.match(line);
    const QString verb = match.captured(1);
    const QString target = match.captured(2);
    const QString text = match.captured(3);
    UiStep step{*this, verb, target, text, text.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    auto found = stepTable().find(verb);
    if (found == stepTable().end()) {
        step.fail(QStringLiteral("unknown step"));
        return;
    }
    UiStepHandler handler = found->second;
    // A dialog opens when the program gets to it: a step on one (other than a wait, which
    // waits anyway) first waits until its target is there, visible and enabled; when the
    // deadline passes the step runs all the same and says what is wrong.
    auto ready = [this, target] {
        QWidget* widget = resolve(target);
        return widget && widget->isVisible() && widget->isEnabled();
    };
    if (!target.startsWith(QLatin1String("dialog/")) || verb == QLatin1String("wait") || ready()) {
        handler(step);
        return;
    }
    auto* timer = new QTimer(&m_window);
    auto deadline = std::make_shared<QDeadlineTimer>(m_waitMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, handler, ready, deadline] {
        if (!ready() && !deadline->hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        handler(step);
    });
    timer->start(50);
}

Panel* UiSteps::panelOf(const QString& target) {
    bool number = false;
    const int id = target.section(QLatin1Char('/'), 0, 0).toInt(&number);
    return number ? m_window.panel(id) : nullptr;
}

QWidget* UiSteps::resolve(const QString& target, QString* why) {
    QString ignored;
    QString& reason = why ? *why : ignored;
    const QString head = target.section(QLatin1Char('/'), 0, 0);
    const QString rest = target.section(QLatin1Char('/'), 1);
    QWidget* found = nullptr;
    if (target == QLatin1String("focus")) {
        found = QApplication::focusWidget();
    } else if (target == QLatin1String("window")) {
        found = &m_window;
    } else if (head == QLatin1String("window")) {
        found = childByName(&m_window, rest);
    } else if (head == QLatin1String("top")) {
        found = topLevelByName(rest.section(QLatin1Char('/'), 0, 0));
        const QString inner = rest.section(QLatin1Char('/'), 1);
        if (found && !inner.isEmpty())
            found = childByName(found, inner);
    } else if (auto resolver = targetTable().find(head); resolver != targetTable().end()) {
        found = resolver->second(*this, rest);
    } else if (Panel* panel = panelOf(target)) {
        QWidget* widget = panel->widget();
        if (rest.isEmpty())
            found = widget;
        else if (rest == QLatin1String("button"))
            found = panel->button();
        else
            found = childByName(widget, rest);
    } else {
        reason = QStringLiteral("no such panel or kind of target");
        return nullptr;
    }
    if (!found)
        reason = QStringLiteral("not there");
    return found;
}

QString UiSteps::read(const QString& target, const QString& property) {
    if (!target.contains(QLatin1Char('/'))) {
        if (Panel* panel = panelOf(target)) {
            if (property == QLatin1String("open"))
                return boolText(panel->isOpen());
            if (property == QLatin1String("rolled"))
                return boolText(panel->isRolledUp());
            if (property == QLatin1String("allowed"))
                return boolText(panel->canOpen());
        }
    }
    QWidget* widget = resolve(target);
    if (!widget)
        return QStringLiteral("<not there>");
    if (property == QLatin1String("visible"))
        return boolText(widget->isVisible());
    if (property == QLatin1String("enabled"))
        return boolText(widget->isEnabled());
    if (property == QLatin1String("focus"))
        return boolText(widget->hasFocus());
    if (property == QLatin1String("height"))
        return QString::number(widget->height());
    if (property == QLatin1String("width"))
        return QString::number(widget->width());
    if (property == QLatin1String("class"))
        return className(widget);
    if (property == QLatin1String("checked")) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        return button ? boolText(button->isChecked()) : QStringLiteral("<none>");
    }
    if (property == QLatin1String("text")) {
        QString text;
        return textOf(widget, &text) ? text : QStringLiteral("<none>");
    }
    QVariant value = widget->property(property.toLatin1().constData());
    return value.isValid() ? value.toString() : QStringLiteral("<none>");
}

QString UiSteps::record(Panel* panel) {
    QString line = QStringLiteral("shows %1 %2").arg(panel->id()).arg(panel->isOpen() ? "open" : "closed");
    if (panel->isRolledUp())
        line += QStringLiteral(" rolled");
    QWidget* widget = panel->widget();
    if (!widget)
        return line + QStringLiteral(" none");
    line += QLatin1Char(' ') + className(widget);
    QStringList parts;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        // Windows of their own (the help balloon) are not part of what the panel shows.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || child->window() != widget->window() ||
            !child->isVisibleTo(widget))
            continue;
        QString part = name + QLatin1Char('=') + className(child);
        if (!child->isEnabled())
            part += QStringLiteral(" disabled");
        QString text;
        if (textOf(child, &text))
            part += QStringLiteral(" \"") + escaped(text) + QLatin1Char('"');
        parts << part;
    }
    if (!parts.isEmpty())
        line += QStringLiteral(": ") + parts.join(QStringLiteral("; "));
    return line;
}

} // namespace velmio::scripted
