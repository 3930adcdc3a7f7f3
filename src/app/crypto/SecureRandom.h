#pragma once

#include <QList>
#include <QRandomGenerator>

#include <utility>

// Every random choice of the password generators: the system's
// cryptographically secure generator.
namespace SecureRandom {

// Uniform in 0 … n-1; 0 when n <= 0.
inline int below(qsizetype n)
{
    if (n <= 0) {
        return 0;
    }
    return int(QRandomGenerator::system()->bounded(quint32(n)));
}

// Fisher–Yates: from the last position down to 1, swap with a uniform position 0 … i.
template <typename T>
void shuffle(QList<T>& list)
{
    for (qsizetype i = list.size() - 1; i >= 1; --i) {
        const qsizetype j = below(i + 1);
        if (j != i) {
            std::swap(list[i], list[j]);
        }
    }
}

} // namespace SecureRandom
