#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points HOME, the XDG folders (the runtime folder too) and the ProgramData stand-in at a fresh temporary
// folder for as long as it lives, and restores the old values afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    Saved m_saved[6];
};
