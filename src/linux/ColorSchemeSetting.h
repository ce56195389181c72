#pragma once

#include "platform/Appearance.h"
#include "platform/ScriptTarget.h"

struct _GSettings;

/// The desktop's `color-scheme` setting, which it also switches in answer to the dark-mode script.
class ColorSchemeSetting final : public Appearance, public ScriptTarget {
public:
    ColorSchemeSetting() = default;
    ~ColorSchemeSetting() override;
    Q_DISABLE_COPY_MOVE(ColorSchemeSetting)

    bool isDark() override;

    bool handles(const QString& application) const override { return application == scriptApplication; }
    QCoro::Task<std::optional<QString>> answer(Script script) override;

private:
    /// Null where the desktop has no such setting.
    _GSettings* settings();

    _GSettings* m_settings = nullptr;
};
