#include "models/ostrel/DocumentationArguments.h"

#include "models/ostrel/ValueTextForm.h"

#include <typeinfo>

namespace models {

using textform::Hasher;

namespace {

QString intentText(const std::optional<DocumentationPageIntent>& intent)
{
    if (!intent)
        return QStringLiteral("null");
    switch (*intent) {
    case DocumentationPageIntent::add:
        return QStringLiteral("DocumentationPageIntent.add");
    case DocumentationPageIntent::edit:
        return QStringLiteral("DocumentationPageIntent.edit");
    case DocumentationPageIntent::view:
        return QStringLiteral("DocumentationPageIntent.view");
    }
    return QStringLiteral("null");
}

} // namespace

QString DocumentationArguments::toString() const
{
    return textform::Builder("DocumentationArguments")
        .add("handbookId", textform::of(handbookId))
        .add("handbook", handbook.is_null() ? QStringLiteral("null") : QStringLiteral("Handbook"))
        .add("canManageDocumentation", textform::of(canManageDocumentation))
        .add("intent", intentText(intent))
        .add("entryId", textform::of(entryId))
        .add("vaultId", textform::of(vaultId))
        .done();
}

size_t DocumentationArguments::hash(size_t seed) const
{
    return Hasher{qHashMulti(seed, typeid(DocumentationArguments).hash_code())}
        .add(handbookId)
        .add(handbook)
        .add(canManageDocumentation)
        .add(intent ? std::optional<qint64>(qint64(*intent)) : std::nullopt)
        .add(entryId)
        .add(vaultId)
        .seed;
}

} // namespace models
