#include "crypto/KeyPairState.h"

namespace {

template <typename T>
void apply(T& field, const std::optional<T>& change)
{
    if (change) {
        field = *change;
    }
}

QString show(const KeyPairState::Text& t)
{
    return t ? *t : QStringLiteral("null");
}

QString masked(const KeyPairState::Text& t)
{
    return t ? QStringLiteral("***") : QStringLiteral("null");
}

QString handle(const KeyPairState::Handle& h)
{
    return h ? QStringLiteral("<handle>") : QStringLiteral("null");
}

} // namespace

KeyPairState KeyPairState::copyWith(const Changes& c) const
{
    KeyPairState s = *this;
    apply(s.privateKey, c.privateKey);
    apply(s.publicKey, c.publicKey);
    apply(s.privateKeyString, c.privateKeyString);
    apply(s.publicKeyString, c.publicKeyString);
    apply(s.sha256Fingerprint, c.sha256Fingerprint);
    apply(s.sha1Fingerprint, c.sha1Fingerprint);
    apply(s.md5Fingerprint, c.md5Fingerprint);
    apply(s.passphrase, c.passphrase);
    apply(s.comment, c.comment);
    return s;
}

QString KeyPairState::toString() const
{
    return QStringLiteral("KeyPairState(privateKey: %1, publicKey: %2, privateKeyString: %3, publicKeyString: %4, "
                          "sha256Fingerprint: %5, sha1Fingerprint: %6, md5Fingerprint: %7, passphrase: %8, "
                          "comment: %9)")
        .arg(handle(privateKey), handle(publicKey), masked(privateKeyString), show(publicKeyString),
             show(sha256Fingerprint), show(sha1Fingerprint), show(md5Fingerprint), masked(passphrase),
             show(comment));
}
