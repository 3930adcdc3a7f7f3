#pragma once

#include "models/RecordMacros.h"

namespace models {

// One row of a data entry's IP list ("IPList"); "UnknownProperties" before "VlanID".
#define QV_FIELDS_DataEntryIPListItem(X) \
    X(description,       setDescription,       "Description",       Text,    _, Resolve) \
    X(dhcpRange,         setDhcpRange,         "DHCPRange",         Text,    _, Resolve) \
    X(dhcpServer,        setDhcpServer,        "DHCPServer",        Text,    _, Resolve) \
    X(firewallZone,      setFirewallZone,      "FirewallZone",      Text,    _, Resolve) \
    X(folder,            setFolder,            "Folder",            Text,    _, Resolve) \
    X(gateway,           setGateway,           "Gateway",           Text,    _, Resolve) \
    X(host,              setHost,              "Host",              Text,    _, Resolve) \
    X(id,                setId,                "Id",                Text,    _, Resolve) \
    X(ip,                setIp,                "IP",                Text,    _, Resolve) \
    X(ipRange,           setIpRange,           "IPRange",           Text,    _, Resolve) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(subnet,            setSubnet,            "Subnet",            Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(vlanID,            setVlanID,            "VlanID",            Text,    _, Resolve)

class DataEntryIPListItem : public Record {
    QV_RECORD(DataEntryIPListItem, Record, QV_FIELDS_DataEntryIPListItem)
};

} // namespace models
