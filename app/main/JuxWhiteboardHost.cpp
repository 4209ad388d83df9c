#include "JuxWhiteboardHost.h"

#include "app/core/controller/Jux.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/ui/IPrompts.h"
#include "app/dialogs/FileDialog.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmio {

JuxWhiteboardHost::~JuxWhiteboardHost() { delete m_saveDialog.data(); }

void JuxWhiteboardHost::publishWhiteboardImage(const QImage& image) { m_jux.publishWhiteboard(image); }

void JuxWhiteboardHost::whenWhiteboardImageWanted(std::function<void()> publish) {
    m_jux.whenWhiteboardWanted(std::move(publish));
}

void JuxWhiteboardHost::setWhiteboardShown(bool shown) { m_jux.setWhiteboardShown(shown); }

void JuxWhiteboardHost::sendShape(int targetId, const WhiteboardShapeMessage& shape) {
    m_jux.messages().send(ModuleSubtype::WHITEBOARD_DATA, targetId, shape);
}

void JuxWhiteboardHost::sendDrawingRight(int targetId, bool granted) {
    m_jux.messages().send(granted ? ModuleSubtype::DRAWING_RIGHT_GRANTED : ModuleSubtype::DRAWING_RIGHT_REVOKED,
                          targetId);
}

void JuxWhiteboardHost::acknowledgePointer(int targetId) {
    m_jux.messages().send(ModuleSubtype::POINTER_ACKNOWLEDGED, targetId);
}

int JuxWhiteboardHost::presenterParticipantId() const {
    const ParticipantInfo* presenter = m_jux.participantList().presenter();
    return presenter ? presenter->id : -1;
}

int JuxWhiteboardHost::ownParticipantId() const { return m_jux.sessionDriver().ownPartyId(); }

int JuxWhiteboardHost::scalePercent() const {
    // A viewer knows the presenter's scale from its last screen header.
    if (!m_jux.isPresenter())
        return m_jux.viewerEngine().presenterZoomPercent();
    int percent = m_jux.presenterEngine().zoomPercent();
    return percent > 0 ? percent : 100;
}

QPoint JuxWhiteboardHost::sharedMonitorOffset() const { return m_jux.whiteboardSource().topLeft(); }

bool JuxWhiteboardHost::isWhiteboardPanelOpen() const {
    Panel* panel = m_window ? m_window->panel(kPanelId) : nullptr;
    return panel && panel->isOpen();
}

bool JuxWhiteboardHost::isWhiteboardPanelAllowed() const {
    Panel* panel = m_window ? m_window->panel(kPanelId) : nullptr;
    return panel && panel->isAllowed();
}

QWidget* JuxWhiteboardHost::mainWindow() const { return m_window; }

QString JuxWhiteboardHost::whiteboardFolder() const { return m_config.whiteboardFolder(); }

void JuxWhiteboardHost::setWhiteboardFolder(const QString& folder) { m_config.setWhiteboardFolder(folder); }

namespace {

// The suffix of a type of the filter, "PNG (*.png)" -> "png" (empty when it names none).
QString suffixOfType(const QString& type) {
    const qsizetype open = type.indexOf(QLatin1String("(*."));
    if (open < 0)
        return QString();
    const qsizetype from = open + 3;
    qsizetype to = from;
    while (to < type.size() && type.at(to) != u')' && type.at(to) != u' ')
        ++to;
    return type.mid(from, to - from);
}

} // namespace

void JuxWhiteboardHost::askSaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                        const QString& firstSuffix, std::function<void(const QString& fileName)> done) {
    // One question at a time: a new one withdraws the one still open (its callback never runs).
    delete m_saveDialog.data();
    auto* dialog = new FileDialog(m_window, title, proposed, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The list opens at the first type (not at whichever the image writer lists first, which
    // would also hide the pictures of the first type saved before), and a name typed without
    // a suffix gets the one of the type the user chose last.
    for (const QString& type : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
        if (suffixOfType(type).compare(firstSuffix, Qt::CaseInsensitive) == 0) {
            dialog->selectNameFilter(type);
            break;
        }
    dialog->setDefaultSuffix(firstSuffix);
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& type) {
        const QString suffix = suffixOfType(type);
        if (!suffix.isEmpty())
            dialog->setDefaultSuffix(suffix);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_saveDialog = dialog;
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done](const QString& file) { done(file); });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [done] { done(QString()); });
    dialog->open();
}

void JuxWhiteboardHost::warn(const QString& text) {
    if (IPrompts* prompts = m_jux.prompts())
        prompts->showMessage(text, IPrompts::Ok, true, [](int) {});
}

QImage JuxWhiteboardHost::whiteboardPicture() const {
    if (m_jux.isPresenter()) {
        // The whole virtual desktop with the whiteboard on it (the root window on X11).
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(0).toImage() : QImage();
    }
    return m_jux.commands().viewerWindowPicture();
}

void JuxWhiteboardHost::addSurfaceWindow(QWidget* surface) {
    if (!surface)
        return;
    const WindowId id = static_cast<WindowId>(surface->winId());
    m_jux.curtain().setWhiteboardWindow(id);
    m_jux.curtain().addAlwaysVisibleWindow(id);
}

IPointerCover* JuxWhiteboardHost::pointerCover() {
    if (!m_coverAsked && m_coverFactory) {
        m_coverAsked = true;
        m_cover = m_coverFactory();
    }
    return m_cover.get();
}

void JuxWhiteboardHost::placeOverViewerWindow(QWidget* surface) { m_jux.commands().placeOverViewerWindow(surface); }

void JuxWhiteboardHost::removeSurfaceWindow(QWidget* surface) {
    if (!surface || !surface->internalWinId())
        return;
    const WindowId id = static_cast<WindowId>(surface->internalWinId());
    m_jux.curtain().removeAlwaysVisibleWindow(id);
}

} // namespace velmio
