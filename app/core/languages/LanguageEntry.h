#pragma once
// LanguageEntry: one language the user interface offers, as the language list names it.
// A plain value.

#include <QString>

namespace velmio {

struct LanguageEntry {
    QString displayName;     // native name, " (", English name, ")"
    QString code;            // as in the list ("de", "ptp")
    QString translationPath; // the translation file, "<prefix>jux_<code>.qm"
};

} // namespace velmio
