#pragma once

namespace models {

// What a web-based session entry allows from this client: opening it at all, whether it
// needs a recording target other than the remote one, and opening it in the embedded web
// client.
struct OstrelWebBasedSessionPermissions {
    bool canOpenSession = false;
    bool isLocalRecordingRequired = false;
    bool canOpenInApp = false;

    bool operator==(const OstrelWebBasedSessionPermissions&) const = default;
};

} // namespace models
