#include "models/ModelHelper.h"

#include "core/ValueText.h"
#include "core/Json.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace models {

namespace {

// Decomposes, drops the non-spacing marks and recomposes. One transliterator per
// thread: building one is costly and an instance must not be shared between threads.
icu::Transliterator* diacriticsRemover()
{
    thread_local std::unique_ptr<icu::Transliterator> remover = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("NFD; [:Nonspacing Mark:] Remove; NFC"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return remover.get();
}

QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString ModelHelper::removeDiacritics(const QString& text)
{
    icu::Transliterator* remover = diacriticsRemover();
    if (!remover)
        return text;
    icu::UnicodeString u(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    remover->transliterate(u);
    return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}

namespace {

// searchInProperty with the search text already lower-cased.
bool containsLowered(const QString& property, const QString& needle)
{
    const QString haystack = property.toLower();
    if (haystack.contains(needle))
        return true;
    return ModelHelper::removeDiacritics(haystack).contains(needle);
}

} // namespace

bool ModelHelper::searchInProperty(const QString& property, const QString& search)
{
    return containsLowered(property, search.toLower());
}

std::optional<QString> ModelHelper::searchText(const FieldDef& field, const FieldValue& value)
{
    switch (field.kind) {
    case FieldKind::Text:
        return std::get<QString>(value);
    case FieldKind::Int:
        return QString::number(std::get<qint64>(value));
    case FieldKind::Real:
        return fromStd(ValueText::ofDouble(std::get<double>(value)));
    case FieldKind::DateTime:
        return fromStd(std::get<DateTime>(value).format(' '));
    case FieldKind::TextList: {
        QString out = QStringLiteral("[");
        bool first = true;
        for (const auto& item : std::get<TextList>(value)) {
            if (!first)
                out += QStringLiteral(", ");
            out += item ? *item : QStringLiteral("null");
            first = false;
        }
        return out + QLatin1Char(']');
    }
    case FieldKind::Any:
    case FieldKind::RawList:
        return fromStd(ValueText::ofJson(std::get<Json>(value)));
    case FieldKind::Bool:
    case FieldKind::Enum:
    case FieldKind::EnumList:
    case FieldKind::Record:
    case FieldKind::RecordList:
    case FieldKind::RawRecord:
    case FieldKind::RawRecordList:
        return std::nullopt;
    }
    return std::nullopt;
}

bool ModelHelper::searchInProperties(const Record& record, const QString& search)
{
    // Lower-cased once for all the fields.
    const QString needle = search.toLower();
    return record.searchFields([&needle](const FieldDef& field, const FieldValue& value) {
        if (field.has(FieldFlag::Secret))
            return false;
        const std::optional<QString> text = searchText(field, value);
        return text && containsLowered(*text, needle);
    });
}

} // namespace models
