#include "app/panels/TreeTransferItemDelegate.h"

#include "app/panels/TransferRoles.h"

#include <QPainter>

namespace velmio {

QRect TreeTransferItemDelegate::barRect(const QRect& cell, int bar) {
    // Inclusive edges, as QRect gives them.
    const int l = cell.left(), t = cell.top(), r = cell.right(), b = cell.bottom();
    const int e = (b - t - 9) / 4;
    const int c = r - l - 5;
    const int x = l + 3;
    int y = t + 3;
    switch (bar) {
    case 0:
        y = t + 3;
        break;
    case 1:
        y = t + e + 4;
        break;
    case 2:
        y = b - 2 * e - 3;
        break;
    default:
        y = b - e - 2;
        break;
    }
    return QRect(x, y, c, e);
}

int TreeTransferItemDelegate::filledWidth(int c, int percent) {
    if (c <= 0 || percent <= 0)
        return 0;
    const int w = static_cast<int>(static_cast<long long>(c) * percent / 100);
    return qBound(1, w, c);
}

void TreeTransferItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const int percents[4] = {index.data(TransferRoles::SendFilePercent).toInt(),
                             index.data(TransferRoles::SendTotalPercent).toInt(),
                             index.data(TransferRoles::ReceiveFilePercent).toInt(),
                             index.data(TransferRoles::ReceiveTotalPercent).toInt()};
    const bool track[2] = {percents[1] > 0, percents[3] > 0};
    const QColor fill[2] = {QColor(0, 180, 0), QColor(220, 0, 0)};
    painter->save();
    for (int bar = 0; bar < 4; ++bar) {
        const QRect r = barRect(option.rect, bar);
        if (r.height() <= 0 || r.width() <= 0)
            continue;
        const int direction = bar / 2;
        if (track[direction])
            painter->fillRect(r, QColor(240, 240, 240));
        const int w = filledWidth(r.width(), percents[bar]);
        if (w > 0)
            painter->fillRect(QRect(r.x(), r.y(), w, r.height()), fill[direction]);
    }
    painter->restore();
}

} // namespace velmio
