/*
 * Replaces haptics, the pasteboard, the workspace, scripting and panels with objects that log each
 * request or keep its latest value for the test to inspect. Paths lead into a temporary folder,
 * and opening or revealing something leaves only a record. The exception is the panel, which shows
 * and changes the real window it is given. Tests reach a panel made by the code under test through
 * the maker's `latest`.
 */
#pragma once

#include "platform/Haptics.h"
#include "platform/Panel.h"
#include "platform/Pasteboard.h"
#include "platform/ScriptTarget.h"
#include "platform/Workspace.h"
#include "support/Testing.h"

#include <QIcon>
#include <QWindow>

// The small desktop services, recording what they are asked.

struct FakeHaptics final : Haptics {
    void play(Pattern pattern) override { played << pattern; }

    QList<Pattern> played;
};

struct FakePasteboard final : Pasteboard {
    void copy(const QString& copied) override { text = copied; }

    QString text;
};

struct FakeWorkspace final : Workspace {
    // The number of the enumerator picks the name, so the list must keep the order of `Folder`:
    // number 2 gives "Downloads" inside the scratch folder. This forms a path but creates no
    // folder.
    QString folder(Folder folder) const override {
        return home.path(
            QStringList{"", "Desktop", "Downloads", "Pictures", "Support/Tavrin"}.at(int(folder)));
    }
    void open(const QUrl& url) override { opened << url; }
    void reveal(const QString& path) override { revealed << path; }
    QIcon fileIcon(const QString&) const override {
        // A QPixmap needs the application object, so call this only while one exists.
        QPixmap icon(32, 32);
        icon.fill(Qt::gray);
        return icon;
    }

    Scratch home;
    QList<QUrl> opened;
    QStringList revealed;
};

struct FakeScripts final : ScriptTarget {
    bool handles(const QString&) const override { return true; }
    QCoro::Task<std::optional<QString>> answer(Script script) override {
        asked << script;
        // Without a `reply` the script is still logged, and the answer is empty. The body never
        // suspends, so `reply` runs before the answer is handed over.
        co_return reply ? reply(script) : std::nullopt;
    }

    QList<Script> asked;
    std::function<std::optional<QString>(const Script&)> reply;
};

struct FakePanel final : Panel {
    explicit FakePanel(QWindow& shown) : window(shown) { window.setFlag(Qt::FramelessWindowHint); }

    void show() override { window.show(); }
    void setInputArea(const QRect& area) override { inputArea = area; }
    bool isTranslucent() const override { return false; }
    void setDrawnArea(const QRegion& area) override { drawnArea = area; }
    bool canBlur() const override { return false; }
    void setBlurArea(const QRegion&) override {}
    void setWatchesDesktop(bool watches) override { watchesDesktop = watches; }
    void releaseKeyboard() override { ++keyboardReleases; }
    void setMakesWay(bool) override {}

    // The panel does not own the window, which has to outlive it.
    QWindow& window;
    QRect inputArea;
    QRegion drawnArea;
    bool watchesDesktop = false;
    int keyboardReleases = 0;
};

struct FakePanels final : PanelMaker {
    std::unique_ptr<Panel> makePanel(QWindow& window) override {
        // The caller owns the panel. `latest` merely observes it, so use it only while that panel
        // lives; the next call points it at the newer one.
        return std::unique_ptr<Panel>(latest = new FakePanel(window));
    }

    FakePanel* latest = nullptr;
};
