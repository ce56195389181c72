#pragma once

#include "tools/aiusage/ProviderUsage.h"

#include <QCoroTask>

class Clock;
class WebUsageSession;

/// Reads an account's limits from the endpoints that the sites' own pages use. Those are no published
/// interface, so whatever cannot be read becomes a short message. Nothing is kept between calls.
namespace WebUsageProviders {

QCoro::Task<ProviderUsage> fetchClaude(WebUsageSession& session, const Clock& clock);
QCoro::Task<ProviderUsage> fetchChatGPT(WebUsageSession& session, const Clock& clock);
QCoro::Task<ProviderUsage> fetchCursor(WebUsageSession& session, const Clock& clock);

} // namespace WebUsageProviders
