#include "session/transfer/FileReceive.h"

namespace velmio {

FileReceive::FileReceive(QObject* parent) : QObject(parent) {
    qRegisterMetaType<Array<FileRequestInfo>*>("Array<FileRequestInfo>*");
    qRegisterMetaType<Array<FileRequestInfo>*>("velmio::Array<velmio::FileRequestInfo>*");
}

} // namespace velmio
