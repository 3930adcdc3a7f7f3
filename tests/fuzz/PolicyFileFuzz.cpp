// The policy file reader. The first line of the input is the value name asked for,
// the rest is the file.
#include "FuzzTarget.h"

#include "core/WindowsGpoServices.h"

#include <QFile>

#include <stdexcept>

QUENDUVAR_FUZZ_TARGET(policy_file)
{
    const QString path = fuzz::fuzzHome() + QStringLiteral("/policies.json");
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QString valueName = QString::fromUtf8(newline < 0 ? QByteArray() : input.left(newline));
    const QByteArray content = newline < 0 ? input : input.mid(newline + 1);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
            fuzz::fail("cannot write the policy file");
        }
    }
    bool accepted = true;
    try {
        if (const std::optional<GpoValue> value = WindowsGpoServices().readRegistryValue(path, valueName)) {
            (void)value->toText();
        }
    } catch (const std::runtime_error&) {
        accepted = false;
    }
    fuzz::checkDepthRefused(std::string_view(content.constData(), size_t(content.size())), accepted);
    return 0;
}
