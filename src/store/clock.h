#pragma once
// Where "today" comes from: the date fields of a saved document take the local calendar
// date, and tests fix it.
#include <chrono>
#include <ctime>

namespace toc {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's date in the local time zone.
    virtual std::chrono::year_month_day Today() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::year_month_day Today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::year{local.tm_year + 1900} /
               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
               std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::year_month_day today) : today_(today) {}
    std::chrono::year_month_day Today() const override { return today_; }

private:
    std::chrono::year_month_day today_;
};

}  // namespace toc
