#pragma once
// The gallery in another language: when VELMIO_GALLERY_LANGUAGE names a code of the program's
// language list (de, ar, ja ...), a GalleryLanguage made after the QApplication switches the
// program to that translation through the controller's own language code, and galleryFolder()
// writes into gallery/<code>/. Without the variable nothing changes.
//
// GUI thread; include it only from test programs that link the core (it holds the translations).

#include "app/core/languages/LanguageManager.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velmio::test {

class GalleryLanguage {
public:
    GalleryLanguage() {
        const QString code = qEnvironmentVariable("VELMIO_GALLERY_LANGUAGE");
        if (code.isEmpty())
            return;
        m_languages = std::make_unique<LanguageManager>();
        m_languages->load();
        for (int i = 0; i < m_languages->count(); ++i) {
            if (m_languages->entries()[i].code == code && m_languages->setLanguage(i) &&
                (code == QLatin1String("en") || m_languages->isTranslated()))
                return;
        }
        std::fprintf(stderr, "VELMIO_GALLERY_LANGUAGE=%s: no such translation\n", qPrintable(code));
        std::exit(2);
    }

private:
    std::unique_ptr<LanguageManager> m_languages;
};

} // namespace velmio::test
