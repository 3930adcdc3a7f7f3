#pragma once

// Registered with the application-wide services; it keeps no state and offers
// no operation yet.
class PasswordOccurenceService {
};
