#include "core/PolicyManager.h"

#include "core/AppPaths.h"
#include "core/LogHelper.h"
#include "core/WindowsGpoServices.h"

#include <QDir>
#include <QSaveFile>

namespace {

std::function<bool()>& helloProbe()
{
    static std::function<bool()> probe;
    return probe;
}

// Builds an indented text line by line, two spaces per level, each line ended by "\n".
class LineWriter {
public:
    void line(const QString& text) { m_text += QString(m_level * 2, QLatin1Char(' ')) + text + QLatin1Char('\n'); }
    void open(const QString& tag)
    {
        line(QLatin1Char('<') + tag + QLatin1Char('>'));
        ++m_level;
    }
    void close(const QString& name)
    {
        --m_level;
        line(QStringLiteral("</") + name + QLatin1Char('>'));
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
    int m_level = 0;
};

QString attr(const QString& name, const QString& value) { return name + QStringLiteral("=\"") + value + QLatin1Char('"'); }

bool writeText(const QString& path, const QString& text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    f.write(text.toUtf8());
    return f.commit();
}

} // namespace

PolicyManager& PolicyManager::instance()
{
    static PolicyManager manager;
    return manager;
}

void PolicyManager::resetForTests() { m_values.clear(); }

void PolicyManager::setWindowsHelloAvailableProbe(std::function<bool()> probe) { helloProbe() = std::move(probe); }

std::optional<QString> PolicyManager::readWindowsPolicy(const QString& key) const
{
    bool known = false;
    for (Policies p : PolicyKey::all()) {
        known = known || PolicyKey::key(p) == key;
    }
    if (!known) {
        return std::nullopt;
    }
    const WindowsGpoServices gpo;
    try {
        if (const auto machine = gpo.fetchAppGPOSetting(true, key)) {
            return machine->toText();
        }
        if (const auto user = gpo.fetchAppGPOSetting(false, key)) {
            return user->toText();
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Could not read the policy ") + key + QStringLiteral(": ")
                                  + QString::fromUtf8(e.what()),
                              LogLevel::warning);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> PolicyManager::readPolicyValue(Policies policy)
{
    co_return readWindowsPolicy(PolicyKey::key(policy));
}

QCoro::Task<PolicyManager::PolicyValue> PolicyManager::isPolicyEnabled(Policies policy)
{
    const std::optional<QString> raw = co_await readPolicyValue(policy);
    const QString type = GpoPolicyInfo::metadata(policy).valueType;
    if (type == QLatin1String("bool")) {
        co_return PolicyValue(raw.has_value() && (*raw == QLatin1String("1") || *raw == QLatin1String("true")));
    }
    if (type == QLatin1String("int")) {
        bool ok = false;
        const qint64 n = raw ? raw->toLongLong(&ok) : 0;
        co_return PolicyValue(ok ? n : qint64(0));
    }
    co_return PolicyValue(false);
}

QCoro::Task<> PolicyManager::loadAllPolicies()
{
    for (Policies p : PolicyKey::all()) {
        m_values.insert(p, co_await isPolicyEnabled(p));
    }
    if (isSet(Policies::forceWindowsHello) && !isForceWindowsHelloEffective()) {
        LogHelper::writeInLog(QStringLiteral("The forceWindowsHello policy is set, but Windows Hello is not available "
                                             "on this system: no lock method is forced."),
                              LogLevel::warning);
    }
}

std::optional<PolicyManager::PolicyValue> PolicyManager::value(Policies policy) const
{
    const auto it = m_values.constFind(policy);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

bool PolicyManager::isSet(Policies policy) const
{
    const auto v = value(policy);
    if (!v) {
        return false;
    }
    if (const bool* b = std::get_if<bool>(&*v)) {
        return *b;
    }
    return std::get<qint64>(*v) > 0;
}

qint64 PolicyManager::intValue(Policies policy) const
{
    const auto v = value(policy);
    if (!v) {
        return 0;
    }
    if (const qint64* n = std::get_if<qint64>(&*v)) {
        return *n;
    }
    return std::get<bool>(*v) ? 1 : 0;
}

bool PolicyManager::isForceWindowsHelloEffective() const
{
    return isSet(Policies::forceWindowsHello) && helloProbe() && helloProbe()();
}

QString PolicyManager::buildAdmx()
{
    LineWriter w;
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    w.open(QStringLiteral("policyDefinitions ") + attr(QStringLiteral("revision"), QStringLiteral("1.0")) + QLatin1Char(' ')
           + attr(QStringLiteral("schemaVersion"), QStringLiteral("1.0")));
    w.open(QStringLiteral("policyNamespaces"));
    w.line(QStringLiteral("<target prefix=\"ws\" namespace=\"Quenduvar.Atelion.Policies\" />"));
    w.line(QStringLiteral("<using prefix=\"windows\" namespace=\"Microsoft.Policies.Windows\" />"));
    w.close(QStringLiteral("policyNamespaces"));
    w.line(QStringLiteral("<supersededAdm fileName=\"\" />"));
    w.line(QStringLiteral("<resources minRequiredRevision=\"1.0\" />"));
    w.open(QStringLiteral("categories"));
    w.open(QStringLiteral("category name=\"CAT_QUENDUVAR\" displayName=\"$(string.Quenduvar)\""));
    w.line(QStringLiteral("<parentCategory ref=\"windows:AdministrativeTemplates\" />"));
    w.close(QStringLiteral("category"));
    w.open(QStringLiteral("category name=\"CAT_ATELION\" displayName=\"$(string.AtelionPolicies)\""));
    w.line(QStringLiteral("<parentCategory ref=\"CAT_QUENDUVAR\" />"));
    w.close(QStringLiteral("category"));
    w.close(QStringLiteral("categories"));
    w.open(QStringLiteral("policies"));
    for (Policies p : PolicyKey::all()) {
        const QString key = PolicyKey::key(p);
        const PolicyMetadata m = GpoPolicyInfo::metadata(p);
        QString head = QStringLiteral("policy ") + attr(QStringLiteral("name"), key) + QLatin1Char(' ')
                       + attr(QStringLiteral("class"), QStringLiteral("Both")) + QLatin1Char(' ')
                       + attr(QStringLiteral("displayName"), QStringLiteral("$(string.Atelion_") + key + QLatin1Char(')'))
                       + QLatin1Char(' ')
                       + attr(QStringLiteral("explainText"),
                              QStringLiteral("$(string.Atelion_Explain_") + key + QLatin1Char(')'))
                       + QLatin1Char(' ') + attr(QStringLiteral("key"), kPolicyKeyPath) + QLatin1Char(' ')
                       + attr(QStringLiteral("valueName"), key);
        if (!m.presentationId.isEmpty()) {
            head += QLatin1Char(' ')
                    + attr(QStringLiteral("presentation"), QStringLiteral("$(presentation.") + m.presentationId + QLatin1Char(')'));
        }
        w.open(head);
        w.line(QStringLiteral("<parentCategory ref=\"CAT_ATELION\" />"));
        w.line(QStringLiteral("<supportedOn ref=\"windows:SUPPORTED_Windows_10\" />"));
        if (m.valueType == QLatin1String("int") && !m.presentationId.isEmpty()) {
            w.open(QStringLiteral("elements"));
            w.line(QStringLiteral("<decimal ") + attr(QStringLiteral("id"), m.presentationId) + QLatin1Char(' ')
                   + attr(QStringLiteral("valueName"), key) + QLatin1Char(' ') + attr(QStringLiteral("minValue"), m.minValue)
                   + QLatin1Char(' ') + attr(QStringLiteral("maxValue"), m.maxValue) + QStringLiteral(" />"));
            w.close(QStringLiteral("elements"));
        } else {
            w.open(QStringLiteral("enabledValue"));
            w.line(QStringLiteral("<decimal value=\"1\" />"));
            w.close(QStringLiteral("enabledValue"));
            w.open(QStringLiteral("disabledValue"));
            w.line(QStringLiteral("<decimal value=\"0\" />"));
            w.close(QStringLiteral("disabledValue"));
        }
        w.close(QStringLiteral("policy"));
    }
    w.close(QStringLiteral("policies"));
    w.close(QStringLiteral("policyDefinitions"));
    return w.text();
}

QString PolicyManager::buildAdml()
{
    LineWriter w;
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    w.open(QStringLiteral("policyDefinitionResources revision=\"1.0\" schemaVersion=\"1.0\" "
                          "xmlns=\"http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions\""));
    w.line(QStringLiteral("<displayName>Quenduvar Password Manager Policies (en)</displayName>"));
    w.line(QStringLiteral("<description>Localized resources for Quenduvar Password Manager policies.</description>"));
    w.open(QStringLiteral("resources"));
    w.open(QStringLiteral("stringTable"));
    const auto str = [&](const QString& id, const QString& text) {
        w.line(QStringLiteral("<string id=\"") + id + QStringLiteral("\">") + text + QStringLiteral("</string>"));
    };
    str(QStringLiteral("Quenduvar"), QStringLiteral("Quenduvar"));
    str(QStringLiteral("AtelionPolicies"), QStringLiteral("Quenduvar Password Manager"));
    for (Policies p : PolicyKey::all()) {
        const QString key = PolicyKey::key(p);
        const PolicyMetadata m = GpoPolicyInfo::metadata(p);
        str(QStringLiteral("Atelion_") + key, m.displayName);
        str(QStringLiteral("Atelion_Explain_") + key, m.explainText);
    }
    w.close(QStringLiteral("stringTable"));
    w.open(QStringLiteral("presentationTable"));
    for (Policies p : PolicyKey::all()) {
        const PolicyMetadata m = GpoPolicyInfo::metadata(p);
        if (m.valueType != QLatin1String("int") || m.presentationId.isEmpty()) {
            continue;
        }
        w.open(QStringLiteral("presentation id=\"") + m.presentationId + QLatin1Char('"'));
        w.line(QStringLiteral("<decimalTextBox ") + attr(QStringLiteral("refId"), m.presentationId) + QLatin1Char(' ')
               + attr(QStringLiteral("defaultValue"), m.defaultValue) + QLatin1Char(' ')
               + attr(QStringLiteral("spinStep"), m.spinStep) + QLatin1Char('>') + m.displayName + QStringLiteral(" (")
               + m.minValue + QLatin1Char('-') + m.maxValue + QStringLiteral(")</decimalTextBox>"));
        w.close(QStringLiteral("presentation"));
    }
    w.close(QStringLiteral("presentationTable"));
    w.close(QStringLiteral("resources"));
    w.close(QStringLiteral("policyDefinitionResources"));
    return w.text();
}

QCoro::Task<bool> PolicyManager::generateWindowsPoliciesFiles(QString folder)
{
    if (folder.isEmpty()) {
        const QString programDir = AppPaths::programDir();
        if (programDir.isEmpty()) {
            co_return false;
        }
        folder = programDir + QStringLiteral("/Policies");
    }
    const bool ok = QDir().mkpath(folder) && writeText(folder + QStringLiteral("/Atelion.admx"), buildAdmx())
                    && writeText(folder + QStringLiteral("/Atelion.adml"), buildAdml());
    if (!ok) {
        LogHelper::writeInLog(QStringLiteral("Could not write the policy templates to ") + folder, LogLevel::warning);
    }
    co_return ok;
}
