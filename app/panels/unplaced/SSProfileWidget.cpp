#include "app/panels/unplaced/SSProfileWidget.h"

#include "app/messages/Profile.h"
#include "app/panels/PanelTitle.h"
#include "app/panels/unplaced/StartSessionHost.h"
#include "app/widgets/QCustomComboBox.h"
#include <QEvent>

#include <QListWidgetItem>

namespace velmio {

SSProfileWidget::SSProfileWidget(StartSessionHost& host, QWidget* page) : QWidget(page), m_host(host) {
    setObjectName(QStringLiteral("SsProfileWidget"));
    setFixedSize(250, kFullHeight);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setGeometry(0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_comboProfile = new QCustomComboBox(this);
    m_comboProfile->setObjectName(QStringLiteral("m_comboProfile"));
    m_comboProfile->setGeometry(10, 36, 230, 22);
    retranslate();
    connect(m_comboProfile, &QCustomComboBox::itemClicked, this,
            [this] { onComboSelectedItemChanged(m_comboProfile->currentRow()); });
}

void SSProfileWidget::retranslate() { m_frTitle->setTitleText(tr("Start Session")); }

void SSProfileWidget::fillProfiles() {
    m_comboProfile->clear();
    const int d = m_host.defaultProfileId ? m_host.defaultProfileId() : 0;
    QList<Profile*> profiles = m_host.profiles ? m_host.profiles() : QList<Profile*>();
    setFixedHeight(profiles.size() < 2 ? m_frTitle->height() : kFullHeight);
    sortProfiles(profiles, true);
    int current = 0;
    for (int i = 0; i < profiles.size(); ++i) {
        const Profile* p = profiles[i];
        m_comboProfile->addItem(p->standard() ? Profile::standardProfileName() : p->name(), p->id());
        if (p->id() == d)
            current = i;
    }
    if (!profiles.isEmpty())
        m_comboProfile->setCurrentIndex(current);
    m_comboProfile->setVisible(profiles.size() >= 2);
}

int SSProfileWidget::selectedProfileId() const {
    return m_comboProfile->itemData(m_comboProfile->currentRow()).toInt();
}

void SSProfileWidget::onComboSelectedItemChanged(int row) {
    if (m_host.setSelectedProfileId)
        m_host.setSelectedProfileId(m_comboProfile->itemData(row).toInt());
}

void SSProfileWidget::showEvent(QShowEvent* event) {
    fillProfiles();
    QWidget::showEvent(event);
}

void SSProfileWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velmio
