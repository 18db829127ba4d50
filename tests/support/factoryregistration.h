#pragma once

#include "engine/model/typefactory.h"

#include <cstdint>

namespace KXTest {

// Puts back what the factory had registered for an id when the scope ends, so that a test that
// registers its own class leaves no process-wide state behind.
class RegistrationGuard
{
public:
    explicit RegistrationGuard(uint32_t typeId)
        : m_typeId(typeId), m_saved(KX::TypeFactory::instance().registration(typeId))
    {
    }
    ~RegistrationGuard() { KX::TypeFactory::instance().restoreRegistration(m_typeId, m_saved); }
    RegistrationGuard(const RegistrationGuard&) = delete;
    RegistrationGuard& operator=(const RegistrationGuard&) = delete;

private:
    uint32_t m_typeId;
    KX::TypeFactory::Registration m_saved;
};

}  // namespace KXTest
