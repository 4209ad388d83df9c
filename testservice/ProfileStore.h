#pragma once
// ProfileStore: the profiles of the web database's accounts, in memory, per uid (the hex
// user name the request names). Answers the "PROFILES" command with its "pcmd" load, save
// and delete:
//
// - load: err_code -1 and "profiles_list" with one "profile" {id, name, standard, options}
//   per stored profile, in the order they were first saved;
// - save: "id" 0 stores a new profile under a new id, another id replaces that profile's
//   name, standard and options (err_code 1 when it does not exist); the answer is err_code
//   -1 and "profile" {id};
// - delete: removes the profile (err_code 1 when it does not exist), else err_code -1.
//
// Bounds: MaxAccounts uids, MaxProfiles per uid; beyond them a save answers err_code 1.
// Used by the service thread only; throws nothing but MemoryException.

#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"

#include <map>
#include <string>
#include <vector>

namespace velmio {

class ProfileStore {
public:
    static constexpr int MaxAccounts = 1000;
    static constexpr int MaxProfiles = 200;

    // Fills reply for one PROFILES request.
    void handle(const XmlNode& request, XmlNode& reply);

    int profileCount(const String& uid) const;

private:
    struct Profile {
        int id = 0;
        String name;
        String standard;
        String options;
    };

    void load(const std::vector<Profile>& profiles, XmlNode& reply) const;
    void save(std::vector<Profile>& profiles, const XmlNode& request, int id, XmlNode& reply);
    void remove(std::vector<Profile>& profiles, int id, XmlNode& reply);

    std::map<std::string, std::vector<Profile>> m_accounts;
    int m_nextId = 1;
};

} // namespace velmio
