#include "models/ostrel/UserWebSettingsModel.h"
#include "models/RecordDefaults.h"
#include "models/RecordRules.h"

#include <QUuid>

namespace models {

namespace {
const char* const kReadDefaults = R"({"trevalkConnectionMode": 0, "defaultPageSize": 10, "customDateFormat": "", "customTimeFormat": "", "navigationPage": 1, "dateTimeFormatMode": 0, "showRepositoryImageInTreeView": false, "userInterfaceProfile": 0})";
const char* const kNewDefaults = R"({"trevalkConnectionMode": 0, "defaultPageSize": 10, "customDateFormat": "", "customTimeFormat": "", "navigationPage": 0, "dateTimeFormatMode": 0, "showRepositoryImageInTreeView": false, "sharedSettings": {}})";
} // namespace

QV_DEFINE_RECORD(UserWebSettingsModel, QV_FIELDS_UserWebSettingsModel, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserWebSettingsModel, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults, .required = {"cacheID", "theme"})

UserWebSettingsModel UserWebSettingsModel::create()
{
    auto settings = newRecord<UserWebSettingsModel>();
    settings.setCacheID(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    return settings;
}

QString UserWebSettingsModel::themeName() const
{
    return QString::fromLatin1(enumMemberName(theme().value_or(WebTheme::Default)).data());
}

void UserWebSettingsModel::setThemeName(const std::optional<QString>& name)
{
    const EnumMember* member = name ? enumTypeOf<WebTheme>().memberNamed(name->toStdString()) : nullptr;
    setTheme(member ? static_cast<WebTheme>(member->code) : WebTheme::Default);
}

} // namespace models
