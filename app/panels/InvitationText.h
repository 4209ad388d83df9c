#pragma once
// InvitationText: the texts of a session invitation: the session ID with dashes, the join
// link with the session password and ID as query values, the invitation itself with its
// password line, the e-mail address that carries it, and the log-in address as the
// session information box shows it.
//
// Pure functions; any thread.

#include <QString>

namespace velmio {

class InvitationText {
public:
    // The invitation's source text (translated by the caller); "\n" ends each line.
    static const char* const Template;
    static const char* const SubjectTemplate;

    // Every "-" removed, then "-" put in at position 6 and at 3 (where the text is long
    // enough): "123456789" and "123-456-789" both give "123-456-789".
    static QString dashedSessionId(const QString& id);
    // joinAddress + "/?sp=" + password + "&sid=" + id, both values percent-encoded as
    // UTF-8 (so "&", "#" and "+" in a password survive). A trailing "/" of the address is
    // not doubled.
    static QString joinLink(const QString& joinAddress, const QString& sessionId, const QString& password);
    // The template with its tokens filled. With a password the two password-line tokens
    // are removed (the line stays); without one the text from the start of the first token
    // to the end of the second goes. When the template lacks one of them only the token
    // found is removed. Without a login address the line naming it goes whole.
    static QString build(const QString& templateText, const QString& productName, const QString& sessionId,
                         const QString& password, const QString& loginAddress, const QString& joinLink);
    // "mailto:?body=<body>&subject=<subject>" with both percent-encoded.
    static QString mailto(const QString& body, const QString& subject);
    // The UTF-8 bytes; letters, digits and "-._~" stay, every other byte becomes "%XX".
    static QString percentEncodeUtf8(const QString& text);
    // The log-in address without a leading "http://" (exactly those letters).
    static QString shownLoginAddress(const QString& address);
};

} // namespace velmio
