#pragma once

// Whether controls animate. Qt has no reduced-motion query, so the switch is
// the preference "reduceMotion" or the environment variable
// QUENDUVAR_REDUCE_MOTION (any value but "0"); tests also switch it off here.
class Motion {
public:
    static bool enabled();
    // Overrides both sources (tests); reset() goes back to them.
    static void setEnabled(bool enabled);
    static void reset();
};
