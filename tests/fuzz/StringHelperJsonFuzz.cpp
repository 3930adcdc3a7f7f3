// The lenient JSON helpers: decoding any text and encoding what came out.
#include "FuzzTarget.h"

#include "core/StringHelper.h"

QUENDUVAR_FUZZ_TARGET(string_helper_json)
{
    fuzz::fuzzHome();
    const QByteArray input = fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(input);
    const Json decoded = StringHelper::jsonDecodeSafe(text);
    // The helper may also take base64 of a JSON text, so only a plain JSON text says
    // how deep the parsed document is.
    fuzz::checkDepthRefused(text.toStdString(), decoded.is_structured() && text.trimmed().startsWith(QLatin1Char('{')));
    const QString encoded = StringHelper::jsonEncodeSafe(decoded);
    if (decoded.is_structured()) {
        // What the encoder writes of a parsed document is JSON the decoder reads back
        // as the same document, less the characters both of them remove.
        const Json again = StringHelper::jsonDecodeSafe(encoded);
        if (StringHelper::jsonEncodeSafe(again) != encoded) {
            fuzz::fail("decode(encode(document)) differs from the document");
        }
    }
    return 0;
}
