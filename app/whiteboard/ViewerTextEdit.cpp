#include "app/whiteboard/ViewerTextEdit.h"

#include "app/whiteboard/FontLists.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace velmio {

namespace {

QPushButton* styleButton(QWidget* parent, const char* name, const char* picture) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setFlat(true);
    button->setIconSize(QSize(16, 16));
    button->setIcon(QIcon(QStringLiteral(":/images/whiteboard/") + QLatin1String(picture)));
    return button;
}

} // namespace

ViewerTextEdit::ViewerTextEdit(LayeredWindow* owner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_owner(owner), m_defaultFont(QApplication::font()) {
    setObjectName(QStringLiteral("ViewerTextEditClass"));
    resize(372, 175);
    m_family = m_defaultFont.family();
    m_bold = m_defaultFont.weight() > QFont::Normal;
    m_italic = m_defaultFont.italic();
    m_underline = m_defaultFont.underline();

    auto* grid = new QGridLayout(this);
    auto* fonts = new QHBoxLayout();
    m_fontComboBox = new QCustomComboBox(this);
    m_fontComboBox->setObjectName(QStringLiteral("m_fontComboBox"));
    m_fontComboBox->setMinimumSize(187, 20);
    m_sizeComboBox = new QCustomComboBox(this);
    m_sizeComboBox->setObjectName(QStringLiteral("m_sizeComboBox"));
    m_btnBold = styleButton(this, "m_btnBold", "btn_textbold.png");
    m_btnItalic = styleButton(this, "m_btnItalic", "btn_textitalic.png");
    m_btnUnderline = styleButton(this, "m_btnUnderline", "btn_textunder.png");
    m_btnBold->setChecked(m_bold);
    m_btnItalic->setChecked(m_italic);
    m_btnUnderline->setChecked(m_underline);
    fonts->addWidget(m_fontComboBox);
    fonts->addWidget(m_sizeComboBox);
    fonts->addWidget(m_btnBold);
    fonts->addWidget(m_btnItalic);
    fonts->addWidget(m_btnUnderline);
    grid->addLayout(fonts, 0, 0);
    m_textEdit = new QCustomTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("m_textEdit"));
    grid->addWidget(m_textEdit, 1, 0);
    auto* buttons = new QHBoxLayout();
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    grid->addLayout(buttons, 2, 0);

    setLook();
    FontLists::fillFamilies(m_fontComboBox, m_family);
    FontLists::fillSizes(m_sizeComboBox, m_size);

    connect(m_btnOk, &QPushButton::clicked, this, &ViewerTextEdit::onBtnOkClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &ViewerTextEdit::onBtnCloseClicked);
    connect(m_btnBold, &QPushButton::clicked, this, &ViewerTextEdit::onBtnBoldClicked);
    connect(m_btnItalic, &QPushButton::clicked, this, &ViewerTextEdit::onBtnItalicClicked);
    connect(m_btnUnderline, &QPushButton::clicked, this, &ViewerTextEdit::onBtnUnderlineClicked);
    connect(m_textEdit, &QTextEdit::textChanged, this, &ViewerTextEdit::onTextChanged);
    connect(m_fontComboBox, &QCustomComboBox::itemClicked, this, &ViewerTextEdit::onFontFamilyItemClicked);
    connect(m_sizeComboBox, &QCustomComboBox::itemClicked, this, &ViewerTextEdit::onFontSizeItemClicked);
    retranslate();
}

ViewerTextEdit::~ViewerTextEdit() = default;

QColor ViewerTextEdit::shownColor(const QColor& pen) {
    if (pen.isValid() && pen.alpha() == 0)
        return LayeredWindow::keyColor();
    return pen;
}

QColor ViewerTextEdit::penColor() const { return shownColor(m_owner ? m_owner->penColor() : QColor(Qt::black)); }

void ViewerTextEdit::setLook() {
    QTextCharFormat format;
    format.setFontFamilies({m_family});
    format.setFontPointSize(m_size);
    format.setFontWeight(m_bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_italic);
    format.setUnderlineStyle(m_underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    format.setForeground(penColor());
    m_textEdit->setCurrentCharFormat(format);
}

void ViewerTextEdit::applyToAll(const QTextCharFormat& format) {
    QTextCursor cursor(m_textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    m_textEdit->mergeCurrentCharFormat(format);
}

void ViewerTextEdit::onBtnBoldClicked() {
    m_bold = m_btnBold->isChecked();
    QTextCharFormat format;
    format.setFontWeight(m_bold ? QFont::Bold : QFont::Normal);
    applyToAll(format);
}

void ViewerTextEdit::onBtnItalicClicked() {
    m_italic = m_btnItalic->isChecked();
    QTextCharFormat format;
    format.setFontItalic(m_italic);
    applyToAll(format);
}

void ViewerTextEdit::onBtnUnderlineClicked() {
    m_underline = m_btnUnderline->isChecked();
    QTextCharFormat format;
    format.setUnderlineStyle(m_underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    applyToAll(format);
}

void ViewerTextEdit::onFontFamilyItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_family = item->text();
    QTextCharFormat format;
    format.setFontFamilies({m_family});
    applyToAll(format);
}

void ViewerTextEdit::onFontSizeItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    const double size = FontLists::readSize(item->text());
    if (size <= 0)
        return;
    m_size = size;
    QTextCharFormat format;
    format.setFontPointSize(m_size);
    applyToAll(format);
}

void ViewerTextEdit::onColorChanged(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(shownColor(color));
    applyToAll(format);
}

void ViewerTextEdit::onTextChanged() {
    if (m_textEdit->document()->isEmpty())
        setLook();
}

void ViewerTextEdit::onBtnOkClicked() {
    m_picture.reset();
    QTextDocument* document = m_textEdit->document();
    const QSizeF size = document->size();
    const int w = std::max(1, static_cast<int>(std::lround(size.width())));
    const int h = std::max(1, static_cast<int>(std::lround(size.height())));
    m_picture = std::make_unique<QPixmap>(w, h);
    m_picture->fill(Qt::transparent);
    {
        QPainter painter(m_picture.get());
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = -1;
        document->documentLayout()->draw(&painter, context);
    }
    if (m_owner)
        m_owner->addViewerText(*m_picture);
    m_textEdit->clear();
    hide();
}

void ViewerTextEdit::onBtnCloseClicked() {
    m_textEdit->clear();
    if (m_owner)
        m_owner->hide();
    hide();
}

void ViewerTextEdit::retranslate() {
    setWindowTitle(QString());
    m_btnBold->setText(QString());
    m_btnItalic->setText(QString());
    m_btnUnderline->setText(QString());
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void ViewerTextEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velmio
