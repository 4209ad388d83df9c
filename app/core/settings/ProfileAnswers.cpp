#include "app/core/settings/ProfileAnswers.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/messages/Profile.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/xml/XmlNode.h"
#include "session/worker/CommThread.h"

#include <QCoreApplication>

#include <climits>

namespace velmio {

namespace {

constexpr int Success = -1;

int numberOf(const XmlNode& node) {
    String text(node.text);
    return static_cast<int>(parseDecimal(text.trim(), INT_MIN, INT_MAX).value_or(0));
}

} // namespace

int ProfileAnswers::resultOf(const XmlNode& answer) { return numberOf(answer.child("err_code")); }

void ProfileAnswers::onReply(int type, const XmlNode& answer, int profileId) {
    switch (type) {
    case CommThread::ProfilesLoad:
        onList(answer);
        return;
    case CommThread::ProfileSave:
        onSave(answer, profileId);
        return;
    case CommThread::ProfileDelete:
        onDelete(answer, profileId);
        return;
    default:
        return;
    }
}

void ProfileAnswers::saveProfile(int profileId) {
    Profile* profile = m_c.config.findProfile(profileId);
    if (!profile)
        return;
    XmlNode record;
    profile->toXml(record);
    m_c.worker.requestProfileSave(profileId, record);
}

void ProfileAnswers::onList(const XmlNode& answer) {
    ConfigurationManager& config = m_c.config;
    config.setProfiles({});
    if (resultOf(answer) != Success) {
        m_out.ui().profilesChanged();
        config.setAccountDataLoaded(false);
        return;
    }
    QList<Profile*> profiles;
    int standardId = -1;
    int lastId = 0;
    const XmlNode& list = answer.child("profiles_list");
    for (int i = 0; i < list.childCount(); ++i) {
        auto* profile = new Profile();
        profile->fromXml(list.childAt(i));
        lastId = profile->id();
        if (profile->standard() && standardId == -1) {
            profile->setName(Profile::standardProfileName());
            standardId = profile->id();
            profiles.prepend(profile);
        } else {
            profiles.append(profile);
        }
    }
    bool madeStandard = false;
    if (standardId == -1) {
        auto* standard = new Profile();
        standard->setName(Profile::standardProfileName());
        standard->setStandard(true);
        standard->setId(0);
        profiles.prepend(standard);
        standardId = 0;
        madeStandard = true;
    }
    config.setProfiles(profiles);
    if (madeStandard) {
        config.setSelectedProfileId(lastId);
        saveProfile(0);
    }
    int defaultId = config.defaultProfileId();
    config.setSelectedProfileId(config.findProfile(defaultId) ? defaultId : standardId);
    m_out.ui().profilesChanged();
    config.setAccountDataLoaded(true);
    if (m_c.accountDataLoaded)
        m_c.accountDataLoaded();
}

void ProfileAnswers::onSave(const XmlNode& answer, int profileId) {
    ConfigurationManager& config = m_c.config;
    if (resultOf(answer) == Success) {
        int savedId = profileId;
        if (profileId == 0) {
            Profile* profile = config.findProfile(0);
            if (!profile)
                return;
            savedId = numberOf(answer.child("profile").child("id"));
            profile->setId(savedId);
            if (profile->standard()) {
                config.setSelectedProfileId(savedId);
                m_out.ui().profilesChanged();
                return;
            }
        }
        auto select = [this, savedId] {
            m_c.config.setSelectedProfileId(savedId);
            m_out.ui().profilesChanged();
        };
        if (!m_out.prompts()) {
            select();
            return;
        }
        m_out.prompts()->showMessage(tr("Profile has been saved successfully."), IPrompts::Ok, false,
                                     [select](int) { select(); });
        return;
    }
    if (!m_out.prompts())
        return;
    m_out.prompts()->showMessage(tr("Unable to save the profile."), IPrompts::Retry | IPrompts::Cancel, true,
                                 [this, profileId](int button) {
                                     if (button == IPrompts::Retry) {
                                         saveProfile(profileId);
                                         return;
                                     }
                                     // Only a profile the server never stored goes; a stored
                                     // one is read back as the server has it.
                                     if (profileId == 0)
                                         m_c.config.removeProfile(0);
                                     else
                                         m_c.worker.requestProfilesLoad();
                                     m_out.ui().profilesChanged();
                                 });
}

void ProfileAnswers::onDelete(const XmlNode& answer, int profileId) {
    if (resultOf(answer) == Success) {
        m_c.config.removeProfile(profileId);
        if (!m_out.prompts()) {
            m_out.ui().profilesChanged();
            return;
        }
        m_out.prompts()->showMessage(tr("Profile deleted successfully."), IPrompts::Ok, false,
                                     [this](int) { m_out.ui().profilesChanged(); });
        return;
    }
    if (!m_out.prompts())
        return;
    m_out.prompts()->showMessage(tr("Profile could not be deleted from the server."),
                                 IPrompts::Retry | IPrompts::Cancel, true, [this, profileId](int button) {
                                     if (button == IPrompts::Retry)
                                         m_c.worker.requestProfileDelete(profileId);
                                 });
}

} // namespace velmio
