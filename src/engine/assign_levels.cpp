#include <array>

#include "engine/write_toc.h"

namespace toc {
namespace {

constexpr int kNone = -1;
constexpr int kKindCount = KindArticle + 1;

bool IsKnownKind(int kind) {
    return kind >= 0 && kind < kKindCount;
}

}  // namespace

// A deeper kind goes one level down, a shallower one level up, and a kind seen before under
// the same parent returns to the level it had then. A kind-1 item always starts at level 0.
void AssignLevels(TocItems& items) {
    if (items.size() < 2)
        return;
    std::array<int, kKindCount> levelOfKind;
    levelOfKind.fill(kNone);
    items[0].level = 0;
    int running = 0;
    int previousKind = items[0].kind;
    for (std::size_t i = 1; i < items.size(); ++i) {
        TocItem& item = items[i];
        const int kind = item.kind;
        if (item.level < 0) {
            if (kind < previousKind)
                --running;
            if (kind > previousKind)
                ++running;
            int level = running < 0 || kind == KindAnnex ? 0 : running;
            if (kind > previousKind && IsKnownKind(kind))
                levelOfKind[kind] = level;
            if (kind < previousKind && IsKnownKind(kind)) {
                for (int deeper = kind + 1; deeper < kKindCount; ++deeper)
                    levelOfKind[deeper] = kNone;
                if (levelOfKind[kind] == kNone)
                    levelOfKind[kind] = level;
                else
                    level = levelOfKind[kind];
            }
            item.level = level;
        }
        running = item.level;
        previousKind = kind;
    }
}

}  // namespace toc
