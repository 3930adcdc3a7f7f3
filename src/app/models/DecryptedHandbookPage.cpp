#include "models/DecryptedHandbookPage.h"

namespace models {

QV_DEFINE_RECORD(DecryptedHandbookPage, QV_FIELDS_DecryptedHandbookPage,
                 .keyLookup = RecordOptions::KeyLookup::Exact)

std::optional<DecryptedHandbookPage> DecryptedHandbookPage::fromDecrypted(const HandbookPage& stored,
                                                                          const Json& content)
{
    if (!content.is_object() || content.empty())
        return std::nullopt;
    DecryptedHandbookPage page;
    page.setPage(ConnectionHandbookPage::fromJson(content));
    page.setData(stored.data());
    if (const Audit* audit = stored.audit())
        page.setAudit(*audit);
    page.setId(stored.id());
    page.setName(stored.name());
    page.setVersion(stored.version());
    return page;
}

} // namespace models
