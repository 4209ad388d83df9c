#include "app/panels/unplaced/SchedulerSessionsList.h"

#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace velmio {

namespace {

int errorCode(const XmlNode& reply) {
    const XmlNode& code = reply.child("err_code");
    return parseInt(code.getText());
}

} // namespace

SchedulerSessionsList::SchedulerSessionsList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SchedulerSessionsList"));
    resize(250, 300);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("m_treeSessions"));
    m_tree->setGeometry(0, 0, 250, 260);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setGeometry(4 + i * 61, 268, 57, 24);
    }
    m_loading = new QLabel(this);
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->hide();
    m_empty = new QLabel(this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->hide();
    retranslate();
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &SchedulerSessionsList::enableButtons);
    connect(m_tree, &QTreeWidget::doubleClicked, this, &SchedulerSessionsList::startSelectedSession);
    connect(m_buttons[0], &QPushButton::clicked, this, &SchedulerSessionsList::createNewReservation);
    connect(m_buttons[2], &QPushButton::clicked, this, &SchedulerSessionsList::editCurrentReservation);
    connect(m_buttons[3], &QPushButton::clicked, this, &SchedulerSessionsList::deleteSelectedReservation);
    enableButtons();
}

SchedulerSessionsList::~SchedulerSessionsList() {
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        delete reservationAt(row);
}

void SchedulerSessionsList::retranslate() {
    //: Creates a new scheduled session
    m_buttons[0]->setText(tr("New"));
    //: Starts the selected scheduled session
    m_buttons[1]->setText(tr("Start"));
    m_buttons[2]->setText(tr("Edit"));
    m_buttons[3]->setText(tr("Delete"));
    m_loading->setText(tr("Loading..."));
    m_empty->setText(tr("There are no scheduled sessions."));
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        updateRow(row);
}

void SchedulerSessionsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString SchedulerSessionsList::durationText(int minutes) const {
    const int h = minutes / 60;
    const int m = minutes % 60;
    //: The minutes of a scheduled session's length
    const QString minutesText = tr("%n minutes", nullptr, m);
    if (h == 0)
        return m > 0 ? minutesText : QString();
    //: The hours of a scheduled session's length (one hour; other counts use "%n hours")
    QString text = h == 1 ? tr("%n hour", nullptr, h) : tr("%n hours", nullptr, h);
    if (m > 0)
        //: A scheduled session's length: %1 the hours, %2 the minutes
        text = tr("%1 %2").arg(text, minutesText);
    return text;
}

int64_t SchedulerSessionsList::now() const { return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch(); }

QDateTime SchedulerSessionsList::nowDateTime() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

void SchedulerSessionsList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_loading->setGeometry(m_tree->geometry());
    m_empty->setGeometry(m_tree->geometry());
}

bool SchedulerSessionsList::isLoading() const { return !m_loading->isHidden(); }

bool SchedulerSessionsList::isEmptyNoticeShown() const { return !m_empty->isHidden(); }

void SchedulerSessionsList::setLoading(bool on) {
    m_loading->setGeometry(m_tree->geometry());
    m_loading->setVisible(on);
    if (on) {
        m_loading->raise();
        m_buttons[0]->setEnabled(false);
    }
}

void SchedulerSessionsList::enableButtons() {
    m_buttons[0]->setEnabled(true);
    QTreeWidgetItem* current = m_tree->selectedItems().isEmpty() ? nullptr : m_tree->selectedItems().first();
    const bool selected = current != nullptr;
    for (int i = 1; i < 4; ++i)
        m_buttons[i]->setEnabled(selected);
    if (selected) {
        auto* r = current->data(0, Qt::UserRole).value<ReservationData*>();
        if (r && r->active) { // a running session cannot be changed or deleted
            m_buttons[2]->setEnabled(false);
            m_buttons[3]->setEnabled(false);
        }
    }
}

void SchedulerSessionsList::requestList() {
    enableButtons();
    const int64_t t = now();
    if (t < m_nextAllowed)
        return;
    m_nextAllowed = t + kRequestPause;
    m_empty->hide();
    setLoading(true);
    if (m_send)
        m_send();
}

void SchedulerSessionsList::reload() {
    m_nextAllowed = 0;
    requestList();
}

void SchedulerSessionsList::clearList() {
    while (m_tree->topLevelItemCount() > 0)
        removeRow(0);
    setLoading(false);
    m_nextAllowed = 0;
}

ReservationData* SchedulerSessionsList::reservationAt(int row) const {
    QTreeWidgetItem* item = m_tree->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).value<ReservationData*>() : nullptr;
}

void SchedulerSessionsList::removeRow(int row) {
    QTreeWidgetItem* item = m_tree->takeTopLevelItem(row);
    if (!item)
        return;
    delete item->data(0, Qt::UserRole).value<ReservationData*>();
    delete item;
}

int SchedulerSessionsList::findRow(const QString& key) const {
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        if (ReservationData* r = reservationAt(row); r && r->key == key)
            return row;
    return -1;
}

QString SchedulerSessionsList::formatKey(const QString& key) {
    QString k = key;
    k.remove(QLatin1Char('-'));
    if (k.length() > 3)
        k.insert(3, QLatin1Char('-'));
    if (k.length() > 7)
        k.insert(7, QLatin1Char('-'));
    return k;
}

int SchedulerSessionsList::addOrReplace(ReservationData* reservation) {
    if (!reservation)
        return -1;
    int row = findRow(reservation->key);
    QTreeWidgetItem* item;
    if (row < 0) {
        item = new QTreeWidgetItem;
        item->setSizeHint(0, QSize(m_tree->width() - 2, kRowHeight));
        m_tree->addTopLevelItem(item);
        row = m_tree->topLevelItemCount() - 1;
    } else {
        item = m_tree->topLevelItem(row);
        ReservationData* old = item->data(0, Qt::UserRole).value<ReservationData*>();
        if (old != reservation)
            delete old;
    }
    item->setData(0, Qt::UserRole, QVariant::fromValue(reservation));
    updateRow(row);
    return row;
}

void SchedulerSessionsList::updateRow(int row) {
    QTreeWidgetItem* item = m_tree->topLevelItem(row);
    ReservationData* r = reservationAt(row);
    if (!item || !r)
        return;
    QString date, time;
    r->dateTimeTexts(date, time);
    static const char* const weekdays[7] = {QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Monday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Tuesday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Wednesday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Thursday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Friday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Saturday"),
                                            QT_TRANSLATE_NOOP("velmio::SchedulerSessionsList", "Sunday")};
    if (r->recurrence == ReservationData::Daily) {
        //: A scheduled session that recurs every day
        date = tr("Daily");
    } else if (r->recurrence == ReservationData::Weekly && r->start.isValid()) {
        date = QCoreApplication::translate("velmio::SchedulerSessionsList", weekdays[r->start.date().dayOfWeek() - 1]);
    }
    const QString duration = durationText(r->duration);
    if (!duration.isEmpty())
        time += QStringLiteral(" (") + duration + QLatin1Char(')');
    item->setData(0, DateRole, date);
    item->setData(0, TimeRole, time);
    item->setData(0, TopicRole, r->topic.isEmpty() ? QStringLiteral(" ") : r->topic);
    item->setData(0, OrganizerRole, r->organizer);
    item->setData(0, KeyRole, formatKey(r->key));
    item->setData(0, PasswordRole, r->password);
    item->setText(0, date + QLatin1Char(' ') + time + QLatin1Char(' ') + r->topic);
    colourRows();
}

void SchedulerSessionsList::colourRows() {
    const QDateTime t = nowDateTime();
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_tree->topLevelItem(row);
        ReservationData* r = reservationAt(row);
        if (!r)
            continue;
        const bool today = r->isToday(t);
        QColor colour = row % 2 == 0 ? QColor(250, 250, 255) : QColor(Qt::white);
        if (today)
            colour = QColor(254, 128, 0);
        if (r->active)
            colour = QColor(128, 254, 0);
        if (item->data(0, DateRole).toString().isEmpty())
            colour = QColor(QStringLiteral("#5050FF"));
        item->setBackground(0, colour);
        QFont f = item->font(0);
        f.setWeight(today ? QFont::Bold : QFont::Normal);
        item->setFont(0, f);
    }
}

void SchedulerSessionsList::sortRows() {
    const QDateTime t = nowDateTime();
    auto when = [&t](const ReservationData* r) {
        QDateTime at = r->nextOccurrence(t);
        if (r->isToday(t))
            at = QDateTime(t.date(), r->start.time());
        return at;
    };
    const int n = m_tree->topLevelItemCount();
    for (int pass = 0; pass < n; ++pass) {
        bool swapped = false;
        for (int row = 0; row + 1 < n; ++row) {
            ReservationData* a = reservationAt(row);
            ReservationData* b = reservationAt(row + 1);
            if (a && b && when(b) < when(a)) {
                m_tree->topLevelItem(row)->setData(0, Qt::UserRole, QVariant::fromValue(b));
                m_tree->topLevelItem(row + 1)->setData(0, Qt::UserRole, QVariant::fromValue(a));
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
    for (int row = 0; row < n; ++row)
        updateRow(row);
}

void SchedulerSessionsList::onServerReply(int kind, const XmlNode& reply, ReservationData* sent) {
    std::unique_ptr<ReservationData> owned(sent);
    const int code = errorCode(reply);
    switch (kind) {
    case List:
        if (code == -1) {
            while (m_tree->topLevelItemCount() > 0)
                removeRow(0);
            const XmlNode& list = reply.child("list");
            for (int i = 0; i < list.childCount(); ++i)
                addOrReplace(new ReservationData(ReservationData::fromXml(list.childAt(i))));
            sortRows();
            enableButtons();
            setLoading(false);
        } else if (code == 0) {
            setLoading(false);
            enableButtons();
            while (m_tree->topLevelItemCount() > 0)
                removeRow(0);
            m_empty->setGeometry(m_tree->geometry());
            m_empty->show();
            m_empty->raise();
        } else {
            enableButtons();
            setLoading(false);
        }
        return;
    case Create:
        if (code == -1 && owned) {
            owned->key = QString::fromUtf8(reply.child("session").child("key").getText().c_str());
            const int before = findRow(owned->key);
            if (before < 0) {
                addOrReplace(owned.release());
                sortRows();
            }
            m_tree->setFocus();
            if (before >= 0)
                m_tree->setCurrentItem(m_tree->topLevelItem(before));
        } else if (code == 1 || code == 9) {
            if (m_notice)
                m_notice(tr("Unable to schedule the session. Server error."));
        } else if (code == 5) {
            showMessage(tr("You have reached the scheduled sessions limit."));
        }
        break;
    case Update:
        if (code == -1 && owned) {
            const int before = findRow(owned->key);
            if (before >= 0) {
                addOrReplace(owned.release());
                sortRows();
                m_tree->setFocus();
                m_tree->setCurrentItem(m_tree->topLevelItem(before));
            }
        } else if (code == 4) {
            if (m_notice)
                m_notice(tr("Unable to schedule the session. This session has already been scheduled."));
        } else if (code == 3) {
            reload();
            showMessage(tr("Update failed because the session has been deleted."));
            return;
        } else if (code == 14) {
            reload();
            showMessage(tr("Update failed because the session is running at the moment."));
            return;
        }
        break;
    case Delete:
        if (code == -1 && owned) {
            const int row = findRow(owned->key);
            if (row >= 0)
                removeRow(row);
        } else if (code == 3) {
            reload();
        } else if (code == 14) {
            reload();
            showMessage(tr("Delete failed because the session is running at the moment."));
            return;
        }
        break;
    default:
        return;
    }
    enableButtons();
}

void SchedulerSessionsList::onServerUnreachable() {
    if (!m_retry) {
        setLoading(false);
        return;
    }
    m_retry(tr("Unable to communicate with the server."), [this](bool retry) {
        if (retry) {
            reload();
            return;
        }
        setLoading(false);
        m_nextAllowed = 0;
        if (m_close)
            m_close();
    });
}

void SchedulerSessionsList::showMessage(const QString& text) {
    if (m_message)
        m_message(text);
}

void SchedulerSessionsList::onShowMessage(const QString& text) { showMessage(text); }

// The forms behind these are not part of this program.
void SchedulerSessionsList::startSelectedSession(const QModelIndex&) {}
void SchedulerSessionsList::createNewReservation() {}
void SchedulerSessionsList::editCurrentReservation() {}
void SchedulerSessionsList::deleteSelectedReservation() {}
void SchedulerSessionsList::onClose() {}
void SchedulerSessionsList::onMenuInvitationChange(int) {}
void SchedulerSessionsList::onBtnInvitation() {}

} // namespace velmio
