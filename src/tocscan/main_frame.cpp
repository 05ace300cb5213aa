/*
 * The main window of Tocscan. It holds the document doc_, a FindingsModel over doc_.findings with
 * its view, a ScanDriver and the command table. ScanFileList starts the driver with HandOver,
 * which adds each file's results to the document, collects failures and keeps the counters every
 * tenth file; sliceHandedOver shows new rows and counters at most once every kRowsInterval;
 * FinishScan brings everything up to date and reports failures in one dialog. Modal dialogs opened
 * during a scan run inside WhilePaused, and saves and copies inside RunLongWork, which marks the
 * window busy for the commands and for closeEvent.
 */
#include "tocscan/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <utility>

#include "scan/copy_documents.h"
#include "scan/report_writer.h"
#include "tocscan/about_dlg.h"
#include "tocscan/app_reporter.h"
#include "tocscan/docs_dlg.h"
#include "tocscan/failures_dlg.h"
#include "tocscan/findings_model.h"
#include "tocscan/help_window.h"
#include "tocscan/run_while_pumping.h"
#include "tocscan/scan_driver.h"
#include "tocscan/scan_progress_dlg.h"
#include "tocscan/tocscan_view.h"
#include "tocscan/view_error_dlg.h"
#include "uicommon/command_table.h"
#include "uicommon/engine_settings.h"
#include "uicommon/prompter.h"

namespace toc {
namespace {

// 100 ms allows at most ten refreshes of the list and counters a second.
constexpr qint64 kRowsInterval = 100;  // ms between two showings of new rows and counters

// Shown until a scan or an empty folder sets the counters for the first time.
const QString kInitialCounters = QStringLiteral("Оглавлений: 0 Документов: 0 Проверено: 0");

}  // namespace

CMainFrame::CMainFrame(FileChoosers choosers, QWidget* parent)
    : QMainWindow(parent), choosers_(std::move(choosers)) {
    // The caption never names the scanned files.
    setWindowTitle(QStringLiteral("Tocscan"));
    setWindowIcon(QIcon(QStringLiteral(":/tocscan/tocscan.svg")));

    model_ = new FindingsModel(doc_.findings, this);
    view_ = new CTocscanView(this);
    view_->setModel(model_);
    view_->SetUpColumns();
    setCentralWidget(view_);
    connect(view_, &CTocscanView::openViewer, this, &CMainFrame::OpenViewer);

    driver_ = new ScanDriver(this);
    // The timer is invalidated when a scan starts, so the first slice of each scan always shows
    // its rows.
    connect(driver_, &ScanDriver::sliceHandedOver, this, [this] {
        // Repainting the list after every slice would cost the scan a good part of a core;
        // ten times a second looks just as live.
        if (sinceRowsShown_.isValid() && !sinceRowsShown_.hasExpired(kRowsInterval))
            return;
        sinceRowsShown_.start();
        model_->SyncRows();
        ShowPendingCounters();
    });
    connect(driver_, &ScanDriver::finished, this, &CMainFrame::FinishScan);

    BuildCommands();
    BuildStatusBar();
    resize(900, 600);
}

CMainFrame::~CMainFrame() {
    // The workers read the document's dictionaries, which go before the window's children.
    driver_->Stop();
}

void CMainFrame::BuildCommands() {
    commands_ = new ui::CommandTable(this);
    // idle is false during a scan and during any long work, since RunLongWork sets doc_.busy as
    // well.
    auto idle = [this] { return !doc_.busy; };
    // Saving and copying need results, and like the other idle commands are blocked while anything
    // runs.
    auto haveFindings = [this] { return !doc_.busy && !doc_.findings.empty(); };
    auto* toolBar = new QToolBar(QStringLiteral("Панель инструментов"), this);
    toolBar->setObjectName(QStringLiteral("toolbar"));
    toolBar->setIconSize(QSize(16, 16));
    const QString icons = QStringLiteral(":/tocscan/icons/");
    using ui::CommandRow;
    // Only "Документы" may run during a scan, being blocked by long work alone; Exit, the two view
    // toggles, Help and About have no condition.
    commands_->Add({
        CommandRow(ui::kFileOpen, QStringLiteral("&Открыть...\tCtrl+O"),
                   QStringLiteral(
                       "Открывает документы для поиска пунктов оглавления Лексиум 7.0\nОткрыть"))
            .Keys({QKeySequence(QStringLiteral("Ctrl+O"))})
            .Does([this] { OnFileOpen(); })
            .When(idle)
            .Icon(icons + QStringLiteral("open.svg")),
        CommandRow(ID_OPEN_FOLDER, QStringLiteral("Открыть &папку"),
                   QStringLiteral("Открывает папку с документами для поиска пунктов оглавления "
                                  "Лексиум 7.0\nОткрыть папку с документами"))
            .Does([this] { OnOpenFolder(); })
            .When(idle)
            .Icon(icons + QStringLiteral("open_folder.svg")),
        CommandRow(ui::kFileSave, QStringLiteral("&Сохранить\tCtrl+S"),
                   QStringLiteral("Сохранение отчета проверки файлов в файл\nСохранить"))
            .Keys({QKeySequence(QStringLiteral("Ctrl+S"))})
            .Does([this] { OnFileSave(); })
            .When(haveFindings)
            .Icon(icons + QStringLiteral("save.svg")),
        CommandRow(ID_COPY_DOCUMENTS, QStringLiteral("&Копировать документы"),
                   QStringLiteral("Копирование документов со старым оглавлением в другую "
                                  "папку\nКопировать документы"))
            .Does([this] { OnCopyDocuments(); })
            .When(haveFindings)
            .Icon(icons + QStringLiteral("copy.svg")),
        CommandRow(ID_DOCUMENTS, QStringLiteral("&Документы с  оглавлением версии 7.0"),
                   QStringLiteral("Возов диалога со списком документов с оглавлением версии "
                                  "7.0\nДокументы с оглавлением версии 7.0"))
            .Does([this] { OnDocuments(); })
            .When([this] { return !doc_.documentList.empty() && longWork_.isEmpty(); })
            .Icon(icons + QStringLiteral("documents.svg")),
        CommandRow(ui::kAppExit, QStringLiteral("В&ыход"),
                   QStringLiteral("Завершение работы приложения"))
            .Does([this] { close(); }),
        CommandRow(ui::kViewToolBar, QStringLiteral("&Панель инструментов"),
                   QStringLiteral("Вывод и скрытие панели инструментов"))
            .Does([toolBar] { toolBar->setVisible(toolBar->isHidden()); })
            .Checked([toolBar] { return !toolBar->isHidden(); }),
        CommandRow(ui::kViewStatusBar, QStringLiteral("&Строка состояния"),
                   QStringLiteral("Вывод и скрытие строки состояния"))
            .Does([this] { statusBar()->setVisible(statusBar()->isHidden()); })
            .Checked([this] { return !statusBar()->isHidden(); }),
        CommandRow(ID_EXTENDED, QStringLiteral("&Расширенное распознавание"),
                   QStringLiteral("Находить статьи со вставленными номерами (\"Статья 12.1.\") "
                                  "и статьи документов, вид которых назван в заголовке\n"
                                  "Расширенное распознавание"))
            .Does([this] {
                // The option is switched, then written under ui::kExtendedKey in the program's own
                // settings; When(idle) keeps it from changing during a scan.
                doc_.engine.extended = !doc_.engine.extended;
                QSettings().setValue(ui::kExtendedKey, doc_.engine.extended);
            })
            .When(idle)
            .Checked([this] { return doc_.engine.extended; }),
        CommandRow(ui::kHelp, QStringLiteral("&Вызов справки"), QStringLiteral("Вызов справки"))
            .Keys({QKeySequence(Qt::Key_F1)})
            .Does([this] { OnHelp(); })
            .Icon(icons + QStringLiteral("help.svg")),
        CommandRow(
            ui::kAbout, QStringLiteral("&О программе..."),
            QStringLiteral("Отображает сведения о программе, номере версии и авторских правах"))
            .Does([this] { OnAbout(); }),
    });

    using ui::kSeparator;
    // Menus and toolbar take the same commands by id, in the order given, with kSeparator placing
    // the separators.
    commands_->BuildMenu(menuBar()->addMenu(QStringLiteral("&Файл")),
                         {ui::kFileOpen, ID_OPEN_FOLDER, ui::kFileSave, kSeparator,
                          ID_COPY_DOCUMENTS, kSeparator, ID_DOCUMENTS, kSeparator, ui::kAppExit});
    commands_->BuildMenu(menuBar()->addMenu(QStringLiteral("&Вид")),
                         {ui::kViewToolBar, ui::kViewStatusBar});
    commands_->BuildMenu(menuBar()->addMenu(QStringLiteral("&Параметры")), {ID_EXTENDED});
    commands_->BuildMenu(menuBar()->addMenu(QStringLiteral("&Справка")),
                         {ui::kHelp, kSeparator, ui::kAbout});
    commands_->BuildToolBar(toolBar, {ui::kFileOpen, ID_OPEN_FOLDER, ui::kFileSave, kSeparator,
                                      ID_COPY_DOCUMENTS, ID_DOCUMENTS, kSeparator, ui::kHelp});
    addToolBar(Qt::TopToolBarArea, toolBar);
}

void CMainFrame::BuildStatusBar() {
    auto* idlePrompt = new QLabel(QStringLiteral("Для получения справки нажмите F1"), this);
    statusBar()->addWidget(idlePrompt, 1);
    counters_ = new QLabel(kInitialCounters, this);
    // 300 pixels as a rule, wider when the counts of a large archive need it.
    counters_->setMinimumWidth(300);
    counters_->setFrameShape(QFrame::StyledPanel);
    counters_->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(counters_);
}

void CMainFrame::LoadDictionaries(const std::string& settingsPath) {
    if (!doc_.LoadDictionaries(settingsPath))
        ui::ShowError(QStringLiteral("Ошибка чтения словоря видов докумнетов"), MessageIcon::Error);
}

void CMainFrame::LoadRecognitionSettings() {
    // The recognition options are read from the program's own settings and from those of Tocvert
    // under the same organization.
    const QSettings tocvert(QApplication::organizationName(), QStringLiteral("Tocvert"));
    doc_.engine = ui::LoadEngineOptions(QSettings(), tocvert);
}

void CMainFrame::SetStatusCounters(std::size_t findings, std::size_t documents, std::size_t files) {
    counters_->setText(QStringLiteral("Оглавлений: %1 Документов: %2 Обработано: %3")
                           .arg(findings)
                           .arg(documents)
                           .arg(files));
}

void CMainFrame::OpenPaths(const QStringList& paths) {
    // Nothing happens when no paths are given or while a scan or long work runs.
    if (paths.isEmpty() || doc_.busy)
        return;
    // The paths replace the earlier list. Folders are expanded through AddFolder, and every other
    // path is added as a file without checking that it exists.
    doc_.SetFiles({});
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            doc_.AddFolder(LocalPath(info.absoluteFilePath()));
        else
            doc_.fileList.push_back(LocalPath(info.absoluteFilePath()));
    }
    if (!doc_.fileList.empty())
        ScanFileList();
    else
        SayNothingToScan(paths.join(QStringLiteral(", ")), {});
}

void CMainFrame::OnFileOpen() {
    const QStringList chosen = choosers_.openFiles(this);
    if (chosen.isEmpty())
        return;
    std::vector<std::string> files;
    for (const QString& path : chosen) files.push_back(LocalPath(path));
    // The chosen files replace any earlier list, unlike a folder, whose files are added to it.
    doc_.SetFiles(std::move(files));
    ScanFileList();
}

void CMainFrame::OnOpenFolder() {
    const std::optional<QString> folder =
        choosers_.folder(this, QStringLiteral("Выберете папку с файлами в исходном формате"));
    if (!folder)
        return;
    // The folder's files join those of earlier choices.
    std::string error;
    // A count of 0 with an empty error means the folder was read but holds no .rla files; a
    // non-empty error means it could not be read.
    if (doc_.AddFolder(LocalPath(*folder), &error) > 0)
        ScanFileList();
    else
        SayNothingToScan(*folder, error);
}

void CMainFrame::SayNothingToScan(const QString& folder, const std::string& error) {
    // The findings on screen would pass for those of the folder chosen.
    doc_.ClearResults();
    // SyncRows after ClearResults drops the shown rows, since the store is now smaller.
    model_->SyncRows();
    SetStatusCounters(0, 0, 0);
    commands_->Refresh();
    statusBar()->showMessage(
        error.empty()
            ? QStringLiteral("Нет документов для проверки (*.rla) в %1").arg(folder)
            : QStringLiteral("Не удалось прочитать папку %1: %2")
                  .arg(folder, QString::fromStdString(error)));
}

void CMainFrame::ScanFileList() {
    if (doc_.busy)
        return;
    doc_.BeginScan();
    // busy is set before any other step, so ScanFileList and OpenPaths refuse to start a second
    // scan, and the idle commands go grey at the Refresh below.
    doc_.busy = true;
    statusBar()->clearMessage();
    scanFailures_.clear();
    // Brings the view in line with the store as BeginScan left it, before any result of the new
    // scan arrives.
    model_->SyncRows();
    sinceRowsShown_.invalidate();
    // The window stays usable during the scan, so the pointer says "busy", not "wait".
    setCursor(Qt::BusyCursor);
    // The progress dialog counts up to the number of files; its cancel request stops the driver
    // through CancelScan.
    progress_ = std::make_unique<ScanProgressDlg>(QStringLiteral("Поиск оглавлений"),
                                                  doc_.fileList.size(), this);
    connect(progress_.get(), &ScanProgressDlg::cancelRequested, this, &CMainFrame::CancelScan);
    commands_->Refresh();
    driver_->Start(
        doc_.fileList, doc_.dictionaries(),
        [this](std::size_t index, FileResult&& result) { HandOver(index, std::move(result)); });
}

void CMainFrame::CancelScan() {
    driver_->Cancel();
}

void CMainFrame::HandOver(std::size_t index, FileResult&& result) {
    // Every file's result is added, whether or not it failed.
    doc_.AddDocumentScan(result.scan, result.stamp);
    // Said once, when the scan ends: a box per file would stop the scan at every one.
    if (result.failure)
        scanFailures_ << QString::fromStdString(*result.failure);
    // Only every tenth file is a checkpoint, indices 0, 10, 20 and so on; the progress position
    // and the pending counters move only there.
    if (index % 10 != 0)
        return;
    if (progress_)
        progress_->SetPosition(index);
    // Nothing is painted before the slice ends, so only the last checkpoint's text is set.
    pendingCounters_ = Counters{doc_.findings.size(), doc_.documentList.size(), index};
}

void CMainFrame::ShowPendingCounters() {
    if (!pendingCounters_)
        return;
    SetStatusCounters(pendingCounters_->findings, pendingCounters_->documents,
                      pendingCounters_->files);
    pendingCounters_.reset();
}

void CMainFrame::FinishScan(std::size_t filesExamined) {
    model_->SyncRows();
    // Any checkpoint counters not yet shown are dropped; the final counts are set directly below.
    pendingCounters_.reset();
    // After a cancel the count is that of the files examined, not the length of the list.
    SetStatusCounters(doc_.findings.size(), doc_.documentList.size(), filesExamined);
    doc_.busy = false;
    progress_.reset();
    unsetCursor();
    commands_->Refresh();
    // The total in the failure report is the number of files examined, so after a cancel it counts
    // only those reached.
    if (!scanFailures_.isEmpty())
        ShowFailures(ScanFailureSummary(scanFailures_, filesExamined));
    // Emitted last, after the window is idle again and any failure report has been closed.
    emit scanFinished(filesExamined);
}

void CMainFrame::ShowFailures(const FailureSummary& summary) {
    CFailuresDlg dialog(summary, this);
    dialog.exec();
}

// The rows and counters caught up before the pause are shown first, so the dialog opens over the
// list as it is; the driver is resumed once work returns.
void CMainFrame::WhilePaused(const std::function<void()>& work) {
    model_->SyncRows();
    ShowPendingCounters();
    driver_->Pause();
    work();
    driver_->Resume();
}

void CMainFrame::OpenViewer(int row) {
    // A row outside the findings opens nothing.
    if (row < 0 || row >= static_cast<int>(doc_.findings.size()))
        return;
    CViewErrorDlg viewer(
        doc_.findings, row, [this](int current) { view_->SelectRow(current); }, this);
    WhilePaused([&] { viewer.exec(); });
}

void CMainFrame::OnDocuments() {
    // The dialog's save goes through RunLongWork, so the commands and closeEvent know a save is
    // running.
    CDocsDlg dialog(doc_.documentList, choosers_, this, [this](const std::function<void()>& work) {
        RunLongWork(QStringLiteral("сохранения списка документов"), work);
    });
    WhilePaused([&] { dialog.exec(); });
}

void CMainFrame::OnFileSave() {
    const std::optional<QString> path = choosers_.saveText(this);
    if (path)
        SaveReportTo(*path);
}

bool CMainFrame::SaveReportTo(const QString& path) {
    RecordingReporter failures;
    bool saved = false;
    RunLongWork(QStringLiteral("сохранения отчета"),
                [&] { saved = SaveReport(LocalPath(path), doc_.findings, failures); });
    ShowRecorded(failures);
    return saved;
}

void CMainFrame::RunLongWork(const QString& what, const std::function<void()>& work) {
    // The documents dialog saves also while a paused scan keeps the window busy.
    const bool wasBusy = std::exchange(doc_.busy, true);
    const QString before = std::exchange(longWork_, what);
    setCursor(Qt::BusyCursor);
    commands_->Refresh();
    RunWhilePumping([&] {
        // longWorkHook, when set, runs inside the pumped work just before the work itself.
        if (longWorkHook)
            longWorkHook();
        work();
    });
    longWork_ = before;
    doc_.busy = wasBusy;
    if (!wasBusy)
        unsetCursor();
    commands_->Refresh();
}

void CMainFrame::OnCopyDocuments() {
    const std::optional<QString> folder =
        choosers_.folder(this, QStringLiteral("Выберете папку для копирования документов"));
    if (folder)
        CopyDocumentsTo(*folder);
}

void CMainFrame::CopyDocumentsTo(const QString& folder) {
    CopyResult result;
    RunLongWork(QStringLiteral("копирования документов"), [&] {
        // The failures are said together at the end.
        NullReporter quiet;
        result = CopyDocuments(doc_.findings, LocalPath(folder), quiet);
    });
    // With no failures, a single information message says that copying has finished.
    if (result.failures.empty()) {
        ui::ShowMessage(QStringLiteral("Копирование документов завершено."),
                        MessageIcon::Information);
        return;
    }
    QStringList failures;
    for (const CopyFailure& failure : result.failures)
        failures << QString::fromStdString(failure.message);
    // The failure report counts failures out of result.documents, the number the copy handled.
    ShowFailures(CopyFailureSummary(failures, static_cast<std::size_t>(result.documents)));
}

void CMainFrame::OnHelp() {
    ShowHelp(this);
}

void CMainFrame::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A save or copy on its thread reads the findings the window holds: they must not go
    // while it runs, and the user would not learn whether it was done.
    if (!longWork_.isEmpty()) {
        ui::ShowMessage(
            QStringLiteral("Выход из программы запрещен - дождитесь завершения %1").arg(longWork_),
            MessageIcon::Information);
        event->ignore();
        return;
    }
    // A running scan stops with the window; its workers finish the files they hold.
    if (driver_->running())
        driver_->Cancel();
    // When no long work runs, the window closes as usual.
    QMainWindow::closeEvent(event);
}

}  // namespace toc
