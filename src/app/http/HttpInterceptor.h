#pragma once

#include "http/HttpTypes.h"

#include <QCoroTask>

// How a step of an interceptor ends: pass the value on, finish the request
// with a response, or finish it with a request error.
struct InterceptorStep {
    enum class Action { Next, Resolve, Reject };
    Action action = Action::Next;
    std::optional<HttpResponse> response;
    std::optional<HttpRequestError> error;

    static InterceptorStep next() { return {}; }
    static InterceptorStep resolve(HttpResponse r)
    {
        InterceptorStep s;
        s.action = Action::Resolve;
        s.response = std::move(r);
        return s;
    }
    static InterceptorStep reject(HttpRequestError e)
    {
        InterceptorStep s;
        s.action = Action::Reject;
        s.error = std::move(e);
        return s;
    }
};

// One link of a client's chain. Request steps run in chain order before
// sending, response steps for accepted responses, error steps for everything
// else. A step that is not overridden passes its value on unchanged; a step
// may change the value it was given before passing it on.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;
    virtual QCoro::Task<InterceptorStep> onRequest(HttpRequest& request) { co_return InterceptorStep::next(); }
    virtual QCoro::Task<InterceptorStep> onResponse(HttpResponse& response) { co_return InterceptorStep::next(); }
    virtual QCoro::Task<InterceptorStep> onError(HttpRequestError& error) { co_return InterceptorStep::next(); }
};
