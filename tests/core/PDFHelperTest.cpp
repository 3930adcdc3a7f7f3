#include "core/PDFHelper.h"
#include "core/Translate.h"
#include "support/Async.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString kitName(const QString& part)
{
    const QString base = Translate(QStringLiteral("QuenduvarCloud")) + u' ' + Translate(QStringLiteral("lblRecoveryKey"));
    return part.isEmpty() ? base + QStringLiteral(".pdf") : base + u' ' + part + QStringLiteral(".pdf");
}

// The English texts, as the kit shows them to a user.
class EnglishTexts {
public:
    EnglishTexts()
    {
        auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
        AppLocalizations::setCurrent(l10n);
    }
    ~EnglishTexts() { AppLocalizations::setCurrent(nullptr); }
};

struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

QStringList linkTargets(const QString& pdfPath)
{
    QStringList urls;
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), pdfPath});
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() >= 3 && columns[1] == QStringLiteral("Annotation")) {
            urls << columns.mid(2).join(u' ');
        }
    }
    return urls;
}

// Where the renders are kept for a look by eye.
QString renderFolder()
{
    return QDir(QStringLiteral(QUENDUVAR_BIN_DIR)).absoluteFilePath(QStringLiteral("../recovery-kit"));
}

class PdfTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) are not installed";
        }
        PDFHelper::setSupportMailboxSource([] { return std::optional<QString>(QStringLiteral("support@quenduvar.test")); });
    }
    void TearDown() override
    {
        PDFHelper::setSupportMailboxSource({});
        PDFHelper::setAssetPathsForTesting(std::nullopt);
    }
    QString writePdf(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(renderFolder()).absoluteFilePath(name);
        EXPECT_TRUE(writeTestFile(path, bytes));
        return path;
    }
};

} // namespace

TEST(PDFHelperNames, FileNameFromTheCloudAddress)
{
    struct Case {
        std::optional<QString> url;
        QString part;
    };
    const QString sixtyOne = QString(59, u'a') + QStringLiteral(" bc");
    const QList<Case> cases = {
        {QStringLiteral("https://H/"), QStringLiteral("H-")},
        {QStringLiteral("https://H:8443/team"), QStringLiteral("H 8443-team")},
        {QStringLiteral("  HTTP://Host.example/a/b  "), QStringLiteral("Host.example-a-b")},
        {QStringLiteral("ftp://h"), QStringLiteral("ftp --h")},
        {std::nullopt, QString()},
        {QStringLiteral(""), QString()},
        {QStringLiteral("https://"), QString()},
        {QStringLiteral("a\tb\r\nc"), QStringLiteral("a b c")},
        {QStringLiteral("a*b?c\"d<e>f|g\\h"), QStringLiteral("a b c d e f g h")},
        {QStringLiteral("x") + QChar(0x01) + QStringLiteral("y"), QStringLiteral("x y")},
        // Cut to 60 characters, then the blank the cut left at the end goes.
        {sixtyOne, QString(59, u'a')},
        {QString(70, u'z'), QString(60, u'z')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDFHelper::recoveryKeyFileName(c.url), kitName(c.part)) << c.url.value_or(QStringLiteral("<null>")).toStdString();
    }
}

TEST(PDFHelperNames, UniqueNameInAFolder)
{
    struct Case {
        const char* what;
        QStringList present;
        QString name;
        QString expected;
    };
    QStringList all{QStringLiteral("k.pdf")};
    for (int n = 1; n <= 99; ++n) {
        all << QStringLiteral("k(%1).pdf").arg(n);
    }
    const QList<Case> cases = {
        {"free name", {}, QStringLiteral("k.pdf"), QStringLiteral("k.pdf")},
        {"the name and (1) to (3) taken",
         {QStringLiteral("k.pdf"), QStringLiteral("k(1).pdf"), QStringLiteral("k(2).pdf"), QStringLiteral("k(3).pdf")},
         QStringLiteral("k.pdf"),
         QStringLiteral("k(4).pdf")},
        {"no extension: the number at the very end", {QStringLiteral("kit")}, QStringLiteral("kit"), QStringLiteral("kit(1)")},
        {"only the last dot starts the extension", {QStringLiteral("a.b.pdf")}, QStringLiteral("a.b.pdf"), QStringLiteral("a.b(1).pdf")},
        {"all hundred taken: unchanged", all, QStringLiteral("k.pdf"), QStringLiteral("k.pdf")},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const QString& f : c.present) {
            ASSERT_TRUE(writeTestFile(dir.filePath(f), "x"));
        }
        EXPECT_EQ(runTask(PDFHelper::uniqueFileNameIn(dir.path(), c.name)), c.expected) << c.what;
    }
    EXPECT_EQ(runTask(PDFHelper::uniqueFileNameIn(std::nullopt, QStringLiteral("k.pdf"))), QStringLiteral("k.pdf"));
    EXPECT_EQ(runTask(PDFHelper::uniqueFileNameIn(QString(), QStringLiteral("k.pdf"))), QStringLiteral("k.pdf"));
    EXPECT_EQ(runTask(PDFHelper::uniqueFileNameIn(QStringLiteral("/nonexistent/folder/for/kit"), QStringLiteral("k.pdf"))),
              QStringLiteral("k.pdf"));
}

TEST_F(PdfTools, TheKitIsOneLetterPageWithThreeLinksAndMatchesTheReviewedRender)
{
    EnglishTexts english;
    const QString key = QStringLiteral("Qx7vB2mN9pLk4sT8wY1zR6cF3hJ5dG0a");
    const RecoveryKitPdf kit = runTask(PDFHelper::save(QStringLiteral("https://H:8443/team"),
                                                       QStringLiteral("ana@example.test"), key,
                                                       QStringLiteral("Jan 31, 2027"), true));
    EXPECT_TRUE(kit.fileName.endsWith(QStringLiteral("H 8443-team.pdf"))) << kit.fileName.toStdString();
    ASSERT_TRUE(kit.fileToBytes.startsWith("%PDF-"));
    const QString pdf = writePdf(QStringLiteral("recovery-kit.pdf"), kit.fileToBytes);

    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts")))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Title:\\s+Quenduvar Cloud Recovery key\\n"))));
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Author:\\s+Quenduvar\\n"))));
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Keywords:\\s+Quenduvar, Quenduvar Cloud, Recovery key\\n"))));

    EXPECT_EQ(linkTargets(pdf), (QStringList{QStringLiteral("https://H:8443/team"), QStringLiteral("mailto:ana@example.test"),
                                            QStringLiteral("mailto:support@quenduvar.test")}));

    const QString prefix = QDir(renderFolder()).absoluteFilePath(QStringLiteral("recovery-kit"));
    const ToolRun render = runTool(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), pdf, prefix});
    ASSERT_EQ(render.exitCode, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(612, 792));

    // The reviewed render: every pixel within a small distance, so a moved, missing
    // or recoloured element fails while anti-aliasing noise does not.
    const QImage reviewed(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/recovery-kit/recovery-kit.png"));
    ASSERT_FALSE(reviewed.isNull()) << "the reviewed render is missing";
    ASSERT_EQ(reviewed.size(), page.size());
    const QImage a = page.convertToFormat(QImage::Format_RGB32);
    const QImage b = reviewed.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
                          std::abs(qBlue(ra[x]) - qBlue(rb[x]));
            if (d > 96) {
                ++differing;
            }
        }
    }
    EXPECT_LT(differing, 200) << "pixels that differ from the reviewed render";
}

TEST_F(PdfTools, LinksFollowTheAccountAndTheSupportSetting)
{
    struct Case {
        const char* what;
        std::optional<QString> url;
        std::optional<QString> email;
        std::optional<QString> support;
        QStringList links;
    };
    const QList<Case> cases = {
        {"empty e-mail: no account link, the label stays", QStringLiteral("https://h.test/"), QString(),
         QStringLiteral("help@q.test"), {QStringLiteral("https://h.test/"), QStringLiteral("mailto:help@q.test")}},
        {"null address and e-mail", std::nullopt, std::nullopt, QStringLiteral("help@q.test"),
         {QStringLiteral("mailto:help@q.test")}},
        {"no support mailbox set", QStringLiteral("https://h.test/"), QStringLiteral("a@b.test"), std::nullopt,
         {QStringLiteral("https://h.test/"), QStringLiteral("mailto:a@b.test")}},
        {"a quote in the address stays inside the link", QStringLiteral("https://h.test/it's"), QStringLiteral("a@b.test"),
         QStringLiteral("  "), {QStringLiteral("https://h.test/it's"), QStringLiteral("mailto:a@b.test")}},
    };
    int i = 0;
    for (const auto& c : cases) {
        PDFHelper::setSupportMailboxSource([s = c.support] { return s; });
        const RecoveryKitPdf kit = runTask(PDFHelper::save(c.url, c.email, QStringLiteral("k"), QStringLiteral("3")));
        const QString pdf = writePdf(QStringLiteral("links-%1.pdf").arg(i++), kit.fileToBytes);
        EXPECT_EQ(linkTargets(pdf), c.links) << c.what;
    }
}

TEST_F(PdfTools, AMissingAssetFailsTheKit)
{
    const PDFHelper::AssetPaths defaults;
    QList<PDFHelper::AssetPaths> broken(5, defaults);
    broken[0].cloudLogo = QStringLiteral(":/no/such/logo.svg");
    broken[1].makerLogo = QStringLiteral(":/no/such/logo.png");
    broken[2].illustration = QStringLiteral("/no/such/illustration.png");
    broken[3].textFont = QStringLiteral("/no/such/font.ttf");
    broken[4].keyFont = QStringLiteral("/no/such/mono.ttf");
    for (const auto& paths : broken) {
        PDFHelper::setAssetPathsForTesting(paths);
        EXPECT_THROW(runTask(PDFHelper::save(QStringLiteral("https://h"), QStringLiteral("e@x"), QStringLiteral("k"),
                                             QStringLiteral("1"))),
                     PdfAssetError);
    }
}
