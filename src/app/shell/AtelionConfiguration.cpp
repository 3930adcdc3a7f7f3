#include "shell/AtelionConfiguration.h"

#include "core/OutsideJson.h"

#include <QUrl>

#include <functional>
#include <stdexcept>

namespace {

// A text field of an entry: absent or null is none; any other kind fails the whole file,
// so that nothing of a file the administrator got wrong is applied.
std::optional<QString> textMember(const Json& obj, const char* name)
{
    const auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        throw std::invalid_argument(std::string("The value of \"") + name + "\" in a data-source entry is not a text");
    }
    return QString::fromStdString(it->get<std::string>());
}

Json optionalTextJson(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json();
}

// A derived name, or null when the address gives none.
Json nameJson(const QString& address)
{
    const QString name = AtelionConfiguration::deriveName(address);
    return name.isEmpty() ? Json() : Json(name.toStdString());
}

// An entry list as entries (objects); address texts become entries through `fromAddress`.
std::optional<QList<Json>> readEntryList(const Json& value, const std::function<Json(const QString&)>& fromAddress)
{
    if (value.is_array()) {
        QList<Json> out;
        for (const Json& item : value) {
            if (item.is_object()) {
                out << item;
            } else if (item.is_string()) {
                const QString address = QString::fromStdString(item.get<std::string>()).trimmed();
                if (!address.isEmpty()) {
                    out << fromAddress(address);
                }
            } else {
                throw std::invalid_argument("An entry of a data-source list is neither an object nor a text");
            }
        }
        return out;
    }
    if (value.is_object()) {
        return QList<Json>{value};
    }
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        if (text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('{'))) {
            const std::optional<Json> decoded = OutsideJson::tryParse(text.toUtf8());
            // Undecodable text, or JSON that is itself a text, gives no list.
            if (!decoded || decoded->is_string()) {
                return std::nullopt;
            }
            return readEntryList(*decoded, fromAddress);
        }
        return QList<Json>{fromAddress(text)};
    }
    return std::nullopt;
}

std::optional<Json> readConfigs(const Json& value)
{
    if (value.is_object()) {
        return value;
    }
    if (value.is_string()) {
        std::optional<Json> decoded =
            OutsideJson::tryParse(QString::fromStdString(value.get_ref<const std::string&>()).trimmed().toUtf8());
        if (decoded && decoded->is_object()) {
            return decoded;
        }
    }
    return std::nullopt;
}

} // namespace

bool AtelionConfiguration::isEmpty() const
{
    return (!clouds || clouds->isEmpty()) && (!ostrel || ostrel->isEmpty()) && (!configs || configs->empty());
}

QString AtelionConfiguration::deriveName(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    QString host = url.isValid() ? url.host() : QString();
    for (const char* prefix : {"ostrel.", "server.", "vault.", "www."}) {
        if (host.startsWith(QLatin1String(prefix))) {
            host = host.mid(static_cast<qsizetype>(qstrlen(prefix)));
        }
    }
    if (host.isEmpty()) {
        return {};
    }
    host[0] = host[0].toUpper();
    return host;
}

AtelionConfiguration AtelionConfiguration::fromJson(const Json& json)
{
    AtelionConfiguration out;
    const Json* clouds = nullptr;
    if (json.contains("clouds")) {
        clouds = &json["clouds"];
    } else if (json.contains("varnexes")) {
        clouds = &json["varnexes"];
    }
    if (clouds != nullptr) {
        const auto list = readEntryList(*clouds, [](const QString& address) {
            Json e = Json::object();
            e["url"] = address.toStdString();
            e["type"] = "business";
            e["version"] = "2020";
            e["name"] = nameJson(address);
            return e;
        });
        if (list) {
            QList<VarnexBusinessConfiguration> entries;
            for (const Json& e : *list) {
                entries << VarnexBusinessConfiguration{textMember(e, "url"), textMember(e, "organizationId"),
                                                       textMember(e, "type"), textMember(e, "version"),
                                                       textMember(e, "name")};
            }
            out.clouds = entries;
        }
    }
    if (json.contains("ostrel")) {
        const auto list = readEntryList(json["ostrel"], [](const QString& address) {
            Json e = Json::object();
            e["serverUrl"] = address.toStdString();
            e["name"] = nameJson(address);
            return e;
        });
        if (list) {
            QList<OSTRELConfiguration> entries;
            for (const Json& e : *list) {
                entries << OSTRELConfiguration{textMember(e, "name"), textMember(e, "serverUrl"),
                                               textMember(e, "serverVersion")};
            }
            out.ostrel = entries;
        }
    }
    if (json.contains("configs")) {
        out.configs = readConfigs(json["configs"]);
    }
    return out;
}

Json VarnexBusinessConfiguration::toJson() const
{
    Json out = Json::object();
    out["url"] = optionalTextJson(url);
    out["organizationId"] = optionalTextJson(organizationId);
    out["type"] = optionalTextJson(type);
    out["version"] = optionalTextJson(version);
    out["name"] = optionalTextJson(name);
    return out;
}

Json OSTRELConfiguration::toJson() const
{
    Json out = Json::object();
    out["name"] = optionalTextJson(name);
    out["serverUrl"] = optionalTextJson(serverUrl);
    out["serverVersion"] = optionalTextJson(serverVersion);
    return out;
}

Json AtelionConfiguration::toJson() const
{
    Json out = Json::object();
    if (clouds) {
        Json list = Json::array();
        for (const auto& cloud : *clouds) {
            list.push_back(cloud.toJson());
        }
        out["clouds"] = std::move(list);
    } else {
        out["clouds"] = nullptr;
    }
    if (ostrel) {
        Json list = Json::array();
        for (const auto& server : *ostrel) {
            list.push_back(server.toJson());
        }
        out["ostrel"] = std::move(list);
    } else {
        out["ostrel"] = nullptr;
    }
    out["configs"] = configs ? *configs : Json();
    return out;
}
