#pragma once
// Not placed in this configuration: no profile-manager panel; a session starts with the account's default profile.
// ProfileManagerWidget: the profile list of the profile-manager page: one row per profile of
// the account (the standard profile first, the rest by name), the selected profile current,
// the default profile's row tinted; and the page's four profile buttons, usable only while
// the account has a profile. This program's main window has no profile-manager panel, so
// nothing here is reachable in it; a build with the panel sets the hooks, refreshes the list
// whenever the profiles change and connects the buttons to its editing.
//
// GUI thread only. Unset hooks answer empty (no profiles, no ids).

#include <QList>
#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;

namespace velmio {

class Profile;

struct ProfileManagerHost {
    std::function<QList<Profile*>()> profiles;
    std::function<int()> selectedProfileId; // -1: none
    std::function<int()> defaultProfileId;
};

class ProfileManagerWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole;           // 32
    static constexpr int StandardRole = Qt::UserRole + 1; // 33

    explicit ProfileManagerWidget(ProfileManagerHost host, QWidget* parent = nullptr);

    // Rebuilds the rows, keeps the selected profile (else the default one) current, enables
    // the buttons when there is a profile and tints the default profile's row.
    void refreshProfileList();
    // Makes the first row of that profile current; nothing when no row has it.
    void selectProfileRow(int id);
    // White rows, the default profile's row RGB 245, 220, 210.
    void highlightDefaultProfile();

    QListWidget* list() const { return m_lstProfiles; }
    QList<QPushButton*> profileButtons() const { return m_buttons; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    ProfileManagerHost m_host;
    QListWidget* m_lstProfiles = nullptr;
    QPushButton *m_btnEdit = nullptr, *m_btnCopy = nullptr, *m_btnDelete = nullptr, *m_btnDefault = nullptr;
    QList<QPushButton*> m_buttons; // the four above, each acting on the current profile
};

} // namespace velmio
