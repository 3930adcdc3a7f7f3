#include "http/AtelionSecureStorage.h"
#include "http/DpapiJsonFileMapStorage.h"
#include "http/LegacySecureStore.h"
#include "securestore/ProtectedData.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "core/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

// The earlier store, recording every call.
class FakeLegacyStore : public LegacySecureStore {
public:
    QMap<QString, QString> items;
    QStringList calls;
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        calls << "read:" + key;
        if (items.contains(key)) {
            co_return items.value(key);
        }
        co_return std::nullopt;
    }
    QCoro::Task<> remove(QString key) override
    {
        calls << "remove:" + key;
        items.remove(key);
        co_return;
    }
    QCoro::Task<bool> containsKey(QString key) override
    {
        calls << "contains:" + key;
        co_return items.contains(key);
    }
};

QByteArray fileBytes(const QString& path) { return readTestFile(path); }
void writeBytes(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeTestFile(path, bytes)); }

// Writes `plain` as the protected content of the storage file.
void writeProtected(const QByteArray& plain)
{
    const QByteArray blob = securestore::ProtectedData(DpapiJsonFileMapStorage::keyFilePath()).protect(plain);
    writeBytes(DpapiJsonFileMapStorage::filePath(), blob);
}

QStringList corruptCopies()
{
    const QFileInfo file(DpapiJsonFileMapStorage::filePath());
    return QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}

class SecureStorage : public ::testing::Test {
protected:
    void SetUp() override { LogHelper::dispose(); }
    void TearDown() override
    {
        LegacySecureStore::install(nullptr);
        LogHelper::dispose();
    }
    std::shared_ptr<FakeLegacyStore> installLegacy()
    {
        auto legacy = std::make_shared<FakeLegacyStore>();
        LegacySecureStore::install(legacy);
        return legacy;
    }
    TempHome home;
    AtelionSecureStorage storage;
};

} // namespace

TEST_F(SecureStorage, ValuesRoundTripAcrossInstancesAndNeverLieInClearOnDisk)
{
    // Invisible characters are part of a secret and survive.
    const QString secrets[] = {QStringLiteral("correct horse battery staple"),
                               QStringLiteral("p\u00e4ss\u00a0w\u00f6rd\u2000\ufeff"),
                               QStringLiteral("{\"accessToken\":\"eyJhbGciOi.payload.sig\"}")};
    for (int i = 0; i < 3; ++i) {
        runTask(storage.write(QStringLiteral("key") + QString::number(i), secrets[i]));
    }
    AtelionSecureStorage other;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runTask(other.read(QStringLiteral("key") + QString::number(i))), secrets[i]);
    }
    const QByteArray onDisk = fileBytes(DpapiJsonFileMapStorage::filePath());
    ASSERT_FALSE(onDisk.isEmpty());
    for (const QString& s : secrets) {
        EXPECT_FALSE(onDisk.contains(s.toUtf8()));
        EXPECT_FALSE(onDisk.contains(s.left(8).toUtf8()));
    }
    EXPECT_FALSE(onDisk.contains("key0"));

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(DpapiJsonFileMapStorage::keyFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(DpapiJsonFileMapStorage::filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(SecureStorage, AbsentFileAbsentKeysAndNullWrites)
{
    EXPECT_FALSE(runTask(storage.read(QStringLiteral("x"))).has_value());
    EXPECT_FALSE(runTask(storage.containsKey(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(DpapiJsonFileMapStorage::filePath()));

    runTask(storage.write(QStringLiteral("x"), QStringLiteral("v")));
    runTask(storage.write(QStringLiteral("x"), std::nullopt));
    EXPECT_EQ(runTask(storage.read(QStringLiteral("x"))), QStringLiteral("v"));
    EXPECT_TRUE(runTask(storage.remove(QStringLiteral("x"))));
    EXPECT_FALSE(runTask(storage.containsKey(QStringLiteral("x"))));
}

TEST_F(SecureStorage, DeletingAnAbsentKeyDoesNotRewriteTheFile)
{
    runTask(storage.write(QStringLiteral("a"), QStringLiteral("1")));
    const QByteArray before = fileBytes(DpapiJsonFileMapStorage::filePath());
    auto legacy = installLegacy();
    EXPECT_TRUE(runTask(storage.remove(QStringLiteral("missing"))));
    // Every save draws a new nonce, so equal bytes mean no save.
    EXPECT_EQ(fileBytes(DpapiJsonFileMapStorage::filePath()), before);
    EXPECT_EQ(legacy->calls, QStringList{QStringLiteral("remove:missing")});
}

TEST_F(SecureStorage, ValuesOfTheEarlierStoreMoveIntoTheFile)
{
    auto legacy = installLegacy();
    legacy->items.insert(QStringLiteral("old"), QStringLiteral("from before"));

    EXPECT_TRUE(runTask(storage.containsKey(QStringLiteral("old"))));
    EXPECT_TRUE(legacy->items.contains(QStringLiteral("old"))); // contains does not migrate

    EXPECT_EQ(runTask(storage.read(QStringLiteral("old"))), QStringLiteral("from before"));
    EXPECT_FALSE(legacy->items.contains(QStringLiteral("old")));
    legacy->calls.clear();
    EXPECT_EQ(runTask(storage.read(QStringLiteral("old"))), QStringLiteral("from before"));
    EXPECT_EQ(legacy->calls, QStringList{QStringLiteral("remove:old")});

    // Without backward compatibility the earlier store is never touched.
    legacy->calls.clear();
    AtelionSecureStorage app(false);
    runTask(app.write(QStringLiteral("masterPassword"), QStringLiteral("hash")));
    EXPECT_EQ(runTask(app.read(QStringLiteral("masterPassword"))), QStringLiteral("hash"));
    EXPECT_FALSE(runTask(app.containsKey(QStringLiteral("nothing"))));
    runTask(app.remove(QStringLiteral("masterPassword")));
    EXPECT_TRUE(legacy->calls.isEmpty()) << legacy->calls.join(',').toStdString();
}

TEST_F(SecureStorage, MembersThatAreNotTextsAreDropped)
{
    writeProtected(R"({"keep":"v","n":1,"o":{"a":"b"},"z":null,"last":"w"})");
    runTask(storage.write(QStringLiteral("new"), QStringLiteral("x")));
    const Json map = DpapiJsonFileMapStorage().load();
    std::vector<std::string> keys;
    for (auto it = map.begin(); it != map.end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"keep", "last", "new"}));
}

TEST_F(SecureStorage, DamagedFilesAreMovedAsideAndTheStoreKeepsWorking)
{
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"random bytes", [] { writeBytes(DpapiJsonFileMapStorage::filePath(), QByteArray(200, '\x5a')); }},
        {"JSON array", [] { writeProtected("[\"a\",\"b\"]"); }},
        {"JSON number", [] { writeProtected("42"); }},
        {"JSON text", [] { writeProtected("\"text\""); }},
        {"invalid UTF-8", [] { writeProtected("{\"a\":\"\xff\xfe\"}"); }},
        {"tampered", [] {
             runTask(AtelionSecureStorage().write(QStringLiteral("k"), QStringLiteral("v")));
             QByteArray b = fileBytes(DpapiJsonFileMapStorage::filePath());
             b[b.size() - 1] = static_cast<char>(b[b.size() - 1] ^ 1);
             writeBytes(DpapiJsonFileMapStorage::filePath(), b);
         }},
        {"lost key file", [] {
             runTask(AtelionSecureStorage().write(QStringLiteral("k"), QStringLiteral("v")));
             QFile::remove(DpapiJsonFileMapStorage::keyFilePath());
         }},
    };
    for (const Case& c : cases) {
        TempHome inner;
        LogHelper::dispose();
        c.damage();
        const QByteArray damaged = fileBytes(DpapiJsonFileMapStorage::filePath());

        EXPECT_FALSE(runTask(storage.read(QStringLiteral("k"))).has_value()) << c.name;
        const QStringList aside = corruptCopies();
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_EQ(fileBytes(QFileInfo(DpapiJsonFileMapStorage::filePath()).absolutePath() + "/" + aside[0]), damaged);
        EXPECT_TRUE(readLogFile().contains(QStringLiteral("moved aside to "))) << c.name;

        runTask(storage.write(QStringLiteral("k"), QStringLiteral("fresh")));
        EXPECT_EQ(runTask(storage.read(QStringLiteral("k"))), QStringLiteral("fresh")) << c.name;
    }
}

TEST_F(SecureStorage, AFileThatCannotBeReadFailsWritesInsteadOfReplacingIt)
{
    // Something that exists under the file's name but cannot be read as a file.
    QDir().mkpath(DpapiJsonFileMapStorage::filePath());
    EXPECT_THROW(runTask(storage.write(QStringLiteral("b"), QStringLiteral("2"))), SecureStorageException);
    EXPECT_FALSE(runTask(storage.read(QStringLiteral("b"))).has_value());
    EXPECT_TRUE(QFileInfo(DpapiJsonFileMapStorage::filePath()).isDir());
    EXPECT_TRUE(corruptCopies().isEmpty());
}

TEST_F(SecureStorage, ChangesFromSeveralThreadsAllSurvive)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            const DpapiJsonFileMapStorage file;
            for (int i = 0; i < kEach; ++i) {
                file.update([&](Json& map) {
                    map["t" + std::to_string(t) + "-" + std::to_string(i)] = "v";
                    return true;
                });
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    EXPECT_EQ(DpapiJsonFileMapStorage().load().size(), static_cast<size_t>(kThreads * kEach));
}

namespace {

QStringList keyFileSiblings()
{
    const QFileInfo key(DpapiJsonFileMapStorage::keyFilePath());
    return QDir(key.absolutePath()).entryList({key.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST_F(SecureStorage, AnEmptyKeyFileCountsAsMissingOnlyWhileNothingIsProtected)
{
    // What a crash while an earlier version created the key left behind.
    writeBytes(DpapiJsonFileMapStorage::keyFilePath(), QByteArray());
    runTask(storage.write(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(runTask(AtelionSecureStorage().read(QStringLiteral("k"))), QStringLiteral("v"));
    EXPECT_EQ(fileBytes(DpapiJsonFileMapStorage::keyFilePath()).size(), securestore::ProtectedData::kKeyBytes);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(DpapiJsonFileMapStorage::keyFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(keyFileSiblings(), QStringList{QFileInfo(DpapiJsonFileMapStorage::keyFilePath()).fileName()});

    // With protected data beside it, an empty key is damage: sealing fails loudly and
    // neither the key file nor the data is replaced.
    const QByteArray sealed = fileBytes(DpapiJsonFileMapStorage::filePath());
    writeBytes(DpapiJsonFileMapStorage::keyFilePath(), QByteArray());
    const securestore::ProtectedData guarded(DpapiJsonFileMapStorage::keyFilePath(), DpapiJsonFileMapStorage::filePath());
    EXPECT_THROW(guarded.protect("{}"), securestore::ProtectionError);
    EXPECT_TRUE(fileBytes(DpapiJsonFileMapStorage::keyFilePath()).isEmpty());
    EXPECT_EQ(fileBytes(DpapiJsonFileMapStorage::filePath()), sealed);
    // Without knowing of any data it is damage as well.
    EXPECT_THROW(securestore::ProtectedData(DpapiJsonFileMapStorage::keyFilePath()).protect("{}"),
                 securestore::ProtectionError);
}

TEST_F(SecureStorage, RacingFirstUsesAgreeOnOneKeyAndLeaveNoPartFiles)
{
    constexpr int kThreads = 8;
    std::vector<QByteArray> blobs(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &blobs] {
            blobs[size_t(t)] = securestore::ProtectedData(DpapiJsonFileMapStorage::keyFilePath(),
                                                          DpapiJsonFileMapStorage::filePath())
                                   .protect(QByteArray::number(t));
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    const securestore::ProtectedData data(DpapiJsonFileMapStorage::keyFilePath());
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(data.unprotect(blobs[size_t(t)]), QByteArray::number(t));
    }
    EXPECT_EQ(keyFileSiblings(), QStringList{QFileInfo(DpapiJsonFileMapStorage::keyFilePath()).fileName()});
}
