#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AIProviderType(X)                                                                                    \
    X(None, 0) X(OpenAI, 1) X(AzureOpenAI, 2) X(Ollama, 3) X(Gemini, 4) X(Claude, 5) X(Mistral, 6) X(HuggingFace, 7) \
    X(ONNX, 8) X(Other, 9) X(AzureAIInference, 10) X(Quenduvar, 11) X(Copilot, 12) X(Inherited, 13)
QV_DECLARE_ENUM(AIProviderType)

} // namespace models
