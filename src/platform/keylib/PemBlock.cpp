#include "PemBlock.h"

namespace sarvix {
namespace {

constexpr std::string_view kBegin = "-----BEGIN ";
constexpr std::string_view kEnd = "-----END ";
constexpr std::string_view kDashes = "-----";

std::string_view trimLine(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    return line;
}

} // namespace

std::optional<PemBlock> PemBlock::parse(std::string_view text)
{
    PemBlock block;
    bool inBlock = false;
    bool inHeaders = false;
    Text body;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimLine(text.substr(pos, end - pos));
        pos = end + 1;
        if (!inBlock) {
            if (line.size() > kBegin.size() + kDashes.size() && line.substr(0, kBegin.size()) == kBegin
                && line.substr(line.size() - kDashes.size()) == kDashes) {
                block.label = std::string(line.substr(kBegin.size(), line.size() - kBegin.size() - kDashes.size()));
                inBlock = true;
                inHeaders = true;
            }
            continue;
        }
        if (line.substr(0, kEnd.size()) == kEnd) {
            if (line != std::string(kEnd) + block.label + std::string(kDashes)) {
                return std::nullopt;
            }
            if (!base64Decode(body, block.data) || block.data.empty()) {
                return std::nullopt;
            }
            if (block.label == "OPENSSH PRIVATE KEY") {
                block.lineWidth = 70;
            }
            return block;
        }
        if (inHeaders) {
            if (line.find(':') != std::string_view::npos) {
                block.headers.append(line);
                block.headers += '\n';
                continue;
            }
            inHeaders = false;
            if (line.empty()) {
                continue;
            }
        }
        body.append(line);
    }
    return std::nullopt;
}

Text PemBlock::write() const
{
    Text out;
    out += kBegin;
    out += label;
    out += kDashes;
    out += '\n';
    if (!headers.empty()) {
        out += headers;
        out += '\n';
    }
    appendWrapped(out, base64Encode(data), lineWidth);
    out += kEnd;
    out += label;
    out += kDashes;
    out += '\n';
    return out;
}

} // namespace sarvix
