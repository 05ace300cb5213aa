/*
 * Registers the --check-numbering flag and builds the per-document check that the scan runs. The
 * check gathers the headings to check, turns them into numbering findings and appends those to the
 * document's findings.
 */
#include "cli/numbering_option.h"

#include "outline/numbering_findings.h"

namespace toc::cli {

void AddCheckNumberingFlag(CLI::App& command, bool& checkNumbering) {
    command.add_flag("--check-numbering", checkNumbering,
                     "проверить нумерацию заголовков: каждый заголовок не по порядку (пропуск, "
                     "повтор, обратный порядок) - находка \"Нумерация\" со строкой заголовка и "
                     "пояснением (в тексте - шестой столбец, в JSON - \"message\"); в отчёт, "
                     "список документов и копирование у scan (--report, --documents, "
                     "--copy-to) такие находки не попадают");
}

DocumentCheck NumberingCheck(const Dictionaries& dictionaries, bool contextLines) {
    // The dictionaries are captured by reference, so the Dictionaries object must outlive every
    // call of the returned check.
    return [&dictionaries, contextLines](const std::string& path, const SourceText& text,
                                         DocumentScan& scan) {
        const Outline headings = HeadingsToCheck(
            text, {dictionaries.upperWords, dictionaries.kinds, dictionaries.engine}, &scan);
        TocFindings findings = NumberingFindings(path, text, headings, contextLines);
        // The findings are moved to the end of scan.findings, after whatever the scan already
        // found in that document.
        std::move(findings.begin(), findings.end(), std::back_inserter(scan.findings));
    };
}

}  // namespace toc::cli
