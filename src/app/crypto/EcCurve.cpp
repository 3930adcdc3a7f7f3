#include "crypto/EcCurve.h"

#include "crypto/SarvixException.h"

EcCurve EcCurve::fromKeySize(int bits)
{
    switch (bits) {
    case 256:
        return nistP256;
    case 384:
        return nistP384;
    case 521:
        return nistP521;
    default:
        throw SarvixArgumentError(
            QStringLiteral("Unsupported ECDSA key size (expected 256/384/521, got %1)").arg(bits));
    }
}
