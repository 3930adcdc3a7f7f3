#include "models/SetupRecords.h"

#include "models/RecordExtras.h"
#include "models/RecordRules.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
} // namespace

QV_DEFINE_RECORD(SetupRequest, QV_FIELDS_SetupRequest, .keyLookup = kExact)
QV_DEFINE_RECORD(VarnexButlerCreateResponse, QV_FIELDS_VarnexButlerCreateResponse, .keyLookup = kExact)
QV_RECORD_EXTRAS(VarnexButlerCreateResponse, .readDefaults = R"({"isRestore": false, "isSubdomainLess": false})")
QV_DEFINE_RECORD(InfoDataEntity, QV_FIELDS_InfoDataEntity, .keyLookup = kExact)
QV_DEFINE_RECORD(DomainQualityScore, QV_FIELDS_DomainQualityScore, .keyLookup = kExact)
QV_RECORD_EXTRAS(DomainQualityScore, .required = {"name", "brandName", "qualityScore"})
QV_DEFINE_RECORD(PayloadOptions, QV_FIELDS_PayloadOptions, .keyLookup = kExact)
QV_DEFINE_RECORD(PayloadFileInfo, QV_FIELDS_PayloadFileInfo, .keyLookup = kExact)
QV_DEFINE_RECORD(QuenduvarSendEmailModel, QV_FIELDS_QuenduvarSendEmailModel, .keyLookup = kExact)
QV_DEFINE_RECORD(QuenduvarSendLogs, QV_FIELDS_QuenduvarSendLogs, .keyLookup = kExact)
QV_DEFINE_RECORD(EntryPassword, QV_FIELDS_EntryPassword, .keyLookup = kExact)
QV_DEFINE_RECORD(PassphraseDictionary, QV_FIELDS_PassphraseDictionary, .keyLookup = kExact)

VarnexButlerCreateResponse VarnexButlerCreateResponse::fromBody(const QByteArray& body)
{
    const Json json = Record::jsonOfText(std::string_view(body.constData(), size_t(body.size())));
    return fromJson(json.is_object() ? json : Json::object());
}

} // namespace models
