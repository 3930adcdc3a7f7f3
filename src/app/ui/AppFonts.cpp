#include "ui/AppFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>

namespace {
struct Loaded {
    bool done = false;
    bool icons = false;
    bool brands = false;
};

Loaded& state()
{
    static Loaded loaded;
    return loaded;
}

// The first file of the list that exists, added to the application fonts.
bool addFirst(std::initializer_list<const char*> paths)
{
    for (const char* path : paths) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) {
            return true;
        }
    }
    return false;
}

const QString kMonospace = QStringLiteral("DejaVu Sans Mono");
} // namespace

void AppFonts::ensureLoaded()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    Loaded& s = state();
    if (s.done || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    s.done = true;
    addFirst({"/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"});
    addFirst({"/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"});
    addFirst({"/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"});
    addFirst({"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"});
    s.icons = addFirst({"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"});
    s.brands = addFirst({"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
                         "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf"});
}

QString AppFonts::family(const QString& name)
{
    if (name == QLatin1String("OpenSans")) {
        return QStringLiteral("Open Sans");
    }
    static const QStringList monospaceNames{QStringLiteral("Cascadia Code"), QStringLiteral("Consolas"),
                                            QStringLiteral("Menlo"), QStringLiteral("monospace")};
    if (monospaceNames.contains(name)) {
        return kMonospace;
    }
    return name;
}

QString AppFonts::iconFamily()
{
    return QStringLiteral("Material Icons");
}

QString AppFonts::brandFamily()
{
    return QStringLiteral("FontAwesome");
}

bool AppFonts::iconFontAvailable()
{
    ensureLoaded();
    return state().icons;
}

bool AppFonts::brandFontAvailable()
{
    ensureLoaded();
    return state().brands;
}

QFont AppFonts::monospace(int pixelSize)
{
    ensureLoaded();
    QFont font(kMonospace);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

QFont AppFonts::iconFont(int pixelSize)
{
    ensureLoaded();
    QFont font(iconFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont AppFonts::brandFont(int pixelSize)
{
    ensureLoaded();
    QFont font(brandFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
