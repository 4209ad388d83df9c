#include "app/widgets/QCustomComboBox.h"

#include "app/widgets/StyleClass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace velmio {

namespace {

// Posted to the popup list when it loses the focus; it closes the list once the focus has
// settled (a click on the box itself toggles instead).
QEvent::Type focusLostEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType(0xFFFE));
    return type;
}

} // namespace

QCustomComboBox::QCustomComboBox(QWidget* parent) : QComboBox(parent), listWidget_(new QListWidget(this)) {
    // A pop-up window: it stands over everything, unmanaged by the window manager, and gets
    // the keyboard and the pointer while open without taking the activation from the window
    // that holds the box. A managed window of its own is placed, activated and painted as
    // each desktop likes, and was lost or left blank on some of them.
    listWidget_->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setStyleClass(listWidget_, QStringLiteral("combobox popup"));
    // The application style sheet leaves frames whose parent is a combo box alone (it takes
    // them for the combo box's own popup) unless they carry a style sheet of their own: this
    // empty one lets the application's ".combobox.popup" rules reach the list.
    listWidget_->setStyleSheet(QStringLiteral("/* styled by the application style sheet */"));
    listWidget_->setWindowOpacity(0.99);
    listWidget_->hide();
    listWidget_->setFixedHeight(popupHeight_);
    listWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_->installEventFilter(this);
    connect(listWidget_, &QListWidget::itemClicked, this, &QCustomComboBox::onItemClicked);
    connect(listWidget_, &QListWidget::itemActivated, this, &QCustomComboBox::onItemActivated);
}

bool QCustomComboBox::isPopupVisible() const { return listWidget_->isVisible(); }

QVariant QCustomComboBox::itemData(int i) const {
    if (QListWidgetItem* row = listWidget_->item(i))
        return row->data(Qt::UserRole);
    return QVariant(0);
}

void QCustomComboBox::setCurrentIndex(int i) {
    if (QListWidgetItem* row = listWidget_->item(i)) {
        shownText_ = row->text();
        update();
    }
    browsed_ = false;
    listWidget_->setCurrentRow(i);
    currentRow_ = i;
}

int QCustomComboBox::findText(const QString& text) const {
    for (int i = 0; i < listWidget_->count(); ++i)
        if (listWidget_->item(i)->text() == text)
            return i;
    return -1;
}

int QCustomComboBox::findData(const QVariant& data) const {
    for (int i = 0; i < listWidget_->count(); ++i)
        if (listWidget_->item(i)->data(Qt::UserRole) == data)
            return i;
    return -1;
}

void QCustomComboBox::setText(const QString& text) {
    shownText_ = text;
    browsed_ = false;
    update();
}

void QCustomComboBox::setItemText(int i, const QString& text) {
    QListWidgetItem* row = listWidget_->item(i);
    if (!row)
        return;
    row->setText(text);
    if (i == currentRow_)
        onItemSelect(text);
}

void QCustomComboBox::onItemSelect(const QString& text) { setText(text); }

void QCustomComboBox::onItemActivated(QListWidgetItem* item) {
    if (!item)
        return;
    shownText_ = item->text();
    browsed_ = false;
    update();
    listWidget_->hide();
    currentRow_ = listWidget_->row(item);
}

void QCustomComboBox::onItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    currentRow_ = listWidget_->row(item);
    if (!(item->flags() & Qt::ItemIsEnabled))
        return;
    shownText_ = item->text();
    browsed_ = false;
    update();
    listWidget_->hide();
    emit itemClicked(item);
    emit activated(currentRow_);
}

void QCustomComboBox::addItem(const QString& text, const QVariant& data) {
    auto* row = new QListWidgetItem(text);
    row->setData(Qt::UserRole, data);
    addItem(row);
}

void QCustomComboBox::addItem(const QIcon& icon, const QString& text, const QVariant& data) {
    auto* row = new QListWidgetItem(icon, text);
    row->setData(Qt::UserRole, data);
    addItem(row);
}

void QCustomComboBox::addItem(QListWidgetItem* item) {
    if (!item)
        return;
    listWidget_->addItem(item);
    growPopup(item);
}

void QCustomComboBox::removeItem(int i) {
    if (i < 0 || i >= listWidget_->count())
        return;
    delete listWidget_->takeItem(i);
    shrinkPopup();
    if (listWidget_->count() == 0) {
        shownText_.clear();
        update();
    }
}

void QCustomComboBox::clear() {
    listWidget_->clear();
    setPopupHeight(1);
    shownText_.clear();
    browsed_ = false;
    update();
}

void QCustomComboBox::growPopup(QListWidgetItem* added) {
    const int rows = listWidget_->count();
    if (rows > kMaxVisibleRows)
        return;
    const int rowHeight = std::max(kMinRowHeight, listWidget_->sizeHintForRow(listWidget_->row(added)));
    setPopupHeight(listWidget_->height() + rowHeight + (rows == 1 ? 3 : 0));
}

void QCustomComboBox::shrinkPopup() {
    const int rows = listWidget_->count();
    if (rows >= kMaxVisibleRows)
        return;
    if (rows == 0) {
        setPopupHeight(1);
        return;
    }
    const int lastHeight = std::max(kMinRowHeight, listWidget_->sizeHintForRow(rows - 1));
    setPopupHeight(listWidget_->height() - lastHeight);
}

void QCustomComboBox::setPopupHeight(int height) {
    popupHeight_ = height;
    listWidget_->setFixedHeight(height);
}

void QCustomComboBox::togglePopup() {
    if (listWidget_->isVisible()) {
        hidePopupAndFocusBox();
    } else {
        listWidget_->resize(popupWidth(), popupHeight_);
        listWidget_->move(popupPosition());
        listWidget_->show();
        listWidget_->setFocus(Qt::PopupFocusReason);
    }
}

QPoint QCustomComboBox::popupPosition() const {
    // Below the box, its last pixel row shared with the popup's first; a popup wider than
    // the box keeps to the box's leading edge. Where the screen ends below the box the
    // popup opens above it instead, and it never leaves the screen sideways.
    const int width = listWidget_->width();
    QPoint at = mapToGlobal(QPoint(isRightToLeft() ? this->width() - width : 0, height() - 1));
    const QScreen* s = screen();
    if (!s)
        return at;
    const QRect area = s->availableGeometry();
    if (at.y() + popupHeight_ > area.bottom() + 1 && mapToGlobal(QPoint(0, 0)).y() - popupHeight_ >= area.top())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - popupHeight_ + 1);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width)));
    return at;
}

int QCustomComboBox::popupWidth() const {
    // At least the box; wider where a row's text would be cut (long participant names).
    int widest = 0;
    for (int i = 0; i < listWidget_->count(); ++i)
        widest = std::max(widest, listWidget_->sizeHintForIndex(listWidget_->model()->index(i, 0)).width());
    const int frame = 2 * listWidget_->frameWidth() + kPopupTextMargin;
    int wanted = std::max(width(), widest + frame);
    if (const QScreen* s = screen())
        wanted = std::min(wanted, s->availableGeometry().width() / 2);
    return std::max(wanted, width());
}

void QCustomComboBox::hidePopupAndFocusBox() {
    listWidget_->hide();
    setFocus();
}

void QCustomComboBox::browse(int step) {
    const int target = findText(shownText_) + step;
    QListWidgetItem* row = listWidget_->item(target);
    if (!row)
        return;
    shownText_ = row->text();
    browsed_ = true;
    listWidget_->setCurrentItem(row);
    update();
}

bool QCustomComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listWidget_) {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Escape) {
            hidePopupAndFocusBox();
        } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && listWidget_->currentItem()) {
            // Enter chooses the highlighted row as a click does, so the keyboard can make
            // every choice the mouse can (the presenter switch among them).
            onItemClicked(listWidget_->currentItem());
            return true;
        } else if (event->type() == QEvent::MouseButtonPress &&
                   !listWidget_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // A press outside the open popup closes it. On the box itself it only closes
            // (the press is not handed on to the box, which would open the popup again).
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            listWidget_->setAttribute(Qt::WA_NoMouseReplay, rect().contains(mapFromGlobal(global)));
            hidePopupAndFocusBox();
            return true;
        } else if (event->type() == QEvent::FocusOut) {
            QCoreApplication::postEvent(listWidget_, new QEvent(focusLostEventType()));
        } else if (event->type() == focusLostEventType() && listWidget_->isVisible()) {
            hidePopupAndFocusBox();
        }
    }
    return false; // the list handles every other event as usual
}

void QCustomComboBox::mousePressEvent(QMouseEvent* event) {
    QComboBox::mousePressEvent(event);
    emit Clicked();
    if (event->button() == Qt::LeftButton)
        togglePopup();
}

void QCustomComboBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        browse(-1);
        break;
    case Qt::Key_Down:
        browse(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes the row the keys (or the wheel) browsed to, as a click on it would:
        // the shown text alone is no choice (it would show a presenter who is none).
        if (browsed_ && listWidget_->currentItem())
            onItemClicked(listWidget_->currentItem());
        break;
    case Qt::Key_F4: {
        const QPoint origin(0, 0);
        QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, origin, mapToGlobal(origin),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        break;
    }
    default:
        break;
    }
    event->accept();
}

void QCustomComboBox::wheelEvent(QWheelEvent* event) {
    browse(event->angleDelta().y() <= 0 ? 1 : -1);
    event->accept();
}

// The text stands 5 pixels in from the box's leading edge; kArrowRoom holds that margin, the
// style sheet's padding and the drop-down arrow at the trailing edge.
QRect QCustomComboBox::textRect() const {
    return QStyle::visualRect(layoutDirection(), rect(), QRect(5, 0, std::max(width() - kArrowRoom, 0), height()));
}

int QCustomComboBox::textRoom() const { return textRect().width(); }

void QCustomComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A text wider than the box is elided; the whole stands in the tooltip.
    const QString shown = fontMetrics().elidedText(shownText_, Qt::ElideRight, textRoom());
    const QString tip = shown == shownText_ ? QString() : shownText_;
    if (toolTip() != tip)
        setToolTip(tip);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Drawn here rather than as the style's label: the style would clip the text to its edit
    // field, which leaves out the drop-down's room twice.
    style()->drawItemText(&painter, textRect(),
                          int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                          option.palette, isEnabled(), shown, QPalette::Text);
}

void QCustomComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    listWidget_->resize(width(), popupHeight_);
}

void QCustomComboBox::hideEvent(QHideEvent* event) {
    if (listWidget_->isVisible())
        hidePopupAndFocusBox();
    QComboBox::hideEvent(event);
}

} // namespace velmio
