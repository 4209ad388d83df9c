#pragma once
// FontLists: fills the font family and size lists of the two text bars. Families come from
// the font database in its order, each row shown in its own family at 10 points; sizes are
// the database's standard point sizes. The row whose text equals the given family (or the
// size written with up to six significant digits: 14.0 is "14") becomes current and shown.
//
// GUI thread.

#include <QString>

namespace velmio {

class QCustomComboBox;

struct FontLists {
    static void fillFamilies(QCustomComboBox* box, const QString& family);
    static void fillSizes(QCustomComboBox* box, double size);
    // The size as the size list writes it.
    static QString sizeText(double size);
    // A size row's text as a point size: the number when it reads as one above 0, else 0.
    static double readSize(const QString& text);
};

} // namespace velmio
