#include <optional>

#include "engine/heading_recognizers.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// "Приложение N 3" becomes "Приложение 3".
std::string WithoutNumberSign(std::string_view line) {
    constexpr std::string_view kNumbered = "Приложение N "_cp;
    const std::string trimmed = TrimLeft(line);
    if (!trimmed.starts_with(kNumbered))
        return std::string(line);
    return std::string("Приложение "_cp) + trimmed.substr(kNumbered.size());
}

// An appendix or table header is written as a right-aligned block ("Приложение N 2 / к
// Положению"), followed, after blank lines only, by a title block with its name.
class AnnexScanner {
public:
    AnnexScanner(TocItems& items, bool& keepFirstItem)
        : items_(items), keepFirstItem_(keepFirstItem) {}

    void Examine(std::string_view line, std::int32_t index) {
        if (state_ == State::AfterBlock && !BeginsWithMarker(line, Marker::Title) &&
            !IsBlankLine(line))
            Reset();  // and the line is examined again from the start
        switch (state_) {
            case State::Outside:
                if (BeginsWithMarker(line, Marker::Right)) {
                    state_ = State::InRightBlock;
                    position_.reset();
                }
                break;
            case State::InRightBlock:
                InRightBlock(line);
                break;
            case State::AfterBlock:
                if (BeginsWithMarker(line, Marker::Title))
                    state_ = State::InTitleBlock;
                break;
            case State::InTitleBlock:
                InTitleBlock(line);
                break;
        }
        if (IsBlankLine(line))
            lastBlank_ = index;
    }

private:
    enum class State { Outside, InRightBlock, AfterBlock, InTitleBlock };

    void InRightBlock(std::string_view line) {
        const bool annex = Contains(line, "Приложение"_cp);
        const bool table = Contains(line, "Таблица"_cp);
        if (annex || table || Contains(line, "Утвержден"_cp)) {
            // The start of the line's paragraph; 1 when no blank line stands above it.
            position_ = lastBlank_ ? *lastBlank_ + 1 : 1;
            if (annex || table)
                collected_.push_back(std::string(line) + ".");
            return;
        }
        if (!BeginsWithMarker(line, Marker::BlockEnd))
            return;
        if (position_)
            state_ = State::AfterBlock;
        else
            Reset();
    }

    void InTitleBlock(std::string_view line) {
        if (!BeginsWithMarker(line, Marker::BlockEnd)) {
            collected_.emplace_back(line);
            return;
        }
        if (!collected_.empty())
            collected_.front() = WithoutNumberSign(collected_.front());
        // Appendix items keep the outermost level whatever the level assignment decides.
        items_.push_back({KindAnnex, *position_, 0, std::move(collected_)});
        keepFirstItem_ = true;
        Reset();
    }

    void Reset() {
        state_ = State::Outside;
        collected_.clear();
        position_.reset();
    }

    TocItems& items_;
    bool& keepFirstItem_;
    State state_ = State::Outside;
    std::optional<std::int32_t> position_;
    std::optional<std::int32_t> lastBlank_;
    Lines collected_;
};

}  // namespace

void FindAnnexHeadings(LinesView lines, TocItems& items, bool& keepFirstItem) {
    AnnexScanner scanner(items, keepFirstItem);
    // The last line never opens or closes a block here.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        scanner.Examine(lines[i], static_cast<std::int32_t>(i));
}

}  // namespace toc
