#pragma once

/// Makes SIGTERM, SIGINT and SIGHUP end the event loop, so that everything is destroyed, and saved, in order.
void quitOnSignals();
