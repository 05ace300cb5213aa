/*
 * Builds the single text of a copy or scan failure report: a headline with the number failed out
 * of the total, a label, and at most kFirstReasons reasons. The full list of failures is returned
 * beside the text.
 */
#include "tocscan/failure_summary.h"

namespace toc {
namespace {

FailureSummary Summary(const QString& headline, const QStringList& failures) {
    // The label depends on whether the list is cut: with 5 failures the text says "Первые
    // причины:" and gives three, with 2 it says "Причины:" and gives both.
    QString text = headline + QStringLiteral("\n\n") +
                   (failures.size() > kFirstReasons ? QStringLiteral("Первые причины:")
                                                    : QStringLiteral("Причины:"));
    // mid returns fewer items when the list is shorter than kFirstReasons; an empty list gives
    // only the headline and label.
    for (const QString& failure : failures.mid(0, kFirstReasons))
        text += QStringLiteral("\n") + failure;
    return {text, failures};
}

}  // namespace

FailureSummary CopyFailureSummary(const QStringList& failures, std::size_t documents) {
    return Summary(QStringLiteral("Не все документы скопированы: не удалось скопировать %1 из %2.")
                       .arg(failures.size())
                       .arg(documents),
                   failures);
}

FailureSummary ScanFailureSummary(const QStringList& failures, std::size_t files) {
    return Summary(QStringLiteral("Не все файлы проверены: не удалось проверить %1 из %2.")
                       .arg(failures.size())
                       .arg(files),
                   failures);
}

}  // namespace toc
