#pragma once

#include "models/RecordMacros.h"
#include "models/connection/VPNConnection.h"

namespace models {

// The macOS VPN record: the JSON form of VPNConnection, "UnknownProperties" read first.
// Its resolved twin carries nothing.
#define QV_FIELDS_VPNConnectionMac(X)

class VPNConnectionMac : public VPNConnection {
    QV_RECORD(VPNConnectionMac, VPNConnection, QV_FIELDS_VPNConnectionMac)
};

} // namespace models
