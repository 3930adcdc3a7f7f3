#pragma once

#include <QFont>
#include <QString>

// The fonts of the program, all from Debian packages: Open Sans for text,
// DejaVu Sans Mono for code and secrets, Material Icons for the program's
// glyphs and Font Awesome for card brands. Loaded once from their files, so
// the offscreen platform finds them without a font configuration.
class AppFonts {
public:
    // Loads the files that exist; safe to call many times.
    static void ensureLoaded();

    // The installed family for a family name the screens use ("OpenSans",
    // "Cascadia Code", "Consolas", "Menlo", "monospace"); other names unchanged.
    static QString family(const QString& name);
    static QString iconFamily();
    static QString brandFamily();
    // True when the font file of that family was found and loaded.
    static bool iconFontAvailable();
    static bool brandFontAvailable();

    static QFont monospace(int pixelSize = 14);
    static QFont iconFont(int pixelSize);
    static QFont brandFont(int pixelSize);
};
