#pragma once
// One report of all the files a copy or a scan could not handle, instead of a message box
// per file: how many failed of how many, the first reasons, and the whole list.
#include <QString>
#include <QStringList>

#include <cstddef>

namespace toc {

struct FailureSummary {
    QString text;          // the count and the first reasons
    QStringList failures;  // every message, in order
};

// How many reasons the text itself repeats; the list holds them all.
inline constexpr int kFirstReasons = 3;

FailureSummary CopyFailureSummary(const QStringList& failures, std::size_t documents);
FailureSummary ScanFailureSummary(const QStringList& failures, std::size_t files);

}  // namespace toc
