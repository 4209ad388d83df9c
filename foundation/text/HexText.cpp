#include "foundation/text/HexText.h"

namespace velmio {

String percentDecode(const String& text, bool plusIsSpace) {
    String out;
    for (int i = 0; i < text.length(); ++i) {
        char c = text[i];
        int high, low;
        if (c == '%' && i + 2 < text.length() && (high = hexDigitValue(text[i + 1])) >= 0 &&
            (low = hexDigitValue(text[i + 2])) >= 0) {
            out.append(static_cast<char>(high << 4 | low));
            i += 2;
        } else {
            out.append(plusIsSpace && c == '+' ? ' ' : c);
        }
    }
    return out;
}

} // namespace velmio
