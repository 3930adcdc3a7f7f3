#include "ui/EntryUIHelper.h"

#include "core/StringHelper.h"
#include "ui/ShrinkToFitLabel.h"
#include "ui/ThemeHelper.h"

#include <stdexcept>

namespace {
std::function<bool(const QString&)>& variableCheck()
{
    static std::function<bool(const QString&)> check;
    return check;
}
} // namespace

void EntryUIHelper::setVariableCheck(std::function<bool(const QString&)> check)
{
    variableCheck() = std::move(check);
}

QString EntryUIHelper::clampSubtitle(const QString& text)
{
    return text.size() <= kMaxSubtitleLength ? text : text.left(kMaxSubtitleLength);
}

std::optional<QString> EntryUIHelper::finish(const std::optional<QString>& text)
{
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    const QString clamped = clampSubtitle(*text);
    if (!variableCheck()) {
        throw std::logic_error("entry variable check not registered");
    }
    if (variableCheck()(clamped)) {
        return std::nullopt;
    }
    return clamped;
}

std::optional<QString> EntryUIHelper::subtitleText(const CloudEntry& entry,
                                                   const std::optional<MetaData>& resolvedMetaData)
{
    const std::optional<MetaData>& meta = resolvedMetaData ? resolvedMetaData : entry.metaData;
    std::optional<QString> text;
    if (meta && meta->description) {
        if (meta->description->isEmpty()) {
            return std::nullopt;
        }
        // The entry's own (unresolved) description, so a variable in it stays hidden.
        text = StringHelper::utf8Decode(entry.metaData ? entry.metaData->description : std::nullopt);
    } else if (entry.connectionType == models::ConnectionType::Contact) {
        text = StringHelper::utf8Decode(entry.metaInformationEmail);
    } else if (entry.hasCredentials && entry.credentialsUserName) {
        text = StringHelper::utf8Decode(entry.credentialsUserName);
    } else if (entry.connectionType == models::ConnectionType::DataEntry && entry.hasDataEntry) {
        text = entry.dataEntryUrl;
    }
    return finish(text);
}

std::optional<QString> EntryUIHelper::partialConnectionSubtitleText(const PartialConnection& entry)
{
    std::optional<QString> text;
    if (entry.description && !entry.description->isEmpty()) {
        text = StringHelper::utf8Decode(entry.description);
    } else if (entry.connectionType == models::ConnectionType::Contact) {
        text = StringHelper::utf8Decode(entry.contactEmail);
    } else if (entry.userName && !entry.userName->isEmpty()) {
        text = StringHelper::utf8Decode(entry.userName);
    }
    return finish(text);
}

ShrinkToFitLabel* EntryUIHelper::label(const std::optional<QString>& text, const QWidget* context)
{
    if (!text) {
        return nullptr;
    }
    auto* line = new ShrinkToFitLabel(*text, 12, 10);
    line->setWeight(400);
    line->setColor(ThemeHelper::getPlatformSubtitleColor(context));
    return line;
}

ShrinkToFitLabel* EntryUIHelper::getSubtitle(const CloudEntry& entry, const QWidget* context,
                                             const std::optional<MetaData>& resolvedMetaData)
{
    return label(subtitleText(entry, resolvedMetaData), context);
}

ShrinkToFitLabel* EntryUIHelper::getPartialConnectionSubtitle(const PartialConnection& entry, const QWidget* context)
{
    return label(partialConnectionSubtitleText(entry), context);
}
