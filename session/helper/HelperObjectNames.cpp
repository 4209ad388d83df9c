#include "session/helper/HelperObjectNames.h"

#include <unistd.h>

namespace velmio {

namespace {

struct ExchangeNames {
    const char* request;
    const char* response;
    const char* mapping;
    int size;
    int waitMs;
};

const ExchangeNames kNames[] = {
    {"Global\\<prefix>StartInstRequestEvent", "Global\\<prefix>StartInstResponseEvent",
     "Global\\<prefix>_TEVARC_SERVICE_START_INST", HelperObjectNames::StartMappingSize, HelperObjectNames::StartWaitMs},
    {"Global\\<prefix>RCRequestEvent", "Global\\<prefix>RCResponseEvent", "Global\\<prefix>_TEVARC_SERVICE_CTRL_DATA",
     HelperObjectNames::InputMappingSize, HelperObjectNames::InputWaitMs},
    {"Global\\<prefix>ScreenRequestEvent", "Global\\<prefix>ScreenResponseEvent",
     "Global\\<prefix>_TEVARC_SERVICE_SCREEN_DATA", HelperObjectNames::ScreenMappingSize,
     HelperObjectNames::ScreenWaitMs},
};

QString withPrefix(const char* name, const QString& prefix) {
    return QString::fromLatin1(name).replace(QLatin1String("<prefix>"), prefix);
}

} // namespace

QString HelperObjectNames::prefix(const QString& productName, const QString& version) {
    return productName.left(1) + version.left(1);
}

QString HelperObjectNames::requestEvent(Exchange exchange, const QString& prefix) {
    return withPrefix(kNames[exchange].request, prefix);
}

QString HelperObjectNames::responseEvent(Exchange exchange, const QString& prefix) {
    return withPrefix(kNames[exchange].response, prefix);
}

QString HelperObjectNames::mapping(Exchange exchange, const QString& prefix) {
    return withPrefix(kNames[exchange].mapping, prefix);
}

int HelperObjectNames::mappingSize(Exchange exchange) { return kNames[exchange].size; }

int HelperObjectNames::waitMs(Exchange exchange) { return kNames[exchange].waitMs; }

QString HelperObjectNames::terminateEvent() { return QStringLiteral("Global\\TerminateJUXRequestEvent"); }

QByteArray HelperObjectNames::posixName(const QString& name) {
    QString posix = name;
    posix.replace(QLatin1Char('\\'), QLatin1Char('.')).replace(QLatin1Char('/'), QLatin1Char('.'));
    return "/" + posix.toUtf8();
}

bool HelperObjectNames::isTrustedObject(const struct stat& st) {
    return (st.st_uid == ::geteuid() || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QByteArray HelperObjectNames::semaphorePath(const QString& name) { return "/dev/shm/sem." + posixName(name).mid(1); }

} // namespace velmio
