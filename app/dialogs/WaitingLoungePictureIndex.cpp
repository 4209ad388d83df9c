#include "app/dialogs/WaitingLoungePictureIndex.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace velmio {

namespace {
constexpr qint64 MaxIndexBytes = 1024 * 1024; // far more than any index of ours
}

QString WaitingLoungePictureIndex::withEntry(const QString& list, const QString& name, const QString& url,
                                             bool* sameUrl) {
    *sameUrl = false;
    QStringList lines = list.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 2 || parts[0] != name)
            continue;
        if (parts[1] == url) {
            *sameUrl = true;
            return list;
        }
        line = name + QLatin1Char(' ') + url;
        return lines.join(QLatin1Char('\n'));
    }
    QString out = list;
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
        out += QLatin1Char('\n');
    return out + name + QLatin1Char(' ') + url + QLatin1Char('\n');
}

QString WaitingLoungePictureIndex::read() const {
    QFile file(m_path);
    if (!file.exists()) {
        if (file.open(QIODevice::WriteOnly))
            file.close();
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray data = file.read(MaxIndexBytes);
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    data.replace("\r\n", "\n");
    return QString::fromUtf8(data);
}

bool WaitingLoungePictureIndex::write(const QString& list) const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data = list.toUtf8();
    data.replace("\n", "\r\n");
    file.write(data);
    return file.commit();
}

bool WaitingLoungePictureIndex::lookUpOrRecord(const QString& name, const QString& url) {
    bool same = false;
    const QString list = withEntry(read(), name, url, &same);
    if (!same)
        write(list);
    return same;
}

} // namespace velmio
