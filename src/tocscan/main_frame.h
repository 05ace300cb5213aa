#pragma once
// Tocscan's main window: the command table behind its menu, toolbar and shortcuts, the
// findings list, the status counters, and the commands themselves: choosing files or a
// folder and scanning them, saving the report, the documents dialog, the viewer and the
// copying of documents.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scan/scan_file_list.h"
#include "tocscan/file_choosers.h"
#include "tocscan/tocscan_doc.h"
#include "uicommon/standard_command_ids.h"

class QLabel;

namespace ui {
class CommandTable;
}

namespace toc {

class CTocscanView;
class FindingsModel;
class ScanDriver;
class ScanProgressDlg;
struct FailureSummary;

// Tocscan's own command ids, as the menus, toolbar and prompts know them; the standard ones
// are in uicommon/standard_command_ids.h.
enum TocscanCommand : int {
    ID_OPEN_FOLDER = 32772,
    ID_DOCUMENTS = 32776,
    ID_COPY_DOCUMENTS = 32778,
    ID_EXTENDED = 32790,  // an opt-in extension: "Расширенное распознавание"
};

class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(FileChoosers choosers = DialogChoosers(), QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTocscanDoc& Doc() { return doc_; }
    CTocscanView* View() const { return view_; }
    FindingsModel* Model() const { return model_; }
    ui::CommandTable& Commands() const { return *commands_; }
    QLabel* CountersPane() const { return counters_; }
    ScanProgressDlg* Progress() const { return progress_.get(); }
    ScanDriver& Driver() const { return *driver_; }

    // Reads the dictionaries; says "Ошибка чтения словоря видов докумнетов" when the archive
    // is missing or breaks off.
    void LoadDictionaries(const std::string& settingsPath);
    // An opt-in extension: whether the extended recognition is on, from Tocscan's own
    // QSettings; its words are those the operator keeps in Tocvert's (the default words
    // when Tocvert has none), as the dictionaries come from Tocvert.ini.
    void LoadRecognitionSettings();

    // Files and folders as the command line names them: a folder adds its documents, anything
    // else is taken as a document. Scans when the list is not empty.
    void OpenPaths(const QStringList& paths);
    // Sorts the file list and scans it; the results arrive while the event loop turns.
    void ScanFileList();
    void CancelScan();

    void SetStatusCounters(std::size_t findings, std::size_t documents, std::size_t files);

    // The commands, also reachable from the table.
    void OnFileOpen();
    void OnOpenFolder();
    void OnFileSave();
    void OnCopyDocuments();
    void OnDocuments();
    void OnHelp();
    void OnAbout();
    void OpenViewer(int row);

    bool SaveReportTo(const QString& path);
    void CopyDocumentsTo(const QString& folder);

    // Runs on the working thread before every save or copy: a test holds the work there to
    // try the window meanwhile.
    std::function<void()> longWorkHook;

signals:
    void scanFinished(std::size_t filesExamined);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildCommands();
    void BuildStatusBar();
    void HandOver(std::size_t index, FileResult&& result);
    void FinishScan(std::size_t filesExamined);
    // A folder without a document to scan: the old results go, and the status bar says
    // why (error: the folder could not be read).
    void SayNothingToScan(const QString& folder, const std::string& error);
    // The failures of a copy or a scan, all in one window.
    void ShowFailures(const FailureSummary& summary);
    // Shows the counters the last checkpoint of a slice of results left.
    void ShowPendingCounters();
    // Runs work (a modal dialog or message) with the hand-over of a running scan held back,
    // the rows and counters brought up to date first.
    void WhilePaused(const std::function<void()>& work);
    // Runs a save or a copy beside the event loop with the commands disabled and the exit
    // refused; what names it in the refusal ("копирования документов").
    void RunLongWork(const QString& what, const std::function<void()>& work);

    CTocscanDoc doc_;
    FileChoosers choosers_;
    FindingsModel* model_;
    CTocscanView* view_;
    ui::CommandTable* commands_;
    QLabel* counters_;
    ScanDriver* driver_;
    std::unique_ptr<ScanProgressDlg> progress_;
    struct Counters {
        std::size_t findings, documents, files;
    };
    std::optional<Counters> pendingCounters_;
    QStringList scanFailures_;  // of the running or last scan
    QString longWork_;          // what runs beside the event loop, if anything
    QElapsedTimer sinceRowsShown_;
};

}  // namespace toc
