#include "osauth/linux/PamAccountPasswordCheck.h"

#include <QByteArray>

#include <security/pam_appl.h>

#include <pwd.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Answers every hidden prompt with the password; other prompts get empty answers
// and messages are ignored (nobody sees them).
int converse(int count, const struct pam_message** messages, struct pam_response** responses, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG) {
        return PAM_CONV_ERR;
    }
    const auto* password = static_cast<const QByteArray*>(data);
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (answers == nullptr) {
        return PAM_BUF_ERR;
    }
    for (int i = 0; i < count; ++i) {
        const int style = messages[i]->msg_style;
        if (style == PAM_PROMPT_ECHO_OFF) {
            // PAM frees the answer; it gets its own copy of the password.
            answers[i].resp = strndup(password->constData(), static_cast<size_t>(password->size()));
            if (answers[i].resp == nullptr) {
                for (int j = 0; j < i; ++j) {
                    if (answers[j].resp != nullptr) {
                        sodium_memzero(answers[j].resp, std::strlen(answers[j].resp));
                        std::free(answers[j].resp);
                    }
                }
                std::free(answers);
                return PAM_BUF_ERR;
            }
        } else if (style == PAM_PROMPT_ECHO_ON) {
            answers[i].resp = strdup("");
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

} // namespace

PamAccountPasswordCheck::PamAccountPasswordCheck(QString serviceName) : m_serviceName(std::move(serviceName)) {}

QString PamAccountPasswordCheck::currentUserName() const
{
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    return QString::fromLocal8Bit(found->pw_name);
}

bool PamAccountPasswordCheck::verify(const QString& password)
{
    const QString user = currentUserName();
    if (user.isEmpty() || m_serviceName.isEmpty()) {
        return false;
    }
    QByteArray secret = password.toUtf8();
    if (secret.contains('\0')) {
        sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
        return false;
    }
    const pam_conv conversation{&converse, &secret};
    pam_handle_t* handle = nullptr;
    const QByteArray service = m_serviceName.toUtf8();
    const QByteArray userName = user.toLocal8Bit();
    int status = pam_start(service.constData(), userName.constData(), &conversation, &handle);
    if (status == PAM_SUCCESS) {
        status = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    }
    if (handle != nullptr) {
        pam_end(handle, status);
    }
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    return status == PAM_SUCCESS;
}
