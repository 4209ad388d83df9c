#pragma once
// TreeTransferItemDelegate: paints the four progress bars of a transfer row (column 1):
// two green ones at the top for sending (file, total), two red ones at the bottom for
// receiving (file, total). The grey track of a direction is painted only while that
// direction's total is above 0. Stateless; GUI thread only.

#include <QStyledItemDelegate>

namespace velmio {

class TreeTransferItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Bar 0-3 (sending file, sending total, receiving file, receiving total) in a cell.
    static QRect barRect(const QRect& cell, int bar);
    // The filled part of a bar of width c at percent p: at least 1 when p > 0, at most c.
    static int filledWidth(int c, int percent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace velmio
