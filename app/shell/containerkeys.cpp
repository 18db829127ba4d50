#include "app/shell/containerkeys.h"

#include "app/showtree/showfileitembytes.h"

KX::BlockFileKeyProvider* ContainerKeys::provider()
{
    // The show tree's payloads and loader take the same key from the same place.
    return ShowFileItemBytes::containerKeys();
}
