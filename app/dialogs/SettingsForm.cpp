#include "app/dialogs/SettingsForm.h"

#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/panels/IPanelWidget.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include <algorithm>

namespace velmio {

namespace {

// The tab widget that tells where its tabs' content stands in the style in use.
class SettingsTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    QRect contentArea() const {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    }
};

// The space kept under a tab's lowest control.
constexpr int kTabBottomMargin = 6;
// The least a page shows under its title when the room is small.
constexpr int kLeastBody = 60;

constexpr const char* kBoxNames[SettingsForm::BoxCount] = {"m_chkDisableAero",  "m_chkPanelAlwaysOnTop",
                                                           "m_chkAutoStart",    "m_chkInstantScreen",
                                                           "m_chkShowBalloons", "m_chkCreateConnLog"};

// The shared texts keep the translation context of the settings page, and the instant
// build-up (the presenter's page alone) that of the presenter's page: the translations hold
// them there.
struct BoxText {
    const char* context;
    const char* text;
};

constexpr BoxText kBoxTexts[SettingsForm::BoxCount] = {
    //: The switch of the desktop's composition effects (shown only where they can be switched).
    {"velmio::SettingsWidget", QT_TRANSLATE_NOOP("velmio::SettingsWidget", "Disable Windows Aero Effect")},
    {"velmio::SettingsWidget", QT_TRANSLATE_NOOP("velmio::SettingsWidget", "Show panel always on top")},
    {"velmio::SettingsWidget", QT_TRANSLATE_NOOP("velmio::SettingsWidget", "Start program at computer startup")},
    {"velmio::SessionSettingsWidget", QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Instant screen build-up")},
    {"velmio::SettingsWidget", QT_TRANSLATE_NOOP("velmio::SettingsWidget", "Show balloon help tips")},
    {"velmio::SettingsWidget", QT_TRANSLATE_NOOP("velmio::SettingsWidget", "Create connection log")},
};

} // namespace

PanelTitle* SettingsForm::addTitle() {
    title = new PanelTitle(&m_page);
    title->setObjectName(QStringLiteral("m_frTitle"));
    setFormGeometry(title, 0, 0, kWidth, 23);
    title->setFrameShape(QFrame::StyledPanel);
    title->setFrameShadow(QFrame::Plain);
    return title;
}

QTabWidget* SettingsForm::addTabs(const QRect& geometry, const char* tabName) {
    tabs = new SettingsTabs(&m_page);
    tabs->setObjectName(QStringLiteral("m_tabWidget"));
    setFormGeometry(tabs, geometry);
    preferences = addTab(tabName);
    return tabs;
}

QWidget* SettingsForm::addTab(const char* name) {
    auto* tab = new QWidget();
    tab->setObjectName(QString::fromLatin1(name));
    tabs->addTab(tab, QString());
    return tab;
}

QCustomComboBox* SettingsForm::addLanguageGroup(int top) {
    languageGroup = addGroup(preferences, "m_grpLanguage", QRect(10, top, 210, 50));
    language = new QCustomComboBox(languageGroup);
    language->setObjectName(QStringLiteral("m_comboLanguage"));
    setFormGeometry(language, 10, 20, 190, 22);
    language->setMaxVisibleItems(20);
    return language;
}

QGroupBox* SettingsForm::addGroup(QWidget* parent, const char* name, const QRect& geometry) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    setFormGeometry(group, geometry);
    return group;
}

QGroupBox* SettingsForm::addConfigurationGroup(const QRect& geometry, std::initializer_list<Box> boxes) {
    configuration = addGroup(preferences, "m_grpConfiguration", geometry);
    int row = 0;
    for (Box which : boxes) {
        auto* box = new QCheckBox(configuration);
        box->setObjectName(QString::fromLatin1(kBoxNames[which]));
        setFormGeometry(box, 6, 20 + 20 * row++, 200, 20);
        m_boxes[which] = box;
        m_order << which;
    }
    return configuration;
}

QLabel* SettingsForm::addVersionLine(const QRect& geometry) {
    version = new QLabel(&m_page);
    version->setObjectName(QStringLiteral("m_lblVersion"));
    setFormGeometry(version, geometry);
    version->setTextFormat(Qt::PlainText);
    setFormAlignment(version, Qt::AlignLeft | Qt::AlignVCenter); // it begins with the product's name
    return version;
}

int SettingsForm::fitTabs() {
    if (!tabs)
        return 0;
    int needed = 0;
    for (int i = 0; i < tabs->count(); ++i)
        for (QWidget* child : tabs->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                needed = std::max(needed, child->geometry().bottom() + 1 + kTabBottomMargin);
    const int shortBy = needed - static_cast<SettingsTabs*>(tabs)->contentArea().height();
    if (shortBy <= 0)
        return 0;
    const int tabsBottom = tabs->geometry().bottom();
    for (QWidget* child : m_page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != tabs && child->y() > tabsBottom)
            child->move(child->x(), child->y() + shortBy);
    tabs->setFixedHeight(tabs->height() + shortBy);
    return shortBy;
}

void SettingsForm::finish(int height) {
    m_natural = height + fitTabs();
    const int top = title ? title->height() : 0;
    m_scroll = new QScrollArea(&m_page);
    m_scroll->setObjectName(QStringLiteral("m_scrollBody"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_body = new QWidget();
    m_body->setObjectName(QStringLiteral("m_body"));
    m_body->setAutoFillBackground(false);
    m_body->resize(kWidth, m_natural - top);
    for (QWidget* child : m_page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == title || child == m_scroll)
            continue;
        const bool hidden = child->isHidden();
        const QRect place = formGeometry(child);
        child->setParent(m_body);
        setFormGeometry(child, place.translated(0, -top));
        child->setVisible(!hidden);
    }
    m_scroll->setWidget(m_body);
    fitIntoHeight(m_natural);
}

int SettingsForm::fitIntoHeight(int room) {
    const int top = title ? title->height() : 0;
    const int height = std::clamp(room, std::min(m_natural, top + kLeastBody), m_natural);
    if (m_scroll)
        setFormGeometry(m_scroll, 0, top, kWidth, height - top);
    m_page.setFixedHeight(height);
    if (auto* panel = qobject_cast<IPanelWidget*>(&m_page)) {
        panel->setHeights(height, top);
        panel->setCurrentHeight(height);
    }
    return height;
}

QList<QAbstractButton*> SettingsForm::configurationBoxes() const {
    QList<QAbstractButton*> boxes;
    for (Box which : m_order)
        boxes << m_boxes[which];
    return boxes;
}

void SettingsForm::retranslate(IDialogServices& services) {
    tabs->setTabText(0, QCoreApplication::translate("velmio::SettingsWidget", "Preferences"));
    languageGroup->setTitle(QCoreApplication::translate("velmio::SettingsWidget", "Language"));
    configuration->setTitle(QCoreApplication::translate("velmio::SettingsWidget", "Configuration"));
    for (Box which : m_order)
        m_boxes[which]->setText(QCoreApplication::translate(kBoxTexts[which].context, kBoxTexts[which].text));
    //: [app_name] is the product's name, [version] its version number.
    QString line = QCoreApplication::translate("velmio::SettingsWidget", "[app_name] version [version]");
    line.replace(QStringLiteral("[app_name]"), services.productName());
    line.replace(QStringLiteral("[version]"), services.versionString());
    version->setText(line);
    title->setTitleText(QCoreApplication::translate("velmio::SettingsWidget", "Settings"));
    FitText::fitButtons(configurationBoxes());
}

} // namespace velmio
