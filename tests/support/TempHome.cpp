#include "support/TempHome.h"

#include <QDir>
#include <QFile>

namespace {
const char* const kVars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "QUENDUVAR_PROGRAMDATA_DIR", "XDG_RUNTIME_DIR"};
const char* const kSub[] = {"", "/.local/share", "/.config", "/.cache", "/etc", "/run"};
} // namespace

TempHome::TempHome()
{
    for (int i = 0; i < 6; ++i) {
        m_saved[i] = {kVars[i], qgetenv(kVars[i]), qEnvironmentVariableIsSet(kVars[i])};
        const QString p = m_dir.path() + QString::fromLatin1(kSub[i]);
        QDir().mkpath(p);
        if (i == 5) {
            // A runtime folder is private, or Qt complains about it.
            QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv(kVars[i], p.toLocal8Bit());
    }
}

TempHome::~TempHome()
{
    for (const Saved& s : m_saved) {
        if (s.wasSet) {
            qputenv(s.name, s.value);
        } else {
            qunsetenv(s.name);
        }
    }
}
