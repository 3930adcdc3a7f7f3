#pragma once

#include "crypto/SarvixHandle.h"

#include <QString>

#include <memory>

// A parsed or written PEM block of the key library.
class PemHandle : public SarvixHandle {
public:
    static std::shared_ptr<PemHandle> adopt(const SarvixLibrary& library, void* native);
    // The PEM text of the block.
    QString toPemString() const;
    void dispose() { release(); }

private:
    PemHandle(const SarvixLibrary& library, void* native);
};
