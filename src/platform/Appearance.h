#pragma once

/// The desktop's choice between light and dark. It is switched by a script.
class Appearance {
public:
    static constexpr auto scriptApplication = "System Events";
    static constexpr auto toggleRequest = "toggle dark mode";

    virtual ~Appearance() = default;
    virtual bool isDark() = 0;
};
