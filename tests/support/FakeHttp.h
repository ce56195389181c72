#pragma once

#include "platform/HttpClient.h"

#include <QStringList>

#include <coroutine>
#include <map>

/// A web that answers only when, and in the order that, the test says. Requests count from 0.
class FakeHttp final : public HttpClient {
public:
    ~FakeHttp() override {
        while (!m_waiting.empty())
            answer(m_waiting.begin()->first, std::nullopt);
    }

    QCoro::Task<std::optional<QByteArray>> get(QUrl url) override {
        requests << url.toString(QUrl::FullyEncoded);
        Wait wait{*this};
        co_await wait;
        co_return m_body;
    }

    /// Whoever asked has the answer when this returns. No body stands for a failed request.
    void answer(qsizetype request, std::optional<QByteArray> body) {
        const std::coroutine_handle<> asker = m_waiting.at(request);
        m_waiting.erase(request);
        m_body = std::move(body);
        asker.resume();
    }
    void answerLast(std::optional<QByteArray> body) { answer(requests.size() - 1, std::move(body)); }

    /// The address of every request so far.
    QStringList requests;

private:
    struct Wait {
        FakeHttp& http;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> asker) {
            http.m_waiting[http.requests.size() - 1] = asker;
        }
        void await_resume() const {}
    };

    std::map<qsizetype, std::coroutine_handle<>> m_waiting;
    std::optional<QByteArray> m_body;
};
