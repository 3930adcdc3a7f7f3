#include "CloudTestSupport.h"

#include "cloud/BackgroundUtils.h"
#include "core/FilePort.h"
#include "core/FlushbarHelper.h"
#include "stores/AppDatabase.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

namespace {

struct Toast {
    QString message;
    QColor color;
    FlushbarOptions options;
};

class RecordingToasts : public FlushbarHelper::Presenter {
public:
    QList<Toast> shown;
    void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options) override
    {
        shown.append({message, color, options});
    }
    QColor successColor() const override { return QColor(0, 160, 0); }
    QColor errorColor() const override { return QColor(200, 0, 0); }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& t : shown)
            out << t.message;
        return out;
    }
};

// A folder dialog that answers with a fixed folder, or is cancelled.
class FolderChoice : public FilePort::Presenter {
public:
    std::optional<QString> folder;
    int asked = 0;
    QCoro::Task<std::optional<QString>> saveFile(QWidget*, QString, QStringList, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(QWidget*) override
    {
        ++asked;
        auto answer = folder;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> pickFile(QWidget*, QString) override { co_return std::nullopt; }
    bool openWithDefaultApplication(const QUrl&) override { return false; }
};

class ToastsAndDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        FlushbarHelper::setPresenter(&toasts);
        FilePort::setPresenter(&dialog);
    }
    void TearDown() override
    {
        FlushbarHelper::setPresenter(nullptr);
        FilePort::setPresenter(nullptr);
    }
    RecordingToasts toasts;
    FolderChoice dialog;
};

const QStringList kStartedThenDone{QStringLiteral("DownloadStarted"), QStringLiteral("lblDownloadCompleted")};
const QStringList kStartedThenFailed{QStringLiteral("DownloadStarted"), QStringLiteral("ErrorDownloadingFile")};

} // namespace

TEST(BackgroundUtilsNames, UniquePathInAFolder)
{
    struct Case {
        const char* what;
        QStringList present;
        QString name;
        QString expected;
    };
    const QList<Case> cases = {
        {"free", {}, QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
        {"taken twice", {QStringLiteral("report.pdf"), QStringLiteral("report (1).pdf")}, QStringLiteral("report.pdf"),
         QStringLiteral("report (2).pdf")},
        {"a gap is not filled before the name itself", {QStringLiteral("report (1).pdf")}, QStringLiteral("report.pdf"),
         QStringLiteral("report.pdf")},
        {"without extension", {QStringLiteral("notes")}, QStringLiteral("notes"), QStringLiteral("notes (1)")},
        {"only the last dot", {QStringLiteral("a.tar.gz")}, QStringLiteral("a.tar.gz"), QStringLiteral("a.tar (1).gz")},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const auto& f : c.present)
            ASSERT_TRUE(writeTestFile(dir.filePath(f), "x"));
        EXPECT_EQ(runTask(BackgroundUtils::getUniqueFilePath(dir.path(), c.name)), dir.filePath(c.expected)) << c.what;
    }

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("new/deeper"));
    EXPECT_EQ(runTask(BackgroundUtils::getUniqueFilePath(missing, QStringLiteral("a.txt"))), missing + QStringLiteral("/a.txt"));
    EXPECT_TRUE(QFileInfo(missing).isDir()) << "the missing folder is created";
    EXPECT_EQ(runTask(BackgroundUtils::getUniqueFilePath(std::nullopt, QStringLiteral("a.txt"))), QString());
}

TEST(BackgroundUtilsNames, NamesFromOutsideAreReducedToABaseName)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
        {QStringLiteral("../../.bashrc"), QStringLiteral("bashrc")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("C:\\Users\\x\\evil.exe"), QStringLiteral("evil.exe")},
        {QStringLiteral("folder/"), QStringLiteral("attachment")},
        {QStringLiteral(".."), QStringLiteral("attachment")},
        {QString(), QStringLiteral("attachment")},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b\n.txt"), QStringLiteral("ab.txt")},
        {QStringLiteral("  spaced name.txt "), QStringLiteral("spaced name.txt")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BackgroundUtils::safeFileName(in), out) << in.toStdString();
}

TEST_F(ToastsAndDialogs, DownloadFileWritesBesideExistingFiles)
{
    TempHome home;
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath(QStringLiteral("report.pdf")), "old"));
    ASSERT_TRUE(writeTestFile(dir.filePath(QStringLiteral("report (1).pdf")), "older"));
    dialog.folder = dir.path();

    EXPECT_TRUE(runTask(BackgroundUtils().downloadFile(QStringLiteral("report.pdf"), QByteArray("new bytes"))));
    EXPECT_EQ(readTestFile(dir.filePath(QStringLiteral("report (2).pdf"))), QByteArray("new bytes"));
    EXPECT_EQ(readTestFile(dir.filePath(QStringLiteral("report.pdf"))), QByteArray("old"));
    EXPECT_EQ(toasts.messages(), kStartedThenDone);
    ASSERT_EQ(toasts.shown.size(), 2);
    EXPECT_EQ(toasts.shown[0].options.toastType, ToastType::caution);
    EXPECT_EQ(toasts.shown[0].options.durationMs, 1000);
    EXPECT_EQ(toasts.shown[0].color.alpha(), 0);
    EXPECT_EQ(toasts.shown[1].color, QColor(0, 160, 0));
    EXPECT_EQ(toasts.shown[1].options.durationMs, 2000);

    // A name that climbs out of the folder lands inside it under its base name.
    toasts.shown.clear();
    EXPECT_TRUE(runTask(BackgroundUtils().downloadFile(QStringLiteral("../../escape.txt"), QByteArray("e"))));
    EXPECT_EQ(readTestFile(dir.filePath(QStringLiteral("escape.txt"))), QByteArray("e"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dir.path()).dir().filePath(QStringLiteral("escape.txt"))));
}

TEST_F(ToastsAndDialogs, DownloadFileFailuresShowTheErrorToast)
{
    TempHome home;
    // Cancelled folder choice.
    dialog.folder = std::nullopt;
    EXPECT_FALSE(runTask(BackgroundUtils().downloadFile(QStringLiteral("a.txt"), QByteArray("x"))));
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_EQ(toasts.messages(), kStartedThenFailed);
    ASSERT_EQ(toasts.shown.size(), 2);
    EXPECT_EQ(toasts.shown[1].color, QColor(200, 0, 0));
    EXPECT_EQ(toasts.shown[1].options.durationMs, 3000);

    // A folder that cannot be created (a file stands in its way).
    toasts.shown.clear();
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath(QStringLiteral("blocker")), "x"));
    dialog.folder = dir.filePath(QStringLiteral("blocker/sub"));
    EXPECT_FALSE(runTask(BackgroundUtils().downloadFile(QStringLiteral("a.txt"), QByteArray("x"))));
    EXPECT_EQ(toasts.messages(), kStartedThenFailed);
}

namespace {

class AttachmentsOnTheFakeCloud : public CloudServiceFixture {
protected:
    void SetUp() override
    {
        AppDatabase::close();
        CloudServiceFixture::SetUp();
        FlushbarHelper::setPresenter(&toasts);
        BusinessApplication registered;
        registered.id = kCloudId;
        registered.url = cloud.baseUrl();
        registered.hash = cloud.varnexHash();
        registered.userId = QStringLiteral("user-1");
        AppDatabase registry;
        ASSERT_TRUE(runTask(registry.createBusinessApplication(registered)));
        ASSERT_TRUE(runTask(registry.setSelectedApplicationContext(kCloudId, cloud.baseUrl(), QStringLiteral("user-1"), 2)));

        dataKey = QByteArray(32, '\x5a');
        const auto wrapped = runTask(CryptoUtils::encryptData(CryptoValue(dataKey), CryptoValue(cloud.companyKey())));
        ASSERT_TRUE(wrapped.has_value());
        attachment.setId(QStringLiteral("att-1"));
        {
            models::AttachmentMetaData metadata;
            metadata.setDataKey(*wrapped);
            attachment.setMetadata(metadata);
        }

        cloud.route("GET", "/api/vaults/{vault}/entries/{entry}/attachments/{attachment}/file",
                    [this](const FakeHttpServer::RouteRequest& r) {
                        lastPath = r.entry.path;
                        if (r.param("attachment") != QStringLiteral("att-1"))
                            return FakeReply::json(Json{{"message", "Not found"}}, 404);
                        return FakeReply::text(fileBody, 200, "application/octet-stream");
                    });
    }
    void TearDown() override
    {
        FlushbarHelper::setPresenter(nullptr);
        CloudServiceFixture::TearDown();
        AppDatabase::close();
    }
    QByteArray encrypted(const QByteArray& plain)
    {
        const auto bytes = runTask(CryptoUtils::encryptDataAsBytes(CryptoValue(plain), CryptoValue(dataKey)));
        return bytes.value_or(QByteArray());
    }

    RecordingToasts toasts;
    QByteArray dataKey;
    QByteArray fileBody;
    QString lastPath;
    models::Attachment attachment;
};

} // namespace

TEST_F(AttachmentsOnTheFakeCloud, DownloadsAndDecryptsOrLogsWhyNot)
{
    storeCompanyKey();
    const QByteArray plain("%PDF- the attached file");
    fileBody = encrypted(plain);
    ASSERT_FALSE(fileBody.isEmpty());

    EXPECT_EQ(runTask(BackgroundUtils().downloadAttachment(QStringLiteral("v-1"), QStringLiteral("e-1"), attachment)),
              std::optional<QByteArray>(plain));
    EXPECT_EQ(lastPath, QStringLiteral("/api/vaults/v-1/entries/e-1/attachments/att-1/file"));
    EXPECT_TRUE(toasts.shown.isEmpty());

    struct Case {
        const char* what;
        QString attachmentId;
        std::optional<QString> wrappedKey; // none: keep the good one
        QByteArray body;
        QString logged;
    };
    const QList<Case> cases = {
        {"HTTP 404", QStringLiteral("gone"), std::nullopt, fileBody, QStringLiteral("Error downloading attachment: HTTP 404")},
        {"a body that decrypts to nothing", QStringLiteral("att-1"), std::nullopt, QByteArray("not a cipher text"), QString()},
        {"a data key that does not decrypt", QStringLiteral("att-1"), QStringLiteral("AAAA"), fileBody,
         QStringLiteral("Error in downloadAttachment: ")},
    };
    for (const auto& c : cases) {
        toasts.shown.clear();
        LogHelper::dispose();
        QFile::remove(LogHelper::getLogFilePath());
        models::Attachment a = attachment;
        a.setId(c.attachmentId);
        if (c.wrappedKey)
            {
                models::AttachmentMetaData metadata;
                metadata.setDataKey(c.wrappedKey);
                a.setMetadata(metadata);
            }
        fileBody = c.body;
        EXPECT_FALSE(runTask(BackgroundUtils().downloadAttachment(QStringLiteral("v-1"), QStringLiteral("e-1"), a)).has_value())
            << c.what;
        EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("ErrorDownloadingFile")}) << c.what;
        if (!c.logged.isEmpty())
            EXPECT_TRUE(readLogFile().contains(c.logged)) << c.what << ": " << readLogFile().toStdString();
    }
}

TEST_F(AttachmentsOnTheFakeCloud, WithoutCompanyKeyNothingIsFetched)
{
    const int before = cloud.count("GET", "/api/vaults/v-1/entries/e-1/attachments/att-1/file");
    EXPECT_FALSE(runTask(BackgroundUtils().downloadAttachment(QStringLiteral("v-1"), QStringLiteral("e-1"), attachment)).has_value());
    EXPECT_EQ(cloud.count("GET", "/api/vaults/v-1/entries/e-1/attachments/att-1/file"), before);
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error in downloadAttachment: ")));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("ErrorDownloadingFile")});
}
