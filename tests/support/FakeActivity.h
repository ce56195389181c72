/*
 * Stands in for the services that tell which applications run and how long the user has been idle.
 * A test writes the public fields, and the overrides read them back at the moment of the call.
 * Activating or terminating only logs the process ID, so `front` and `all` stay as the test left
 * them.
 */
#pragma once

#include "platform/Applications.h"
#include "platform/UserPresence.h"

#include <QHash>
#include <QIcon>

// What the user is doing, as the test says.

struct FakeApplications final : Applications {
    std::optional<RunningApplication> frontmost() override { return front; }
    QList<RunningApplication> running() override { return all; }
    // A bundle ID that is not in the table gives a null icon.
    QIcon icon(const QString& bundleID) override { return icons.value(bundleID); }
    void activate(qint32 processID) override { activated << processID; }
    void terminate(qint32 processID) override { terminated << processID; }

    std::optional<RunningApplication> front;
    QList<RunningApplication> all;
    QHash<QString, QIcon> icons;
    QList<qint32> activated;
    QList<qint32> terminated;
};

struct FakePresence final : UserPresence {
    double idleSeconds() override { return idle; }

    double idle = 0;
};
