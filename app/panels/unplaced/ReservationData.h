#pragma once
// Not placed in this configuration: only the scheduler pages, which the main window lacks, use it.
// ReservationData: one scheduled session (a reservation) as the web service lists it: key,
// password, local start with its UTC offset, topic, organizer, duration, recurrence,
// profile, call information and reminder. Read from and written to the service's XML
// element; names, passwords and texts travel as hexadecimal UTF-16.
//
// A plain value. Any thread, one at a time.

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace velmio {

class XmlNode;

class ReservationData {
public:
    enum Recurrence : int { Once = 0, Daily = 1, Weekly = 2 };

    bool active = false; // the reserved session runs now
    QString key;
    QString password;
    QDateTime start;   // local date and time of the reservation (null when unreadable)
    int utcOffset = 0; // hours
    QString topic;
    QString organizer;
    int duration = 15; // minutes
    int recurrence = Once;
    int profile = 0;
    bool includeCallInfo = false;
    bool useExternalCallInfo = false;
    QString callInfo;
    bool remindMe = false;
    QString remindEmail;

    // Reads the children of one reservation element; a missing child reads as empty.
    static ReservationData fromXml(const XmlNode& node);
    // Writes the same children (the start as "yyyyMMddhhmmss GMT+hh").
    void toXml(XmlNode& node) const;

    // "yyyyMMddhhmmss" before the last blank of a "start_local_time" text.
    static QDateTime parseStart(const QString& text);
    // The hours after the last "GMT", else the last "UTC" (sign allowed); 0 without either.
    static int parseUtcOffset(const QString& text);

    // date "yyyy-MM-dd"; time "hh:mm" and " UTC+hh", " UTC-hh" or " UTC".
    void dateTimeTexts(QString& date, QString& time) const;
    // "1 hour 30 minutes" with the caller's words; empty for 0.
    QString durationText(const QString& hoursWord, const QString& hourWord, const QString& minutesWord) const;
    // Today's date, or daily from the first start on, or weekly on its weekday from then on.
    bool isToday(const QDateTime& now = QDateTime::currentDateTime()) const;
    bool isWeekly() const { return recurrence == Weekly; }
    // A nine-digit key as ddd-ddd-ddd (dashes in the key are dropped first).
    QString formattedKey() const;
    // For sorting: a weekly reservation's start moved to this week's (or next week's) day.
    QDateTime nextOccurrence(const QDateTime& now = QDateTime::currentDateTime()) const;
};

} // namespace velmio

Q_DECLARE_METATYPE(velmio::ReservationData*)
