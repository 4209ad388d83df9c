#include "resources/StyleSheet.h"

#include <QFile>

namespace velmio {

QString applicationStyleSheet() {
    QFile file(QString::fromLatin1(kStyleSheetPath));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace velmio
