#pragma once
// The worker of the level commands: rebuilds TOC items from the listed blocks from the
// first marked one on, moves each marked item and its sub-items one level, lays them all
// out again and writes their texts back into the entries.
#include <vector>

#include "engine/engine_host.h"
#include "engine/toc_recognizer.h"
#include "tocpanel/toc_panel_entry.h"

namespace toc {

class TocLevelShifter : public TocProcessorBase {
public:
    // The deepest level: eight asterisks.
    static constexpr int kDeepestLevel = 7;

    // extended: the document is converted with the extended recognition, so an article with
    // an inserted number ("Статья 12.1. Права") is laid out with its number whole, as the
    // conversion lays it out.
    TocLevelShifter(const CUpperCaseWordsDict& words, TocList& entries, bool extended = false,
                    EngineHost* host = nullptr)
        : TocProcessorBase(words), entries(entries), extended_(extended), host_(host) {}

    // marked: ascending valid indices into entries. False, with entries unchanged, when a
    // block at or after the first marked one has no level line.
    bool Run(const std::vector<int>& marked, bool deeper);

    TocList& entries;
    TocList savedEntries;
    bool deeper = false;
    std::vector<bool> shifted;

private:
    bool RebuildItems();
    void ShiftWithSubItems(std::size_t r);
    void LayOutAgain();
    void RewriteEntries();

    bool extended_;
    EngineHost* host_;
    std::vector<bool> levelLineOnly_;  // blocks without a text line stay as they are
};

}  // namespace toc
