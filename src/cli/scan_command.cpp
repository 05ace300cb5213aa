// tocbatch scan: Tocscan's search for old-form and missing tables of contents, over many
// documents at once, with its report, document list and copying.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/engine_option.h"
#include "cli/file_messages.h"
#include "cli/finding_output.h"
#include "cli/numbering_option.h"
#include "cli/output_file_check.h"
#include "scan/copy_documents.h"
#include "scan/report_writer.h"
#include "scan/scan_file_list.h"
#include "store/safe_file_writer.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// Filled by CLI11 during parsing through the shared pointer made in AddScanCommand, then read by
// RunScan; the fields hold the option values as given.
struct ScanCommandOptions {
    InputOptions input;
    bool json = false;
    std::string reportFile;
    std::string documentsFile;
    std::string copyTo;
    bool checkNumbering = false;
    EngineOptionArguments engine;
};

// Receives each file's result from ScanFiles in the order the callback is called. It writes the
// findings to standard output, the report and the document list, and counts them for the summary
// and the exit status. Finish must follow the last HandOver: it flushes the output, commits both
// files and only then copies the documents.
class ScanRun {
public:
    ScanRun(const ScanCommandOptions& options, StderrReporter& reporter)
        : options_(options), reporter_(reporter), output_(reporter) {
        // Both files are written as the findings arrive and take their names at the end; a
        // failure to create one is told there, where a save of the whole file would tell it.
        if (!options_.reportFile.empty())
            report_.Open(options_.reportFile);
        if (!options_.documentsFile.empty())
            documentList_.Open(options_.documentsFile);
    }

    void HandOver(const std::string& path, FileResult&& file) {
        // Every file handed over counts in the summary, whether it failed or not.
        ++files_;
        // Neither case returns early: any findings and the end-of-file warning below are still
        // handled. A failure sets the failure status, while a non-document only counts.
        if (file.failure) {
            output_.Flush();  // the message stands after the findings before it
            reporter_.ShowError(FileFirst(path, *file.failure), MessageIcon::Error);
            failed_ = true;
        } else if (file.scan.noTextField) {
            output_.Flush();
            reporter_.ShowError(NotADocument(path), MessageIcon::Exclamation);
            ++notDocuments_;
        }
        // The warning does not depend on the two cases above and can accompany either of them.
        if (file.scan.cutAtEndOfFileByte) {
            output_.Flush();
            reporter_.ShowError(path + ": предупреждение: " +
                                    "текст кончается символом конца файла (0x1A) в байте " +
                                    std::to_string(*file.scan.cutAtEndOfFileByte) +
                                    ", а за ним в файле есть ещё данные; проверен текст до него",
                                MessageIcon::Exclamation);
        }
        // The numbering check's findings count in the summary, but not in Tocscan's list.
        if (!file.scan.findings.empty())
            ++documents_;
        // Only the first finding stands for the document, so a listed document gives one list
        // entry and one copy however many findings it has.
        if (file.scan.listed && !file.scan.findings.empty()) {
            const TocFinding& first = file.scan.findings.front();
            if (documentList_.IsOpen())
                documentList_.Write(DocumentListEntryBytes(first.documentNumber));
            if (!options_.copyTo.empty())
                AddCopy(first.path);
        }
        // Stays empty unless the text was kept, which happens only with --json.
        std::span<const std::string_view> textLines;
        if (file.text)
            textLines = file.text->textLines();
        // Written as they are made, so that a document of many findings never stands whole
        // in the buffer.
        for (const TocFinding& finding : file.scan.findings) {
            ++findings_;
            if (options_.json)
                AppendFindingJson(output_.text(), finding, textLines);
            else
                AppendFindingText(output_.text(), finding);
            // Tocscan's report knows only its own two reasons.
            if (report_.IsOpen() && finding.reason != ReasonNumbering)
                report_.Write(ReportEntryBytes(finding));
            output_.FlushWhenLarge();
        }
    }

    void Finish() {
        // Output is flushed before anything else so the summary on standard error follows every
        // finding. A failed write to standard output turns into the failure status.
        output_.Flush();
        if (output_.failed())
            failed_ = true;
        // Both files are committed before any copying. Each failed commit is named with its path
        // and marks the run failed.
        Save(options_.reportFile, report_);
        Save(options_.documentsFile, documentList_);
        if (!options_.copyTo.empty())
            Copy();
        reporter_.ShowSummary(CountText("находок", findings_) + ", " +
                              CountText("документов с находками", documents_) + ", " +
                              CountText("файлов", files_) + ", " +
                              CountText("не документов", notDocuments_));
    }

    void Fail() { failed_ = true; }

    int ExitStatus() const {
        if (failed_)
            return kExitFailure;
        // Failure outranks findings: a run with findings and one unreadable file ends with the
        // failure status.
        return findings_ > 0 ? kExitFindings : kExitOk;
    }

private:
    // The copy keeps file names: a second document of the same name would replace the first.
    void AddCopy(const std::string& path) {
        // Keyed by the bare file name, so a/x.rla and b/x.rla collide: the first is copied, and
        // the second is reported and skipped.
        const std::string name = fs::path(path).filename().string();
        const auto [it, fresh] = copyNames_.emplace(name, path);
        if (!fresh) {
            reporter_.ShowError(path + ": не удалось скопировать: в " +
                                    (fs::path(options_.copyTo) / name).string() + " копируется " +
                                    it->second + " с тем же именем",
                                MessageIcon::Error);
            failed_ = true;
            return;
        }
        // The copy needs one path per document; the context lines may go.
        toCopy_.push_back({path, {}, 0, {}, {}, 0});
    }

    // The copy's own messages are brought to the command line's shape.
    void Copy() {
        // The copier's own reporting goes nowhere. Its returned failures are reported here
        // instead, one per file, each marking the run failed.
        NullReporter silent;
        for (const CopyFailure& failure :
             CopyDocuments(toCopy_, options_.copyTo, silent).failures) {
            reporter_.ShowError(FileFirst(failure.path, failure.message), MessageIcon::Error);
            failed_ = true;
        }
    }

    void Save(const std::string& path, SafeFileWriter& writer) {
        // An empty path means the option was not given: there is nothing to commit and nothing to
        // report.
        if (path.empty() || writer.Commit())
            return;
        reporter_.ShowError(SaveFailure(path, writer.Error()), MessageIcon::Error);
        failed_ = true;
    }

    const ScanCommandOptions& options_;
    StderrReporter& reporter_;
    OutputBuffer output_;
    SafeFileWriter report_;
    SafeFileWriter documentList_;
    TocFindings toCopy_;
    std::map<std::string, std::string> copyNames_;  // file name -> the document copied under it
    // Counts for the summary line. A document counts once however many findings it has.
    std::size_t findings_ = 0, documents_ = 0, files_ = 0, notDocuments_ = 0;
    bool failed_ = false;
};

// Every file the scan reads: none of them may be replaced by what it writes.
std::vector<std::string> FilesRead(const ScanCommandOptions& options,
                                   const CollectedPaths& collected) {
    // The settings, list and law-words files join the documents, so an output path naming any of
    // them is refused.
    std::vector<std::string> files = collected.files;
    files.insert(files.end(), {options.input.settingsFile, options.input.filesFrom,
                               options.engine.lawWordsFile});
    return files;
}

int RunScan(const ScanCommandOptions& options) {
    StderrReporter reporter(options.input.quiet);
    // The order matters. Dictionaries load before the engine options are judged against them, and
    // the output files are checked after the paths are collected, because those paths are among
    // the files that must not be replaced.
    if (!InputFilesUsable(options.input))
        return kExitUsage;
    Dictionaries dictionaries;
    if (!LoadDictionaries(options.input.settingsFile, reporter, dictionaries))
        return kExitUsage;
    if (!EngineOptionsUsable(options.engine, dictionaries.engine))
        return kExitUsage;
    CollectedPaths collected = CollectDocumentPaths(options.input);
    if (const auto error = CheckScanOutputFiles(options.reportFile, options.documentsFile,
                                                FilesRead(options, collected))) {
        ReportUsageError(*error, "scan");
        return kExitUsage;
    }
    // The run opens the files it writes: only once they are known to be fit for it.
    ScanRun run(options, reporter);
    // Problems in collecting paths are told but do not stop the scan; they only set the failure
    // status.
    if (ReportCollected(collected, reporter))
        run.Fail();
    // A copy folder that cannot be made stops the command before any file is scanned.
    if (!options.copyTo.empty() && !CreateFolder(options.copyTo, reporter))
        return kExitFailure;

    // Tocscan sorts its list byte-wise before every scan; a file named twice is scanned twice.
    std::vector<std::string>& files = collected.files;
    // std::string compares characters as unsigned char, so bytes above 0x7F sort after ASCII and
    // the order is byte-wise.
    std::sort(files.begin(), files.end());
    ProgressBar progress(files.size(), "проверка");
    ScanOptions scanOptions;
    scanOptions.jobs = EffectiveJobs(options.input.jobs);
    // Only the JSON lines show the context: from the text kept, not from copies.
    scanOptions.contextLines = false;
    // Text is kept only for JSON, where the findings' context lines are drawn from it.
    scanOptions.keepText = options.json;
    scanOptions.progress = [&](const ScanProgress& p) { progress.Update(p.filesDone); };
    // The numbering check runs as an extra examination of each file. Its findings carry
    // ReasonNumbering, which keeps them out of the report.
    if (options.checkNumbering)
        scanOptions.alsoExamine = NumberingCheck(dictionaries, scanOptions.contextLines);
    ScanFiles(
        files, {dictionaries.upperWords, dictionaries.kinds, dictionaries.engine}, scanOptions,
        [&](std::size_t index, FileResult&& file) { run.HandOver(files[index], std::move(file)); });
    // The progress display is finished before the summary is shown.
    progress.Finish();
    run.Finish();
    return run.ExitStatus();
}

constexpr const char* kDescription =
    "Находит документы, оглавление которых ещё нужно преобразовать, как это делает Tocscan: "
    "каждый блок оглавления старой формы (блок ОГЛ, первая строка которого не начинается с "
    "\"*\") - находка \"Версия 7.0\"; в документе без таких блоков механизм распознавания "
    "ищет заголовки, и если их два или больше, каждый - находка \"Отсутствует\" (документ с "
    "одним заголовком или уже в новой форме находок не даёт).";

constexpr const char* kFooter =
    "ПУТЬ - документ или папка; папка даёт свои файлы *.rla в любом регистре букв (с "
    "--recursive и файлы вложенных папок). Все файлы проверяются в побайтовом порядке путей; "
    "файл, названный дважды, проверяется дважды.\n"
    "Стандартный вывод, по строке на находку, в UTF-8: номер документа, путь к файлу, строка "
    "(считая строки заголовка файла), причина (\"Версия 7.0\", \"Отсутствует\" или, с "
    "--check-numbering, \"Нумерация\") и текст пункта (его первая строка и \" ...\", если "
    "строк больше; пусто, если строк нет) через табуляцию; у находки \"Нумерация\" шестым "
    "столбцом - пояснение. С --json вместо этого по объекту JSON на строку и находку: path, "
    "documentNumber, line, itemText (массив строк), contextLines (массив: 7 строк до пункта "
    "и 6 после его блока, код 4 показан как '#') и reason (\"version70\", \"missing\" или "
    "\"numbering\", у которой есть ещё message - пояснение); коды псевдографики "
    "показаны символами, которые они обозначают. Путь, который не является правильным "
    "UTF-8, пишется в path с U+FFFD вместо неправильных байтов, а его точные байты - в "
    "pathBase64 (base64).\n"
    "--report и --documents записывают ровно то, что сохраняет Tocscan (кодировка 1251, "
    "строки через CR LF); файл, который не удалось записать, называется, а прежний файл с "
    "этим именем остаётся как был. Имя .rla (в любом регистре), файл, который команда "
    "читает (документ под любым именем, --settings, --files-from, --law-words), папка и "
    "файл в папке, куда нельзя писать, - ошибка в командной строке, названная до проверки.\n"
    "Документ, текст которого кончается символом конца файла (0x1A) раньше конца файла, "
    "проверяется до этого символа, с предупреждением. Файл без поля $18 - не документ: он "
    "называется и считается в итоговой строке (\"не документов\").\n"
    "Вывод, сообщения и итоговая строка в стандартном потоке ошибок не зависят от --jobs; "
    "индикатор хода работы рисуется в стандартном потоке ошибок, если это терминал и файлов "
    "много.\n"
    "Словари: виды документов берутся из Tocvert.ini (--settings, иначе из обычного места). "
    "Без файла в обычном месте используются встроенные словари; файл, указанный в "
    "--settings, обязан читаться до конца.\n"
    "Код завершения: 0 - находок нет, 1 - есть находки, 2 - ошибка в командной строке, 3 - "
    "какой-то файл не удалось прочитать, скопировать или записать (каждый называется с путём "
    "и причиной; проверка продолжается).\n";

}  // namespace

void AddScanCommand(CLI::App& app, int& exitCode) {
    // Shared so that the callback, run after parsing, still owns the values CLI11 writes into.
    // exitCode is captured by reference and must outlive the parse.
    auto options = std::make_shared<ScanCommandOptions>();
    CLI::App* command = app.add_subcommand("scan", kDescription);
    SetUpCommand(*command);
    command->footer(kFooter);
    AddInputOptions(*command, options->input);
    command->add_flag("--json", options->json, "выводить по объекту JSON на находку");
    command
        ->add_option("--report", options->reportFile,
                     "сохранить отчёт о находках в ФАЙЛ, как его сохраняет Tocscan")
        ->type_name("ФАЙЛ");
    command
        ->add_option("--documents", options->documentsFile,
                     "сохранить в ФАЙЛ номера документов с находками, по одному в строке")
        ->type_name("ФАЙЛ");
    command
        ->add_option("--copy-to", options->copyTo,
                     "скопировать каждый документ с находками в ПАПКУ (создаётся при "
                     "необходимости), заменяя файлы с тем же именем; два документа с одним "
                     "именем - ошибка, второй не копируется")
        ->type_name("ПАПКА");
    AddCheckNumberingFlag(*command, options->checkNumbering);
    AddEngineOptions(*command, options->engine);
    command->callback([options, &exitCode] { exitCode = RunScan(*options); });
}

}  // namespace toc::cli
