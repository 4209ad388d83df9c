#include "app/whiteboard/TextToolBar.h"

#include "app/whiteboard/FontLists.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/StyleClass.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QPushButton>

namespace velmio {

TextToolBar::TextToolBar(const QString& family, double size, bool bold, bool italic, bool underline, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Main"));
    setStyleClass(this, QStringLiteral("Frame WhiteboardPlugin"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(Width, Height);
    setWindowOpacity(0.99);

    m_cmbFontFamily = new QCustomComboBox(this);
    m_cmbFontFamily->setObjectName(QStringLiteral("m_cmbFontFamily"));
    setFormGeometry(m_cmbFontFamily, 6, 6, 181, 22);
    m_cmbFontFamily->setEditable(false);
    m_cmbFontSize = new QCustomComboBox(this);
    m_cmbFontSize->setObjectName(QStringLiteral("m_cmbFontSize"));
    setFormGeometry(m_cmbFontSize, 191, 6, 51, 22);
    m_cmbFontSize->setEditable(false);
    FontLists::fillFamilies(m_cmbFontFamily, family);
    FontLists::fillSizes(m_cmbFontSize, size);

    m_btnBold = makeButton(250, QStringLiteral("btn_textbold.png"), QKeySequence(Qt::CTRL | Qt::Key_B), bold);
    m_btnBold->setObjectName(QStringLiteral("m_btnBold"));
    m_btnItalic = makeButton(275, QStringLiteral("btn_textitalic.png"), QKeySequence(Qt::CTRL | Qt::Key_I), italic);
    m_btnItalic->setObjectName(QStringLiteral("m_btnItalic"));
    m_btnUnderline = makeButton(300, QStringLiteral("btn_textunder.png"), QKeySequence(Qt::CTRL | Qt::Key_U),
                                underline);
    m_btnUnderline->setObjectName(QStringLiteral("m_btnUnderline"));
    connect(m_btnBold, &QPushButton::toggled, this, &TextToolBar::bold);
    connect(m_btnItalic, &QPushButton::toggled, this, &TextToolBar::italic);
    connect(m_btnUnderline, &QPushButton::toggled, this, &TextToolBar::underline);
    connect(m_cmbFontFamily, &QCustomComboBox::itemClicked, this, &TextToolBar::onFontFamilyItemClicked);
    connect(m_cmbFontSize, &QCustomComboBox::itemClicked, this, &TextToolBar::onFontSizeItemClicked);
    retranslate();
}

QPushButton* TextToolBar::makeButton(int x, const QString& picture, const QKeySequence& shortcut, bool checked) {
    auto* button = new QPushButton(this);
    setFormGeometry(button, x, 6, 22, 22);
    button->setFlat(true);
    button->setShortcut(shortcut);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setIconSize(QSize(16, 16));
    button->setIcon(QIcon(QStringLiteral(":/images/whiteboard/") + picture));
    return button;
}

void TextToolBar::retranslate() {
    setWindowTitle(tr("Fonts"));
    m_btnBold->setToolTip(tr("&Bold"));
    m_btnItalic->setToolTip(tr("&Italic"));
    m_btnUnderline->setToolTip(tr("&Underline"));
}

void TextToolBar::onFontFamilyItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_family = item->text();
    emit fontFamilyChanged(m_family);
}

void TextToolBar::onFontSizeItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_size = item->text();
    emit fontSizeChanged(m_size);
}

bool TextToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::HoverLeave) {
        show();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void TextToolBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velmio
