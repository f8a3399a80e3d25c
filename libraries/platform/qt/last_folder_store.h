#pragma once
// The last folder varo or lumo worked in, kept in the user's configuration
// folder (never in Config.ini) and shared by both programs.

#include <QString>

#include <string>

class LastFolderStore {
public:
    // The store in file; by default $XDG_CONFIG_HOME/varo/folders.ini
    // (~/.config/varo/folders.ini).
    explicit LastFolderStore(const QString& file = defaultFile());

    static QString defaultFile();

    // The folder remembered; empty when none is.
    std::string read() const;
    // Remembers folder; an empty one changes nothing.
    void write(const std::string& folder);

private:
    QString file_;
};
