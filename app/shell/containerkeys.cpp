#include "app/shell/containerkeys.h"

#include "engine/model/container/defaultkeyprovider.h"

KX::BlockFileKeyProvider* ContainerKeys::provider()
{
    // Stateless, so one instance serves every caller.
    static KX::DefaultKeyProvider keys;
    return &keys;
}
