#include "app/panels/SessionInformationWidget.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/InvitationText.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/panels/ParticipantMenus.h"
#include "app/panels/PlainText.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/widgets/ColorHelpers.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/StyleClass.h"
#include "foundation/text/ForeignText.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QTime>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <vector>

namespace velmio {

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kMoodRole = Qt::UserRole + 1;

QString bold(const QString& plain) { return QStringLiteral("<b>") + plain.toHtmlEscaped() + QStringLiteral("</b>"); }

QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    setFormGeometry(l, x, y, w, h);
    return l;
}

QFrame* frame(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    setFormGeometry(f, x, y, w, h);
    f->setFrameShape(QFrame::NoFrame);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

const char* const kMoodIcons[9] = {"agree",       "disagree", "faster",       "slower", "satisfied",
                                   "unsatisfied", "question", "want_to_talk", "away"};

} // namespace

// --- Delegate ---

void ParticipantsListCustomDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(230, 230, 230));
    const QRect r = option.rect;
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (index.column() == 0)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    if (index.column() == 4)
        painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

QSize ParticipantsListCustomDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(RowHeight);
    return size;
}

// --- Construction ---

SessionInformationWidget::SessionInformationWidget(SessionInformationPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("SessionInformationWidget"));
    buildForm();
    m_panel->setTitleBar(m_frTitle);
    setHeights(340, 23);
    m_currentHeight = 340;
    setFixedSize(250, 340);

    m_icons[0] = QIcon(QStringLiteral(":/images/decoration/remote_control.png"));
    for (int i = 0; i < 9; ++i)
        m_icons[i + 1] = QIcon(QStringLiteral(":/images/moods/%1.png").arg(QLatin1String(kMoodIcons[i])));
    m_icons[10] = QIcon(QStringLiteral(":/images/decoration/combobox_button.png"));
    m_remotePictures[0] = QPixmap(QStringLiteral(":/images/decoration/remote_control.png"));
    m_remotePictures[1] = QPixmap(QStringLiteral(":/images/decoration/remote_control_active.png"));
    buildMenus();

    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_panel->close(); });
    connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel, &Panel::onBtnRollPanel);
    connect(m_btnInvitation, &QToolButton::clicked, this, [this] { m_menuInvitation->popup(QCursor::pos()); });
    connect(m_btnInfo, &QToolButton::clicked, this, &SessionInformationWidget::onBtnInfo);
    m_infoDialog = std::make_unique<InfoDialog>();
    m_infoDialog->hide();
    connect(m_lstParticipants, &QTreeWidget::itemClicked, this,
            &SessionInformationWidget::onParticipantsListItemClicked);
    connect(m_comboSwitchPresenter, &QCustomComboBox::Clicked, this, [this] {
        populateSwitchPresenterCombo();
        updateComboAvailability();
    });
    connect(m_comboRemoteControl, &QCustomComboBox::Clicked, this, [this] {
        populateRemoteControlCombo();
        updateComboAvailability();
    });
    m_boxTimer.setSingleShot(true);
    m_boxTimer.setInterval(BoxRefillMs);
    connect(&m_boxTimer, &QTimer::timeout, this, [this] { refillBoxes(); });
    connect(m_comboSwitchPresenter, &QCustomComboBox::itemClicked, this,
            &SessionInformationWidget::onComboSwitchPresenterItemClicked);
    connect(m_comboRemoteControl, &QCustomComboBox::itemClicked, this,
            &SessionInformationWidget::onComboRemoteControlItemClicked);

    retranslate();
    updateRoleView();
}

SessionInformationWidget::~SessionInformationWidget() = default;

void SessionInformationWidget::onBtnInfo() {
    m_infoDialog->move(InfoDialog::placeBeside(m_btnInfo->mapToGlobal(QPoint(0, 0)), m_infoDialog->size()));
    m_infoDialog->show();
}

IPanelCore& SessionInformationWidget::core() const { return m_panel->core(); }

void SessionInformationWidget::buildForm() {
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_frameSessionInformation = frame(this, "m_frameSessionInformation", 0, 27, 250, 75);
    m_lblSession = label(m_frameSessionInformation, "m_lblSession", 10, 10, 90, 20);
    m_lblPasswordTxt = label(m_frameSessionInformation, "m_lblPasswordTxt", 10, 30, 90, 20);
    m_lblLoginTxt = label(m_frameSessionInformation, "m_lblLoginTxt", 10, 50, 90, 20);
    m_lblSessionID = label(m_frameSessionInformation, "m_lblSessionID", 110, 10, 110, 20);
    m_lblPassword = label(m_frameSessionInformation, "m_lblPassword", 110, 30, 140, 20);
    m_lblLogin = label(m_frameSessionInformation, "m_lblLogin", 110, 50, 140, 20);
    for (QLabel* l : {m_lblSessionID, m_lblPassword, m_lblLogin}) {
        l->setTextFormat(Qt::RichText);
        // Numbers and addresses stand beside their captions in either reading direction.
        setFormAlignment(l, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_lblLogin->setOpenExternalLinks(false);
    m_btnInfo = new QToolButton(m_frameSessionInformation);
    m_btnInfo->setObjectName(QStringLiteral("m_btnInfo"));
    setFormGeometry(m_btnInfo, 219, 7, 22, 22);
    m_btnInfo->setIcon(QIcon(QStringLiteral(":/images/decoration/information.png")));
    m_btnInfo->setIconSize(QSize(22, 22));
    m_btnInfo->setStyleSheet(QStringLiteral("border:none"));
    m_btnInfo->hide();

    m_frameParticipantList = frame(this, "m_frameParticipantList", 0, 102, 250, 211);
    m_lblSplitter = label(m_frameParticipantList, "m_lblSplitter", 0, 3, 250, 1);
    m_lblSplitter->setAlignment(Qt::AlignCenter);
    m_lblSplitter->setPixmap(QPixmap(QStringLiteral(":/images/decoration/divider.png")));
    m_lblPresenter = label(m_frameParticipantList, "m_lblPresenter", 34, 11, 201, 16);
    m_lblImgPresenter = label(m_frameParticipantList, "m_lblImgPresenter", 7, 31, 20, 20);
    m_lblImgPresenter->setPixmap(QPixmap(QStringLiteral(":/images/decoration/presenter.png")));
    m_comboSwitchPresenter = new QCustomComboBox(m_frameParticipantList);
    m_comboSwitchPresenter->setObjectName(QStringLiteral("m_comboSwitchPresenter"));
    setFormGeometry(m_comboSwitchPresenter, 33, 30, 207, 22);
    m_lblControl = label(m_frameParticipantList, "m_lblControl", 34, 61, 201, 16);
    m_lblImgRemoteCtrl = label(m_frameParticipantList, "m_lblImgRemoteCtrl", 8, 81, 20, 20);
    m_lblImgRemoteCtrl->setPixmap(QPixmap(QStringLiteral(":/images/decoration/remote_control.png")));
    m_comboRemoteControl = new QCustomComboBox(m_frameParticipantList);
    m_comboRemoteControl->setObjectName(QStringLiteral("m_comboRemoteControl"));
    setFormGeometry(m_comboRemoteControl, 33, 80, 207, 22);

    m_lstParticipants = new QTreeWidget(m_frameParticipantList);
    m_lstParticipants->setObjectName(QStringLiteral("m_lstParticipants"));
    setFormGeometry(m_lstParticipants, 10, TreeY, 230, 81);
    m_lstParticipants->setColumnCount(5);
    m_lstParticipants->setHeaderLabels(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    m_lstParticipants->header()->hide();
    m_lstParticipants->setRootIsDecorated(false);
    m_lstParticipants->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstParticipants->setFocusPolicy(Qt::NoFocus);
    m_lstParticipants->setFrameShape(QFrame::StyledPanel);
    m_lstParticipants->setUniformRowHeights(true);
    m_lstParticipants->setIconSize(QSize(16, 16));
    m_lstParticipants->setItemDelegate(new ParticipantsListCustomDelegate(this));
    setStyleClass(m_lstParticipants, QStringLiteral("participants participant_list"));
    m_lstParticipants->header()->setMinimumSectionSize(1);
    m_lstParticipants->header()->setStretchLastSection(false);
    const int widths[5] = {15, 230 - 93, 21, 21, 21};
    for (int c = 0; c < 5; ++c)
        m_lstParticipants->setColumnWidth(c, widths[c]);

    m_frameInvite = frame(this, "m_frameInvite", 0, 313, 250, InviteHeight);
    m_btnInvitation = new QToolButton(m_frameInvite);
    m_btnInvitation->setObjectName(QStringLiteral("m_btnInvitation"));
    setFormGeometry(m_btnInvitation, 9, 1, 22, 22);
    m_btnInvitation->setIcon(QIcon(QStringLiteral(":/images/scheduler/invitation.png")));
    m_btnInvitation->setIconSize(QSize(22, 22));
    m_btnInvitation->setStyleSheet(QStringLiteral("border:none"));
    m_lblTimeLeft = label(m_frameInvite, "m_lblTimeLeft", 45, 0, 194, 21);
    QFont small = m_lblTimeLeft->font();
    small.setPointSize(8);
    m_lblTimeLeft->setFont(small);
    setFormAlignment(m_lblTimeLeft, Qt::AlignRight | Qt::AlignVCenter);
    m_lblTimeLeft->hide();
}

void SessionInformationWidget::buildMenus() {
    m_menuParticipant = new QMenu(m_lstParticipants);
    m_menuParticipant->setWindowOpacity(0.99);
    QAction* none = m_menuParticipant->addAction(QString());
    m_actMoods.append(none);
    for (int i = 0; i < 9; ++i)
        m_actMoods.append(m_menuParticipant->addAction(m_icons[i + 1], QString()));
    for (int mood = 0; mood < m_actMoods.size(); ++mood)
        connect(m_actMoods[mood], &QAction::triggered, this, [this, mood] { onMenuStatusChange(mood); });
    m_moodSeparator = m_menuParticipant->addSeparator();
    m_actRename = m_menuParticipant->addAction(QString());
    m_actDisconnect = m_menuParticipant->addAction(QString());
    m_actUrlPush = m_menuParticipant->addAction(QString());
    m_actChangeColor = m_menuParticipant->addAction(QString());
    connect(m_actRename, &QAction::triggered, this, &SessionInformationWidget::onRename);
    connect(m_actDisconnect, &QAction::triggered, this, &SessionInformationWidget::onDisconnect);
    connect(m_actUrlPush, &QAction::triggered, this, &SessionInformationWidget::onURLPush);
    connect(m_actChangeColor, &QAction::triggered, this, &SessionInformationWidget::onChangeColor);

    m_menuInvitation = new QMenu(this);
    m_menuInvitation->setWindowOpacity(0.99);
    for (int i = 0; i < 3; ++i) {
        QAction* a = m_menuInvitation->addAction(QString());
        connect(a, &QAction::triggered, this, [this, i] { onMenuInvitationChange(i); });
        m_actInvitation.append(a);
    }
    m_switchMenu = new QMenu(this);
    m_remoteMenu = new QMenu(this);
}

// --- Balloon and language ---

QString SessionInformationWidget::balloonText() const {
    // The first sentence sends the guests to the login address only where one is configured.
    QString text;
    if (hasLoginAddress()) {
        //: A help balloon. [newline] marks a line break and [icon1] the invitation button's picture; keep both
        //: as they stand.
        text = tr("Tell your guests to go to the login URL and enter the 9-digit session ID or click on the "
                  "following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, "
                  "click on the drop-down menu and select the new presenter. To allow remote control, click on the "
                  "drop-down menu and select the participant who will be able to control your keyboard and "
                  "mouse.[newline][newline]The session control bar allows you to pause, record  and lock the "
                  "session.[newline][newline]The main menu bar allows you to use additional features such as "
                  "whiteboard, chat and file transfer.[newline]");
    } else {
        //: A help balloon where no login address is configured. [newline] marks a line break and [icon1] the
        //: invitation button's picture; keep both as they stand.
        text = tr("Tell your guests to enter the 9-digit session ID or click on the following icon to invite "
                  "participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down "
                  "menu and select the new presenter. To allow remote control, click on the drop-down menu and "
                  "select the participant who will be able to control your keyboard and mouse.[newline][newline]"
                  "The session control bar allows you to pause, record  and lock the session.[newline][newline]The "
                  "main menu bar allows you to use additional features such as whiteboard, chat and file "
                  "transfer.[newline]");
    }
    expandInfoTokens(text);
    return text;
}

BalloonTooltip* SessionInformationWidget::balloonTooltip() const { return core().isPresenter() ? m_balloon : nullptr; }

void SessionInformationWidget::expandInfoTokens(QString& text) {
    static const char* const images[12] = {"scheduler/invitation",
                                           "decoration/presenter",
                                           "decoration/remote_control",
                                           "session_toolbar/pause_on",
                                           "session_toolbar/recorder_off",
                                           "session_toolbar/lock_off",
                                           "panels/participants",
                                           "panels/whiteboard",
                                           "panels/chat",
                                           "panels/app_selection",
                                           "panels/file_transfer",
                                           "panels/settings"};
    text.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
    // Longer tokens first, so "[icon1]" does not eat the start of "[icon10]".
    for (int i = 12; i >= 1; --i)
        text.replace(QStringLiteral("[icon%1]").arg(i),
                     QStringLiteral("<img src=\":/images/%1.png\" />").arg(QLatin1String(images[i - 1])));
}

void SessionInformationWidget::makeBalloon() {
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(balloonText(), this, core(), window->balloonFilter(),
                                   [window] { return window->availableArea(); });
}

void SessionInformationWidget::retranslate() {
    m_frTitle->setTitleText(tr("Participant List"));
    m_lblSession->setText(tr("Session"));
    m_lblPasswordTxt->setText(tr("Password"));
    m_lblLoginTxt->setText(tr("Login"));
    m_lblPresenter->setText(bold(tr("Presenter")));
    m_lblControl->setText(bold(tr("Control")));
    m_lblTimeLeft->setToolTip(tr("Time left for first participant to join."));
    static const char* const moods[10] = {QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "No emoticon"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "I agree"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "I do not agree"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "Faster please"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "Slower please"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "I am satisfied"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "I am unsatisfied"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "I have a question"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget",
                                                            "I would like to say something"),
                                          QT_TRANSLATE_NOOP("velmio::SessionInformationWidget", "Absent")};
    for (int i = 0; i < 10; ++i)
        m_actMoods[i]->setText(QCoreApplication::translate("velmio::SessionInformationWidget", moods[i]));
    m_actRename->setText(tr("Rename"));
    m_actDisconnect->setText(tr("Disconnect"));
    m_actUrlPush->setText(tr("URL Push"));
    m_actChangeColor->setText(tr("Change color"));
    m_actInvitation[0]->setText(tr("Email Session Information"));
    m_actInvitation[1]->setText(tr("Copy/Paste Session Information"));
    m_actInvitation[2]->setText(tr("Copy/Paste Session ID"));
    for (int r = 0; r < rowCount(); ++r) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(r);
        setRowMood(row, row->data(2, kMoodRole).toInt());
    }
    makeBalloon();
}

void SessionInformationWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void SessionInformationWidget::hideEvent(QHideEvent* event) { IPanelWidget::hideEvent(event); }

// --- Rows ---

int SessionInformationWidget::rowCount() const { return m_lstParticipants->topLevelItemCount(); }

int SessionInformationWidget::rowId(int row) const {
    QTreeWidgetItem* item = m_lstParticipants->topLevelItem(row);
    return item ? item->data(1, kNameRole).toInt() : 0;
}

QTreeWidgetItem* SessionInformationWidget::findRow(int id) const { return m_rowOf.value(id, nullptr); }

void SessionInformationWidget::deleteRow(int index) {
    QTreeWidgetItem* row = m_lstParticipants->takeTopLevelItem(index);
    if (!row)
        return;
    const int id = row->data(1, kNameRole).toInt();
    if (m_rowOf.value(id, nullptr) == row)
        m_rowOf.remove(id);
    delete row;
}

QPixmap SessionInformationWidget::colorSquare(const QColor& colour) {
    QPixmap square(10, 10);
    square.fill(Qt::transparent);
    if (!colour.isValid())
        return square;
    QPainter p(&square);
    p.setPen(adjustBrightness(colour, -60));
    p.setBrush(colour);
    p.drawRect(2, 2, 6, 6);
    return square;
}

void SessionInformationWidget::refreshRow(QTreeWidgetItem* row, const PanelParticipant& p) {
    QColor colour = core().participantColor(p.id);
    if (!colour.isValid())
        colour = p.color;
    row->setIcon(0, QIcon(colorSquare(colour)));
    row->setText(1, p.shownName());
    row->setToolTip(1, PlainText::toolTip(p.name));
    row->setData(1, kNameRole, p.id);
    setRowMood(row, p.status);
    row->setIcon(3, p.hasRemoteControl ? m_icons[0] : QIcon());
    if (p.hasRemoteControl)
        m_remoteShownId = p.id;
}

QTreeWidgetItem* SessionInformationWidget::appendRow(int id) {
    auto* row = new QTreeWidgetItem;
    row->setData(1, kNameRole, id);
    m_lstParticipants->addTopLevelItem(row);
    m_rowOf.insert(id, row);
    return row;
}

// A join costs the same whatever the number of rows: its own row, the boxes' texts, and the
// other rows' menu buttons only where they change. The boxes' lists follow later
// (scheduleBoxRefill), or at once when a box is opened.
void SessionInformationWidget::addParticipant(int id) {
    std::optional<PanelParticipant> p = core().participant(id);
    if (!p)
        return;
    QTreeWidgetItem* row = findRow(id);
    if (!row)
        row = appendRow(id);
    refreshRow(row, *p);
    if (p->hasRemoteControl)
        m_comboRemoteControl->setText(p->shownName());
    if (p->isPresenter) {
        m_comboSwitchPresenter->setText(p->shownName());
        if (!p->hasRemoteControl && core().remoteControlHolderId() == 0)
            m_comboRemoteControl->setText(p->shownName());
    }
    recomputeListHeight();
    updateComboAvailability();
    // A row's menu depends on the others only through whether there are two rows or more,
    // and on who presents.
    if (rowCount() <= 2 || p->isPresenter)
        refreshRowMenuIcons();
    else if (!updateRowActions(row, ownRoles()))
        row->setIcon(4, QIcon());
    scheduleBoxRefill();
}

void SessionInformationWidget::removeParticipant(int id) {
    QTreeWidgetItem* row = findRow(id);
    if (m_remoteShownId == id)
        m_remoteShownId = 0;
    if (!row)
        return;
    deleteRow(m_lstParticipants->indexOfTopLevelItem(row));
    recomputeListHeight();
    updateComboAvailability();
    if (rowCount() <= 1)
        refreshRowMenuIcons(); // one row: what needed two goes
    scheduleBoxRefill();
}

void SessionInformationWidget::clearParticipants() {
    m_lstParticipants->clear();
    m_rowOf.clear();
    m_remoteShownId = 0;
    recomputeListHeight();
    scheduleBoxRefill();
}

void SessionInformationWidget::scheduleBoxRefill() {
    m_boxesStale = true;
    if (!m_boxTimer.isActive())
        m_boxTimer.start();
}

void SessionInformationWidget::refillBoxes() {
    m_boxTimer.stop();
    m_boxesStale = false;
    populateSwitchPresenterCombo();
    populateRemoteControlCombo();
    updateComboAvailability();
}

void SessionInformationWidget::updateRoleView() {
    // The session's ID and password as the controller has them now.
    if (!core().sessionId().isEmpty())
        setSessionId(core().sessionId());
    m_sessionPassword = core().sessionPassword();
    if (core().isPresenter()) {
        placePresenterLines();
        showLoginAddress();
    } else if (m_balloon) {
        // The presenter's help (the drop-downs, inviting) is no help to a viewer: a switch
        // takes it away with the role.
        m_balloon->hide();
    }
    // The box stands where the layout below puts it, so that the height counted from it
    // leaves no empty band under the list.
    m_currentBoxY = boxYForRole();
    moveInForm(m_frameParticipantList, 0, m_currentBoxY);
    updateInfoVisibility();

    // Reconcile the rows with the list by id: rows whose participant went are removed,
    // missing participants get a row (in list order), the others are refreshed.
    const QList<PanelParticipant> list = core().participants();
    QSet<int> present;
    for (const PanelParticipant& p : list)
        present.insert(p.id);
    for (int r = rowCount() - 1; r >= 0; --r) {
        const int id = rowId(r);
        // Doubled rows of one id go too.
        if (!present.contains(id) || findRow(id) != m_lstParticipants->topLevelItem(r))
            deleteRow(r);
    }
    m_remoteShownId = 0;
    for (const PanelParticipant& p : list) {
        if (p.id == 0)
            continue;
        QTreeWidgetItem* row = findRow(p.id);
        if (!row)
            row = appendRow(p.id);
        refreshRow(row, p);
    }
    if (rowCount() == 1) {
        m_remoteShownId = 0;
        m_lstParticipants->topLevelItem(0)->setIcon(3, QIcon());
    }
    refillBoxes();
    recomputeListHeight();
    refreshRowMenuIcons();
    m_lblImgRemoteCtrl->setPixmap(m_remotePictures[isRemoteControlGiven() ? 1 : 0]);
}

void SessionInformationWidget::recomputeListHeight() {
    const int rows = rowCount();
    const int shown = qMin(rows, MaxShownRows);
    const int treeHeight = rows ? shown * ParticipantsListCustomDelegate::RowHeight + 3 : 0;
    m_lstParticipants->setFixedHeight(treeHeight);
    const int boxHeight = TreeY + treeHeight + 6;
    m_frameParticipantList->setFixedHeight(boxHeight);
    setExpandedHeight(m_currentBoxY + boxHeight + stripHeight());
}

void SessionInformationWidget::setExpandedHeight(int height) {
    const int delta = height - m_expandedHeight;
    m_expandedHeight = height;
    m_currentHeight += delta;
    if (m_panel->isAnimating()) {
        if (delta < 0)
            m_panel->mainWindow().resizePanel(m_panel, height - delta, height);
        return;
    }
    if (m_panel->isExpanded() || !m_panel->isRolledUp())
        setFixedSize(width(), height);
    layoutSessionInfo();
}

// --- Row menu ---

ParticipantRowRules::Own SessionInformationWidget::ownRoles() const {
    ParticipantRowRules::Own own;
    own.ownId = core().ownParticipantId();
    own.isOrganizer = core().isOrganizer();
    own.isPresenter = core().isPresenter();
    own.organizerId = core().organizerId();
    own.presenterId = core().presenterId();
    return own;
}

std::optional<RowMenuEntries> SessionInformationWidget::updateRowActions(QTreeWidgetItem* row) {
    return updateRowActions(row, ownRoles());
}

std::optional<RowMenuEntries> SessionInformationWidget::updateRowActions(QTreeWidgetItem* row,
                                                                         const ParticipantRowRules::Own& own) {
    if (!row)
        return std::nullopt;
    std::optional<PanelParticipant> p = core().participant(row->data(1, kNameRole).toInt());
    if (!p)
        return std::nullopt;
    std::optional<RowMenuEntries> e = ParticipantRowRules::entries(own, *p, rowCount());
    if (!e)
        return std::nullopt;
    for (QAction* a : m_actMoods)
        a->setVisible(e->moods);
    m_moodSeparator->setVisible(e->moods);
    m_actRename->setVisible(e->rename);
    m_actDisconnect->setVisible(e->disconnect);
    m_actUrlPush->setVisible(e->urlPushShown);
    m_actUrlPush->setEnabled(e->urlPushEnabled);
    m_actChangeColor->setVisible(e->changeColor);
    row->setIcon(4, e->hasMenuButton() ? m_icons[10] : QIcon());
    return e;
}

void SessionInformationWidget::refreshRowMenuIcons() {
    const ParticipantRowRules::Own own = ownRoles();
    for (int r = 0; r < rowCount(); ++r) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(r);
        if (!updateRowActions(row, own))
            row->setIcon(4, QIcon());
    }
}

void SessionInformationWidget::onParticipantsListItemClicked(QTreeWidgetItem* row, int column) {
    if (column != 4 || !row)
        return;
    m_lstParticipants->setCurrentItem(row);
    if (!updateRowActions(row))
        return;
    const QPoint cursor = QCursor::pos();
    const QPoint at(qMax(1, cursor.x() - m_menuParticipant->sizeHint().width()), qMax(1, cursor.y() + 10));
    m_menuParticipant->popup(at);
}

std::optional<PanelParticipant> SessionInformationWidget::currentParticipant() const {
    QTreeWidgetItem* row = m_lstParticipants->currentItem();
    if (!row)
        return std::nullopt;
    return core().participant(row->data(1, kNameRole).toInt());
}

void SessionInformationWidget::setRowMood(QTreeWidgetItem* row, int mood) {
    if (!row)
        return;
    row->setData(2, kMoodRole, mood);
    if (mood == 0) {
        row->setIcon(2, QIcon());
        row->setToolTip(2, QString());
    } else if (mood >= 1 && mood <= 9) {
        row->setIcon(2, m_icons[mood]);
        row->setToolTip(2, PlainText::toolTip(QString(m_actMoods[mood]->text()).remove(QLatin1Char('&'))));
    }
}

void SessionInformationWidget::onMenuStatusChange(int mood) {
    std::optional<PanelParticipant> p = currentParticipant();
    const int own = core().ownParticipantId();
    if (!p || p->id != own)
        return;
    core().setParticipantStatus(own, mood);
    setRowMood(findRow(own), mood);
    for (const PanelParticipant& other : core().participants())
        if (other.id != own)
            core().sendStatusChange(other.id, own, mood);
}

void SessionInformationWidget::setParticipantMood(const QString& text) {
    const qsizetype split = text.indexOf(QLatin1Char(';'));
    if (split < 0)
        return;
    bool idOk = false, moodOk = false;
    const int id = text.left(split).trimmed().toInt(&idOk);
    const int mood = text.mid(split + 1).trimmed().toInt(&moodOk);
    if (idOk && moodOk)
        setRowMood(findRow(id), mood);
}

void SessionInformationWidget::onRename() {
    std::optional<PanelParticipant> p = currentParticipant();
    if (!p || !(core().isOrganizer() || p->id == core().ownParticipantId()))
        return;
    askRename(p->id, p->name);
}

// An empty name asks again; the answer acts only while the participant and its row exist.
void SessionInformationWidget::askRename(int id, const QString& initial) {
    QPointer<SessionInformationWidget> self(this);
    core().askText(tr("Enter new name"), initial, [self, id](bool accepted, QString text) {
        if (!self || !accepted)
            return;
        if (text.isEmpty()) {
            self->askRename(id, text);
            return;
        }
        const QString name = text.left(MaxNameLength);
        if (!self->findRow(id) || !self->core().participant(id))
            return;
        self->renameParticipant(id, name);
        self->core().renameParticipant(id, name);
    });
}

void SessionInformationWidget::renameParticipant(int id, const QString& name) {
    const QString shown = PanelParticipant::named(id, name).shownName();
    if (m_remoteShownId == id)
        m_comboRemoteControl->setText(shown);
    QTreeWidgetItem* row = findRow(id);
    if (!row)
        return;
    std::optional<PanelParticipant> p = core().participant(id);
    row->setText(1, shown);
    row->setToolTip(1, PlainText::toolTip(name));
    if (!p)
        return;
    if (p->isOrganizer || p->isPresenter)
        m_comboSwitchPresenter->setText(shown);
    if (p->isPresenter && core().remoteControlHolderId() == 0)
        m_comboRemoteControl->setText(shown);
    if (p->hasRemoteControl)
        m_comboRemoteControl->setText(shown);
}

void SessionInformationWidget::onDisconnect() {
    std::optional<PanelParticipant> p = currentParticipant();
    if (!p || p->isPresenter || p->isOrganizer)
        return;
    const int id = p->id;
    //: <participant> is the participant's name.
    const QString text = ForeignText::inSentence(tr("Are you sure you want to disconnect \n <participant>?"),
                                                 u"<participant>", p->name);
    IPanelCore* c = &core();
    core().askYesNo(text, [c, id](bool yes) {
        if (!yes)
            return;
        std::optional<PanelParticipant> still = c->participant(id);
        if (still && !still->isPresenter && !still->isOrganizer)
            c->disconnectViewer(id);
    });
}

void SessionInformationWidget::onURLPush() {
    if (rowCount() < 2)
        return;
    std::optional<PanelParticipant> p = currentParticipant();
    if (p && p->id != 0)
        emit urlPushRequested(p->id);
}

void SessionInformationWidget::onChangeColor() {
    std::optional<PanelParticipant> p = currentParticipant();
    if (!p)
        return;
    const int id = p->id;
    QPointer<SessionInformationWidget> self(this);
    QColor initial = core().participantColor(id);
    core().askColor(initial.isValid() ? initial : p->color, [self, id](QColor colour) {
        if (!self || !colour.isValid() || !self->core().participant(id))
            return;
        self->core().setParticipantColor(id, colour);
        self->updateRoleView();
    });
}

// --- Remote control and the two boxes ---

void SessionInformationWidget::updateRemoteControl(int participantId, bool granted) {
    const PanelParticipant* presenter = nullptr;
    const QList<PanelParticipant> list = core().participants();
    for (const PanelParticipant& p : list)
        if (p.isPresenter && !presenter)
            presenter = &p;
    if (granted)
        m_remoteShownId = participantId;
    else if (presenter && findRow(presenter->id))
        m_comboRemoteControl->setText(presenter->shownName());
    for (int r = 0; r < rowCount(); ++r)
        m_lstParticipants->topLevelItem(r)->setIcon(3, QIcon());
    if (QTreeWidgetItem* row = findRow(participantId); row && granted) {
        row->setIcon(3, m_icons[0]);
        m_comboRemoteControl->setText(row->text(1)); // the shown name already
    }
    m_lblImgRemoteCtrl->setPixmap(m_remotePictures[granted ? 1 : 0]);
}

bool SessionInformationWidget::isRemoteControlGiven() const {
    for (const PanelParticipant& p : core().participants())
        if (p.hasRemoteControl)
            return true;
    return false;
}

void SessionInformationWidget::clearBoxTexts() {
    m_comboSwitchPresenter->setText(QString());
    m_comboRemoteControl->setText(QString());
}

void SessionInformationWidget::resetPresenterCombo() {
    m_comboSwitchPresenter->setText(QString());
    for (const PanelParticipant& p : core().participants())
        if (p.isPresenter && findRow(p.id)) {
            m_comboSwitchPresenter->setText(p.shownName());
            return;
        }
}

void SessionInformationWidget::fillBox(QCustomComboBox* box, QMenu* menu, const QString& checkedIcon) {
    bool anyChecked = false;
    for (QAction* a : menu->actions())
        anyChecked = anyChecked || a->isChecked();
    struct Entry {
        int index;
        QString text;
        bool enabled;
        QString icon;
    };
    std::vector<Entry> entries;
    QStringList contents;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* a = actions[i];
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        QString text = a->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        QString icon;
        if (anyChecked)
            icon = a->isChecked() ? checkedIcon : QStringLiteral(":/images/decoration/blank.png");
        contents << QString::number(i) << text << (a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0")) << icon;
        entries.push_back({i, text, a->isEnabled(), icon});
    }
    box->setEnabled(menu->actions().size() > 1);
    // Filling the box lays its list out again: only when what it shows changed.
    auto known = m_boxContents.find(box);
    if (known != m_boxContents.end() && *known == contents)
        return;
    m_boxContents.insert(box, contents);
    box->clear();
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text);
        item->setData(Qt::UserRole, entry.index);
        if (!entry.enabled)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (!entry.icon.isEmpty()) {
            auto icon = m_boxIcons.find(entry.icon);
            if (icon == m_boxIcons.end())
                icon = m_boxIcons.insert(entry.icon, QIcon(entry.icon));
            item->setIcon(*icon);
        }
        box->addItem(item);
    }
}

void SessionInformationWidget::populateSwitchPresenterCombo() {
    m_panel->participantMenus().fillSwitchPresenterMenu(*m_switchMenu);
    fillBox(m_comboSwitchPresenter, m_switchMenu, QStringLiteral(":/images/decoration/presenter.png"));
    for (const PanelParticipant& p : core().participants())
        if (p.isPresenter && findRow(p.id)) {
            m_comboSwitchPresenter->setText(p.shownName());
            break;
        }
}

void SessionInformationWidget::populateRemoteControlCombo() {
    m_panel->participantMenus().fillRemoteControlMenu(*m_remoteMenu);
    fillBox(m_comboRemoteControl, m_remoteMenu, QStringLiteral(":/images/decoration/remote_control.png"));
    QString holder, presenter;
    for (const PanelParticipant& p : core().participants()) {
        if (!findRow(p.id))
            continue;
        if (p.hasRemoteControl)
            holder = p.shownName();
        if (p.isPresenter)
            presenter = p.shownName();
    }
    m_comboRemoteControl->setText(!holder.isEmpty() ? holder : presenter);
}

void SessionInformationWidget::updateComboAvailability() {
    const bool may = (core().isPresenter() || core().isOrganizer()) && core().participantCount() > 1;
    m_comboSwitchPresenter->setEnabled(may);
    m_comboRemoteControl->setEnabled(may);
}

void SessionInformationWidget::onComboSwitchPresenterItemClicked(QListWidgetItem* item) {
    const QList<QAction*> actions = m_switchMenu->actions();
    const int index = item ? item->data(Qt::UserRole).toInt() : -1;
    if (index >= 0 && index < actions.size())
        actions[index]->activate(QAction::Trigger);
}

void SessionInformationWidget::onComboRemoteControlItemClicked(QListWidgetItem* item) {
    const QList<QAction*> actions = m_remoteMenu->actions();
    const int index = item ? item->data(Qt::UserRole).toInt() : -1;
    if (index >= 0 && index < actions.size())
        actions[index]->activate(QAction::Trigger);
}

// --- Session information and invitations ---

void SessionInformationWidget::setSessionId(const QString& id) {
    m_sessionId = QString(id).remove(QLatin1Char('-'));
    m_lblSessionID->setText(bold(InvitationText::dashedSessionId(id)));
}

void SessionInformationWidget::setSessionPassword(const QString& password) {
    m_sessionPassword = password;
    layoutSessionInfo();
}

void SessionInformationWidget::updateInfoVisibility() {
    const bool viewer = core().isViewer();
    // Without a login address anywhere the line and its caption are not shown.
    m_lblLoginTxt->setVisible(!viewer && hasLoginAddress());
    m_lblLogin->setVisible(!viewer && hasLoginAddress());
    m_lblPassword->setVisible(!viewer && !m_sessionPassword.isEmpty());
    const int direction = core().initialViewingDirection();
    m_btnInvitation->setVisible(!(viewer && direction != 1 && direction != 2));
    m_btnInfo->hide();
    const bool automatic = core().autoSessionStarted();
    m_lblSession->setVisible(!automatic);
    m_lblSessionID->setVisible(!automatic);
}

bool SessionInformationWidget::hasLoginAddress() const { return !core().loginAddress().isEmpty(); }

int SessionInformationWidget::presenterBoxY() const {
    // The box ends under the presenter's last line: session, password, login, each shown
    // only when there is something to show.
    const int lines = (core().autoSessionStarted() ? 0 : 1) + (m_sessionPassword.isEmpty() ? 0 : 1) +
                      (hasLoginAddress() ? 1 : 0);
    static constexpr int boxes[] = {BoxAutoViewer, BoxViewer, BoxNoPassword, BoxFull};
    return boxes[lines];
}

int SessionInformationWidget::boxYForRole() const {
    // A viewer sees the session line at most (none after a timed start or join).
    if (core().isViewer())
        return core().autoSessionStarted() ? BoxAutoViewer : BoxViewer;
    return presenterBoxY();
}

void SessionInformationWidget::placePresenterLines() {
    // The lines close up from the top: a session started at its set time shows no session
    // line, so its password (or login) line takes that place.
    int y = core().autoSessionStarted() ? 10 : 30;
    if (!m_sessionPassword.isEmpty()) {
        m_lblPasswordTxt->move(m_lblPasswordTxt->x(), y);
        m_lblPassword->move(m_lblPassword->x(), y);
        y += 20;
    }
    moveLoginLine(y);
}

void SessionInformationWidget::showLoginAddress() {
    // A long address is elided to the label's width; the whole one is in the tooltip.
    const QString address = core().loginAddress();
    const QString shown = InvitationText::shownLoginAddress(address);
    QFont font = m_lblLogin->font();
    font.setBold(true);
    const QString elided = QFontMetrics(font).elidedText(shown, Qt::ElideRight, m_lblLogin->width() - 2);
    m_lblLogin->setText(bold(elided));
    m_lblLogin->setToolTip(elided == shown ? QString() : address);
}

void SessionInformationWidget::moveLoginLine(int y) {
    m_lblLoginTxt->move(m_lblLoginTxt->x(), y);
    m_lblLogin->move(m_lblLogin->x(), y);
}

void SessionInformationWidget::layoutSessionInfo() {
    const bool viewer = core().isViewer();
    if (m_sessionPassword.isEmpty()) {
        m_lblPassword->setText(QString());
        m_lblPassword->hide();
        m_lblPasswordTxt->hide();
        moveLoginLine(30);
    } else {
        m_lblPassword->setText(bold(m_sessionPassword));
        m_lblPassword->setVisible(!viewer);
        m_lblPasswordTxt->setVisible(!viewer);
        moveLoginLine(50);
    }
    if (!viewer)
        placePresenterLines();
    m_currentBoxY = boxYForRole();
    moveInForm(m_frameParticipantList, 0, m_currentBoxY);
    m_frameSessionInformation->setFixedHeight(m_currentBoxY);
    const int boxHeight = m_lstParticipants->y() + m_lstParticipants->height() + 6;
    m_frameParticipantList->setFixedHeight(boxHeight);
    moveInForm(m_frameInvite, 0, m_currentBoxY + boxHeight);
    m_frameInvite->setFixedHeight(stripHeight());
    m_frameInvite->setVisible(stripHeight() > 0);
}

int SessionInformationWidget::stripHeight() const {
    // A viewer without the invitation button (and without the presenter's time left) has
    // nothing in the strip: it takes no room, so no empty band stays under the list.
    return m_btnInvitation->isHidden() && m_lblTimeLeft->isHidden() ? 0 : InviteHeight;
}

QString SessionInformationWidget::invitationText() const {
    const QString sid = core().sessionId().isEmpty() ? m_sessionId : core().sessionId();
    const QString pwd = core().sessionPassword();
    const QString join = InvitationText::joinLink(core().joinAddress(), sid, pwd);
    return InvitationText::build(QCoreApplication::translate("InvitationText", InvitationText::Template),
                                 core().productName(), sid, pwd, core().loginAddress(), join);
}

void SessionInformationWidget::onMenuInvitationChange(int index) {
    switch (index) {
    case 0:
        emailInvitation();
        return;
    case 1:
        copyInvitation();
        return;
    case 2:
        copySessionId();
        return;
    default:
        return;
    }
}

void SessionInformationWidget::emailInvitation() {
    QString subject = QCoreApplication::translate("InvitationText", InvitationText::SubjectTemplate);
    subject.replace(QStringLiteral("<app_name>"), core().productName());
    QDesktopServices::openUrl(QUrl(InvitationText::mailto(invitationText(), subject), QUrl::TolerantMode));
}

void SessionInformationWidget::copyInvitation() { QGuiApplication::clipboard()->setText(invitationText()); }

void SessionInformationWidget::copySessionId() {
    QGuiApplication::clipboard()->setText(core().sessionId().isEmpty() ? m_sessionId : core().sessionId());
}

// --- Time left ---

void SessionInformationWidget::onCheckExpiredTime(qint64 secondsLeft) {
    const int strip = stripHeight();
    if (core().isPresenter() && secondsLeft > 0 && secondsLeft <= 300) {
        m_lblTimeLeft->setText(QTime(0, 0).addSecs(static_cast<int>(secondsLeft)).toString(QStringLiteral("hh:mm:ss")));
        m_lblTimeLeft->show();
    } else if (!(core().isPresenter() && secondsLeft > 300) && !m_lblTimeLeft->isHidden()) {
        m_lblTimeLeft->clear();
        m_lblTimeLeft->hide();
    }
    if (stripHeight() != strip)
        recomputeListHeight(); // the strip came or went with the label
}

} // namespace velmio
