#include "FuzzTarget.h"

#include "core/JsonLimits.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

int textDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '\0':
            // The JSON reader takes a zero byte for the end of the text.
            return deepest;
        case '"': inString = true; break;
        case '[':
        case '{':
            ++depth;
            deepest = std::max(deepest, depth);
            break;
        case ']':
        case '}':
            if (depth > 0) {
                --depth;
            }
            break;
        default: break;
        }
    }
    return deepest;
}

void checkDepthRefused(std::string_view text, bool accepted)
{
    if (accepted && textDepth(text) > kMaxJsonDepth) {
        fail("a text nested deeper than the JSON nesting limit was accepted");
    }
}

const QString& fuzzHome()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        if (!d->isValid()) {
            fail("no temporary folder");
        }
        const QByteArray path = QFile::encodeName(d->path());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QByteArray sub = path + '/' + name;
            QDir().mkpath(QString::fromLocal8Bit(sub));
            qputenv(name, sub);
        }
        const QByteArray programData = path + "/programdata";
        QDir().mkpath(QString::fromLocal8Bit(programData));
        qputenv("QUENDUVAR_PROGRAMDATA_DIR", programData);
        return d;
    }();
    static const QString path = dir->path();
    return path;
}

} // namespace fuzz
