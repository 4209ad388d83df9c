#include "app/dialogs/BecomePresenterRequestDialog.h"

#include "app/widgets/DialogPlacement.h"
#include "app/widgets/FormGeometry.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace velmio {

BecomePresenterRequestDialog::BecomePresenterRequestDialog(bool withRemoteControl, QWidget* parent)
    : QDialog(parent), m_withRemoteControl(withRemoteControl) {
    setObjectName(QStringLiteral("BecomePresenterRequestDialog"));
    resize(kWidth, kHeight);
    m_lblQuestion = new QLabel(this);
    m_lblQuestion->setObjectName(QStringLiteral("m_lblQuestion"));
    setFormGeometry(m_lblQuestion, 10, 0, 280, 80);
    m_lblQuestion->setWordWrap(true);
    m_lblQuestion->setTextFormat(Qt::PlainText);
    m_btnYes = new QPushButton(this);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    setFormGeometry(m_btnYes, 10, 80, 80, 24);
    m_btnYes->setDefault(true);
    m_btnNo = new QPushButton(this);
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    setFormGeometry(m_btnNo, 110, 80, 80, 24);
    m_btnNo->setAutoDefault(false);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    setFormGeometry(m_label2, 10, 110, 280, 60);
    m_label2->setWordWrap(true);
    m_label2->setTextFormat(Qt::PlainText);
    m_btnApplicationSelection = new QPushButton(this);
    m_btnApplicationSelection->setObjectName(QStringLiteral("m_btnApplicationSelection"));
    setFormGeometry(m_btnApplicationSelection, 10, 170, 151, 24);
    m_btnApplicationSelection->setAutoDefault(false);
    m_widgetApplicationSelection = new QWidget(this);
    m_widgetApplicationSelection->setObjectName(QStringLiteral("m_widgetApplicationSelection"));
    setFormGeometry(m_widgetApplicationSelection, 0, 200, 291, 440);
    setTabOrder(m_btnYes, m_btnNo);
    setTabOrder(m_btnNo, m_btnApplicationSelection);

    connect(m_btnYes, &QPushButton::clicked, this, &BecomePresenterRequestDialog::onBtnOk);
    connect(m_btnNo, &QPushButton::clicked, this, &BecomePresenterRequestDialog::onBtnCancel);
    connect(m_btnApplicationSelection, &QPushButton::clicked, this,
            &BecomePresenterRequestDialog::onBtnApplicationSelection);

    retranslate();
    setFixedSize(kWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::centerWidgetOnScreen(this);
}

BecomePresenterRequestDialog::~BecomePresenterRequestDialog() { giveBack(); }

void BecomePresenterRequestDialog::retranslate() {
    setWindowTitle(tr("Switch Presenter Request"));
    m_lblQuestion->setText(m_withRemoteControl
                               ? tr("You have been asked to become the presenter \nand allow remote control.Do "
                                    "you accept?")
                               : tr("You have been asked to become the presenter.\nDo you accept?"));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    m_label2->setText(tr("Before you accept by clicking \"Yes\", please close all confidential windows."));
    m_btnApplicationSelection->setText(tr("Application Selection"));
    m_btnApplicationSelection->resize(std::max(151, m_btnApplicationSelection->sizeHint().width()), 24);
}

void BecomePresenterRequestDialog::onBtnOk() { accept(); }

void BecomePresenterRequestDialog::onBtnCancel() { reject(); }

void BecomePresenterRequestDialog::keepOnScreen() {
    const QRect area = DialogPlacement::workArea();
    if (geometry().bottom() > area.bottom())
        DialogPlacement::centerWidgetOnScreen(this, false, true);
    m_btnYes->setFocus();
}

void BecomePresenterRequestDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    keepOnScreen();
}

void BecomePresenterRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible())
        keepOnScreen();
}

void BecomePresenterRequestDialog::onBtnApplicationSelection() {
    if (m_expanded) {
        m_expanded = false;
        setFixedHeight(m_collapsedHeight);
        if (m_embedded)
            m_embedded->hide();
        return;
    }
    m_collapsedHeight = height();
    expandApplicationSelection();
}

void BecomePresenterRequestDialog::expandApplicationSelection() {
    if (!m_slot)
        return;
    QWidget* widget = m_embedded ? m_embedded.data() : m_slot.lend(m_widgetApplicationSelection);
    if (!widget)
        return;
    m_embedded = widget;
    const int title = m_slot.titleHeight ? m_slot.titleHeight() : 0;
    m_expandedHeight = widget->height() + m_collapsedHeight - title;
    m_expanded = true;
    m_widgetApplicationSelection->resize(m_widgetApplicationSelection->width(),
                                         std::max(m_widgetApplicationSelection->height(), widget->height()));
    setFixedHeight(m_expandedHeight);
    widget->move((m_widgetApplicationSelection->width() - widget->width()) / 2, -title);
    widget->show();
    keepWhole(m_expandedHeight);
}

void BecomePresenterRequestDialog::keepWhole(int height) {
    // Whole on the screen, the window manager's frame (title bar, borders) included: pos() is
    // the frame's corner.
    const QRect area = DialogPlacement::workArea();
    const int bottom = area.y() + area.height();
    const int frameExtra = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    if (y() + height + frameExtra > bottom)
        move(x(), std::max(area.y(), bottom - height - frameExtra));
}

void BecomePresenterRequestDialog::adjustHeight(int oldHeight, int newHeight) {
    const int height = this->height() - oldHeight + newHeight;
    if (m_expanded)
        m_expandedHeight = height;
    m_widgetApplicationSelection->resize(m_widgetApplicationSelection->width(),
                                         std::max(m_widgetApplicationSelection->height(), newHeight));
    setFixedHeight(height);
    // Grown by the preview picture: still whole on the screen.
    keepWhole(height);
}

void BecomePresenterRequestDialog::done(int result) {
    QDialog::done(result);
    giveBack();
}

void BecomePresenterRequestDialog::giveBack() {
    if (!m_embedded)
        return;
    m_embedded = nullptr;
    if (m_slot.giveBack)
        m_slot.giveBack();
}

} // namespace velmio
