#pragma once
// RegistrationData: what the sign-up form hands the request worker for one account request:
// the names, the e-mail address and the password as typed (the worker encodes them for the
// query), and the language part of the system locale ("de" from "de_DE"). A plain value,
// built for one request and copied by the worker.

#include <QString>

namespace velmio {

struct RegistrationData {
    QString firstName;
    QString lastName;
    QString email;
    QString password;
    QString language;
};

} // namespace velmio
