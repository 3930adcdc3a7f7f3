#include "crypto/PasswordStrengthService.h"

#include <QDebug>

#include <zxcvbn.h>

#include <cmath>
#include <string.h>

std::optional<PasswordStrengthEstimate> PasswordStrengthService::getPasswordStrengthResult(const QString& password) const
{
    if (password.isEmpty()) {
        return std::nullopt;
    }
    QByteArray utf8 = password.toUtf8();
    if (utf8.contains('\0')) {
        // The estimator reads a C string: an embedded NUL would cut the password.
        utf8.replace('\0', "\x01");
    }
    const double bits = ZxcvbnMatch(utf8.constData(), nullptr, nullptr);
    explicit_bzero(utf8.data(), size_t(utf8.size()));
    if (!std::isfinite(bits) || bits < 0) {
        qDebug().noquote() << QStringLiteral("Password strength estimation failed");
        return std::nullopt;
    }
    PasswordStrengthEstimate e;
    e.guessesLog2 = bits;
    e.guesses = std::pow(2.0, bits);
    e.score = scoreFromGuesses(e.guesses);
    e.crackTimeOfflineFastHashSeconds = e.guesses / 1e10;
    return e;
}

int PasswordStrengthService::scoreFromGuesses(double guesses)
{
    // The thresholds of the zxcvbn model (a small margin above each power of ten).
    constexpr double kDelta = 5;
    if (guesses < 1e3 + kDelta) {
        return 0;
    }
    if (guesses < 1e6 + kDelta) {
        return 1;
    }
    if (guesses < 1e8 + kDelta) {
        return 2;
    }
    if (guesses < 1e10 + kDelta) {
        return 3;
    }
    return 4;
}

PasswordQualityEstimator PasswordStrengthService::getPasswordStrengthFromResult(
    const std::optional<PasswordStrengthEstimate>& estimate)
{
    if (!estimate) {
        return PasswordQualityEstimator::none;
    }
    switch (estimate->score) {
    case 0: return PasswordQualityEstimator::veryWeak;
    case 1: return PasswordQualityEstimator::weak;
    case 2: return PasswordQualityEstimator::good;
    case 3: return PasswordQualityEstimator::strong;
    case 4: return PasswordQualityEstimator::veryStrong;
    default: return PasswordQualityEstimator::none;
    }
}

PasswordQualityEstimator PasswordStrengthService::getPasswordStrength(const QString& password) const
{
    return getPasswordStrengthFromResult(getPasswordStrengthResult(password));
}

PasswordQualityEstimator PasswordStrengthService::getPasswordStrengthFromEntropyBits(double bits)
{
    if (bits < 10) {
        return PasswordQualityEstimator::veryWeak;
    }
    if (bits < 20) {
        return PasswordQualityEstimator::weak;
    }
    if (bits < 27) {
        return PasswordQualityEstimator::good;
    }
    if (bits < 34) {
        return PasswordQualityEstimator::strong;
    }
    return PasswordQualityEstimator::veryStrong;
}

QColor PasswordStrengthService::getPasswordStrengthColor(PasswordQualityEstimator quality, bool darkTheme)
{
    switch (quality) {
    case PasswordQualityEstimator::forbidden:
    case PasswordQualityEstimator::veryWeak:
    case PasswordQualityEstimator::popularPassword:
        return QColor(211, 9, 9);
    case PasswordQualityEstimator::weak:
        return QColor(darkTheme ? 0xE67C0A : 0xFF8800);
    case PasswordQualityEstimator::good:
        return QColor(darkTheme ? 0xD7BF09 : 0xFAD000);
    case PasswordQualityEstimator::strong:
    case PasswordQualityEstimator::veryStrong:
    case PasswordQualityEstimator::perfect:
        return QColor(darkTheme ? 0x3FBF08 : 0x0FB800);
    case PasswordQualityEstimator::none:
        break;
    }
    return QColor(darkTheme ? 0x73767D : 0x999999);
}

PasswordStrengthService::CrackTimeText PasswordStrengthService::crackTimeText(double t)
{
    auto rounded = [](double v) { return qint64(std::round(v)); }; // halves away from zero
    if (t < 1) {
        return {QStringLiteral("lblCracksInLessThanASecond"), std::nullopt};
    }
    if (t < 60) {
        return {QStringLiteral("lblCracksInXSeconds"), rounded(t)};
    }
    if (t < 3600) {
        return {QStringLiteral("lblCracksInXMinutes"), rounded(t / 60)};
    }
    if (t < 86400) {
        return {QStringLiteral("lblCracksInXHours"), rounded(t / 3600)};
    }
    if (t < 2678400) {
        return {QStringLiteral("lblCracksInXDays"), rounded(t / 86400)};
    }
    if (t < 32140800) {
        return {QStringLiteral("lblCracksInXMonths"), rounded(t / 2678400)};
    }
    if (t < 3214080000.0) {
        return {QStringLiteral("lblCracksInXYears"), rounded(t / 32140800)};
    }
    return {QStringLiteral("lblCracksInCenturies"), std::nullopt};
}

QString PasswordStrengthService::getCrackTimeDisplay(const PasswordStrengthEstimate& estimate, const Translator& translate)
{
    const CrackTimeText text = crackTimeText(estimate.crackTimeOfflineFastHashSeconds);
    QString out = translate ? translate(text.key) : text.key;
    if (text.count) {
        out.replace(QStringLiteral("{0}"), QString::number(*text.count));
    }
    return out;
}
