#pragma once

#include <QObject>

// What the desktop says about light and dark. The program installs its reader
// at start (it talks to the desktop; the module does not); without one the
// module falls back to the application palette.
class PlatformColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Preference { noPreference, dark, light };

    using QObject::QObject;
    ~PlatformColorScheme() override;

    virtual Preference preference() const = 0;

    // The installed reader, or null. The installer keeps ownership and must
    // uninstall it (install(nullptr)) before destroying it.
    static PlatformColorScheme* instance();
    static void install(PlatformColorScheme* reader);

signals:
    // The desktop's preference changed.
    void changed();
};
