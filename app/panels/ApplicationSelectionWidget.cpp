#include "app/panels/ApplicationSelectionWidget.h"

#include "app/panels/BalloonTooltip.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelTitle.h"
#include "app/panels/PreviewScaler.h"
#include "app/widgets/FormGeometry.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace velmio {

namespace {

QPushButton* iconButton(QWidget* parent, const char* name, int x, const QString& icon) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    setFormGeometry(b, x, 190, 16, 16);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(16, 16));
    b->setFlat(true);
    return b;
}

} // namespace

ApplicationSelectionWidget::ApplicationSelectionWidget(IPanelCore& core, QWidget* parent, Panel* panel,
                                                       QSize primaryScreen, int screens)
    : IPanelWidget(parent), m_core(core), m_panel(panel) {
    setObjectName(QStringLiteral("ApplicationSelectionWndClass"));
    resize(250, kDesignedHeight);
    setMinimumWidth(250);
    setMaximumWidth(270);

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(m_frTitle, 0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_treeApplications = new QTreeWidget(this);
    m_treeApplications->setObjectName(QStringLiteral("m_treeApplications"));
    setFormGeometry(m_treeApplications, 10, 29, 230, 156);
    m_treeApplications->setColumnCount(2);
    m_treeApplications->setHeaderHidden(true);
    m_treeApplications->header()->setMinimumSectionSize(25);
    m_treeApplications->setColumnWidth(0, 50);
    m_treeApplications->setRootIsDecorated(false);
    m_treeApplications->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeApplications->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeApplications->setDropIndicatorShown(false);
    m_treeApplications->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_treeApplications->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeApplications->setSelectionMode(QAbstractItemView::NoSelection);

    m_btnShowAll = iconButton(this, "m_btnShowAll", 10, QStringLiteral(":/images/app_sel/showAll.png"));
    m_btnHideAll = iconButton(this, "m_btnHideAll", 30, QStringLiteral(":/images/app_sel/hideall.png"));
    m_btnColor = iconButton(this, "m_btnColor", 220, QStringLiteral(":/images/app_sel/set_color.png"));

    m_grPreview = new QLabel(this);
    m_grPreview->setObjectName(QStringLiteral("m_grPreview"));
    setFormGeometry(m_grPreview, 10, 217, kPreviewWidth, kPreviewHeight);
    m_grPreview->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const char* names[4] = {"m_chkbPrimary", "m_chkbSecondary", "m_chkbThird", "m_chkbFourth"};
    const QPoint places[4] = {{20, 391}, {140, 391}, {20, 411}, {140, 411}};
    for (int i = 0; i < 4; ++i) {
        m_monitors[i] = new QCheckBox(this);
        m_monitors[i]->setObjectName(QLatin1String(names[i]));
        setFormGeometry(m_monitors[i], places[i].x(), places[i].y(), 110, 20);
        QFont f = m_monitors[i]->font();
        f.setPointSize(9);
        m_monitors[i]->setFont(f);
    }
    m_monitors[0]->setChecked(true);
    setTabOrder(m_treeApplications, m_btnShowAll);
    setTabOrder(m_btnShowAll, m_btnHideAll);
    setTabOrder(m_btnHideAll, m_btnColor);
    setTabOrder(m_btnColor, m_monitors[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_monitors[i], m_monitors[i + 1]);

    m_scaler = new PreviewScaler([this](const QImage& image) { setPreviewPixmap(QPixmap::fromImage(image)); }, this);

    if (m_panel)
        m_panel->setTitleBar(m_frTitle);
    retranslate();
    m_treeApplications->clear();

    connect(m_btnShowAll, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnShowAll);
    connect(m_btnHideAll, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnHideAll);
    connect(m_btnColor, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnColor);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ApplicationSelectionWidget::onBtnClose);
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel, &Panel::onBtnRollPanel);
    connect(m_treeApplications, &QTreeWidget::itemClicked, this, &ApplicationSelectionWidget::OnListCheckBoxChecked);

    m_expandedHeight = kDesignedHeight;
    m_bottomMargin = m_treeApplications->y() - bottomEdge(m_frTitle); // 29 - 22
    if (screens <= 0)
        screens = static_cast<int>(QGuiApplication::screens().size());
    layoutMonitors(screens);
    m_collapsedHeight = m_frTitle->height();
    m_previewRect = m_grPreview->geometry();

    if (primaryScreen.isEmpty() && QGuiApplication::primaryScreen())
        primaryScreen = QGuiApplication::primaryScreen()->geometry().size();
    if (primaryScreen.width() > 0 && primaryScreen.height() > 0) {
        const double aspect = static_cast<double>(primaryScreen.width()) / primaryScreen.height();
        m_previewHeight = static_cast<int>(kPreviewWidth / aspect);
    }
    m_grPreview->resize(kPreviewWidth, m_previewHeight);
    const int delta = m_previewHeight - kPreviewHeight;
    m_expandedHeight += delta;
    setFixedHeight(m_expandedHeight);
    m_currentHeight = m_expandedHeight;
    moveMonitorBoxes(delta);

    for (int i = 0; i < 4; ++i)
        connect(m_monitors[i], &QCheckBox::clicked, this, [this, i] { m_core.toggleCapturedMonitor(i + 1); });
    // The controller's screen source follows the same signals (connected before this).
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ApplicationSelectionWidget::onScreenCountChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ApplicationSelectionWidget::onScreenCountChanged);
}

ApplicationSelectionWidget::~ApplicationSelectionWidget() {
    m_listening.store(false);
    if (ICurtainControls* curtain = m_core.curtainManager())
        curtain->removeListener(this);
    m_scaler->stop();
}

int ApplicationSelectionWidget::bottomEdge(const QWidget* w) { return w->y() + w->height() - 1; }

QCheckBox* ApplicationSelectionWidget::monitorBox(int n) const {
    return n >= 1 && n <= 4 ? m_monitors[n - 1] : nullptr;
}

bool ApplicationSelectionWidget::inMainWindow() const {
    return m_panel && parentWidget() == m_panel->mainWindow().centralWidget();
}

void ApplicationSelectionWidget::reparent(QWidget* parent, bool showTitle) {
    const bool wasShown = QWidget::isVisible();
    setParent(parent);
    m_frTitle->setVisible(showTitle);
    if (wasShown && parent)
        show();
}

QString ApplicationSelectionWidget::balloonText() const {
    //: A help balloon. [newline] marks a line break; keep it as it stands.
    return tr("With the application selection feature, you can select which application windows you would like to "
              "show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. "
              "[newline][newline]The preview window will show exactly how your participants will see your "
              "screen.[newline][newline]");
}

void ApplicationSelectionWidget::makeBalloon() {
    if (!m_panel)
        return;
    const bool wasVisible = m_balloon && m_balloon->QWidget::isVisible();
    delete m_balloon;
    MainWindow* window = &m_panel->mainWindow();
    m_balloon = new BalloonTooltip(QString(balloonText()).replace(QStringLiteral("[newline]"), QStringLiteral("<br/>")),
                                   this, m_core, window->balloonFilter(), [window] { return window->availableArea(); });
    if (wasVisible)
        m_balloon->showBalloon();
}

void ApplicationSelectionWidget::retranslate() {
    for (int i = 0; i < 4; ++i)
        m_monitors[i]->setText(tr("Monitor %1").arg(i + 1));
    m_btnHideAll->setToolTip(tr("Hide All"));
    m_btnShowAll->setToolTip(tr("Show All"));
    m_btnColor->setToolTip(tr("Click to select a different color for the hidden areas"));
    m_btnShowAll->setStyleSheet(QStringLiteral("border:none"));
    m_btnHideAll->setStyleSheet(QStringLiteral("border:none"));
    makeBalloon();
    m_frTitle->setTitleText(tr("Application Selection"));
}

void ApplicationSelectionWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void ApplicationSelectionWidget::showEvent(QShowEvent* event) {
    m_shown = true;
    m_treeApplications->clear();
    m_scaler->start();
    m_listening.store(true);
    if (ICurtainControls* curtain = m_core.curtainManager())
        curtain->addListener(this);
    IPanelWidget::showEvent(event);
}

void ApplicationSelectionWidget::hideEvent(QHideEvent* event) {
    m_shown = false;
    m_listening.store(false);
    if (ICurtainControls* curtain = m_core.curtainManager())
        curtain->removeListener(this);
    m_scaler->stop();
    IPanelWidget::hideEvent(event);
}

int ApplicationSelectionWidget::unrollStep() {
    m_rolling.store(true);
    const int grown = IPanelWidget::unrollStep();
    m_rolling.store(m_stepping);
    return grown;
}

int ApplicationSelectionWidget::rollStep(int target) {
    m_rolling.store(true);
    const int shrunk = IPanelWidget::rollStep(target);
    m_rolling.store(m_stepping);
    return shrunk;
}

// --- Heights ---

void ApplicationSelectionWidget::moveMonitorBoxes(int delta) {
    if (delta == 0)
        return;
    for (QCheckBox* box : m_monitors)
        box->move(box->x(), box->y() + delta);
}

void ApplicationSelectionWidget::applyHeight(int oldHeight, int newHeight) {
    if (oldHeight == newHeight)
        return;
    const bool steady = m_panel ? m_panel->isOpen() && !m_panel->isAnimating() : !m_animating;
    if (!m_panel || !inMainWindow()) {
        // On its own or in another window (the become-presenter dialog): only itself.
        setFixedHeight(newHeight);
        m_currentHeight = newHeight;
    } else if (steady) {
        setFixedHeight(newHeight);
        m_currentHeight = newHeight;
        if (!m_initializing)
            m_panel->mainWindow().resizePanel(m_panel, oldHeight, newHeight);
    }
    if (!m_initializing)
        emit expandedHeightChanged(oldHeight, newHeight);
}

void ApplicationSelectionWidget::onScreenCountChanged() {
    layoutMonitors(static_cast<int>(QGuiApplication::screens().size()));
}

void ApplicationSelectionWidget::layoutMonitors(int n) {
    for (QCheckBox* box : m_monitors)
        box->hide();
    const int old = m_expandedHeight;
    int height = m_bottomMargin + bottomEdge(m_grPreview);
    if (n >= 2) {
        m_monitors[0]->setChecked(true);
        m_monitors[1]->setChecked(false);
        m_monitors[0]->show();
        m_monitors[1]->show();
        height = m_bottomMargin + bottomEdge(m_monitors[0]);
    }
    if (n >= 3) {
        m_monitors[2]->setChecked(false);
        m_monitors[2]->show();
        height = m_bottomMargin + bottomEdge(m_monitors[2]);
    }
    if (n >= 4) {
        m_monitors[3]->setChecked(false);
        m_monitors[3]->show();
    }
    m_expandedHeight = height;
    applyHeight(old, height);
    m_initializing = false;
}

void ApplicationSelectionWidget::setPreviewPixmap(const QPixmap& pixmap) {
    const int h = pixmap.height();
    if (h > 0 && h != m_previewHeight) {
        m_grPreview->resize(m_previewRect.width(), h);
        const int delta = h - m_previewHeight;
        const int old = m_expandedHeight;
        moveMonitorBoxes(delta);
        m_previewHeight = h;
        m_expandedHeight = old + delta;
        applyHeight(old, m_expandedHeight);
    }
    m_grPreview->setPixmap(pixmap);
    m_hasPicture.store(!pixmap.isNull());
}

// --- Rows ---

void ApplicationSelectionWidget::entryAdded(WindowId id, const QString& name, const QString& title, const QIcon& icon,
                                            bool visible) {
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
    item->setIcon(0, icon);
    item->setToolTip(0, title);
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(id));
    item->setText(1, name);
    item->setToolTip(1, title);
    if (m_treeApplications->topLevelItemCount() >= CurtainManager::FixedRowCount)
        m_treeApplications->insertTopLevelItem(CurtainManager::FixedRowCount, item);
    else
        m_treeApplications->addTopLevelItem(item);
    // A wallpaper this desktop cannot hide is not offered; the row keeps its place, so rows
    // and the curtain's indices still match.
    if (m_treeApplications->indexOfTopLevelItem(item) == CurtainManager::Wallpaper)
        item->setHidden(!m_core.canHideWallpaper());
}

void ApplicationSelectionWidget::entryRemoved(int row) {
    if (row >= 0 && row < m_treeApplications->topLevelItemCount())
        delete m_treeApplications->takeTopLevelItem(row);
}

void ApplicationSelectionWidget::entryTextChanged(int row, const QString& name, const QString&, const QIcon&) {
    if (QTreeWidgetItem* item = m_treeApplications->topLevelItem(row))
        item->setText(1, name);
}

void ApplicationSelectionWidget::entryCheckedChanged(int row, bool visible) {
    if (QTreeWidgetItem* item = m_treeApplications->topLevelItem(row))
        item->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
}

void ApplicationSelectionWidget::setEntriesEnabled(bool enabled) { m_treeApplications->setEnabled(enabled); }

void ApplicationSelectionWidget::clearEntries() { m_treeApplications->clear(); }

void ApplicationSelectionWidget::previewFrame(const VideoFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0)
        return;
    if (m_rolling.load() && m_hasPicture.load())
        return;
    const int tw = kPreviewWidth;
    const double th = tw / (static_cast<double>(frame.width) / frame.height);
    // A frame thinner than one preview line, or absurdly tall, shows nothing.
    if (th < 1.0 || th > 4096.0)
        return;
    const int height = static_cast<int>(th);
    m_scaler->offer(frame, QSize(tw, height),
                    [height](int w, int h) { return w / 2 > kPreviewWidth || h / 2 > height; });
}

void ApplicationSelectionWidget::setColorStyle(int rgb) {
    const QColor colour(QRgb(0xff000000u | static_cast<unsigned>(rgb)));
    m_btnColor->setStyleSheet(
        QStringLiteral("QPushButton { background-color:%1; border: none; }").arg(colour.name(QColor::HexRgb)));
}

void ApplicationSelectionWidget::hiddenAreaColorChanged(int rgb) {
    m_core.setCapturedAreaColor(rgb & 0xffffff);
    setColorStyle(rgb & 0xffffff);
}

// --- Clicks ---

void ApplicationSelectionWidget::OnListCheckBoxChecked(QTreeWidgetItem* item, int) {
    const int row = item ? m_treeApplications->indexOfTopLevelItem(item) : -1;
    const bool checked = item && row >= 0 && item->checkState(0) == Qt::Checked;
    ICurtainControls* curtain = m_core.curtainManager();
    if (curtain)
        curtain->setRowVisible(row, checked);
    switch (row) {
    case CurtainManager::NewApplications:
        m_core.setCurtainFlag(row, checked);
        if (curtain) {
            curtain->setShowNewApplications(checked);
            curtain->refresh();
        }
        break;
    case CurtainManager::Desktop:
    case CurtainManager::TaskbarAndSystem:
    case CurtainManager::OwnWindows:
        m_core.setCurtainFlag(row, !checked);
        break;
    case CurtainManager::Wallpaper:
        if (m_core.isPresenterInSession() || m_core.isViewer()) {
            m_core.setCurtainFlag(row, !checked);
            m_core.updateWallpaper();
        }
        break;
    default:
        break;
    }
}

void ApplicationSelectionWidget::onBtnShowAll() {
    if (ICurtainControls* curtain = m_core.curtainManager())
        curtain->showAll();
    for (int row : {1, 2, 4})
        m_core.setCurtainFlag(row, false);
}

void ApplicationSelectionWidget::onBtnHideAll() {
    if (ICurtainControls* curtain = m_core.curtainManager())
        curtain->hideAll();
    for (int row : {1, 2, 4})
        m_core.setCurtainFlag(row, true);
}

void ApplicationSelectionWidget::onBtnColor() {
    ICurtainControls* curtain = m_core.curtainManager();
    if (!curtain)
        return;
    QPointer<ApplicationSelectionWidget> self(this);
    m_core.askColor(curtain->hiddenAreaColor(), [self](bool chosen, int rgb) {
        if (!self || !chosen)
            return;
        self->setColorStyle(rgb & 0xffffff);
        if (ICurtainControls* c = self->m_core.curtainManager())
            c->setHiddenAreaColor(rgb & 0xffffff);
    });
}

void ApplicationSelectionWidget::onBtnClose() {
    if (m_panel)
        m_panel->close();
}

} // namespace velmio
