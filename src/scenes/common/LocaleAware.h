#pragma once

/// A screen that the side menu tells when the player has picked another language.
class LocaleAware {
public:
    virtual void updateProgressState() = 0;

protected:
    ~LocaleAware() = default;
};
