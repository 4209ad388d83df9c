#include "app/panels/unplaced/ProfileManagerWidget.h"

#include "app/messages/Profile.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmio {

ProfileManagerWidget::ProfileManagerWidget(ProfileManagerHost host, QWidget* parent)
    : QWidget(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("ProfileManagerWidget"));
    auto* layout = new QVBoxLayout(this);
    m_lstProfiles = new QListWidget(this);
    m_lstProfiles->setObjectName(QStringLiteral("m_lstProfiles"));
    layout->addWidget(m_lstProfiles);
    auto* row = new QHBoxLayout();
    for (auto [button, name] : {std::pair{&m_btnEdit, "m_btnEdit"},
                                {&m_btnCopy, "m_btnCopy"},
                                {&m_btnDelete, "m_btnDelete"},
                                {&m_btnDefault, "m_btnDefault"}}) {
        *button = new QPushButton(this);
        (*button)->setObjectName(QLatin1String(name));
        (*button)->setEnabled(false);
        row->addWidget(*button);
        m_buttons.append(*button);
    }
    layout->addLayout(row);
    retranslate();
}

void ProfileManagerWidget::refreshProfileList() {
    const int remembered = m_host.selectedProfileId ? m_host.selectedProfileId() : -1;
    m_lstProfiles->clear();
    QList<Profile*> profiles = m_host.profiles ? m_host.profiles() : QList<Profile*>();
    for (QPushButton* button : m_buttons)
        button->setEnabled(!profiles.isEmpty());
    sortProfiles(profiles, true);
    for (const Profile* profile : profiles) {
        auto* item = new QListWidgetItem(profile->standard() ? Profile::standardProfileName() : profile->name());
        item->setData(IdRole, profile->id());
        item->setData(StandardRole, profile->standard());
        m_lstProfiles->addItem(item);
    }
    selectProfileRow(remembered >= 0 ? remembered : (m_host.defaultProfileId ? m_host.defaultProfileId() : -1));
    highlightDefaultProfile();
}

void ProfileManagerWidget::selectProfileRow(int id) {
    for (int row = 0; row < m_lstProfiles->count(); ++row) {
        if (m_lstProfiles->item(row)->data(IdRole).toInt() == id) {
            m_lstProfiles->setCurrentRow(row);
            return;
        }
    }
}

void ProfileManagerWidget::highlightDefaultProfile() {
    const int defaultId = m_host.defaultProfileId ? m_host.defaultProfileId() : -1;
    for (int row = 0; row < m_lstProfiles->count(); ++row) {
        QListWidgetItem* item = m_lstProfiles->item(row);
        const bool isDefault = item->data(IdRole).toInt() == defaultId;
        item->setBackground(QBrush(isDefault ? QColor(245, 220, 210) : QColor(Qt::white)));
    }
}

void ProfileManagerWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ProfileManagerWidget::retranslate() {
    m_btnEdit->setText(tr("Edit"));
    m_btnCopy->setText(tr("Copy"));
    m_btnDelete->setText(tr("Delete"));
    m_btnDefault->setText(tr("Set as Default"));
}

} // namespace velmio
