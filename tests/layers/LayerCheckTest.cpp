#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int exitCode;
    QString errors;
};

// Builds a tiny tree of source files (path -> content) and runs the check on it.
Result checkTree(const QList<std::pair<QString, QString>>& files)
{
    QTemporaryDir root;
    for (const auto& [path, content] : files) {
        const QString full = root.path() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        f.open(QIODevice::WriteOnly);
        f.write(content.toUtf8());
    }
    QProcess process;
    process.start(QStringLiteral("bash"), {QStringLiteral(QUENDUVAR_SOURCE_DIR "/scripts/check-layers"), root.path()});
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QString include(const char* path)
{
    return QStringLiteral("#pragma once\n#include \"%1\"\n").arg(QString::fromLatin1(path));
}

} // namespace

TEST(LayerCheck, PlantedIncludes)
{
    // Every tree holds these headers, so includes name real files.
    const QList<std::pair<QString, QString>> base = {
        {QStringLiteral("src/app/core/Json.h"), QStringLiteral("#pragma once\n")},
        {QStringLiteral("src/app/shell/Shell.h"), QStringLiteral("#pragma once\n")},
        {QStringLiteral("src/app/state/State.h"), QStringLiteral("#pragma once\n")},
        {QStringLiteral("src/app/desktop/Screen.h"), QStringLiteral("#pragma once\n")},
        {QStringLiteral("src/platform/cryptolib/CryptoLib.h"), QStringLiteral("#pragma once\n")},
    };
    struct Case {
        const char* name;
        const char* file;
        QString content;
        bool passes;
    };
    const Case cases[] = {
        {"core includes desktop", "src/app/core/Bad.h", include("desktop/Screen.h"), false},
        {"ui includes desktop", "src/app/ui/Bad.cpp", include("desktop/Screen.h"), false},
        {"relative upward include", "src/app/core/sub/Bad.h", include("../../desktop/Screen.h"), false},
        {"angled upward include", "src/app/shell/Bad.h", QStringLiteral("#include <state/State.h>\n"), false},
        {"spaced directive", "src/app/core/Bad.h", QStringLiteral("  #  include   \"shell/Shell.h\"\n"), false},
        {"platform includes app", "src/platform/keylib/Bad.cpp", include("core/Json.h"), false},
        {"platform includes app by path", "src/platform/keylib/Bad.cpp", include("../../app/core/Json.h"), false},
        {"file outside the layers", "src/app/misc/Odd.h", QStringLiteral("#pragma once\n"), false},
        {"main includes all", "src/app/main/Good.cpp", include("desktop/Screen.h"), true},
        {"later includes earlier", "src/app/desktop/Good.cpp", include("core/Json.h"), true},
        {"same layer", "src/app/shell/Good.cpp", include("shell/Shell.h"), true},
        {"app includes platform", "src/app/core/Good.cpp", include("cryptolib/CryptoLib.h"), true},
        {"platform includes itself", "src/platform/cryptolib/Good.cpp", include("cryptolib/CryptoLib.h"), true},
        {"system headers", "src/app/core/Good.cpp", QStringLiteral("#include <QString>\n#include <sodium.h>\n"), true},
        {"commented out", "src/app/core/Good.cpp", QStringLiteral("// #include \"desktop/Screen.h\"\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto files = base;
        files.append({QString::fromLatin1(c.file), c.content});
        const Result r = checkTree(files);
        EXPECT_EQ(r.exitCode == 0, c.passes) << r.errors.toStdString();
        if (!c.passes) {
            EXPECT_TRUE(r.errors.contains(QString::fromLatin1(c.file))) << r.errors.toStdString();
        }
    }
}

TEST(LayerCheck, NamesEveryViolationWithItsLine)
{
    const Result r = checkTree({
        {QStringLiteral("src/app/desktop/Screen.h"), QStringLiteral("#pragma once\n")},
        {QStringLiteral("src/app/core/A.h"), QStringLiteral("#pragma once\n\n#include \"desktop/Screen.h\"\n")},
        {QStringLiteral("src/app/ui/B.cpp"), QStringLiteral("#include \"desktop/Screen.h\"\n")},
    });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.errors.contains(QStringLiteral("src/app/core/A.h:3"))) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains(QStringLiteral("src/app/ui/B.cpp:1"))) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains(QStringLiteral("2 layering violation(s)"))) << r.errors.toStdString();
}
