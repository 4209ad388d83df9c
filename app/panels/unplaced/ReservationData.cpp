#include "app/panels/unplaced/ReservationData.h"

#include "foundation/text/String.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"

namespace velmio {

namespace {

QString plain(const XmlNode& node, const char* name) { return QString::fromUtf8(node.child(name).getText().c_str()); }

QString hexText(const XmlNode& node, const char* name) { return hexToQString(node.child(name).getText()); }

int number(const XmlNode& node, const char* name) { return parseInt(node.child(name).getText()); }

bool flag(const XmlNode& node, const char* name) { return node.child(name).getTextAsBool(); }

void put(XmlNode& node, const char* name, const QString& text) {
    node.getOrAddChild(name).text = String(text.toUtf8().constData());
}

void putHex(XmlNode& node, const char* name, const QString& text) {
    node.getOrAddChild(name).text = qStringToHex(text);
}

} // namespace

QDateTime ReservationData::parseStart(const QString& text) {
    QString date = text.trimmed();
    const int blank = date.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        date = date.left(blank);
    return QDateTime::fromString(date, QStringLiteral("yyyyMMddhhmmss"));
}

int ReservationData::parseUtcOffset(const QString& text) {
    int at = text.lastIndexOf(QLatin1String("GMT"));
    if (at < 0)
        at = text.lastIndexOf(QLatin1String("UTC"));
    if (at < 0)
        return 0;
    return parseInt(String(text.mid(at + 3).toLatin1().constData()));
}

ReservationData ReservationData::fromXml(const XmlNode& node) {
    ReservationData r;
    r.active = flag(node, "active");
    r.key = plain(node, "key");
    r.password = hexText(node, "pass");
    const QString start = plain(node, "start_local_time");
    r.start = parseStart(start);
    r.utcOffset = parseUtcOffset(start);
    r.topic = hexText(node, "topic");
    r.organizer = hexText(node, "organizer");
    r.duration = number(node, "duration");
    r.recurrence = number(node, "recurrence");
    r.profile = number(node, "profile");
    r.includeCallInfo = flag(node, "include_call_info");
    r.useExternalCallInfo = flag(node, "use_external_call_info");
    r.callInfo = hexText(node, "call_info");
    r.remindMe = flag(node, "remind_me");
    r.remindEmail = plain(node, "remind_email");
    return r;
}

void ReservationData::toXml(XmlNode& node) const {
    put(node, "active", active ? QStringLiteral("true") : QStringLiteral("false"));
    put(node, "key", key);
    putHex(node, "pass", password);
    const QString sign = utcOffset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    put(node, "start_local_time",
        start.toString(QStringLiteral("yyyyMMddhhmmss")) +
            QStringLiteral(" GMT%1%2").arg(sign).arg(qAbs(utcOffset), 2, 10, QLatin1Char('0')));
    putHex(node, "topic", topic);
    putHex(node, "organizer", organizer);
    put(node, "duration", QString::number(duration));
    put(node, "recurrence", QString::number(recurrence));
    put(node, "profile", QString::number(profile));
    put(node, "include_call_info", includeCallInfo ? QStringLiteral("true") : QStringLiteral("false"));
    put(node, "use_external_call_info", useExternalCallInfo ? QStringLiteral("true") : QStringLiteral("false"));
    putHex(node, "call_info", callInfo);
    put(node, "remind_me", remindMe ? QStringLiteral("true") : QStringLiteral("false"));
    put(node, "remind_email", remindEmail);
}

void ReservationData::dateTimeTexts(QString& date, QString& time) const {
    const QDate d = start.date();
    const QTime t = start.time();
    date = QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    time = QString::asprintf("%02d:%02d", t.hour(), t.minute());
    if (utcOffset > 0)
        time += QString::asprintf(" UTC+%02d", utcOffset);
    else if (utcOffset < 0)
        time += QString::asprintf(" UTC-%02d", -utcOffset);
    else
        time += QStringLiteral(" UTC");
}

QString ReservationData::durationText(const QString& hoursWord, const QString& hourWord,
                                      const QString& minutesWord) const {
    const int h = duration / 60;
    const int m = duration % 60;
    const QString minutes = QStringLiteral("%1 %2").arg(m).arg(minutesWord);
    QString text;
    if (h == 0)
        return m > 0 ? minutes : QString();
    text = QStringLiteral("%1 %2").arg(h).arg(h == 1 ? hourWord : hoursWord);
    if (m > 0)
        text += QLatin1Char(' ') + minutes;
    return text;
}

bool ReservationData::isToday(const QDateTime& now) const {
    if (!start.isValid())
        return false;
    if (start.date() == now.date())
        return true;
    if (recurrence == Daily)
        return now >= start;
    if (recurrence == Weekly)
        return now.date().dayOfWeek() == start.date().dayOfWeek() && now >= start;
    return false;
}

QString ReservationData::formattedKey() const {
    QString k = key;
    k.remove(QLatin1Char('-'));
    if (k.length() > 6)
        k.insert(6, QLatin1Char('-'));
    if (k.length() > 3)
        k.insert(3, QLatin1Char('-'));
    return k;
}

QDateTime ReservationData::nextOccurrence(const QDateTime& now) const {
    if (recurrence != Weekly || !start.isValid())
        return start;
    const QDate monday = now.date().addDays(1 - now.date().dayOfWeek());
    QDateTime next(monday.addDays(start.date().dayOfWeek() - 1), start.time());
    if (next < now)
        next = next.addDays(7);
    return next;
}

} // namespace velmio
