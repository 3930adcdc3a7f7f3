#pragma once

// How good a password is, as the password fields and generators show it.
enum class PasswordQualityEstimator {
    none,
    popularPassword,
    forbidden,
    veryWeak,
    weak,
    good,
    strong,
    veryStrong,
    perfect,
};
