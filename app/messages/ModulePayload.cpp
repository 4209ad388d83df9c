#include "app/messages/ModulePayload.h"

#include "foundation/text/DecimalParse.h"

#include <QByteArray>

#include <climits>

namespace velmio {

namespace ModulePayload {

int decimalOrZero(const QString& text) {
    if (text.size() > 32)
        return 0;
    QByteArray digits = text.toLatin1();
    return static_cast<int>(
        parseDecimal(digits.constData(), static_cast<int>(digits.size()), INT_MIN, INT_MAX).value_or(0));
}

} // namespace ModulePayload

} // namespace velmio
