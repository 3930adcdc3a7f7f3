// Replays every input of tests/fuzz/corpus/<target> through its fuzz target, so that
// every input that ever crashed a parser is checked again by every test run.
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, fuzz::TargetFn>& targets()
{
    static std::map<std::string, fuzz::TargetFn> all;
    return all;
}

QString corpusRoot() { return QStringLiteral(QUENDUVAR_SOURCE_DIR "/tests/fuzz/corpus"); }

class CorpusReplay : public ::testing::Test {
public:
    CorpusReplay(std::string name, fuzz::TargetFn fn) : name_(std::move(name)), fn_(fn) {}

    void TestBody() override
    {
        const QDir dir(corpusRoot() + QLatin1Char('/') + QString::fromStdString(name_));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        ASSERT_FALSE(files.isEmpty()) << "no corpus for " << name_;
        for (const QString& file : files) {
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QByteArray input = f.readAll();
            // Named before it runs: a crash ends the program before any report.
            std::fprintf(stderr, "replaying %s/%s\n", name_.c_str(), qPrintable(file));
            EXPECT_EQ(fn_(reinterpret_cast<const std::uint8_t*>(input.constData()), size_t(input.size())), 0)
                << file.toStdString();
        }
    }

private:
    std::string name_;
    fuzz::TargetFn fn_;
};

// A corpus folder without a target (a renamed target, a typo) would silently not be
// replayed, and a target without a corpus would replay nothing.
TEST(FuzzCorpus, EveryCorpusFolderHasATargetAndEveryTargetACorpus)
{
    const QStringList folders = QDir(corpusRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        EXPECT_TRUE(targets().count(folder.toStdString())) << "corpus without a target: " << folder.toStdString();
    }
    for (const auto& [name, fn] : targets()) {
        EXPECT_TRUE(folders.contains(QString::fromStdString(name))) << "target without a corpus: " << name;
    }
    EXPECT_FALSE(targets().empty());
}

} // namespace

bool fuzz::registerTarget(const char* name, TargetFn fn)
{
    targets()[name] = fn;
    ::testing::RegisterTest("FuzzCorpusReplay", name, nullptr, nullptr, __FILE__, __LINE__,
                            [name = std::string(name), fn]() -> ::testing::Test* { return new CorpusReplay(name, fn); });
    return true;
}
