// Scheduled sessions: the reservation record with its XML form and texts, the list's
// handling of the service's replies, today's list and the start-session page. None of
// these is part of this program's main window: panels 6 and 10 are looked up in vain.

#include "ContentTestSupport.h"

#include "app/messages/Profile.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/unplaced/ReservationData.h"
#include "app/panels/unplaced/SSProfileWidget.h"
#include "app/panels/unplaced/SSStartWidget.h"
#include "app/panels/unplaced/SSTodayWidget.h"
#include "app/panels/unplaced/SchedulerSessionsList.h"
#include "app/panels/unplaced/StartSessionHost.h"
#include "app/panels/unplaced/StartSessionWidget.h"
#include "app/widgets/QCustomComboBox.h"
#include "foundation/text/String.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "tests/support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace velmio;
using namespace velmio::test;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0)); // a Monday

String hex(const char* text) { return qStringToHex(QString::fromUtf8(text)); }

// One reservation element as the service sends it.
XmlNode reservationXml(const char* key, const char* start, int duration = 30, int recurrence = 0, bool active = false,
                       const char* topic = "Weekly review") {
    XmlNode node("reservation");
    node.addChild("active", active ? "true" : "false");
    node.addChild("key", key);
    node.addChild("pass", hex("s3cret").c_str());
    node.addChild("start_local_time", start);
    node.addChild("topic", hex(topic).c_str());
    node.addChild("organizer", hex("Ann Organizer").c_str());
    node.addChild("duration", String::formatted("%d", duration).c_str());
    node.addChild("recurrence", String::formatted("%d", recurrence).c_str());
    node.addChild("profile", "7");
    node.addChild("include_call_info", "yes");
    node.addChild("call_info", hex("+1 555 0100").c_str());
    node.addChild("remind_me", "1");
    node.addChild("remind_email", "ann@example.org");
    return node;
}

XmlNode reply(int code) {
    XmlNode node("reply");
    node.addChild("err_code", String::formatted("%d", code).c_str());
    return node;
}

TEST(ReservationDataTest, ReadsAndWritesTheServicesElement) {
    TimeZoneScope utc("UTC");
    ReservationData r = ReservationData::fromXml(reservationXml("123456789", "20261214153000 GMT+02", 90, 2));
    EXPECT_EQ(r.key, "123456789");
    EXPECT_EQ(r.password, "s3cret");
    EXPECT_EQ(r.start, QDateTime(QDate(2026, 12, 14), QTime(15, 30)));
    EXPECT_EQ(r.utcOffset, 2);
    EXPECT_EQ(r.topic, "Weekly review");
    EXPECT_EQ(r.organizer, "Ann Organizer");
    EXPECT_EQ(r.duration, 90);
    EXPECT_EQ(r.recurrence, 2);
    EXPECT_EQ(r.profile, 7);
    EXPECT_TRUE(r.includeCallInfo);
    EXPECT_FALSE(r.useExternalCallInfo);
    EXPECT_EQ(r.callInfo, "+1 555 0100");
    EXPECT_TRUE(r.remindMe);
    EXPECT_EQ(r.remindEmail, "ann@example.org");

    XmlNode written("reservation");
    r.toXml(written);
    ReservationData back = ReservationData::fromXml(written);
    for (const ReservationData* x : {&r, &back}) {
        EXPECT_EQ(x->key, r.key);
        EXPECT_EQ(x->password, r.password);
        EXPECT_EQ(x->start, r.start);
        EXPECT_EQ(x->utcOffset, r.utcOffset);
        EXPECT_EQ(x->topic, r.topic);
        EXPECT_EQ(x->callInfo, r.callInfo);
        EXPECT_EQ(x->duration, r.duration);
        EXPECT_EQ(x->remindMe, r.remindMe);
    }

    // Missing children read as empty.
    ReservationData empty = ReservationData::fromXml(XmlNode("reservation"));
    EXPECT_FALSE(empty.active);
    EXPECT_TRUE(empty.key.isEmpty());
    EXPECT_FALSE(empty.start.isValid());
    EXPECT_EQ(empty.duration, 0);
}

TEST(ReservationDataTest, Texts) {
    TimeZoneScope utc("UTC");
    struct StartCase {
        const char* text;
        int offset;
        const char* time;
    };
    for (const StartCase& c :
         {StartCase{"20261214090500 GMT+01", 1, "09:05 UTC+01"}, StartCase{"20261214090500 UTC-5", -5, "09:05 UTC-05"},
          StartCase{"20261214090500", 0, "09:05 UTC"}, StartCase{"20261214090500 UTC+01", 1, "09:05 UTC+01"}}) {
        ReservationData r;
        r.start = ReservationData::parseStart(QString::fromLatin1(c.text));
        r.utcOffset = ReservationData::parseUtcOffset(QString::fromLatin1(c.text));
        QString date, time;
        r.dateTimeTexts(date, time);
        EXPECT_EQ(date, "2026-12-14") << c.text;
        EXPECT_EQ(r.utcOffset, c.offset) << c.text;
        EXPECT_EQ(time, QLatin1String(c.time)) << c.text;
    }
    struct DurationCase {
        int minutes;
        const char* text;
    };
    for (const DurationCase& c :
         {DurationCase{90, "1 hour 30 minutes"}, DurationCase{120, "2 hours"}, DurationCase{0, ""},
          DurationCase{45, "45 minutes"}, DurationCase{60, "1 hour"}, DurationCase{185, "3 hours 5 minutes"}}) {
        ReservationData r;
        r.duration = c.minutes;
        EXPECT_EQ(r.durationText("hours", "hour", "minutes"), QLatin1String(c.text)) << c.minutes;
    }
    struct TodayCase {
        const char* what;
        QDateTime start;
        int recurrence;
        bool today;
    };
    const QList<TodayCase> cases = {
        {"once, today", QDateTime(QDate(2026, 12, 14), QTime(18, 0)), 0, true},
        {"once, tomorrow", QDateTime(QDate(2026, 12, 15), QTime(8, 0)), 0, false},
        {"daily since last week", QDateTime(QDate(2026, 12, 7), QTime(18, 0)), 1, true},
        {"daily from tomorrow", QDateTime(QDate(2026, 12, 15), QTime(8, 0)), 1, false},
        {"weekly on Mondays", QDateTime(QDate(2026, 11, 30), QTime(8, 0)), 2, true},
        {"weekly on Tuesdays", QDateTime(QDate(2026, 12, 8), QTime(8, 0)), 2, false},
    };
    for (const TodayCase& c : cases) {
        ReservationData r;
        r.start = c.start;
        r.recurrence = c.recurrence;
        EXPECT_EQ(r.isToday(kNow), c.today) << c.what;
    }
    ReservationData weekly;
    weekly.recurrence = ReservationData::Weekly;
    weekly.start = QDateTime(QDate(2026, 11, 30), QTime(8, 0)); // a Monday, 8:00: already past today
    EXPECT_EQ(weekly.nextOccurrence(kNow), QDateTime(QDate(2026, 12, 21), QTime(8, 0)));
    weekly.start = QDateTime(QDate(2026, 11, 27), QTime(8, 0)); // a Friday
    EXPECT_EQ(weekly.nextOccurrence(kNow), QDateTime(QDate(2026, 12, 18), QTime(8, 0)));

    ReservationData keyed;
    keyed.key = "123-45-6789";
    EXPECT_EQ(keyed.formattedKey(), "123-456-789");
    EXPECT_EQ(SchedulerSessionsList::formatKey("123456789"), "123-456-789");
    EXPECT_EQ(SchedulerSessionsList::formatKey("12"), "12");
}

class SchedulerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.setRequestSender([this] { ++requests; });
        list.setTrayNotice([this](const QString& t) { notices.append(t); });
        list.setMessenger([this](const QString& t) { messages.append(t); });
        list.setClock([this] { return clock; });
        list.setNowSource([] { return kNow; });
    }
    XmlNode listReply(std::initializer_list<XmlNode> items) {
        XmlNode r = reply(-1);
        XmlNode& l = r.addChild("list");
        for (const XmlNode& item : items)
            l.addChild("reservation") = item;
        return r;
    }
    ReservationData* sent(const char* key) {
        auto* r = new ReservationData;
        r->key = QString::fromLatin1(key);
        r->start = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
        return r;
    }
    QStringList keys() const {
        QStringList k;
        for (int row = 0; row < list.tree()->topLevelItemCount(); ++row)
            k.append(list.reservationAt(row)->key);
        return k;
    }

    TimeZoneScope utc{"UTC"};
    SchedulerSessionsList list;
    int requests = 0;
    int64_t clock = 1000000;
    QStringList notices, messages;
};

TEST_F(SchedulerListTest, AskedAtMostEveryTenMinutesUnlessReloaded) {
    list.requestList();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(list.isLoading());
    EXPECT_FALSE(list.button(0)->isEnabled());
    clock += 599;
    list.requestList();
    EXPECT_EQ(requests, 1);
    list.reload();
    EXPECT_EQ(requests, 2);
    clock += 600;
    list.requestList();
    EXPECT_EQ(requests, 3);
}

TEST_F(SchedulerListTest, ListReplies) {
    list.requestList();
    list.onServerReply(0,
                       listReply({reservationXml("333333333", "20261220090000 GMT+00"),
                                  reservationXml("111111111", "20261214180000 GMT+01", 0, 0, true, ""),
                                  reservationXml("222222222", "20261207120000 GMT+00", 120, 1)}),
                       nullptr);
    EXPECT_FALSE(list.isLoading());
    // Sorted: the daily one (today 12:00) and the active one (today 18:00) before the 20th.
    EXPECT_EQ(keys(), (QStringList{"222222222", "111111111", "333333333"}));
    QTreeWidgetItem* daily = list.tree()->topLevelItem(0);
    EXPECT_EQ(daily->data(0, SchedulerSessionsList::DateRole).toString(), "Daily");
    EXPECT_EQ(daily->data(0, SchedulerSessionsList::TimeRole).toString(), "12:00 UTC (2 hours)");
    EXPECT_EQ(daily->data(0, SchedulerSessionsList::KeyRole).toString(), "222-222-222");
    EXPECT_EQ(daily->background(0).color(), QColor(254, 128, 0));
    EXPECT_TRUE(daily->font(0).bold());
    QTreeWidgetItem* active = list.tree()->topLevelItem(1);
    EXPECT_EQ(active->data(0, SchedulerSessionsList::TimeRole).toString(), "18:00 UTC+01") << "no duration";
    EXPECT_EQ(active->data(0, SchedulerSessionsList::TopicRole).toString(), " ");
    EXPECT_EQ(active->background(0).color(), QColor(128, 254, 0));
    QTreeWidgetItem* later = list.tree()->topLevelItem(2);
    EXPECT_EQ(later->background(0).color(), QColor(250, 250, 255));
    EXPECT_FALSE(later->font(0).bold());

    // The active one may not be edited or deleted.
    active->setSelected(true);
    EXPECT_TRUE(list.button(1)->isEnabled());
    EXPECT_FALSE(list.button(2)->isEnabled());
    EXPECT_FALSE(list.button(3)->isEnabled());

    // err_code 0: the list is empty and says so; another code keeps the rows.
    list.onServerReply(0, reply(5), nullptr);
    EXPECT_EQ(list.tree()->topLevelItemCount(), 3);
    list.onServerReply(0, reply(0), nullptr);
    EXPECT_EQ(list.tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(list.isEmptyNoticeShown());
}

TEST_F(SchedulerListTest, CreateUpdateAndDeleteReplies) {
    list.onServerReply(0, listReply({reservationXml("111111111", "20261215090000 GMT+00")}), nullptr);
    struct Case {
        int kind, code;
        const char* sentKey;
        QStringList keys;
        const char* notice;
        const char* message;
        int requests;
    };
    XmlNode created = reply(-1);
    created.addChild("session").addChild("key", "222222222");
    list.onServerReply(1, created, sent(""));
    EXPECT_EQ(keys(), (QStringList{"111111111", "222222222"}));

    const QList<Case> cases = {
        {1, 1, "x", {"111111111", "222222222"}, "Unable to schedule the session. Server error.", nullptr, 0},
        {1, 9, "x", {"111111111", "222222222"}, "Unable to schedule the session. Server error.", nullptr, 0},
        {1, 5, "x", {"111111111", "222222222"}, nullptr, "You have reached the scheduled sessions limit.", 0},
        {2,
         4,
         "x",
         {"111111111", "222222222"},
         "Unable to schedule the session. This session has already been scheduled.",
         nullptr,
         0},
        {2, 3, "x", {"111111111", "222222222"}, nullptr, "Update failed because the session has been deleted.", 1},
        {2,
         14,
         "x",
         {"111111111", "222222222"},
         nullptr,
         "Update failed because the session is running at the moment.",
         1},
        {3, 3, "x", {"111111111", "222222222"}, nullptr, nullptr, 1},
        {3,
         14,
         "x",
         {"111111111", "222222222"},
         nullptr,
         "Delete failed because the session is running at the moment.",
         1},
        {2, -1, "999999999", {"111111111", "222222222"}, nullptr, nullptr, 0}, // no such row: nothing
        {3, -1, "111111111", {"222222222"}, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        notices.clear();
        messages.clear();
        requests = 0;
        list.onServerReply(c.kind, reply(c.code), sent(c.sentKey));
        EXPECT_EQ(keys(), c.keys) << c.kind << "/" << c.code;
        EXPECT_EQ(notices, c.notice ? QStringList{QString::fromLatin1(c.notice)} : QStringList()) << c.code;
        EXPECT_EQ(messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.code;
        EXPECT_EQ(requests, c.requests) << c.kind << "/" << c.code;
    }
    // An update moves the row by its new start.
    ReservationData* moved = sent("222222222");
    moved->start = QDateTime(QDate(2026, 12, 14), QTime(23, 0));
    list.onServerReply(1, created, sent("")); // back again
    list.onServerReply(2, reply(-1), moved);
    EXPECT_EQ(list.reservationAt(list.findRow("222222222"))->start.time(), QTime(23, 0));

    // The server out of reach: Retry asks again at once.
    bool asked = false;
    list.setRetryQuestion([&](const QString& text, std::function<void(bool)> answer) {
        asked = text == "Unable to communicate with the server.";
        answer(true);
    });
    requests = 0;
    list.onServerUnreachable();
    EXPECT_TRUE(asked);
    EXPECT_EQ(requests, 1);
}

class StartPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.profiles = [this] {
            QList<Profile*> list;
            for (auto& p : profiles)
                list.append(p.get());
            return list;
        };
        host.defaultProfileId = [] { return 12; };
        host.setSelectedProfileId = [this](int id) { selected.append(id); };
        host.hasAccount = [this] { return account; };
        host.trayNotice = [this](const QString& t) { notices.append(t); };
        host.startReservation = [this](const ReservationData& r) { started.append(r.key); };
        host.requestList = [this] { ++requests; };
        host.now = [] { return kNow; };
        host.clock = [] { return int64_t(5000); };
    }
    void addProfile(int id, const char* name, bool standard = false) {
        auto p = std::make_unique<Profile>();
        p->setId(id);
        p->setName(QString::fromLatin1(name));
        p->setStandard(standard);
        profiles.push_back(std::move(p));
    }
    TimeZoneScope utc{"UTC"};
    StartSessionHost host;
    std::vector<std::unique_ptr<Profile>> profiles;
    QList<int> selected;
    bool account = true;
    QStringList notices, started;
    int requests = 0;
};

TEST_F(StartPageTest, TodaysListAndTheProfiles) {
    StartSessionWidget page(host);
    SSTodayWidget* today = page.todayWidget();
    EXPECT_EQ(today->height(), 0);
    EXPECT_FALSE(page.separator()->isVisibleTo(&page));
    EXPECT_EQ(page.height(), 65 + 40);
    EXPECT_FALSE(page.startWidget()->startButton()->isEnabled());

    // A failed request still lets a session start.
    today->onServerUnreachable();
    EXPECT_TRUE(page.startWidget()->startButton()->isEnabled());

    // Nine of today's sessions show eight rows; other days are left out.
    XmlNode r = reply(-1);
    XmlNode& l = r.addChild("list");
    for (int i = 0; i < 9; ++i) {
        const QString key = QString::number(100000000 + i);
        l.addChild("reservation") = reservationXml(
            key.toLatin1().constData(),
            (QStringLiteral("202612141") + QString::number(i) + QStringLiteral("0000 GMT+00")).toLatin1().constData(),
            30, 0, i == 0);
    }
    l.addChild("reservation") = reservationXml("999999999", "20261215100000 GMT+00");
    today->onServerReply(0, r, nullptr);
    ASSERT_EQ(today->list()->topLevelItemCount(), 9);
    EXPECT_EQ(today->list()->height(), 8 * 24);
    EXPECT_EQ(today->height(), 8 * 24 + 21);
    EXPECT_TRUE(page.separator()->isVisibleTo(&page));
    EXPECT_EQ(page.height(), 65 + 40 + 2 + today->height());
    EXPECT_EQ(today->list()->topLevelItem(1)->text(0), "11:00");
    EXPECT_EQ(today->list()->topLevelItem(1)->text(2), "(100-000-001)");
    EXPECT_EQ(today->nextAllowed(), 5600);

    // Double-clicks: a running one does nothing; without an account a notice.
    today->list()->setCurrentItem(today->list()->topLevelItem(0));
    today->onTodaySessionClicked(QModelIndex());
    EXPECT_TRUE(started.isEmpty());
    today->list()->setCurrentItem(today->list()->topLevelItem(2));
    account = false;
    today->onTodaySessionClicked(QModelIndex());
    EXPECT_EQ(notices, QStringList{"You do not have permission to create a session."});
    account = true;
    today->onTodaySessionClicked(QModelIndex());
    EXPECT_EQ(started, QStringList{"100000002"});

    // Deleted: the row goes; none left hides the label and the separator.
    page.resetTodayList();
    EXPECT_EQ(today->height(), 0);
    EXPECT_FALSE(page.separator()->isVisibleTo(&page));

    // One profile: only the title bar; two: the combo, standard first, default current.
    addProfile(12, "Zeta");
    page.profileWidget()->fillProfiles();
    EXPECT_EQ(page.profileWidget()->height(), 23);
    EXPECT_FALSE(page.profileWidget()->combo()->isVisibleTo(page.profileWidget()));
    addProfile(3, "Standard", true);
    addProfile(5, "Alpha");
    page.profileWidget()->fillProfiles();
    EXPECT_EQ(page.profileWidget()->height(), 65);
    EXPECT_EQ(page.profileWidget()->combo()->itemData(0).toInt(), 3);
    EXPECT_EQ(page.selectedProfileId(), 12);
}

TEST(ProgramPanelsTest, NoSchedulerOrStartSessionPanel) {
    ContentCore core;
    MainWindow window(core, nullptr);
    window.initPanels({new FileTransferPanel(window, core), new ControlbarPanel(window, core)});
    EXPECT_EQ(window.panel(PanelId::StartSession), nullptr);
    EXPECT_EQ(window.panel(PanelId::Scheduler), nullptr);
    EXPECT_NE(window.panel(PanelId::FileTransfer), nullptr);
}

} // namespace
