#include "core/SecretMemory.h"

#include <cstring>
#include <new>
#include <string.h>

void SecretMemory::wipe(void* data, std::size_t size)
{
    if (data != nullptr && size > 0) {
        explicit_bzero(data, size);
    }
}

void SecretMemory::wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        wipe(bytes.data(), std::size_t(bytes.size()));
    }
    bytes.clear();
}

void SecretMemory::wipe(QString& text)
{
    if (!text.isEmpty()) {
        wipe(text.data(), std::size_t(text.size()) * sizeof(QChar));
    }
    text.clear();
}

void SecretMemory::wipe(std::string& text)
{
    wipe(text.data(), text.size());
    text.clear();
}

void SecretMemory::wipe(Json& value)
{
    if (value.is_string()) {
        wipe(value.get_ref<std::string&>());
    } else if (value.is_structured()) {
        for (Json& item : value) {
            wipe(item);
        }
    }
    value = nullptr;
}

QByteArray SecretMemory::dumpJson(const Json& value)
{
    using Buffer = std::vector<char, WipingAllocator<char>>;
    using Serializer = nlohmann::detail::serializer<Json>;
    Buffer text;
    // The writer keeps a piece of every text it writes in a buffer of its own: it
    // lives in storage of ours, wiped when the writer is done.
    alignas(Serializer) unsigned char storage[sizeof(Serializer)];
    auto* writer = new (storage) Serializer(nlohmann::detail::output_adapter<char>(text), ' ',
                                            Json::error_handler_t::strict);
    try {
        writer->dump(value, false, false, 0);
    } catch (...) {
        writer->~Serializer();
        wipe(storage, sizeof storage);
        throw;
    }
    writer->~Serializer();
    wipe(storage, sizeof storage);
    return QByteArray(text.data(), qsizetype(text.size()));
}
