#include "app/whiteboard/HighlightToolbar.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelParticipant.h"
#include "app/panels/PanelTitle.h"

#include "app/core/session/ParticipantList.h"
#include "app/whiteboard/ColorWindow.h"
#include "app/whiteboard/IWhiteboardHost.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/PenWidthWindow.h"
#include "app/widgets/FormGeometry.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace velmio {

namespace {

QString image(const QString& name) { return QStringLiteral(":/images/whiteboard/") + name; }

struct PopupTool {
    const char* tip;
    const char* picture;
    int tool;
};

// The tooltips are translated where shown, by tr(): their context names the namespace too.
const PopupTool kPopupTools[] = {
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Free Hand"), "btn_pen.png", 2},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Line"), "btn_line.png", 1},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Rectangle"), "btn_frame.png", 3},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Filled rectangle"), "btn_rect.png", 4},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Ellipse"), "btn_ellipse.png", 5},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Filled ellipse"), "btn_ellipseFill.png", 6},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Right arrow"), "btn_rightarrow.png", 7},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Left arrow"), "btn_leftarrow.png", 8},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Filled right arrow"), "btn_frightarrow.png", 9},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Filled left arrorw"), "btn_fleftarrow.png", 10},
    {QT_TRANSLATE_NOOP("velmio::HighlightToolbar", "Laser pointer"), "btn_laserpointer.png", 11},
};

const char* const kToolPictures[] = {
    "tool_cursor.png",          "tool_line.png",
    "tool_freehand.png",        "tool_rectangle.png",
    "tool_rectangle_full.png",  "tool_ellipse.png",
    "tool_ellipse_full.png",    "tool_arrow_right.png",
    "tool_arrow_left.png",      "tool_arrow_right_full.png",
    "tool_arrow_left_full.png", "tool_laser_pointer.png",
};

constexpr int kAllUsers = 0;

} // namespace

HighlightToolbar::HighlightToolbar(LayeredWindow* surface, IWhiteboardHost& host, bool presenterMode, QWidget* parent)
    : IPanelWidget(parent), m_surface(surface), m_host(host),
      m_defaultSaveFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)) {
    setFixedSize(Width, Height);
    // The panel's title bar.
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, Width, TitleHeight);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &HighlightToolbar::btnCloseClicked);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_btnTools = makeButton(4, QStringLiteral("tool_freehand.png"), true);
    m_btnColor = makeButton(37, QString(), false);
    m_btnColor->setIcon(QIcon(colorIcon(surface ? surface->penColor() : QColor(Qt::black))));
    m_btnStrength = makeButton(70, QStringLiteral("btn_width_3.png"), true);
    m_btnText = makeButton(103, QStringLiteral("tool_text.png"), false);
    m_btnEraser = makeButton(136, QStringLiteral("tool_erase.png"), true);
    m_btnSave = makeButton(169, QStringLiteral("tool_save.png"), false);
    m_btnParticipants = makeButton(202, QStringLiteral("tool_participants.png"), true);
    m_btnParticipants->setEnabled(presenterMode);
    const std::pair<QPushButton*, const char*> names[] = {{m_btnTools, "m_btnTools"},
                                                          {m_btnColor, "m_btnColor"},
                                                          {m_btnStrength, "m_btnStrength"},
                                                          {m_btnText, "m_btnText"},
                                                          {m_btnEraser, "m_btnEraser"},
                                                          {m_btnSave, "m_btnSave"},
                                                          {m_btnParticipants, "m_btnParticipants"}};
    for (const auto& [button, name] : names)
        button->setObjectName(QString::fromLatin1(name));

    m_toolsPopup = new QToolBar();
    m_toolsPopup->setWindowOpacity(0.9999);
    // A white pop-up, framed like the program's menus.
    m_toolsPopup->setStyleSheet(
        QStringLiteral("QToolBar { background-color: white; border: 1px solid #6e8fae; padding: 2px; }"));
    m_toolsPopup->setWindowFlags(Qt::Popup);
    m_toolsPopup->setOrientation(Qt::Vertical);
    for (const PopupTool& t : kPopupTools) {
        QAction* action = m_toolsPopup->addAction(QIcon(image(QLatin1String(t.picture))), QString());
        action->setData(t.tool);
        const int tool = t.tool;
        connect(action, &QAction::triggered, this, [this, tool] { onToolsMapperMapped(tool); });
    }

    m_colorWindow = new ColorWindow(this);
    m_penWidthWindow = new PenWidthWindow(this);

    m_eraserMenu = new QMenu(this);
    m_eraserMenu->setWindowOpacity(0.99);
    QAction* eraseAll = m_eraserMenu->addAction(QString());
    eraseAll->setData(0);
    connect(eraseAll, &QAction::triggered, this, &HighlightToolbar::onEraseAllClicked);
    QAction* eraser = m_eraserMenu->addAction(QString());
    eraser->setData(1);
    connect(eraser, &QAction::triggered, this, &HighlightToolbar::onEraserClicked);

    if (m_surface) {
        connect(m_surface, &LayeredWindow::usedTool, this, &HighlightToolbar::onUsedTool);
        connect(this, &HighlightToolbar::colorChanged, m_surface, &LayeredWindow::onColorChanged);
        connect(this, &HighlightToolbar::penWidthChanged, m_surface, &LayeredWindow::onPenWidthChanged);
    }
    connect(m_btnTools, &QPushButton::clicked, this, &HighlightToolbar::onBtnToolsClicked);
    connect(m_btnText, &QPushButton::clicked, this, &HighlightToolbar::onBtnTextClicked);
    connect(m_btnColor, &QPushButton::clicked, this, &HighlightToolbar::onBtnColorClicked);
    connect(m_btnStrength, &QPushButton::clicked, this, &HighlightToolbar::onBtnWidthClicked);
    connect(m_btnEraser, &QPushButton::clicked, this, &HighlightToolbar::onBtnErasersClicked);
    connect(m_btnParticipants, &QPushButton::clicked, this, &HighlightToolbar::onBtnParticipantsClicked);
    connect(m_btnSave, &QPushButton::clicked, this, &HighlightToolbar::onBtnSaveClicked);
    retranslate();
}

HighlightToolbar::~HighlightToolbar() {
    delete m_colorWindow;
    delete m_penWidthWindow;
    delete m_toolsPopup;
    delete m_participantsMenu;
}

QPushButton* HighlightToolbar::makeButton(int x, const QString& picture, bool submenu) {
    auto* button = new QPushButton(this);
    setFormGeometry(button, x, 25, 30, 30);
    button->setIconSize(QSize(30, 30));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (!picture.isEmpty())
        setButtonPicture(button, picture, submenu);
    return button;
}

void HighlightToolbar::setButtonPicture(QPushButton* button, const QString& picture, bool submenu) {
    QPixmap pixmap(image(picture));
    if (submenu && !pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.drawPixmap(0, 0, QPixmap(image(QStringLiteral("submenu.png"))));
    }
    button->setIcon(QIcon(pixmap));
}

void HighlightToolbar::attachToPanel(Panel* panel) {
    m_panel = panel;
    setHeights(Height, TitleHeight);
    m_currentHeight = Height;
    panel->setTitleBar(m_frTitle);
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    m_frTitle->setTitleText(panel->title());
    makeBalloon();
}

QString HighlightToolbar::balloonText() const {
    return tr("The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your "
              "screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other "
              "participants to use the whiteboard.[newline][newline]");
}

void HighlightToolbar::makeBalloon() {
    if (!m_panel)
        return;
    const bool wasVisible = m_balloon && m_balloon->isVisible();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(balloonText().replace(QStringLiteral("[newline]"), QStringLiteral("<br/>")), this,
                                   m_panel->core(), window->balloonFilter(),
                                   [window] { return window->availableArea(); });
    if (wasVisible)
        m_balloon->showBalloon();
}

void HighlightToolbar::retranslate() {
    m_frTitle->setTitleText(tr("Whiteboard"));
    makeBalloon();
    m_btnTools->setToolTip(tr("Tools"));
    m_btnColor->setToolTip(tr("Color"));
    m_btnStrength->setToolTip(tr("Strength"));
    m_btnText->setToolTip(tr("Text"));
    m_btnEraser->setToolTip(tr("Eraser"));
    m_btnSave->setToolTip(tr("Save"));
    m_btnParticipants->setToolTip(tr("Participants"));
    for (QAction* action : m_toolsPopup->actions())
        for (const PopupTool& t : kPopupTools)
            if (action->data().toInt() == t.tool)
                action->setToolTip(tr(t.tip));
    for (QAction* action : m_eraserMenu->actions())
        action->setText(action->data().toInt() == 0 ? tr("Erase all") : tr("Eraser"));
    if (QAction* all = allUsersAction())
        all->setText(tr("All users"));
}

void HighlightToolbar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

QString HighlightToolbar::toolPicture(int tool) {
    return QLatin1String(tool >= 1 && tool <= 11 ? kToolPictures[tool] : kToolPictures[0]);
}

QString HighlightToolbar::widthPicture(int width) {
    return QStringLiteral("btn_width_%1.png").arg(std::clamp(width / 5, 0, 4) + 1);
}

QColor HighlightToolbar::contrastColor(const QColor& color) {
    const int shift = (color.red() + color.green() + color.blue()) / 3 <= 128 ? 120 : -120;
    auto channel = [shift](int c) { return std::clamp(c + shift, 0, 255); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

QPixmap HighlightToolbar::colorIcon(const QColor& color) {
    QPixmap pixmap(image(QStringLiteral("tool_color.png")));
    if (pixmap.isNull()) {
        pixmap = QPixmap(30, 30);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    const QRect square(QPoint(2, 2), QPoint(7, 7));
    if (color.isValid() && color.rgba() == 0) {
        painter.setPen(QPen(Qt::gray, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::gray);
        painter.drawRect(square);
        painter.setPen(QPen(Qt::white, 1.0));
        for (int v = 2; v <= 8; v += 2) {
            painter.drawLine(v, 2, v, 8);
            painter.drawLine(2, v, 8, v);
        }
    } else {
        painter.setPen(QPen(contrastColor(color), 1.0));
        painter.setBrush(color);
        painter.drawRect(square);
    }
    return pixmap;
}

void HighlightToolbar::setColor(const QColor& color) {
    emit colorChanged(color);
    m_btnColor->setIcon(QIcon(colorIcon(color)));
}

void HighlightToolbar::setPenWidth(int width) {
    emit penWidthChanged(width);
    setButtonPicture(m_btnStrength, widthPicture(width), true);
}

void HighlightToolbar::onUsedTool(int tool) { setButtonPicture(m_btnTools, toolPicture(tool), true); }

namespace {

// Places a picker at its button, 10 pixels in from the button's leading corner (the right one
// in a language written from right to left, where the picker opens towards the left), and
// keeps it on the button's screen: a tool bar at the screen's edge has its pickers beside it.
void placeAt(QWidget* popup, const QWidget* button) {
    const QSize size = popup->testAttribute(Qt::WA_Resized) ? popup->size() : popup->sizeHint();
    const bool mirrored = button->layoutDirection() == Qt::RightToLeft;
    QPoint at = button->mapToGlobal(QPoint(mirrored ? button->width() - 10 - size.width() : 10, 10));
    if (const QScreen* screen = button->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    }
    popup->move(at);
}

void popUpAt(QWidget* popup, const QWidget* button) {
    placeAt(popup, button);
    popup->show();
    popup->raise();
    popup->activateWindow();
}

} // namespace

void HighlightToolbar::onBtnToolsClicked() {
    placeAt(m_toolsPopup, m_btnTools);
    m_toolsPopup->show();
}

void HighlightToolbar::onBtnColorClicked() { popUpAt(m_colorWindow, m_btnColor); }

void HighlightToolbar::onBtnWidthClicked() { popUpAt(m_penWidthWindow, m_btnStrength); }

void HighlightToolbar::onToolsMapperMapped(int tool) {
    if (m_surface)
        m_surface->setTool(tool);
    m_toolsPopup->hide();
    setButtonPicture(m_btnTools, toolPicture(tool), true);
}

void HighlightToolbar::onBtnTextClicked() {
    if (m_surface)
        m_surface->setTool(LayeredWindow::TextTool);
}

void HighlightToolbar::onBtnErasersClicked() { m_eraserMenu->popup(m_btnEraser->mapToGlobal(QPoint(10, 10))); }

void HighlightToolbar::onEraseAllClicked() {
    if (m_surface)
        m_surface->setTool(LayeredWindow::EraseAllTool);
}

void HighlightToolbar::onEraserClicked() {
    if (m_surface)
        m_surface->setTool(LayeredWindow::EraserTool);
}

void HighlightToolbar::onBtnParticipantsClicked() {
    if (!m_participantsMenu)
        return;
    QPoint at = m_btnParticipants->mapToGlobal(QPoint(10, 10));
    if (QScreen* screen = QGuiApplication::screenAt(at)) {
        const int right = screen->geometry().right();
        const int width = m_participantsMenu->sizeHint().width();
        if (at.x() + width > right)
            at.setX(right - width);
    }
    m_participantsMenu->popup(at);
}

void HighlightToolbar::setParticipantsButtonEnabled(bool enabled) { m_btnParticipants->setEnabled(enabled); }

void HighlightToolbar::setDrawingRight(int participantId, bool granted) {
    m_host.sendDrawingRight(participantId, granted);
    if (!granted)
        emit rightRevoked(participantId);
}

void HighlightToolbar::revokeAllDrawingRights() {
    QAction* all = allUsersAction();
    const bool everybody = all && all->isChecked();
    for (QAction* entry : participantActions())
        if (everybody || entry->isChecked()) {
            setDrawingRight(entry->data().toInt(), false);
            entry->setChecked(false);
        }
    if (all)
        all->setChecked(false);
}

void HighlightToolbar::rebuildParticipantsMenu(const ParticipantList& participants) {
    delete m_participantsMenu;
    m_participantsMenu = new QMenu();
    m_participantsMenu->setWindowOpacity(0.99);
    QAction* all = m_participantsMenu->addAction(tr("All users"));
    all->setCheckable(true);
    all->setData(kAllUsers);
    m_allUsers = all;
    m_participantsMenu->addSeparator();
    const int own = m_host.ownParticipantId();
    for (int i = 0; i < participants.count(); ++i) {
        const ParticipantInfo* p = participants.at(i);
        if (p && p->id != own)
            addParticipantAction(*p);
    }
    connect(m_participantsMenu, &QMenu::triggered, this, &HighlightToolbar::onParticipantActionTriggered);
}

QAction* HighlightToolbar::allUsersAction() const { return m_participantsMenu ? m_allUsers.data() : nullptr; }

QList<QAction*> HighlightToolbar::participantActions() const {
    QList<QAction*> result;
    if (!m_participantsMenu)
        return result;
    for (QAction* action : m_participantsMenu->actions())
        if (!action->isSeparator() && action->data().toInt() != kAllUsers)
            result.append(action);
    return result;
}

void HighlightToolbar::addParticipantAction(const ParticipantInfo& participant) {
    if (!m_participantsMenu || participant.id == kAllUsers)
        return;
    QAction* all = allUsersAction();
    if (all && all->isChecked()) {
        all->setChecked(false);
        for (QAction* action : participantActions())
            action->setChecked(true);
    }
    // A participant's own join claims the drawing right for itself; only the presenter's
    // choice in this menu grants it, so the entry starts unchecked and nothing is sent.
    QAction* entry = m_participantsMenu->addAction(PanelParticipant::of(participant).menuText());
    entry->setCheckable(true);
    entry->setData(participant.id);
    entry->setChecked(false);
}

void HighlightToolbar::removeParticipantAction(const ParticipantInfo& participant) {
    for (QAction* action : participantActions())
        if (action->data().toInt() == participant.id) {
            m_participantsMenu->removeAction(action);
            delete action;
        }
}

bool HighlightToolbar::holdsDrawingRight(int participantId) const {
    QAction* all = allUsersAction();
    for (QAction* action : participantActions())
        if (action->data().toInt() == participantId)
            return action->isChecked() || (all && all->isChecked());
    return false;
}

void HighlightToolbar::onParticipantActionTriggered(QAction* action) {
    if (!action || action->isSeparator())
        return;
    QAction* all = allUsersAction();
    const QList<QAction*> entries = participantActions();
    if (action == all) {
        if (all->isChecked()) {
            for (QAction* entry : entries) {
                if (entry->isChecked())
                    entry->setChecked(false); // keeps the right it holds
                else
                    setDrawingRight(entry->data().toInt(), true);
            }
        } else {
            for (QAction* entry : entries)
                setDrawingRight(entry->data().toInt(), false);
        }
        return;
    }
    if (action->isChecked()) {
        if (all && all->isChecked()) {
            all->setChecked(false);
            for (QAction* entry : entries)
                if (entry != action)
                    setDrawingRight(entry->data().toInt(), false);
        } else {
            setDrawingRight(action->data().toInt(), true);
        }
    } else {
        setDrawingRight(action->data().toInt(), false);
    }
}

QString HighlightToolbar::saveFolder() const {
    // The folder saved to last, else the desktop; a folder that is not there (a fresh home
    // has no desktop folder) would leave the dialog in the program's working folder, so the
    // home folder stands in for it.
    for (const QString& folder : {m_host.whiteboardFolder(), m_defaultSaveFolder})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

void HighlightToolbar::onBtnSaveClicked() {
    const QString proposed = saveFolder() + QDir::separator() + QStringLiteral("Untitled");
    // The screen as the user saw it when asking: taken before the dialog shows on it.
    const QImage picture = m_host.whiteboardPicture();
    m_host.askSaveFileName(
        tr("Save File"), proposed, saveFilter(), QStringLiteral("png"), [this, picture](const QString& fileName) {
            if (fileName.isEmpty())
                return;
            const QFileInfo file(fileName);
            m_host.setWhiteboardFolder(QDir::toNativeSeparators(file.absolutePath()));
            // The suffix names the format; a name without one is written as PNG.
            const QByteArray format = file.suffix().isEmpty() ? QByteArrayLiteral("png") : file.suffix().toLatin1();
            if (picture.isNull() || !picture.save(fileName, format.constData()))
                m_host.warn(tr("The picture could not be written to\n%1").arg(QDir::toNativeSeparators(fileName)));
        });
}

QString HighlightToolbar::saveFilter() {
    QStringList entries;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format);
        entries << name.toUpper() + QStringLiteral(" (*.") + name.toLower() + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace velmio
