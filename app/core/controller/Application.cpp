#include "app/core/controller/Application.h"

#include "app/core/settings/Settings.h"

#include <QDir>
#include <QFile>

namespace velmio {

Application::Application(int& argc, char** argv, Jux::Options options)
    : QApplication(argc, argv), m_config(options.configuration), m_controller(m_config, std::move(options)),
      m_clipboardSync(QGuiApplication::clipboard(), [this](const QString& text) { m_controller.sendClipboard(text); }) {
    m_controller.setClipboardSink([this](const QString& text) { setRemoteClipboardText(text); });
}

Application::~Application() = default;

bool Application::hasArgument(const QStringList& arguments, const QString& argument) {
    return arguments.contains(argument);
}

QString Application::participantListRule() {
    return QStringLiteral("\n.participant_list.participants\n{ \nborder-top: 1px solid #e6e6e6; \npadding-left: -1px; "
                          "\npadding-right: -1px; \n}");
}

void Application::loadStyleSheet() {
    QString sheet;
    QFile file(QStringLiteral(":/Jux.qtcss"));
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        int end = bytes.indexOf('\0');
        sheet = QString::fromUtf8(end >= 0 ? bytes.left(end) : bytes);
    }
    setStyleSheet(sheet + participantListRule());
}

bool Application::init() {
    const QStringList arguments = QCoreApplication::arguments();
    m_startHidden = hasArgument(arguments, QStringLiteral("-asp"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    loadStyleSheet();
    m_languages.load();
    m_languages.setLanguage(m_languages.languageFromSettings(m_config));
    m_controller.init();
    bool onTop = m_config.get(Settings::PANEL_ALWAYS_ONTOP);
    m_controller.log("start-up: %s, main window %s", onTop ? "panels on top" : "panels not on top",
                     m_startHidden ? "hidden (-asp)" : "shown");
    m_controller.setStandInMainWindowVisible(!m_startHidden);
    return true;
}

} // namespace velmio
