#pragma once
// WaitingLoungeText: the texts and rules of the waiting lounge, free of widgets: duration and
// start time, the dashed session ID, the picture name of a URL, which pictures may be
// fetched, and the size a picture is shown at.
//
// Any thread; nothing is thrown.

#include <QSize>
#include <QString>

namespace velmio::WaitingLoungeText {

constexpr int MaxPictureNameLength = 64;

// "45 min", "1 hour", "1 hour 30 min", "2 hours" (words translated); empty for 0 and for a
// negative duration.
QString formatDuration(int minutes);
// "YYYYMMDDhhmmss[ suffix]" (local time) as "YYYY-MM-DD hh:mm suffix"; a malformed time
// reads as 0 seconds since 1970; null or empty text gives empty.
QString formatStartTime(const char* text);
// Nine digits as xxx-xxx-xxx; a key with a "-" stays; empty gives a single blank.
QString formatKey(const QString& key);
// The part between the URL's last "/" and its last "." after it (the whole rest without
// one). Empty when that is not a safe file name: 1 to 64 of [A-Za-z0-9._-], not "." or "..".
QString pictureName(const QString& url);
// Only absolute http and https addresses with a host are fetched.
bool isFetchableUrl(const QString& url);
// The size a picture of size picture is shown at in a label of size label: unchanged when
// smaller in both directions, else scaled down to fit with its proportions.
QSize fitSize(const QSize& picture, const QSize& label);

} // namespace velmio::WaitingLoungeText
