#include "core/PDFHelper.h"

#include "core/Translate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cairo/cairo-ft.h>
#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;

std::mutex& settingsMutex()
{
    static std::mutex m;
    return m;
}

PDFHelper::SupportMailboxSource& mailboxSource()
{
    static PDFHelper::SupportMailboxSource source;
    return source;
}

std::optional<PDFHelper::AssetPaths>& assetOverride()
{
    static std::optional<PDFHelper::AssetPaths> paths;
    return paths;
}

PDFHelper::AssetPaths assetPaths()
{
    std::lock_guard lock(settingsMutex());
    return assetOverride().value_or(PDFHelper::AssetPaths{});
}

QByteArray readAsset(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PdfAssetError(("Unable to load asset: " + path).toStdString());
    }
    return file.readAll();
}

struct Rgb {
    double r, g, b;
};

Rgb rgb(unsigned hex)
{
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

const Rgb kBlack = rgb(0x000000);
const Rgb kBrandBlue = rgb(0x1665C1);
const Rgb kBand = rgb(0xD1ECFF);
const Rgb kLinkBlue = rgb(0x0068C3);

// FreeType is not thread-safe per library; the kit is built on the event loop, and
// the lock keeps a second caller safe all the same.
std::mutex& freeTypeMutex()
{
    static std::mutex m;
    return m;
}

FT_Library freeType()
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            return FT_Library(nullptr);
        }
        return lib;
    }();
    return library;
}

const cairo_user_data_key_t kFaceKey{};

struct FontFace {
    cairo_font_face_t* face = nullptr;
    explicit FontFace(const QString& path)
    {
        std::lock_guard lock(freeTypeMutex());
        FT_Library lib = freeType();
        if (!lib || !QFileInfo(path).isFile()) {
            throw PdfAssetError(("Unable to load asset: " + path).toStdString());
        }
        FT_Face ftFace = nullptr;
        if (FT_New_Face(lib, QFile::encodeName(path).constData(), 0, &ftFace) != 0) {
            throw PdfAssetError(("Unable to load asset: " + path).toStdString());
        }
        face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        // cairo may keep the face in its caches: it closes the FreeType face itself.
        if (cairo_font_face_set_user_data(face, &kFaceKey, ftFace,
                                          [](void* p) {
                                              std::lock_guard lock(freeTypeMutex());
                                              FT_Done_Face(static_cast<FT_Face>(p));
                                          }) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            FT_Done_Face(ftFace);
            throw PdfAssetError("Unable to use font: " + path.toStdString());
        }
    }
    ~FontFace() { cairo_font_face_destroy(face); }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface pngSurface(const QString& path)
{
    struct Reader {
        QByteArray bytes;
        qsizetype offset = 0;
    } reader{readAsset(path)};
    Surface surface(cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            if (r->offset + qsizetype(length) > r->bytes.size()) {
                return CAIRO_STATUS_READ_ERROR;
            }
            std::memcpy(data, r->bytes.constData() + r->offset, length);
            r->offset += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw PdfAssetError(("Unable to load asset: " + path).toStdString());
    }
    return surface;
}

// The SVG drawn at four times the box's size, so the print stays sharp.
Surface svgSurface(const QString& path, double boxWidth, double boxHeight)
{
    QSvgRenderer renderer(readAsset(path));
    if (!renderer.isValid()) {
        throw PdfAssetError(("Unable to load asset: " + path).toStdString());
    }
    const QSizeF natural = renderer.defaultSize().isEmpty() ? QSizeF(boxWidth, boxHeight) : QSizeF(renderer.defaultSize());
    const double scale = std::min(boxWidth / natural.width(), boxHeight / natural.height()) * 4;
    const int width = std::max(1, int(std::lround(natural.width() * scale)));
    const int height = std::max(1, int(std::lround(natural.height() * scale)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_surface_flush(surface.get());
    unsigned char* target = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Both are premultiplied native-endian 32-bit ARGB.
    for (int y = 0; y < height; ++y) {
        std::memcpy(target + y * stride, image.constScanLine(y), size_t(width) * 4);
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Draws the image scaled to fit and centred in the box whose bottom-left corner is
// (x, y) in page points from the bottom-left.
void drawImage(cairo_t* cr, cairo_surface_t* image, double x, double y, double boxWidth, double boxHeight)
{
    const double iw = cairo_image_surface_get_width(image);
    const double ih = cairo_image_surface_get_height(image);
    const double scale = std::min(boxWidth / iw, boxHeight / ih);
    const double w = iw * scale;
    const double h = ih * scale;
    const double left = x + (boxWidth - w) / 2;
    const double top = kPageHeight - y - boxHeight + (boxHeight - h) / 2;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void setColor(cairo_t* cr, const Rgb& c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

struct Placed {
    double left;
    double baseline;
    double size;
    double advance;
};

// One line in a box of the given width and 1.25 × size high, its bottom at y; a
// text wider than the box shrinks to fit (never grows).
Placed scaledLine(cairo_t* cr, const FontFace& font, const QString& text, double size, double x, double y,
                  double width, const Rgb& color)
{
    const QByteArray utf8 = text.toUtf8();
    cairo_set_font_face(cr, font.face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.constData(), &extents);
    double used = size;
    if (width > 0 && extents.x_advance > width) {
        used = size * width / extents.x_advance;
        cairo_set_font_size(cr, used);
        cairo_text_extents(cr, utf8.constData(), &extents);
    }
    cairo_font_extents_t fontExtents;
    cairo_font_extents(cr, &fontExtents);
    const double bottom = kPageHeight - y;
    const double baseline = bottom - fontExtents.descent;
    setColor(cr, color);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, utf8.constData());
    return {x, baseline, used, extents.x_advance};
}

// Words wrapped into a column; the first line's top at `top` points below the top of
// the page.
void wrappedText(cairo_t* cr, const FontFace& font, const QString& text, double size, double lineGap, double x,
                 double top, double width, const Rgb& color)
{
    cairo_set_font_face(cr, font.face);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double lineHeight = fe.ascent + fe.descent + lineGap;
    const auto widthOf = [cr](const QString& s) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.toUtf8().constData(), &e);
        return e.x_advance;
    };
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && widthOf(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    setColor(cr, color);
    double baseline = top + fe.ascent;
    for (const QString& line : lines) {
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, line.toUtf8().constData());
        baseline += lineHeight;
    }
}

QString quotedAttribute(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Underlined text carrying a URI link annotation. An empty display text has no area
// to click, so it gets no annotation.
void link(cairo_t* cr, const FontFace& font, const QString& text, const QString& target, double size, double x,
          double y)
{
    if (text.isEmpty()) {
        return;
    }
    const QByteArray attributes = (QStringLiteral("uri=") + quotedAttribute(target)).toUtf8();
    cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.constData());
    const Placed placed = scaledLine(cr, font, text, size, x, y, 0, kLinkBlue);
    cairo_tag_end(cr, CAIRO_TAG_LINK);
    cairo_set_line_width(cr, std::max(0.5, size * 0.06));
    const double underline = placed.baseline + size * 0.12;
    cairo_move_to(cr, placed.left, underline);
    cairo_line_to(cr, placed.left + placed.advance, underline);
    cairo_stroke(cr);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

QByteArray renderKit(const QString& url, const QString& email, const QString& recoveryKey, const QString& keyTitle,
                     const std::optional<QString>& supportMailbox)
{
    const PDFHelper::AssetPaths paths = assetPaths();
    // Every asset first, so a missing one fails before anything is drawn.
    const FontFace textFont(paths.textFont);
    const FontFace keyFont(paths.keyFont);
    const Surface cloudLogo = svgSurface(paths.cloudLogo, 200, 64);
    const Surface illustration = pngSurface(paths.illustration);
    const Surface makerLogo = pngSurface(paths.makerLogo);

    QByteArray bytes;
    {
        Surface surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, kPageWidth, kPageHeight));
        const QString product = Translate(QStringLiteral("Quenduvar"));
        const QString cloud = Translate(QStringLiteral("QuenduvarCloud"));
        const QString recoveryKeyLabel = Translate(QStringLiteral("lblRecoveryKey"));
        const auto meta = [&](cairo_pdf_metadata_t key, const QString& value) {
            cairo_pdf_surface_set_metadata(surface.get(), key, value.toUtf8().constData());
        };
        meta(CAIRO_PDF_METADATA_AUTHOR, product);
        meta(CAIRO_PDF_METADATA_CREATOR, cloud);
        meta(CAIRO_PDF_METADATA_KEYWORDS, QStringList{product, cloud, recoveryKeyLabel}.join(QStringLiteral(", ")));
        meta(CAIRO_PDF_METADATA_TITLE, cloud + QLatin1Char(' ') + recoveryKeyLabel);
        meta(CAIRO_PDF_METADATA_CREATE_DATE, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));

        Context context(cairo_create(surface.get()));
        cairo_t* cr = context.get();

        drawImage(cr, cloudLogo.get(), 206, 682, 200, 64);
        scaledLine(cr, textFont, recoveryKeyLabel, 50, 50, 619.5, 512, kBrandBlue);
        scaledLine(cr, textFont, Translate(QStringLiteral("lblKeepItInASafePlace")), 18, 55, 597.5, 507, kBrandBlue);
        const double illustrationHeight = 140.0 * cairo_image_surface_get_height(illustration.get()) /
                                          std::max(1, cairo_image_surface_get_width(illustration.get()));
        drawImage(cr, illustration.get(), 50, 452, 140, illustrationHeight);
        wrappedText(cr, textFont, Translate(QStringLiteral("lblKeepItMessage")), 11, 2, 210, 272, 332, kBlack);

        setColor(cr, kBand);
        cairo_rectangle(cr, 40, kPageHeight - 342 - 50, 532, 50);
        cairo_fill(cr);
        scaledLine(cr, textFont, keyTitle, 16, 50, 368, 512, kBlack);
        // Shrunk like the title rather than cut at the page's edge: a key that is only
        // partly printed cannot be typed back.
        scaledLine(cr, keyFont, recoveryKey, 16, 50, 348, 512, kBlack);

        scaledLine(cr, textFont, cloud + QLatin1Char(':'), 12, 50, 309, 0, kBlack);
        link(cr, textFont, url, url, 11, 50, 294.25);
        scaledLine(cr, textFont, Translate(QStringLiteral("lblQuenduvarAccount")) + QLatin1Char(':'), 12, 50, 264, 0,
                   kBlack);
        link(cr, textFont, email, email.isEmpty() ? QString() : QStringLiteral("mailto:") + email, 11, 50, 249.25);
        if (supportMailbox && !supportMailbox->isEmpty()) {
            link(cr, textFont, *supportMailbox, QStringLiteral("mailto:") + *supportMailbox, 10, 50, 37.5);
        }
        drawImage(cr, makerLogo.get(), 482, 30, 80, 28.8);

        cairo_show_page(cr);
        context.reset();
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(std::string("The recovery kit could not be written: ") +
                                     cairo_status_to_string(cairo_surface_status(surface.get())));
        }
    }
    return bytes;
}

} // namespace

void PDFHelper::setSupportMailboxSource(SupportMailboxSource source)
{
    std::lock_guard lock(settingsMutex());
    mailboxSource() = std::move(source);
}

std::optional<QString> PDFHelper::supportMailbox()
{
    SupportMailboxSource source;
    {
        std::lock_guard lock(settingsMutex());
        source = mailboxSource();
    }
    if (!source) {
        return std::nullopt;
    }
    std::optional<QString> value = source();
    if (value) {
        *value = value->trimmed();
        if (value->isEmpty()) {
            return std::nullopt;
        }
    }
    return value;
}

void PDFHelper::setAssetPathsForTesting(std::optional<AssetPaths> paths)
{
    std::lock_guard lock(settingsMutex());
    assetOverride() = std::move(paths);
}

QCoro::Task<RecoveryKitPdf> PDFHelper::save(std::optional<QString> url, std::optional<QString> email,
                                            QString recoveryKey, QString qualifier, bool isSetup)
{
    const QString address = url.value_or(QString());
    QString keyQualifier;
    if (isSetup) {
        keyQualifier = (Translate(QStringLiteral("lblExpiresOn")).toLower() + QLatin1Char(' ') + qualifier).trimmed();
    } else {
        keyQualifier = Translate(QStringLiteral("lblVersionX"), qualifier).toLower();
    }
    const QString keyTitle = Translate(QStringLiteral("lblRecoveryKey")) + QStringLiteral(" (") + keyQualifier +
                             QLatin1Char(')');
    RecoveryKitPdf result;
    result.fileToBytes = renderKit(address, email.value_or(QString()), recoveryKey, keyTitle, supportMailbox());
    result.fileName = recoveryKeyFileName(url);
    co_return result;
}

QString PDFHelper::varnexUrlForFileName(const std::optional<QString>& url)
{
    QString text = url.value_or(QString()).trimmed();
    for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive)) {
            text = text.mid(scheme.size());
            break;
        }
    }
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    return text;
}

std::optional<QString> PDFHelper::sanitizeForFileName(const QString& text)
{
    QString cleaned = text;
    for (QChar& c : cleaned) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) {
            c = QLatin1Char(' ');
        }
    }
    cleaned = cleaned.simplified();
    if (cleaned.isEmpty()) {
        return std::nullopt;
    }
    if (cleaned.size() > 60) {
        cleaned = cleaned.left(60).trimmed();
    }
    return cleaned;
}

QString PDFHelper::recoveryKeyFileName(const std::optional<QString>& url)
{
    QString name = Translate(QStringLiteral("QuenduvarCloud")) + QLatin1Char(' ') + Translate(QStringLiteral("lblRecoveryKey"));
    if (const std::optional<QString> part = sanitizeForFileName(varnexUrlForFileName(url))) {
        name += QLatin1Char(' ') + *part;
    }
    return name + QStringLiteral(".pdf");
}

QCoro::Task<QString> PDFHelper::uniqueFileNameIn(std::optional<QString> folder, QString fileName)
{
    if (!folder || folder->isEmpty()) {
        co_return fileName;
    }
    const QDir dir(*folder);
    if (!dir.exists()) {
        co_return fileName;
    }
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    for (int n = 0; n <= 99; ++n) {
        const QString candidate =
            n == 0 ? fileName : base + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') + extension;
        const QFileInfo info(dir.filePath(candidate));
        if (!info.exists() && !info.isSymLink()) {
            co_return candidate;
        }
    }
    co_return fileName;
}
