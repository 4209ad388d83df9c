#pragma once
// PortValidator: a TCP port entry, 1 to 65535. Digits only; text whose value is above 65535
// cannot be typed at all, while an empty text and "0" stay possible intermediates (OK then
// refuses them). User-interface thread; nothing is thrown.

#include <QValidator>

namespace velmio {

class PortValidator : public QValidator {
public:
    static constexpr int kMaxPort = 65535;

    explicit PortValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

} // namespace velmio
