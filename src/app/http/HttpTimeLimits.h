#pragma once

// The time limits of the HTTP layer in milliseconds. One process-wide set, so
// that tests can shorten them instead of waiting.
struct HttpTimeLimits {
    int connectMs = 30'000;
    int serverReceiveMs = 60'000;
    int cloudReceiveMs = 30'000;
    int probeMs = 15'000;
    int serverCallMs = 75'000;      // server request layer, then 504
    int serverPostMs = 60'000;
    int serverAutofillPostMs = 120'000;
    int refreshBackoffMs = 5'000;

    static HttpTimeLimits& current();
};
