// tocbatch outline: the table of contents of each document as text or as a JSON tree,
// changing nothing; with --check-numbering also the headings out of turn.
#include <algorithm>
#include <memory>
#include <optional>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/engine_option.h"
#include "cli/file_messages.h"
#include "cli/numbering_option.h"
#include "cli/outline_output.h"
#include "outline/numbering_findings.h"
#include "scan/process_in_order.h"
#include "scan/source_document.h"

namespace toc::cli {
namespace {

// Filled through the references handed to CLI11 while parsing, then read by RunOutline.
struct OutlineCommandOptions {
    InputOptions input;
    bool json = false;
    bool recognize = false;
    bool checkNumbering = false;
    EngineOptionArguments engine;
};

// What one document gave, ready to print.
struct DocumentOutput {
    std::string text;  // UTF-8
    // Set only for a document that was read and checked without throwing.
    std::size_t items = 0;
    std::size_t findings = 0;
    // When set, the document's text and counts are not used.
    std::optional<std::string> failure;  // UTF-8
};

// Examine builds everything in locals and changes no member; the run keeps only a reference to the
// options and a pointer to the dictionaries.
class OutlineRun {
public:
    OutlineRun(const OutlineCommandOptions& options, const Dictionaries* dictionaries)
        : options_(options), dictionaries_(dictionaries) {}

    DocumentOutput Examine(const std::string& path) const {
        DocumentOutput output;
        try {
            const SourceText text = ReadSourceText(path);
            const Outline outline = Items(text);
            const TocFindings findings = Check(path, text, outline);
            // The counts are set only after Check returns, so a throw leaves them at zero.
            output.items = outline.size();
            output.findings = findings.size();
            const DocumentOutline document{path, text.documentNumber(), outline, findings,
                                           text.headerLines()};
            if (options_.json)
                AppendOutlineJson(output.text, document, options_.checkNumbering);
            else
                AppendOutlineText(output.text, document);
        } catch (const ScanError& e) {
            output.failure = e.what();
        } catch (...) {
            // This wording is one that FileFirst recognizes, so it ends up as "PATH: не удалось
            // обработать"; a ScanError keeps its own message for FileFirst to reshape.
            output.failure = "Ошибка обработки файла " + path;
        }
        return output;
    }

private:
    Outline Items(const SourceText& text) const {
        Outline outline = OutlineFromBlocks(text.textLines());
        // New-style blocks win. Recognition runs only when there are none and --recognize was
        // given; dictionaries_ is non-null then, because RunOutline loads the dictionaries for
        // --recognize.
        if (outline.empty() && options_.recognize)
            outline = RecognizedOutline(text.CopyTextLines(), dictionaries_->upperWords,
                                        dictionaries_->kinds, dictionaries_->engine);
        return outline;
    }

    // The check reads the items shown; without any, what the engine finds.
    TocFindings Check(const std::string& path, const SourceText& text,
                      const Outline& outline) const {
        // Without the flag nothing here reads dictionaries_, which may then be null.
        if (!options_.checkNumbering)
            return {};
        // Shown items are checked as they are. With none, HeadingsToCheck finds headings with the
        // engine even without --recognize. The false goes where NumberingCheck passes its
        // contextLines flag.
        if (!outline.empty())
            return NumberingFindings(path, text, outline, false);
        const ScanDictionaries dictionaries{dictionaries_->upperWords, dictionaries_->kinds,
                                            dictionaries_->engine};
        return NumberingFindings(path, text, HeadingsToCheck(text, dictionaries), false);
    }

    const OutlineCommandOptions& options_;
    const Dictionaries* dictionaries_;
};

int RunOutline(const OutlineCommandOptions& options) {
    StderrReporter reporter(options.input.quiet);
    if (!InputFilesUsable(options.input))
        return kExitUsage;
    // The dictionaries matter only where the engine runs.
    EngineOptions engine;
    // The engine options are checked even when no dictionaries will be loaded, so a bad
    // --law-words is a usage error either way.
    if (!EngineOptionsUsable(options.engine, engine))
        return kExitUsage;
    std::optional<Dictionaries> dictionaries;
    // Dictionaries load only when recognition or the numbering check needs them; otherwise the run
    // gets a null pointer.
    if (options.recognize || options.checkNumbering) {
        dictionaries.emplace();
        if (!LoadDictionaries(options.input.settingsFile, reporter, *dictionaries))
            return kExitUsage;
        // Moved in after loading, so the dictionaries carry the command line's engine options.
        dictionaries->engine = std::move(engine);
    }
    CollectedPaths collected = CollectDocumentPaths(options.input);
    // failed carries any problem found while collecting paths into the final exit code, while the
    // collected files are still processed.
    bool failed = ReportCollected(collected, reporter);

    // The documents in the scan's order: byte-wise by path.
    std::vector<std::string>& files = collected.files;
    // The byte-wise sort fixes the output order, and processing in order keeps it for any number
    // of jobs.
    std::sort(files.begin(), files.end());
    const OutlineRun run(options, dictionaries ? &*dictionaries : nullptr);
    ProgressBar progress(files.size(), "оглавления");
    std::size_t items = 0, findings = 0;
    OutputBuffer out(reporter);
    InOrderOptions inOrder;
    inOrder.jobs = EffectiveJobs(options.input.jobs);
    inOrder.progress = [&](std::size_t done, std::size_t) { progress.Update(done); };
    // The first callback examines document i. The second receives results by index order, so text,
    // counts and failure messages follow the sorted paths.
    ProcessInOrder<DocumentOutput>(
        files.size(), inOrder, [&](std::size_t i) { return run.Examine(files[i]); },
        [&](std::size_t i, DocumentOutput&& document) {
            if (document.failure) {
                out.Flush();  // the message stands after the documents before it
                // FileFirst brings the library's wording into the path-first shape.
                reporter.ShowError(FileFirst(files[i], *document.failure), MessageIcon::Error);
                failed = true;
                return;
            }
            items += document.items;
            findings += document.findings;
            out.text() += document.text;
            // Writes out the buffer once it grows large, rather than holding all documents until
            // the end.
            out.FlushWhenLarge();
        });
    out.Flush();
    progress.Finish();

    std::string summary =
        CountText("документов", files.size()) + ", " + CountText("пунктов оглавления", items);
    // The count of numbering violations appears only when they were looked for.
    if (options.checkNumbering)
        summary += ", " + CountText("нарушений нумерации", findings);
    reporter.ShowSummary(summary);
    // A failed document or a failed write decides the exit code before any findings do.
    if (failed || out.failed())
        return kExitFailure;
    // Findings can be above zero only with --check-numbering, since Check returns none otherwise.
    return findings > 0 ? kExitFindings : kExitOk;
}

constexpr const char* kDescription =
    "Выводит оглавление каждого документа, ничего в нём не меняя. По умолчанию - из блоков "
    "оглавления нового вида, что стоят в документе (уровень - число звёздочек, текст - строки "
    "блока через пробел); с --recognize для документа без них - пункты, которые записал бы "
    "конвертер.";

constexpr const char* kFooter =
    "ПУТЬ - документ или папка (её файлы *.rla, с --recursive и вложенных папок). Документы "
    "выводятся в порядке путей (побайтно), как в scan, при любом --jobs.\n"
    "Строки считаются везде, как в находках scan: в файле, со строками заголовка, с 1.\n"
    "Текстовый вывод, UTF-8: для каждого документа строка \"Документ НОМЕР: ПУТЬ\", затем по "
    "строке на пункт - отступ в два пробела на уровень, текст, табуляция и строка "
    "заголовка, затем пустая строка. С --check-numbering после пунктов - находки "
    "\"Нумерация\" в виде строк scan (номер документа, путь, строка, причина, текст "
    "пункта, пояснение).\n"
    "--json: по объекту JSON на строку и документ: path, documentNumber, items - дерево "
    "пунктов (level, line, textLine - строка в тексте документа, считая от строки после "
    "\"$18  Текст документа\", text, children); с --check-numbering ещё numbering - массив "
    "находок (line, itemText, message). Путь, который не является UTF-8, - как в scan "
    "--json (path и pathBase64).\n"
    "Нумерация (--check-numbering): статьи, главы, разделы, подразделы, части и параграфы "
    "нумеруются сквозь весь документ, нумерованные пункты (\"1.\", \"1.2.\", \"IV.\") - "
    "заново под каждым заголовком старшего вида, приложение начинает свою нумерацию. "
    "Вставки следуют за основой: 12, 12.1, 12.2, 13; 12-1; 5, 5а, 5б, 6. Заголовок "
    "утратившей силу статьи тоже считается. Проверка читает блоки нового вида, а в документе "
    "без них - то, что нашёл бы конвертер.\n"
    "Словари (для --recognize и --check-numbering) - из Tocvert.ini, как в scan.\n"
    "Код возврата: 0 - всё выведено и нарушений нумерации нет, 1 - есть нарушения "
    "нумерации, 2 - ошибка в командной строке, 3 - какой-то файл не прочитан (сообщение с "
    "путём и причиной; остальные документы выводятся).\n";

}  // namespace

void AddOutlineCommand(CLI::App& app, int& exitCode) {
    // The options live in a shared_ptr captured by the callback, so the fields CLI11 writes
    // through add_flag's references outlive this function.
    auto options = std::make_shared<OutlineCommandOptions>();
    CLI::App* command = app.add_subcommand("outline", kDescription);
    SetUpCommand(*command);
    command->footer(kFooter);
    AddInputOptions(*command, options->input);
    command->add_flag("--json", options->json, "по объекту JSON на документ, пункты - деревом");
    command->add_flag("--recognize", options->recognize,
                      "для документа без блоков нового вида - пункты, которые записал бы "
                      "конвертер");
    AddCheckNumberingFlag(*command, options->checkNumbering);
    AddEngineOptions(*command, options->engine);
    // The command runs in CLI11's callback after parsing, and its result reaches main through
    // exitCode, which must outlive app.parse.
    command->callback([options, &exitCode] { exitCode = RunOutline(*options); });
}

}  // namespace toc::cli
