#include "app/dialogs/PortValidator.h"

namespace velmio {

QValidator::State PortValidator::validate(QString& input, int&) const {
    if (input.isEmpty())
        return Intermediate;
    if (input.size() > 5)
        return Invalid;
    for (QChar c : input)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    const int value = input.toInt();
    if (value > kMaxPort)
        return Invalid;
    return value >= 1 ? Acceptable : Intermediate;
}

} // namespace velmio
