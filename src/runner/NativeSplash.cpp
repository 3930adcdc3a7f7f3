#include "NativeSplash.h"

#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>

static void initSplashResources()
{
    Q_INIT_RESOURCE(splash);
}

namespace {

struct SplashTexts {
    const char* language;
    const char16_t* versionLabel;
    const char16_t* loading;
};

constexpr SplashTexts kTexts[] = {
    {"en", u"Version", u"Loading application..."},
    {"fr", u"Version", u"Chargement de l'application..."},
    {"de", u"Version", u"Anwendung wird geladen..."},
    {"es", u"Versión", u"Cargando aplicación..."},
    {"it", u"Versione", u"Caricamento applicazione..."},
    {"nl", u"Versie", u"Applicatie laden..."},
    {"pl", u"Wersja", u"Ładowanie aplikacji..."},
    {"ru", u"Версия", u"Загрузка приложения..."},
    {"sv", u"Version", u"Laddar applikation..."},
    {"tr", u"Sürüm", u"Uygulama yükleniyor..."},
    {"uk", u"Версія", u"Завантаження програми..."},
    {"cs", u"Verze", u"Načítání aplikace..."},
    {"hu", u"Verzió", u"Alkalmazás betöltése..."},
    {"zh", u"版本", u"正在加载应用程序..."},
};

const QColor kBackground(12, 17, 29);
const QColor kTitleColour(255, 255, 255);
const QColor kSubtitleColour(153, 153, 153);
const QColor kTrackColour(51, 51, 51);
const QColor kFillColour(54, 184, 140);
const QColor kVersionColour(0x66, 0x66, 0x66);
const QColor kFooterColour(0x59, 0x59, 0x59);
const QColor kLoadingColour(0x73, 0x73, 0x73);
const QColor kOutlineColour(0xB4, 0xB4, 0xB4, 0xB4);

constexpr int kPanelWidth = 200;
constexpr int kLogoSide = 90;
constexpr int kMargin = 28;
constexpr int kCornerRadius = 12;
constexpr int kFadeStep = 15;
constexpr int kFadeStepMs = 10;

const SplashTexts& textsFor(const QString& localeName)
{
    qsizetype cut = localeName.size();
    for (const QChar separator : {QLatin1Char('-'), QLatin1Char('_')}) {
        const qsizetype at = localeName.indexOf(separator);
        if (at >= 0) {
            cut = std::min(cut, at);
        }
    }
    const QString language = localeName.left(cut);
    for (const SplashTexts& row : kTexts) {
        if (language == QLatin1String(row.language)) {
            return row;
        }
    }
    return kTexts[0];
}

// Our own pictures, rendered at the size they are drawn; none when missing.
QPixmap renderPicture(const QString& path, QSize size, qreal ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QFont splashFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPainterPath roundedOutline(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, kCornerRadius, kCornerRadius);
    return path;
}

} // namespace

NativeSplash::NativeSplash(const QString& localeName, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    initSplashResources();
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    const SplashTexts& texts = textsFor(localeName);
    m_versionLabel = QString::fromUtf16(texts.versionLabel);
    m_loadingText = QString::fromUtf16(texts.loading);
    setFixedSize(kWidth, kHeight);
}

NativeSplash::~NativeSplash() = default;

QString NativeSplash::defaultLocaleName()
{
    return QLocale::system().name();
}

QString NativeSplash::splashText(const QString& key, const QString& localeName)
{
    const SplashTexts& texts = textsFor(localeName);
    if (key == QLatin1String("version")) {
        return QString::fromUtf16(texts.versionLabel);
    }
    if (key == QLatin1String("loading")) {
        return QString::fromUtf16(texts.loading);
    }
    return {};
}

QString NativeSplash::versionText(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() >= 3) {
        int numbers[3];
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i) {
            numbers[i] = parts[i].toInt(&ok);
        }
        if (ok) {
            return QString::asprintf("%d.%d.%d", numbers[0], numbers[1], numbers[2]);
        }
    }
    return QStringLiteral("2025.3");
}

QString NativeSplash::versionText()
{
#ifdef QUENDUVAR_VERSION
    return versionText(QStringLiteral(QUENDUVAR_VERSION));
#else
    return versionText(QString());
#endif
}

void NativeSplash::showSplash()
{
    if (m_dismissed) {
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }
    const qreal ratio = devicePixelRatioF();
    m_sidePicture = renderPicture(QStringLiteral(":/splash/side.svg"), QSize(kPanelWidth, kHeight), ratio);
    m_logo = renderPicture(QStringLiteral(":/splash/logo.svg"), QSize(kLogoSide, kLogoSide), ratio);
    // The window takes the shape of its rounded outline.
    setMask(QRegion(roundedOutline(QRectF(0, 0, kWidth + 1, kHeight + 1)).toFillPolygon().toPolygon()));
    setWindowOpacity(1.0);
    show();
    m_progress = 0.0;
    scheduleTick();
}

void NativeSplash::scheduleTick()
{
    m_timer = TimerFactory::instance().start(kTickMs, [this] {
        m_progress += std::max(0.003, (kProgressEnd - m_progress) * 0.025);
        update();
        // Once at the end there is nothing left to animate.
        if (m_progress < kProgressEnd) {
            scheduleTick();
        } else {
            m_timer.reset();
        }
    });
}

QCoro::Task<> NativeSplash::dismiss(bool fade)
{
    if (m_dismissed) {
        co_return;
    }
    m_dismissed = true;
    m_timer.reset();
    QPointer<NativeSplash> self(this);
    if (fade) {
        for (int alpha = 255; alpha >= 0; alpha -= kFadeStep) {
            if (!self) {
                co_return;
            }
            self->setWindowOpacity(alpha / 255.0);
            co_await TimerFactory::instance().delay(kFadeStepMs);
        }
    }
    if (self) {
        self->hide();
        self->deleteLater();
    }
}

MethodChannel::Handler NativeSplash::channelHandler(QPointer<NativeSplash> splash)
{
    return [splash](const QString& method, const Json& arguments) -> QCoro::Task<Json> {
        QPointer<NativeSplash> target = splash;
        if (method != QLatin1String("dismiss")) {
            throw MethodChannelError(QStringLiteral("notImplemented"), QStringLiteral("Unknown method ") + method);
        }
        const bool fade = arguments.is_boolean() ? arguments.get<bool>() : true;
        if (target) {
            co_await target->dismiss(fade);
        }
        co_return Json();
    };
}

void NativeSplash::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPainterPath outline = roundedOutline(QRectF(0, 0, w, h));
    painter.setClipPath(outline);
    painter.fillRect(rect(), kBackground);

    // Picture panel on the left, the logo centred in it.
    const QRect panel(0, 0, kPanelWidth, h);
    if (m_sidePicture.isNull()) {
        painter.fillRect(panel, kFillColour);
    } else {
        painter.drawPixmap(panel, m_sidePicture);
    }
    if (!m_logo.isNull()) {
        painter.drawPixmap(QRect((kPanelWidth - kLogoSide) / 2, (h - kLogoSide) / 2, kLogoSide, kLogoSide), m_logo);
    }

    const int x = kPanelWidth + kMargin;
    const QFont titleFont = splashFont(24, true);
    const QFont subtitleFont = splashFont(15);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int subtitleHeight = QFontMetrics(subtitleFont).height();
    const auto text = [&painter, x, w](const QFont& font, const QColor& colour, int y, const QString& line) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(x, y, w - x, QFontMetrics(font).height()), Qt::AlignLeft | Qt::AlignTop, line);
    };
    text(titleFont, kTitleColour, 35, QStringLiteral("Quenduvar"));
    text(subtitleFont, kSubtitleColour, 35 + titleHeight + 5, QStringLiteral("Password Manager"));
    text(splashFont(11), kVersionColour, 35 + titleHeight + subtitleHeight + 2 * 5,
         m_versionLabel + QLatin1Char(' ') + versionText());
    text(splashFont(10), kFooterColour, h - 75,
         QStringLiteral("\u00A9 %1 Quenduvar").arg(QDate::currentDate().year()));
    text(splashFont(10), kLoadingColour, h - 55, m_loadingText);

    // The bar: a track and the filled part, both with rounded ends.
    const int barWidth = w - 2 * kMargin - kPanelWidth;
    const QRectF track(x, h - 38, barWidth, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrackColour);
    painter.drawRoundedRect(track, 2, 2);
    const int filled = static_cast<int>(barWidth * m_progress);
    if (filled > 0) {
        painter.setBrush(kFillColour);
        painter.drawRoundedRect(QRectF(x, h - 38, filled, 3), 2, 2);
    }

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutlineColour, 1));
    painter.drawPath(roundedOutline(QRectF(0, 0, w - 1, h - 1)));
}
