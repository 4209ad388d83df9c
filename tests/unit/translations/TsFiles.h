#pragma once
// The translation sources (resources/translations/jux_<code>.ts) as messages: each one's
// context, source text and translation (or plural forms), read with Qt's XML reader. A file
// that does not parse fails the test that reads it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace velmio::test {

struct TsMessage {
    QString context;
    QString source;
    bool numerus = false;
    QStringList forms; // the translation, or each plural form
};

struct TsFile {
    QString code;
    QList<TsMessage> messages;
};

inline TsFile readTsFile(const QString& path) {
    TsFile file;
    file.code = QFileInfo(path).completeBaseName().mid(4); // jux_<code>
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&in);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            if (!message.numerus) {
                message.forms << xml.readElementText();
                file.messages << message;
                continue;
            }
            while (xml.readNextStartElement())
                message.forms << xml.readElementText();
            file.messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return file;
}

// Every jux_*.ts of the translation sources, by file name; read once.
inline const QList<TsFile>& translationFiles() {
    static const QList<TsFile> all = [] {
        QList<TsFile> files;
        const QDir dir(QStringLiteral(VELMIO_TRANSLATION_SOURCES));
        for (const QString& name : dir.entryList({QStringLiteral("jux_*.ts")}, QDir::Files, QDir::Name))
            files << readTsFile(dir.filePath(name));
        return files;
    }();
    return all;
}

} // namespace velmio::test
