// The hand-written readers of server answers: the answer of an import into a server vault
// and an entry template. Neither may fail other than by its one read error; a template
// always has a known type.
#include "FuzzTarget.h"

#include "core/StringHelper.h"
#include "models/RecordReadError.h"
#include "models/ostrel/OstrelEntryTemplateModel.h"
#include "models/ostrel/OstrelImportResult.h"

QUENDUVAR_FUZZ_TARGET(server_import_answer)
{
    fuzz::fuzzHome();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    try {
        if (const auto result = models::OstrelImportResult::fromResponseBody(text)) {
            for (const auto& warning : result->warnings)
                if (warning.forbiddenMatches.isEmpty())
                    fuzz::fail("a warning without matches was kept");
            for (auto it = result->addedGroupById.cbegin(); it != result->addedGroupById.cend(); ++it)
                if (it.value().isEmpty())
                    fuzz::fail("an added entry without a folder was kept");
        }
    } catch (const models::RecordReadError&) {
    }
    const Json decoded = StringHelper::jsonDecodeSafe(text);
    if (!decoded.is_object())
        return 0;
    try {
        const auto model = models::OstrelEntryTemplateModel::fromJson(decoded);
        if (!models::enumTypeOf<models::ConnectionType>().contains(qint64(model.connectionType)))
            fuzz::fail("a template type outside the enumeration");
        (void)model.effectiveSubType();
    } catch (const models::RecordReadError&) {
    }
    return 0;
}
