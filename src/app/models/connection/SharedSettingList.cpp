#include "models/connection/SharedSettingList.h"

#include "models/RecordReadError.h"

namespace models {

SharedSettingList SharedSettingList::fromText(std::string_view decryptedText)
{
    const Json json = Record::jsonOfText(decryptedText);
    if (!json.is_array())
        return unavailable(QStringLiteral("The shared settings are not a JSON array."));
    SharedSettingList list;
    for (const Json& item : json) {
        if (!item.is_object())
            return unavailable(QStringLiteral("A shared setting is not a JSON object."));
        try {
            list.settings_.append(SharedSetting::fromJson(item));
        } catch (const RecordReadError& error) {
            return unavailable(QStringLiteral("A shared setting cannot be read: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    return list;
}

SharedSettingList SharedSettingList::unavailable(QString reason)
{
    SharedSettingList list;
    list.error_ = std::move(reason);
    return list;
}

const SharedSetting* SharedSettingList::find(const QString& name) const
{
    for (const SharedSetting& setting : settings_)
        if (setting.name() == name)
            return &setting;
    return nullptr;
}

void SharedSettingList::put(const SharedSetting& setting)
{
    requireAvailable();
    for (SharedSetting& existing : settings_)
        if (existing.name() == setting.name()) {
            existing = setting;
            return;
        }
    settings_.append(setting);
}

std::string SharedSettingList::toText() const
{
    requireAvailable();
    Json array = Json::array();
    for (const SharedSetting& setting : settings_)
        array.push_back(setting.toJson());
    return array.dump();
}

SharedSettingRow SharedSettingList::toRow(const SharedSetting& setting)
{
    // Never a null text: the store would keep it as no value at all.
    const auto text = [](const std::optional<QString>& value) {
        return value && !value->isNull() ? *value : QStringLiteral("");
    };
    return {text(setting.name()), text(setting.value())};
}

SharedSetting SharedSettingList::fromRow(const SharedSettingRow& row)
{
    SharedSetting setting;
    setting.setName(row.name);
    setting.setValue(row.value);
    return setting;
}

void SharedSettingList::requireAvailable() const
{
    if (error_)
        throw SharedSettingsUnavailable("The shared settings could not be loaded; saving them now would replace "
                                        "the ones on the server.");
}

} // namespace models
