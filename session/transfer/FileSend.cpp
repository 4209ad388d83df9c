#include "session/transfer/FileSend.h"

namespace velmio {

FileSend::FileSend(QObject* parent) : QObject(parent) {}

} // namespace velmio
