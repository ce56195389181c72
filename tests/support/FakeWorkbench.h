/*
 * Answers for the colour sampler, the dictionary, the list of listening ports and the screen cover
 * from values the test fills in. Lookups can be held up by a hook, and the cover shows the real
 * window it receives at a fixed size, whatever the screen. Terminating a port's process only logs
 * its ID.
 */
#pragma once

#include "platform/ColorSampler.h"
#include "platform/Dictionary.h"
#include "platform/ListeningPorts.h"
#include "platform/ScreenCover.h"

#include <QPointer>
#include <QWindow>

// The services of the developer, design and lookup tools.

struct FakeColorSampler final : ColorSampler {
    // The signal goes out before this returns, so connect to `finished` before calling it.
    void show() override { emit finished(underPointer); }

    QColor underPointer;
};

struct FakeDictionary final : Dictionary {
    QCoro::Task<std::optional<QString>> definition(QString word) override {
        // The hook can suspend the lookup for as long as the test wants. The table is read only
        // afterwards, so entries changed during the wait count. `word` is taken by value, which
        // keeps it alive across the suspension.
        if (beforeAnswering)
            co_await beforeAnswering(word);
        co_return entries.contains(word) ? std::optional(entries.value(word)) : std::nullopt;
    }
    bool hasViewer() const override { return viewerInstalled; }
    void show(const QString& word) override { shown << word; }

    QHash<QString, QString> entries;
    std::function<QCoro::Task<>(const QString&)> beforeAnswering;
    bool viewerInstalled = true;
    QStringList shown;
};

struct FakePorts final : ListeningPorts {
    QCoro::Task<QString> listing() override { co_return QString(table); }
    QString fullName(qint32, const QString& listedName) const override { return listedName; }
    void terminate(qint32 pid) override { terminated << pid; }

    QString table;
    QList<qint32> terminated;
};

struct FakeScreenCover final : ScreenCover {
    void show(QWindow& shown, QScreen&) override {
        window = &shown;
        window->resize(800, 600);
        window->show();
    }
    QImage backdrop(QScreen&) override { return {}; }

    // Turns null by itself when the window is destroyed.
    QPointer<QWindow> window;
};
