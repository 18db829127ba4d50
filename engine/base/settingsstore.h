#pragma once

// The settings a service reads and writes: the store it was given, or the application's own for
// the length of one load or save when it was given none.

#include <QSettings>

#include <memory>

namespace KX {

class SettingsStore
{
public:
    explicit SettingsStore(QSettings* given) : m_settings(given)
    {
        if (!m_settings) {
            m_own = std::make_unique<QSettings>();
            m_settings = m_own.get();
        }
    }

    QSettings* operator->() const { return m_settings; }
    QSettings& operator*() const { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_own;
    QSettings* m_settings;
};

}  // namespace KX
