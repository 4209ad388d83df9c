#pragma once
// ProfileAnswers: what the controller does with the web database's answers about the
// account's profiles (request worker types 10 load the list, 11 save one, 12 delete one):
// the list is rebuilt (a local "Standard Profile" made and saved when the server has
// none), the selected profile follows, and saves and deletes are confirmed or offered again
// through the prompts.
//
// Every answer carries "err_code": -1 is success; a missing or other code is a failure.
// A failed save that the user cancels removes the profile only when it was never stored
// (id 0); a stored one stays and the list is loaded again.
//
// GUI thread only (the worker hands its answers over through the controller's queue).

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace velmio {

class CommThread;
class ConfigurationManager;
class ControllerOutlets;
class XmlNode;

class ProfileAnswers {
    Q_DECLARE_TR_FUNCTIONS(ProfileAnswers)

public:
    struct Collaborators {
        ConfigurationManager& config;
        CommThread& worker;
        // The profile list arrived (the account's data is loaded).
        std::function<void()> accountDataLoaded;
    };

    ProfileAnswers(ControllerOutlets& out, Collaborators collaborators) : m_out(out), m_c(std::move(collaborators)) {}
    ProfileAnswers(const ProfileAnswers&) = delete;
    ProfileAnswers& operator=(const ProfileAnswers&) = delete;

    // type 10, 11 or 12; other types are ignored. profileId: the profile of a save or
    // delete (0 for a profile not yet on the server).
    void onReply(int type, const XmlNode& answer, int profileId);
    // "err_code" read as a number; a missing or malformed code reads as 0.
    static int resultOf(const XmlNode& answer);
    // Queues a save of the profile with that id (nothing when the list has none).
    void saveProfile(int profileId);

private:
    void onList(const XmlNode& answer);
    void onSave(const XmlNode& answer, int profileId);
    void onDelete(const XmlNode& answer, int profileId);

    ControllerOutlets& m_out;
    Collaborators m_c;
};

} // namespace velmio
