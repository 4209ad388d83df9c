#include "engine/presenter/InputDesktop.h"

namespace velmio {

bool isInputDesktopOurs() { return true; }

bool lastInputDesktopOurs() { return isInputDesktopOurs(); }

} // namespace velmio
