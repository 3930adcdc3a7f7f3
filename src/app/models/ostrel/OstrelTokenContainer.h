#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The gateway token of one web-based session; the token itself is a secret.
#define QV_FIELDS_OstrelTokenContainer(X) \
    X(gatewayHost,      setGatewayHost,      "gatewayHost",      Text, _, 0) \
    X(gatewayID,        setGatewayID,        "gatewayID",        Text, _, 0) \
    X(gatewayPort,      setGatewayPort,      "gatewayPort",      Int,  _, 0) \
    X(gatewaySessionId, setGatewaySessionId, "gatewaySessionId", Text, _, 0) \
    X(gatewayUrl,       setGatewayUrl,       "gatewayUrl",       Text, _, 0) \
    X(kdcProxyUrl,      setKdcProxyUrl,      "kdcProxyUrl",      Text, _, 0) \
    X(token,            setToken,            "token",            Text, _, Secret) \
    X(tokenId,          setTokenId,          "tokenId",          Text, _, 0)
class OstrelTokenContainer : public Record {
    QV_RECORD(OstrelTokenContainer, Record, QV_FIELDS_OstrelTokenContainer)
};

} // namespace models
