#pragma once

#include <QString>
#include <QStringList>

// The folders the program keeps its files in. Windows folder names map onto the
// XDG folders: LOCALAPPDATA (application support) -> XDG data home, APPDATA
// (roaming) -> XDG config home, the temporary/cache folder -> XDG cache home,
// ProgramData -> /etc. Each can be redirected through the environment so tests
// run inside a temporary home:
//   XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME   (standard)
//   QUENDUVAR_PROGRAMDATA_DIR                        (instead of /etc)
class AppPaths {
public:
    static inline const QString kMakerFolder = QStringLiteral("net.quenduvar");
    static inline const QString kProductFolder = QStringLiteral("Quenduvar Password Manager");
    // The product folder name of older versions; their data is migrated at start.
    static inline const QString kLegacyProductFolder = QStringLiteral("Atelion");

    static QString dataHome();     // XDG data home
    static QString configHome();   // XDG config home
    static QString cacheHome();    // XDG cache home
    static QString programDataRoot(); // "/etc" unless overridden

    // <data home>/net.quenduvar/Quenduvar Password Manager
    static QString applicationSupportDir();
    // <config home>/net.quenduvar/Quenduvar Password Manager
    static QString roamingDir();
    // <cache home>/net.quenduvar/Quenduvar Password Manager
    static QString cacheDir();
    // <program data>/net.quenduvar/Quenduvar Password Manager
    static QString programDataDir();
    // The same three roots with the older versions' product folder.
    static QString legacyApplicationSupportDir();
    static QString legacyRoamingDir();
    static QString legacyProgramDataDir();
    // The folder the running program lives in (empty when unknown).
    static QString programDir();
    // Where a native library shipped with the program is opened from, in
    // order: the program's folder, $QUENDUVAR_BIN_DIR, then the bare file name
    // for the loader's own search (never the working folder).
    static QStringList nativeLibraryCandidates(const QString& fileName);
};
