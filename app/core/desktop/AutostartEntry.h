#pragma once
// AutostartEntry: starting the program when the user logs on, as an XDG autostart file
// ($XDG_CONFIG_HOME/autostart/velmio.desktop, ~/.config when the variable is unset) whose
// Exec line runs the program with "-asp" (start with the main window hidden).
//
// One object is used by one thread at a time (the GUI thread). Nothing throws; failures to
// write or remove the file give false.

#include <QString>

namespace velmio {

class AutostartEntry {
public:
    // programPath: the program to start (absolute); filePath: the desktop file.
    AutostartEntry(const QString& programPath, const QString& filePath = defaultFilePath());

    static QString defaultFilePath();
    // The running program's absolute path ("" when it cannot be found).
    static QString currentProgramPath();
    // The Exec value for the program: the path quoted as the desktop-entry format wants,
    // then " -asp". Empty for a path the format cannot carry (a control character).
    static QString execValue(const QString& programPath);

    // Writes the file (replacing it); false when the path cannot be carried or written.
    bool enable();
    // Removes the file; true when it is gone.
    bool disable();
    // True when the file exists, has an Exec line and is not marked Hidden=true; a file
    // whose Exec line names another program path is rewritten for this one.
    bool isEnabled();

    const QString& filePath() const { return m_filePath; }

private:
    QString m_programPath;
    QString m_filePath;
};

} // namespace velmio
