#include "core/FilePort.h"
#include "core/LogHelper.h"
#include "stores/FileHelper.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

using models::DocumentConnectionType;

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Telemetry files of one test: not a development computer unless asked.
struct TelemetryHome {
    explicit TelemetryHome(bool dev = false)
    {
        FileHelper::setDevelopmentComputerCheck([dev]() -> QCoro::Task<bool> { co_return dev; });
    }
    ~TelemetryHome()
    {
        FileHelper::setDevelopmentComputerCheck({});
        FileHelper::setTelemetryMonitor({});
        LogHelper::dispose();
    }
    TempHome home;
};

} // namespace

TEST(FileKinds, NamesMapToDocumentKindsByTheirLastExtension)
{
    const struct {
        const char* name;
        DocumentConnectionType kind;
    } cases[] = {
        {"Report.PDF", DocumentConnectionType::PDF},      {"archive.tar.gz", DocumentConnectionType::Default},
        {"README", DocumentConnectionType::Default},      {"photo.JPG", DocumentConnectionType::Image},
        {"photo.jpeg", DocumentConnectionType::Default},  {"trailing.", DocumentConnectionType::Default},
        {"docx", DocumentConnectionType::Word},           {"cert.p12", DocumentConnectionType::Certificate},
        {"page.XHTML", DocumentConnectionType::Html},     {"conn.rdd", DocumentConnectionType::DataSourceConfiguration},
        {"list.csv", DocumentConnectionType::Default},    {"", DocumentConnectionType::Default},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileHelper::getFileType(QString::fromUtf8(c.name)), c.kind) << c.name;
    }
    EXPECT_EQ(FileHelper::getType(QStringLiteral("/x/a.png")), QStringLiteral("image"));
    EXPECT_EQ(FileHelper::getType(QStringLiteral("/x/a.pdf")), QStringLiteral("application"));
    EXPECT_EQ(FileHelper::getType(QStringLiteral("/x/a.zz9unknown")), QString());
}

TEST(FileKinds, NoExtensionStandsUnderTwoKinds)
{
    QStringList seen;
    for (const auto& [kind, extensions] : FileHelper::fileTypes()) {
        for (const QString& e : extensions) {
            EXPECT_FALSE(seen.contains(e)) << e.toStdString();
            seen << e;
        }
    }
}

TEST(FileSizes, ReadableSizes)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 Byte"},       {-3, "0 Byte"},          {1, "1 Bytes"},          {1023, "1023 Bytes"},
        {1024, "1 KB"},      {1536, "1.5 KB"},        {2047, "2.0 KB"},        {1048575, "1024.0 KB"},
        {26214400, "25 MB"}, {1073741824, "1 GB"},    {1099511627776LL * 3, "3 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileHelper::formatFileSize(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
    }
}

TEST(TelemetryBuffer, TenAppendsAtOnceEndAsOneFileOfTenEvents)
{
    TelemetryHome t;
    QList<Json> heard;
    FileHelper::setTelemetryMonitor([&heard](const Json& e, const QString&) { heard << e; });
    std::vector<QCoro::Task<>> pending;
    for (int i = 0; i < 10; ++i) {
        pending.push_back(FileHelper::writeOpenSearchEvent(Json{{"n", i}}, QStringLiteral("general_events")));
    }
    for (auto& task : pending) {
        runTask(std::move(task));
    }
    EXPECT_EQ(heard.size(), 10);
    const auto drained = runTask(FileHelper::readOpenSearchEvents());
    ASSERT_TRUE(drained.has_value());
    ASSERT_EQ(drained->size(), 1);
    EXPECT_EQ(drained->at(0).indexName, QStringLiteral("general_events"));
    ASSERT_EQ(drained->at(0).events.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(drained->at(0).events[i]["n"], i);
    }
    // Drained files are gone; a second drain finds nothing.
    EXPECT_TRUE(runTask(FileHelper::readOpenSearchEvents())->isEmpty());
}

TEST(TelemetryBuffer, DrainDeletesDamagedAndEmptyFilesAndSkipsDotFiles)
{
    TelemetryHome t;
    const QString folder = FileHelper::openSearchFolder();
    EXPECT_EQ(runTask(FileHelper::readOpenSearchEvents()), std::nullopt); // no folder yet
    writeText(folder + QStringLiteral("/object"), R"({"not":"an array"})");
    writeText(folder + QStringLiteral("/empty"), "[]");
    writeText(folder + QStringLiteral("/garbage"), "\x01\x02not json");
    writeText(folder + QStringLiteral("/.keep"), "[1]");
    writeText(folder + QStringLiteral("/feature_events"), R"([{"a":1}])");
    const auto drained = runTask(FileHelper::readOpenSearchEvents());
    ASSERT_TRUE(drained.has_value());
    ASSERT_EQ(drained->size(), 1);
    EXPECT_EQ(drained->at(0).indexName, QStringLiteral("feature_events"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{".keep"});
}

TEST(TelemetryBuffer, DevelopmentComputersPrefixTheirFiles)
{
    TelemetryHome t(true);
    runTask(FileHelper::writeOpenSearchEvent(Json{{"e", 1}}, QStringLiteral("datasource_events")));
    EXPECT_TRUE(QFile::exists(FileHelper::openSearchFolder() + QStringLiteral("/dev-datasource_events")));
    const auto drained = runTask(FileHelper::readOpenSearchEvents());
    ASSERT_EQ(drained->size(), 1);
    EXPECT_EQ(drained->at(0).indexName, QStringLiteral("dev-datasource_events"));
}

TEST(TelemetryBuffer, AnAppendAfterADamagedFileKeepsTheNewEvent)
{
    TelemetryHome t;
    writeText(FileHelper::openSearchFolder() + QStringLiteral("/general_events"), R"({"broken":true})");
    runTask(FileHelper::writeOpenSearchEvent(Json{{"e", 2}}, QStringLiteral("general_events")));
    const auto drained = runTask(FileHelper::readOpenSearchEvents());
    ASSERT_EQ(drained->size(), 1);
    EXPECT_EQ(drained->at(0).events, (QList<Json>{Json{{"e", 2}}}));
}

namespace {
struct PickerDouble : FilePort::Presenter {
    PickerDouble() { FilePort::setPresenter(this); }
    ~PickerDouble() override { FilePort::setPresenter(nullptr); }
    QCoro::Task<std::optional<QString>> saveFile(QWidget*, QString, QStringList, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(QWidget*) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> pickFile(QWidget*, QString) override
    {
        lockSkippedWhileOpen = skipLocked;
        const std::optional<QString> chosen = answer;
        co_return chosen;
    }
    bool openWithDefaultApplication(const QUrl&) override { return false; }
    std::optional<QString> answer;
    bool skipLocked = false;
    bool lockSkippedWhileOpen = false;
};
} // namespace

TEST(FilePicker, HoldsTheLockOffWhileOpenAndHandsTheFileOn)
{
    PickerDouble picker;
    FileHelper::setSkipLockedSetter([&picker](bool on) { picker.skipLocked = on; });
    std::function<QCoro::Task<QString>(QString, QWidget*)> upload = [](QString path, QWidget*) -> QCoro::Task<QString> {
        co_return QStringLiteral("uploaded ") + path;
    };
    EXPECT_EQ(runTask(FileHelper::showFilePickerSelector<QString>(upload, nullptr)), std::nullopt);
    EXPECT_TRUE(picker.lockSkippedWhileOpen);
    EXPECT_FALSE(picker.skipLocked);
    picker.answer = QStringLiteral("/tmp/a.txt");
    EXPECT_EQ(runTask(FileHelper::showFilePickerSelector<QString>(upload, nullptr, true)), QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(runTask(FileHelper::showFilePickerSelector<QString>(upload, nullptr)), QStringLiteral("uploaded /tmp/a.txt"));
    EXPECT_FALSE(picker.skipLocked);
    FileHelper::setSkipLockedSetter({});
}
