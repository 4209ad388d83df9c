#include "testservice/ProfileStore.h"

#include "foundation/text/DecimalParse.h"

#include <climits>

namespace velmio {

namespace {

void fail(XmlNode& reply, const char* reason) {
    reply.addChild("err_code", "1");
    reply.addChild("reason", reason);
}

String trimmed(const String& text) {
    String copy(text);
    copy.trim();
    return copy;
}

String upper(const String& text) {
    String copy(trimmed(text));
    copy.toUpper();
    return copy;
}

} // namespace

int ProfileStore::profileCount(const String& uid) const {
    auto found = m_accounts.find(upper(uid).c_str());
    return found == m_accounts.end() ? 0 : static_cast<int>(found->second.size());
}

void ProfileStore::handle(const XmlNode& request, XmlNode& reply) {
    String uid = upper(request.child("uid").text);
    String command = trimmed(request.child("pcmd").text);
    if (uid.isEmpty()) {
        fail(reply, "Incorrect server request.");
        return;
    }
    auto found = m_accounts.find(uid.c_str());
    if (found == m_accounts.end()) {
        if (command != "save") {
            // An account without profiles has an empty list; nothing to delete.
            std::vector<Profile> none;
            if (command == "load")
                load(none, reply);
            else if (command == "delete")
                fail(reply, "Profile not found.");
            else
                fail(reply, "Incorrect server request.");
            return;
        }
        if (static_cast<int>(m_accounts.size()) >= MaxAccounts) {
            fail(reply, "Too many accounts.");
            return;
        }
        found = m_accounts.emplace(uid.c_str(), std::vector<Profile>()).first;
    }
    std::optional<int64_t> id = parseDecimal(trimmed(request.child("id").text), 0, INT_MAX);
    if (command == "load")
        load(found->second, reply);
    else if (command == "save" && id)
        save(found->second, request, static_cast<int>(*id), reply);
    else if (command == "delete" && id)
        remove(found->second, static_cast<int>(*id), reply);
    else
        fail(reply, "Incorrect server request.");
}

void ProfileStore::load(const std::vector<Profile>& profiles, XmlNode& reply) const {
    reply.addChild("err_code", "-1");
    XmlNode& list = reply.addChild("profiles_list");
    for (const Profile& profile : profiles) {
        XmlNode& element = list.addChild("profile");
        element.addChild("id", intToString(profile.id).c_str());
        element.addChild("name", profile.name.c_str());
        element.addChild("standard", profile.standard.c_str());
        element.addChild("options", profile.options.c_str());
    }
}

void ProfileStore::save(std::vector<Profile>& profiles, const XmlNode& request, int id, XmlNode& reply) {
    Profile* target = nullptr;
    if (id == 0) {
        if (static_cast<int>(profiles.size()) >= MaxProfiles || m_nextId == INT_MAX) {
            fail(reply, "Too many profiles.");
            return;
        }
        profiles.push_back(Profile());
        target = &profiles.back();
        target->id = m_nextId++;
    } else {
        for (Profile& profile : profiles)
            if (profile.id == id)
                target = &profile;
        if (!target) {
            fail(reply, "Profile not found.");
            return;
        }
    }
    target->name = request.child("name").text;
    target->standard = request.child("standard").text;
    target->options = request.child("options").text;
    reply.addChild("err_code", "-1");
    reply.addChild("profile").addChild("id", intToString(target->id).c_str());
}

void ProfileStore::remove(std::vector<Profile>& profiles, int id, XmlNode& reply) {
    for (auto it = profiles.begin(); it != profiles.end(); ++it) {
        if (it->id == id) {
            profiles.erase(it);
            reply.addChild("err_code", "-1");
            return;
        }
    }
    fail(reply, "Profile not found.");
}

} // namespace velmio
