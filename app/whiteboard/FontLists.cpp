#include "app/whiteboard/FontLists.h"

#include "app/widgets/QCustomComboBox.h"

#include <QFontDatabase>
#include <QListWidget>

namespace velmio {

void FontLists::fillFamilies(QCustomComboBox* box, const QString& family) {
    int current = -1;
    const QStringList families = QFontDatabase::families();
    for (const QString& name : families) {
        auto* item = new QListWidgetItem(name);
        item->setFont(QFont(name, 10));
        box->addItem(item);
        if (current < 0 && name == family)
            current = box->listWidget()->count() - 1;
    }
    if (current >= 0)
        box->setCurrentIndex(current);
    else
        box->setText(family);
}

void FontLists::fillSizes(QCustomComboBox* box, double size) {
    const QString wanted = sizeText(size);
    int current = -1;
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int points : sizes) {
        const QString text = QString::number(points);
        box->addItem(text);
        if (current < 0 && text == wanted)
            current = box->listWidget()->count() - 1;
    }
    if (current >= 0)
        box->setCurrentIndex(current);
    else
        box->setText(wanted);
}

QString FontLists::sizeText(double size) { return QString::number(size, 'g', 6); }

double FontLists::readSize(const QString& text) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    return ok && size > 0 && size < 10000 ? size : 0;
}

} // namespace velmio
