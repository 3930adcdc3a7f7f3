#pragma once

#include <QString>

// Keeps the program's files to their owner. The folders hold data-source addresses,
// user names, cached vault metadata and logs, so every folder of ours is 0700 and
// every file 0600, whoever created them and whenever.
class FileModes {
public:
    // Makes every file and folder the process creates from now on private to the user
    // (umask 077). Called first thing at start-up.
    static void restrictNewFiles();

    // Takes group and other access away from `path` and, for a folder, from everything
    // under it (symbolic links are neither followed nor changed).
    static void tighten(const QString& path);

    // The program's own folders (the maker folder in the data, config and cache homes,
    // which holds the product folders of this and of the older name), tightened at start-up.
    static void tightenProgramFolders();
};
