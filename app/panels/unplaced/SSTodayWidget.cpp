#include "app/panels/unplaced/SSTodayWidget.h"

#include "app/panels/unplaced/StartSessionHost.h"
#include "app/widgets/StyleClass.h"
#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"
#include <QEvent>

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <memory>

namespace velmio {

SSTodayWidget::SSTodayWidget(StartSessionHost& host, QWidget* page) : QWidget(page), m_host(host) {
    setObjectName(QStringLiteral("SsTodayWidget"));
    setFixedWidth(250);
    m_lblTodaySessions = new QLabel(this);
    m_lblTodaySessions->setObjectName(QStringLiteral("m_lblTodaySessions"));
    m_lblTodaySessions->setGeometry(2, 0, 245, 21);
    setStyleClass(m_lblTodaySessions, QStringLiteral("subtitle label"));
    m_lstSessions = new QTreeWidget(this);
    m_lstSessions->setObjectName(QStringLiteral("m_lstSessions"));
    m_lstSessions->setGeometry(0, 20, 250, 60);
    m_lstSessions->setStyleSheet(QStringLiteral("QTreeWidget\n{\n\tborder: none;\n\tbackground: #ffffff;\n}"));
    m_lstSessions->setColumnCount(4);
    m_lstSessions->setHeaderHidden(true);
    m_lstSessions->setRootIsDecorated(false);
    m_lstSessions->setIconSize(QSize(20, 20));
    m_lstSessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstSessions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Icon and "hh:mm", the topic, the key in parentheses.
    m_lstSessions->setColumnWidth(0, 72);
    m_lstSessions->setColumnWidth(1, 78);
    m_lstSessions->setColumnWidth(2, 100);
    setStyleClass(m_lstSessions, QStringLiteral("sessions list"));
    retranslate();
    connect(m_lstSessions, &QTreeWidget::doubleClicked, this, &SSTodayWidget::onTodaySessionClicked);
    updateHeight();
}

SSTodayWidget::~SSTodayWidget() { clearList(); }

void SSTodayWidget::retranslate() { m_lblTodaySessions->setText(tr("Today's Scheduled Sessions")); }

ReservationData* SSTodayWidget::reservationAt(int row) const {
    QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).value<ReservationData*>() : nullptr;
}

int SSTodayWidget::findRow(const QString& key) const {
    for (int row = 0; row < m_lstSessions->topLevelItemCount(); ++row)
        if (ReservationData* r = reservationAt(row); r && r->key == key)
            return row;
    return -1;
}

void SSTodayWidget::removeRow(int row) {
    QTreeWidgetItem* item = m_lstSessions->takeTopLevelItem(row);
    if (!item)
        return;
    delete item->data(0, Qt::UserRole).value<ReservationData*>();
    delete item;
}

void SSTodayWidget::clearList() {
    while (m_lstSessions->topLevelItemCount() > 0)
        removeRow(0);
}

bool SSTodayWidget::addIfToday(ReservationData* reservation) {
    std::unique_ptr<ReservationData> owned(reservation);
    if (!owned || findRow(owned->key) >= 0 || !owned->isToday(m_host.currentTime()))
        return false;
    auto* item = new QTreeWidgetItem;
    item->setSizeHint(0, QSize(72, kRowHeight));
    item->setIcon(0, QIcon(QStringLiteral(":/images/scheduler/today_session.png")));
    item->setData(0, Qt::UserRole, QVariant::fromValue(owned.release()));
    m_lstSessions->addTopLevelItem(item);
    updateRow(m_lstSessions->topLevelItemCount() - 1);
    return true;
}

void SSTodayWidget::updateRow(int row) {
    QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
    ReservationData* r = reservationAt(row);
    if (!item || !r)
        return;
    QString date, time;
    r->dateTimeTexts(date, time);
    item->setText(0, time.left(5));
    item->setText(1, r->topic.isEmpty() ? QStringLiteral(" ") : r->topic);
    item->setText(2, QStringLiteral("(%1)").arg(r->formattedKey()));
}

void SSTodayWidget::sortRows() {
    updateHeight();
    const QDateTime t = m_host.currentTime();
    auto when = [&t](const ReservationData* r) {
        return r->isToday(t) ? QDateTime(t.date(), r->start.time()) : r->nextOccurrence(t);
    };
    const int n = m_lstSessions->topLevelItemCount();
    for (int pass = 0; pass < n; ++pass) {
        bool swapped = false;
        for (int row = 0; row + 1 < n; ++row) {
            ReservationData* a = reservationAt(row);
            ReservationData* b = reservationAt(row + 1);
            if (a && b && when(b) < when(a)) {
                m_lstSessions->topLevelItem(row)->setData(0, Qt::UserRole, QVariant::fromValue(b));
                m_lstSessions->topLevelItem(row + 1)->setData(0, Qt::UserRole, QVariant::fromValue(a));
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
    for (int row = 0; row < n; ++row)
        updateRow(row);
}

void SSTodayWidget::updateHeight() {
    const int n = m_lstSessions->topLevelItemCount();
    if (n > 0) {
        m_lblTodaySessions->show();
        const int treeHeight = std::min(n, kMaxRows) * kRowHeight;
        m_lstSessions->setFixedHeight(treeHeight);
        setFixedHeight(treeHeight + m_lblTodaySessions->height());
    } else {
        m_lblTodaySessions->hide();
        m_lstSessions->setFixedHeight(0);
        setFixedHeight(0);
    }
    emit heightChanged();
}

void SSTodayWidget::onServerReply(int kind, const XmlNode& reply, ReservationData* sent) {
    std::unique_ptr<ReservationData> owned(sent);
    const bool ok = parseInt(reply.child("err_code").getText()) == -1;
    switch (kind) {
    case 0: {
        clearList();
        if (ok) {
            const XmlNode& list = reply.child("list");
            for (int i = 0; i < list.childCount(); ++i)
                addIfToday(new ReservationData(ReservationData::fromXml(list.childAt(i))));
        }
        sortRows();
        m_nextAllowed = m_host.seconds() + 600;
        emit listSettled();
        return;
    }
    case 1:
        if (ok && owned) {
            owned->key = QString::fromUtf8(reply.child("session").child("key").getText().c_str());
            if (findRow(owned->key) < 0 && addIfToday(owned.release()))
                sortRows();
        }
        return;
    case 2:
        if (ok && owned) {
            removeRow(findRow(owned->key));
            addIfToday(owned.release());
            sortRows();
        }
        return;
    case 3:
        if (ok && owned) {
            removeRow(findRow(owned->key));
            sortRows();
        }
        return;
    default:
        return;
    }
}

void SSTodayWidget::onServerUnreachable() { emit listSettled(); }

void SSTodayWidget::onTodaySessionClicked(const QModelIndex&) {
    QTreeWidgetItem* item = m_lstSessions->currentItem();
    ReservationData* r = item ? item->data(0, Qt::UserRole).value<ReservationData*>() : nullptr;
    if (!r || r->active)
        return;
    if (m_host.hasAccount && !m_host.hasAccount()) {
        if (m_host.trayNotice)
            m_host.trayNotice(tr("You do not have permission to create a session."));
        return;
    }
    if (m_selectedProfile && m_host.setSelectedProfileId)
        m_host.setSelectedProfileId(m_selectedProfile());
    if (m_host.startReservation)
        m_host.startReservation(*r);
}

void SSTodayWidget::onShowMessage(const QString& text) {
    if (m_host.message)
        m_host.message(text);
}

void SSTodayWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sortRows();
    if (m_host.seconds() >= m_nextAllowed && m_host.requestList)
        m_host.requestList();
}

void SSTodayWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velmio
