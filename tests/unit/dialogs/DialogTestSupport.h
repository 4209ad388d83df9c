#pragma once
// Helpers of the dialog tests: a translator that answers from a table (a language change
// reaches every widget when it is installed or removed), a URL handler that records what
// the links open, and a fixed work area.

#include "app/dialogs/ProductSite.h"
#include "app/widgets/DialogPlacement.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QTranslator>
#include <QUrl>

namespace velmio::test {

class TableTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return texts.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
    QMap<QString, QString> texts;
};

// Installs the translator for its lifetime.
class ScopedTranslator {
public:
    explicit ScopedTranslator(TableTranslator& translator) : m_translator(translator) {
        QCoreApplication::installTranslator(&m_translator);
        QApplication::processEvents();
    }
    ~ScopedTranslator() {
        QCoreApplication::removeTranslator(&m_translator);
        QApplication::processEvents();
    }

private:
    TableTranslator& m_translator;
};

// Records the links the dialogs open, for its lifetime.
class SiteLinkRecorder {
public:
    SiteLinkRecorder() {
        ProductSite::setUrlOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    ~SiteLinkRecorder() { ProductSite::setUrlOpener(nullptr); }
    QList<QUrl> opened;
};

// A work area of the given size for the dialogs' placement, for the test's lifetime.
class ScopedWorkArea {
public:
    explicit ScopedWorkArea(QRect area) {
        DialogPlacement::setWorkAreaSource([area] { return area; });
    }
    ~ScopedWorkArea() { DialogPlacement::setWorkAreaSource(nullptr); }
};

} // namespace velmio::test
