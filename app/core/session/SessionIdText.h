#pragma once
// formatSessionId: a session id as users read it, three groups of three digits: every "-"
// removed, then one inserted after the third and the sixth character ("123456789" ->
// "123-456-789"; shorter texts get the dashes that fit). Pure; any thread.

#include <QString>

namespace velmio {

inline QString formatSessionId(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    if (digits.size() > 6)
        digits.insert(6, QLatin1Char('-'));
    if (digits.size() > 3)
        digits.insert(3, QLatin1Char('-'));
    return digits;
}

} // namespace velmio
