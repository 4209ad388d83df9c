#pragma once
// FileTransferSteps: the scripted program's steps on the file-transfer panel:
//
//   ft-add <path>   adds a file to the panel's list (as Add or a drop does)
//   ft-send         clicks Send (every recipient with the right is ticked)
//   ft-cancel       selects every transfer row and clicks Cancel
//
// and its trace: "ft-row-added <id>", "ft-row-removed <id>", "ft-progress send|receive
// <id> <total percent>" (when the total changes), "ft-declined <name>".
//
// The steps act on the main window's panel 9 when the program has one; otherwise they make
// the panel's widget themselves over the controller (ScriptedPanelCore). GUI thread.

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>

namespace velmio {
class FileTransferWidget;
class IPanelCore;
class Jux;
} // namespace velmio

namespace velmio::scripted {

class FileTransferSteps : public QObject {
public:
    explicit FileTransferSteps(Jux& jux);
    ~FileTransferSteps() override;

    // True when the command was one of these steps.
    bool run(const QString& command, const QStringList& words);

private:
    void traceProgress(const char* direction, int participant, int total);

    Jux& m_jux;
    std::unique_ptr<IPanelCore> m_core;
    std::unique_ptr<FileTransferWidget> m_own;
    FileTransferWidget* m_widget = nullptr;
    std::map<std::pair<int, int>, int> m_totals;
};

} // namespace velmio::scripted
