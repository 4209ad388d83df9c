#include "app/panels/unplaced/StartSessionWidget.h"

#include "app/panels/PanelTitle.h"
#include "app/panels/unplaced/SSProfileWidget.h"
#include "app/panels/unplaced/SSStartWidget.h"
#include "app/panels/unplaced/SSTodayWidget.h"
#include "app/panels/unplaced/StartSessionHost.h"

#include <QFrame>

namespace velmio {

StartSessionWidget::StartSessionWidget(StartSessionHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("StartSessionWidget"));
    setFixedWidth(250);
    layoutChildren();
}

void StartSessionWidget::layoutChildren() {
    if (!m_profile) {
        m_profile = new SSProfileWidget(m_host, this);
        connect(m_profile->title(), &PanelTitle::btnClosePanel, this, &StartSessionWidget::onBtnClose);
    }
    if (!m_second) {
        m_second = new QWidget(this);
        m_second->setFixedSize(250, 0);
    }
    if (!m_start) {
        m_start = new SSStartWidget(this);
        connect(m_start, &SSStartWidget::startClicked, this, &StartSessionWidget::onBtnStartSession);
    }
    if (!m_separator) {
        m_separator = new QFrame(this);
        m_separator->setFrameShape(QFrame::HLine);
        m_separator->setFrameShadow(QFrame::Sunken);
        m_separator->setFixedSize(250, 2);
    }
    if (!m_today) {
        m_today = new SSTodayWidget(m_host, this);
        m_today->setSelectedProfileSource([this] { return selectedProfileId(); });
        connect(m_today, &SSTodayWidget::heightChanged, this, &StartSessionWidget::relayout);
        connect(m_today, &SSTodayWidget::listSettled, this, &StartSessionWidget::enableStartButton);
    }
    int y = 0;
    m_profile->move(0, y);
    m_profile->show();
    y += m_profile->height();
    m_second->move(0, y);
    y += m_second->height();
    m_start->move(0, y);
    m_start->show();
    y += m_start->height();
    const bool separated = m_today->height() > 0;
    m_separator->setVisible(separated);
    m_separator->move(0, y);
    if (separated)
        y += m_separator->height();
    m_today->move(0, y);
    m_today->show();
    y += m_today->height();
    setFixedHeight(y);
}

void StartSessionWidget::relayout() {
    const int old = height();
    layoutChildren();
    if (height() != old && m_host.resized)
        m_host.resized(old, height());
}

void StartSessionWidget::resetTodayList() {
    layoutChildren();
    m_today->clearList();
    m_today->updateHeight();
}

void StartSessionWidget::setSessionInfo(const QString& key, const QString& password, const QString& organizer) {
    m_key = key;
    m_password = password;
    m_organizer = organizer;
}

int StartSessionWidget::selectedProfileId() const { return m_profile ? m_profile->selectedProfileId() : 0; }

void StartSessionWidget::enableStartButton() {
    if (m_start)
        m_start->enableStartButton();
}

void StartSessionWidget::onBtnClose() { emit closeRequested(); }

void StartSessionWidget::onBtnStartSession() { emit startRequested(); }

} // namespace velmio
