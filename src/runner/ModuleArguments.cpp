#include "ModuleArguments.h"

#include <QStringDecoder>

QStringList moduleArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(QByteArray(argv[i]));
        arguments.append(decoder.hasError() ? QString() : text);
    }
    return arguments;
}
