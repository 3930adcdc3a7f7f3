#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/MCPConfiguration.h"
#include "models/enums/AIChatsPanelPosition.h"
#include "models/enums/AIProviderType.h"

namespace models {

#define QV_FIELDS_AIConnection(X) \
    X(apiKey,                         setAPIKey,                         "APIKey",                          Text,        _,                     Secret | Resolve) \
    X(apiVersion,                     setAPIVersion,                     "APIVersion",                      Text,        _,                     Resolve) \
    X(assistantID,                    setAssistantID,                    "AssistantID",                     Text,        _,                     Resolve) \
    X(chatsPanelPosition,             setChatsPanelPosition,             "ChatsPanelPosition",              Enum,        AIChatsPanelPosition,  0) \
    X(copilotGithubOAuthToken,        setCopilotGithubOAuthToken,        "CopilotGithubOAuthToken",         Text,        _,                     Secret | Resolve) \
    X(copilotGithubUsername,          setCopilotGithubUsername,          "CopilotGithubUsername",           Text,        _,                     Resolve) \
    X(copilotOAuthTokenExpiresAt,     setCopilotOAuthTokenExpiresAt,     "CopilotOAuthTokenExpiresAt",      Int,         _,                     0) \
    X(disabledDefaultMCPServerNames,  setDisabledDefaultMCPServerNames,  "DisabledDefaultMCPServerNames",   TextList,    _,                     0) \
    X(endpoint,                       setEndpoint,                       "Endpoint",                        Text,        _,                     Resolve) \
    X(includePlugins,                 setIncludePlugins,                 "IncludePlugins",                  Bool,        _,                     0) \
    X(maxTokenCount,                  setMaxTokenCount,                  "MaxTokenCount",                   Int,         _,                     0) \
    X(mcpServers,                     setMCPServers,                     "MCPServers",                      RecordList,  MCPConfiguration,      Resolve) \
    X(mcpServersList,                 setMCPServersList,                 "MCPServersList",                  RecordList,  MCPConfiguration,      Resolve) \
    X(model,                          setModel,                          "Model",                           Text,        _,                     Resolve) \
    X(provider,                       setProvider,                       "Provider",                        Enum,        AIProviderType,        0) \
    X(reasoningEffort,                setReasoningEffort,                "ReasoningEffort",                 Text,        _,                     Resolve) \
    X(safeAPIKey,                     setSafeAPIKey,                     "SafeAPIKey",                      Text,        _,                     Secret | Resolve) \
    X(safeCopilotGithubOAuthToken,    setSafeCopilotGithubOAuthToken,    "SafeCopilotGithubOAuthToken",     Text,        _,                     Secret | Resolve) \
    X(skillFolders,                   setSkillFolders,                   "SkillFolders",                    TextList,    _,                     0) \
    X(systemPrompt,                   setSystemPrompt,                   "SystemPrompt",                    Text,        _,                     Resolve) \
    X(temperature,                    setTemperature,                    "Temperature",                     Real,        _,                     0) \
    X(topP,                           setTopP,                           "TopP",                            Real,        _,                     0) \
    X(username,                       setUsername,                       "Username",                        Text,        _,                     Resolve)

class AIConnection : public BaseConnection {
    QV_RECORD(AIConnection, BaseConnection, QV_FIELDS_AIConnection)
};

} // namespace models
