#pragma once
// Document lines read where they are kept, whichever way that is: a list of strings (the
// command line's and the scan's documents) or bytes side by side with, per line, where its
// bytes stand (the editor's packed text). The engine's passes that only read the lines take
// this view, so that the editor's document is converted without a list of strings beside it.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "store/lines.h"

namespace toc {

// Where one line's bytes stand in a packed text.
struct LineSpan {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

class LinesView {
public:
    LinesView() = default;
    // A list of lines is a view of itself; the list must outlive the view.
    LinesView(const Lines& lines)  // NOLINT(google-explicit-constructor)
        : strings_(lines.data()), size_(lines.size()) {}
    LinesView(const char* bytes, const LineSpan* spans, std::size_t size)
        : bytes_(bytes), spans_(spans), size_(size) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](std::size_t i) const {
        if (strings_)
            return strings_[i];
        return {bytes_ + spans_[i].offset, spans_[i].size};
    }
    std::string_view back() const { return (*this)[size_ - 1]; }

    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        iterator() = default;
        iterator(const LinesView* view, std::size_t i) : view_(view), i_(i) {}
        std::string_view operator*() const { return (*view_)[i_]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        iterator& operator+=(difference_type n) {
            i_ += static_cast<std::size_t>(n);
            return *this;
        }
        iterator& operator-=(difference_type n) { return *this += -n; }
        iterator& operator++() { return *this += 1; }
        iterator& operator--() { return *this -= 1; }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        iterator operator--(int) {
            iterator before = *this;
            --*this;
            return before;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

    private:
        const LinesView* view_ = nullptr;
        std::size_t i_ = 0;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size_}; }

    // Lines first .. first + count - 1 as strings of their own.
    Lines Copy(std::size_t first, std::size_t count) const {
        Lines out;
        out.reserve(count);
        for (std::size_t i = first; i < first + count; ++i) out.emplace_back((*this)[i]);
        return out;
    }

private:
    const std::string* strings_ = nullptr;  // the list's, or null for packed bytes
    const char* bytes_ = nullptr;
    const LineSpan* spans_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace toc
