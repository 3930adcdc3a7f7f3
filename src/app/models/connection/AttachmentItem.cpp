#include "models/connection/AttachmentItem.h"

namespace models {

QV_DEFINE_RECORD(AttachmentItem, QV_FIELDS_AttachmentItem)

bool AttachmentItem::isProtectedPassword(const QString& safePassword)
{
    const QByteArray utf8 = safePassword.toUtf8();
    const Json value = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (!value.is_object())
        return false;
    const auto data = value.find("Data");
    const auto type = value.find("Type");
    return data != value.end() && data->is_string() && type != value.end() && type->is_number();
}

} // namespace models
