#pragma once

#include <QList>
#include <QObject>

struct AudioOutputDevice {
    /// Never 0.
    quint32 id = 0;
    QString name;

    bool operator==(const AudioOutputDevice&) const = default;
};

/// The devices that can play sound, as last heard. They are followed from the first time that `all` is
/// called.
class AudioOutputs : public QObject {
    Q_OBJECT

public:
    virtual QList<AudioOutputDevice> all() = 0;
    /// 0 when there is none.
    virtual quint32 defaultOutput() const = 0;
    /// For alerts too. A device that refuses changes nothing.
    virtual void setDefaultOutput(quint32 id) = 0;

signals:
    void changed();
};
