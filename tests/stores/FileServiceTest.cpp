#include "core/DialogHelper.h"
#include "core/FilePort.h"
#include "core/WorkingFolder.h"
#include "stores/AppDatabase.h"
#include "stores/FileService.h"
#include "stores/StoreTestHome.h"
#include "support/Async.h"
#include "support/TempHome.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

#include <sys/stat.h>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modeOf(const QString& path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

struct LocalEntry {
    QByteArray name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    QByteArray extra;
    QByteArray payload;
    quint32 size = 0;
};

// The local entries of an archive, read straight from its bytes.
QList<LocalEntry> localEntries(const QByteArray& zip)
{
    QList<LocalEntry> out;
    qsizetype pos = 0;
    const auto* p = reinterpret_cast<const uchar*>(zip.constData());
    while (pos + 30 <= zip.size() && qFromLittleEndian<quint32>(p + pos) == 0x04034b50) {
        LocalEntry e;
        e.flags = qFromLittleEndian<quint16>(p + pos + 6);
        e.method = qFromLittleEndian<quint16>(p + pos + 8);
        e.crc = qFromLittleEndian<quint32>(p + pos + 14);
        const quint32 csize = qFromLittleEndian<quint32>(p + pos + 18);
        e.size = qFromLittleEndian<quint32>(p + pos + 22);
        const quint16 nameLen = qFromLittleEndian<quint16>(p + pos + 26);
        const quint16 extraLen = qFromLittleEndian<quint16>(p + pos + 28);
        e.name = zip.mid(pos + 30, nameLen);
        e.extra = zip.mid(pos + 30 + nameLen, extraLen);
        e.payload = zip.mid(pos + 30 + nameLen + extraLen, csize);
        pos += 30 + nameLen + extraLen + csize;
        out << e;
    }
    return out;
}

QByteArray inflateRaw(const QByteArray& in)
{
    z_stream s{};
    inflateInit2(&s, -MAX_WBITS);
    QByteArray out;
    QByteArray buf(65536, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    s.avail_in = uInt(in.size());
    int rc = Z_OK;
    do {
        s.next_out = reinterpret_cast<Bytef*>(buf.data());
        s.avail_out = uInt(buf.size());
        rc = inflate(&s, Z_NO_FLUSH);
        out.append(buf.constData(), buf.size() - s.avail_out);
    } while (rc == Z_OK);
    inflateEnd(&s);
    return rc == Z_STREAM_END ? out : QByteArray("<inflate failed>");
}

bool have7z()
{
    return !QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty();
}

// Runs 7z in `dir`; its exit code.
int run7z(const QStringList& args, const QString& dir, QByteArray* output = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("7z"), args);
    p.waitForFinished(60000);
    if (output) {
        *output = p.readAll();
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class RecordingFiles : public FilePort::Presenter, public DialogHelper::Presenter {
public:
    RecordingFiles()
    {
        FilePort::setPresenter(this);
        DialogHelper::setPresenter(this);
    }
    ~RecordingFiles() override
    {
        FilePort::setPresenter(nullptr);
        DialogHelper::setPresenter(nullptr);
    }
    QCoro::Task<std::optional<QString>> saveFile(QWidget*, QString name, QStringList exts, QString) override
    {
        askedName = name;
        askedExtensions = exts;
        const std::optional<QString> chosen = savePath; // co_return of a member would move it
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> chooseFolder(QWidget*) override
    {
        const std::optional<QString> chosen = savePath;
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> pickFile(QWidget*, QString) override
    {
        const std::optional<QString> chosen = savePath;
        co_return chosen;
    }
    bool openWithDefaultApplication(const QUrl& url) override
    {
        opened << url.toLocalFile();
        return true;
    }
    QCoro::Task<bool> showAtelionDialog(QWidget*, AtelionDialogOptions options) override
    {
        dialogs << (options.title + u'|' + options.content);
        co_return true;
    }

    std::optional<QString> savePath;
    QString askedName;
    QStringList askedExtensions;
    QStringList opened;
    QStringList dialogs;
};

} // namespace

// ---- the archive writer

TEST(ZipArchive, APasswordArchiveOpensOnlyWithItsPasswordAndCarriesTheAesField)
{
    TempHome home;
    const QString src = home.path() + QStringLiteral("/export.json");
    const QByteArray content = QByteArray("{\"entries\":[") + QByteArray(5000, 'x') + "]}";
    writeText(src, content);
    const QString target = home.path() + QStringLiteral("/out/EntryList.zip");
    ASSERT_TRUE(FileService::writeEncryptedZip(target, {{src}, QStringLiteral("EntryList.zip"), QStringLiteral("s3cr\u00e9t"), 9}));

    const QList<LocalEntry> entries = localEntries(readAll(target));
    ASSERT_EQ(entries.size(), 1);
    const LocalEntry& e = entries[0];
    EXPECT_EQ(e.name, "export.json");
    EXPECT_EQ(e.method, 99);
    EXPECT_EQ(e.flags & 0x0801, 0x0801); // encrypted, UTF-8 names
    EXPECT_EQ(e.crc, quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size()))));
    // 0x9901, 7 bytes: vendor version 1 (AE-1), "AE", strength 3 (256 bits), method 8.
    EXPECT_EQ(e.extra.toHex(), QByteArray("019907000100414503") + "0800");

    // Decrypt it by the format's own rules: verifier, authentication code, data.
    const QByteArray salt = e.payload.left(16);
    const QByteArray keys = zip::aes::deriveKeys(QStringLiteral("s3cr\u00e9t").toUtf8(), salt);
    EXPECT_EQ(e.payload.mid(16, 2), keys.right(2));
    const QByteArray encrypted = e.payload.mid(18, e.payload.size() - 28);
    EXPECT_EQ(e.payload.right(10), zip::aes::authCode(keys.mid(32, 32), encrypted));
    EXPECT_EQ(inflateRaw(zip::aes::ctr(keys.left(32), encrypted)), content);

    if (!have7z()) {
        GTEST_SKIP() << "7z (p7zip-full) is not installed: the archive was checked by its bytes only";
    }
    const QString outDir = home.path() + QStringLiteral("/x");
    QDir().mkpath(outDir);
    EXPECT_NE(run7z({"x", "-y", "-pwrong", target}, outDir), 0);
    EXPECT_NE(run7z({"x", "-y", "-p", target}, outDir), 0);
    QFile::remove(outDir + QStringLiteral("/export.json"));
    EXPECT_EQ(run7z({"x", "-y", QStringLiteral("-ps3cr\u00e9t"), target}, outDir), 0);
    EXPECT_EQ(readAll(outDir + QStringLiteral("/export.json")), content);
}

TEST(ZipArchive, AnEmptyPasswordGivesAPlainDeflatedArchive)
{
    TempHome home;
    const QString src = home.path() + QStringLiteral("/list.csv");
    writeText(src, QByteArray(2000, 'a'));
    const QString target = home.path() + QStringLiteral("/plain.zip");
    ASSERT_TRUE(FileService::writeEncryptedZip(target, {{src}, QStringLiteral("plain.zip"), QString(), 9}));
    const auto entries = localEntries(readAll(target));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].method, 8);
    EXPECT_EQ(entries[0].flags & 1, 0);
    EXPECT_EQ(inflateRaw(entries[0].payload), QByteArray(2000, 'a'));
    if (have7z()) {
        const QString outDir = home.path() + QStringLiteral("/x");
        QDir().mkpath(outDir);
        EXPECT_EQ(run7z({"x", "-y", target}, outDir), 0);
        EXPECT_EQ(readAll(outDir + QStringLiteral("/list.csv")), QByteArray(2000, 'a'));
    }
}

TEST(ZipArchive, VanishedPathsAndLinksGiveNoArchive)
{
    TempHome home;
    const QString target = home.path() + QStringLiteral("/none.zip");
    const QString real = home.path() + QStringLiteral("/real.txt");
    writeText(real, "x");
    const QString link = home.path() + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_FALSE(FileService::writeEncryptedZip(target, {{home.path() + QStringLiteral("/gone.txt"), link}, {}, QStringLiteral("p"), 9}));
    EXPECT_FALSE(QFileInfo::exists(target));
    // Nothing staged is left behind in the working folder either.
    EXPECT_TRUE(QDir(WorkingFolder::location()).isEmpty());
}

TEST(ZipArchive, AFolderIsPackedWithAnEntryForEveryFolderEmptyOnesToo)
{
    TempHome home;
    const QString top = home.path() + QStringLiteral("/Report");
    writeText(top + QStringLiteral("/a.txt"), "A");
    writeText(top + QStringLiteral("/sub/b.txt"), "B");
    QDir().mkpath(top + QStringLiteral("/empty"));
    QFile::link(top + QStringLiteral("/a.txt"), top + QStringLiteral("/alias.txt"));
    const QString target = home.path() + QStringLiteral("/folder.zip");
    ASSERT_TRUE(FileService::writeEncryptedZip(target, {{top}, {}, QStringLiteral("pw"), 9}));
    QStringList names;
    for (const auto& e : localEntries(readAll(target))) {
        names << QString::fromUtf8(e.name);
    }
    EXPECT_EQ(names, (QStringList{"Report/", "Report/a.txt", "Report/empty/", "Report/sub/", "Report/sub/b.txt"}));
}

TEST(ZipArchive, TheWriterStoresUtf8NamesAndForwardSlashes)
{
    TempHome home;
    const QString path = home.path() + QStringLiteral("/w.zip");
    zip::ZipWriter writer(path, {});
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.addDirectory(QStringLiteral("d\u00e9j\u00e0")));
    ASSERT_TRUE(writer.addFile(QStringLiteral("d\u00e9j\u00e0/f.txt"), "hello"));
    ASSERT_TRUE(writer.finish());
    const auto entries = localEntries(readAll(path));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(QString::fromUtf8(entries[0].name), QStringLiteral("d\u00e9j\u00e0/"));
    EXPECT_EQ(entries[0].size, 0u);
    EXPECT_EQ(entries[1].flags & 0x0800, 0x0800);
}

// ---- the private working folder

TEST(WorkingFolder, FilesArePrivateAndGoAfterUse)
{
    TempHome home;
    const QString file = WorkingFolder::writeFile("decrypted", QStringLiteral("pdf"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith(home.path() + QStringLiteral("/run/")));
    EXPECT_TRUE(file.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(WorkingFolder::path()), 0700);
    EXPECT_TRUE(WorkingFolder::remove(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    // Paths outside the folder are never removed through it.
    const QString outside = home.path() + QStringLiteral("/keep.txt");
    writeText(outside, "k");
    EXPECT_FALSE(WorkingFolder::remove(WorkingFolder::path() + QStringLiteral("/../../keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST(WorkingFolder, TheStartUpCleanUpRemovesWhatAnEarlierRunLeft)
{
    TempHome home;
    const QString left = WorkingFolder::writeFile("old", QStringLiteral("txt"));
    const QString sub = WorkingFolder::subFolder(QStringLiteral("user"));
    writeText(sub + QStringLiteral("/r.csv"), "x");
    WorkingFolder::cleanUp();
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_FALSE(QFileInfo::exists(sub));
}

TEST(WorkingFolder, ALooseFolderIsTightenedAndAPlantedLinkIsReplaced)
{
    TempHome home;
    const QString folder = WorkingFolder::location();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(WorkingFolder::path(), folder);
    EXPECT_EQ(modeOf(folder), 0700);

    QDir(folder).removeRecursively();
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, folder));
    ASSERT_FALSE(WorkingFolder::path().isEmpty());
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    const QString file = WorkingFolder::writeFile("s", {});
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(file.startsWith(folder));
}

TEST(WorkingFolder, NamesFromOutsideBecomeOneHarmlessComponent)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"user-1", "user-1"}, {"../x", "_x"}, {"..", "_"}, {"a/b\\c", "a_b_c"}, {"", "_"}, {".hidden", "hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkingFolder::safeFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}

// ---- CSV reports

TEST(CsvReport, CellsAreQuotedAndFormulasNeutralised)
{
    EXPECT_EQ(FileService::csvText({{1, QVariant()}}, {"A", "B"}), QByteArray("\"A\",\"B\"\n\"1\",\"null\"\n"));
    const struct {
        QVariant in;
        const char* out;
    } cases[] = {
        {QStringLiteral("=1+1"), "\"'=1+1\""},
        {QStringLiteral("+cmd"), "\"'+cmd\""},
        {QStringLiteral("-2+3"), "\"'-2+3\""},
        {QStringLiteral("@SUM(A1)"), "\"'@SUM(A1)\""},
        {-5, "\"-5\""},
        {QStringLiteral("say \"hi\", bye"), "\"say \"\"hi\"\", bye\""},
        {QStringLiteral("two\nlines"), "\"two\nlines\""},
        {true, "\"true\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileService::csvCell(c.in), QString::fromUtf8(c.out)) << c.out;
    }
}

TEST(CsvReport, IsWrittenInsideTheWorkingFolderWhateverTheUserId)
{
    StoreTestHome home;
    AppDatabase db;
    BusinessApplication app;
    app.id = QStringLiteral("c1");
    app.url = QStringLiteral("https://c.example");
    app.userId = QStringLiteral("../x");
    ASSERT_TRUE(runTask(db.createBusinessApplication(app)));
    ASSERT_TRUE(runTask(db.setSelectedApplicationContext("c1", "https://c.example", "../x", 2)));
    FileService files;
    const QString path = runTask(files.downloadCsv(QStringLiteral("r"), {{1, QVariant()}}, {"A", "B"}));
    EXPECT_TRUE(WorkingFolder::contains(path)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/_x/r.csv"))) << path.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("\"A\",\"B\"\n\"1\",\"null\"\n"));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700);
}

TEST(CsvReport, NeedsACurrentCloudDataSource)
{
    StoreTestHome home;
    FileService files;
    EXPECT_ANY_THROW(runTask(files.downloadCsv(QStringLiteral("r"), {}, {"A"})));
}

// ---- saving and opening

TEST(FileSave, CancelSkipsTheCallbackAndBytesGoIntoANewFolder)
{
    TempHome home;
    RecordingFiles ports;
    FileService files;
    bool called = false;
    FileService::DownloadCallback callback = [&called]() -> QCoro::Task<std::optional<QByteArray>> {
        called = true;
        co_return QByteArray("late");
    };
    EXPECT_EQ(runTask(files.saveFileViaSaveDialog("a.json", FileFilterKind::custom, {"json"}, std::nullopt, callback)),
              std::nullopt);
    EXPECT_FALSE(called);
    EXPECT_EQ(ports.askedExtensions, QStringList{"json"});

    ports.savePath = home.path() + QStringLiteral("/new/folder/a.json");
    EXPECT_EQ(runTask(files.saveFileViaSaveDialog("a.json", FileFilterKind::any, {}, QByteArray("now"))), true);
    EXPECT_EQ(readAll(*ports.savePath), QByteArray("now"));
    EXPECT_EQ(runTask(files.saveFileViaSaveDialog("a.json", FileFilterKind::any, {}, std::nullopt, callback)), true);
    EXPECT_TRUE(called);
    EXPECT_EQ(readAll(*ports.savePath), QByteArray("late"));
    // Without any source the save fails and says so in the log.
    EXPECT_EQ(runTask(files.saveFileViaSaveDialog("a.json", FileFilterKind::any)), false);
}

TEST(FileOpen, ProgramsScriptsAndLaunchersAreNeverOpened)
{
    TempHome home;
    RecordingFiles ports;
    FileService files;
    runTask(files.openFile(std::nullopt, nullptr));
    EXPECT_EQ(ports.dialogs, QStringList{"lblError|FileIsNotValidToOpen"});

    const struct {
        const char* name;
        QByteArray content;
        bool executable;
        bool opens;
    } cases[] = {
        {"notes.txt", "plain text", false, true},
        {"report.pdf", "%PDF-1.4\n", false, true},
        {"run.sh", "#!/bin/sh\necho hi\n", false, false},
        {"tool", "#!/bin/sh\n", true, false},
        {"image.png", "not really", true, false},
        {"app.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", false, false},
        {"prog", QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(60, '\0'), false, false},
    };
    for (const auto& c : cases) {
        ports.dialogs.clear();
        ports.opened.clear();
        const QString path = home.path() + u'/' + QString::fromUtf8(c.name);
        writeText(path, c.content);
        if (c.executable) {
            QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        runTask(files.openFile(path, nullptr));
        EXPECT_EQ(ports.opened.size(), c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(ports.dialogs, c.opens ? QStringList() : QStringList{"TheFileCannotBeOpenedNoCompatibleApp|"}) << c.name;
    }
}
