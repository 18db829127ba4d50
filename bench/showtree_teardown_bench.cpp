// Tearing down a large tree whose items all link to one target, as the objects of a large
// imported animation all link to its default layer. Prints the time per item for growing sizes;
// aim: the cost per item stays flat (ratio of the largest to the smallest size at most 2), where
// removing each dependent by shifting the target's list grows with the size.
#include "engine/model/layer.h"
#include "engine/model/variable.h"
#include "engine/model/variables.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Seconds to delete a root holding `count` linked items in one folder, then the target.
double teardownSeconds(unsigned count)
{
    auto root = std::make_unique<KX::Variables>();
    auto* folder = new KX::Variables;
    root->appendChild(folder);
    auto* target = new KX::Layer;
    root->appendChild(target);
    std::vector<KX::ShowFileItem*> items;
    items.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        items.push_back(new KX::Variable);
    for (KX::ShowFileItem* item : items)
        item->addLink(target);
    folder->appendChildren(items);

    const auto start = std::chrono::steady_clock::now();
    root.reset();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const unsigned sizes[] = {30000, 100000, 300000};
    double first = 0.0;
    double last = 0.0;
    for (unsigned n : sizes) {
        const double seconds = teardownSeconds(n);
        const double perItem = seconds * 1e9 / n;
        std::printf("teardown of %u linked items: %.3f s, %.1f ns per item\n", n, seconds, perItem);
        if (first == 0.0)
            first = perItem;
        last = perItem;
    }
    const double ratio = last / first;
    std::printf("cost per item at %u against %u: %.2f (aim: at most 2.00, %s)\n", sizes[2], sizes[0], ratio,
                ratio <= 2.0 ? "met" : "missed");
    return 0;
}
