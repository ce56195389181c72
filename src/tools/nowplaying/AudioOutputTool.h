#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "platform/AudioOutputs.h"

/// Lists the sound outputs and switches the default one. It follows them only while its page is shown.
class AudioOutputTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    AudioOutputTool(Clock& clock, AudioOutputs& outputs);

    View expandedView() const override { return View::of("NowPlaying/AudioOutputView", this); }

    const QList<AudioOutputDevice>& outputs() const { return m_outputs; }
    quint32 current() const { return m_current; }
    /// Each with `id`, `name`, `symbol` and `isCurrent`.
    QVariantList rows() const;
    static QString symbolFor(const QString& name);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop() { m_timer.reset(); }
    Q_INVOKABLE void select(quint32 id);

private:
    Clock& m_clock;
    AudioOutputs& m_audio;
    QList<AudioOutputDevice> m_outputs;
    quint32 m_current = 0;
    Clock::Timer m_timer;
};
