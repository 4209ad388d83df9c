#pragma once
// PlainText: text from other participants where Qt would guess rich text (tooltips, rich
// labels): escaped and marked as rich text, so it shows exactly as written.
//
// Pure; any thread.

#include <QString>

namespace velmio {

class PlainText {
public:
    // Empty stays empty (no tooltip).
    static QString toolTip(const QString& text) {
        if (text.isEmpty())
            return text;
        return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
    }
};

} // namespace velmio
