#pragma once
// The view: the open document, the queue of documents still to open, the four workflow
// options, and the operator's workflow over them (open, convert, review, save, next,
// delete). The editor is its only child.
#include <QPrinter>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "settings/settings_archive.h"
#include "store/clock.h"
#include "store/document_lines.h"
#include "tocvert/document_queue.h"
#include "tocvert/toc_list.h"
#include "uicommon/prompter.h"

namespace tocvert {

class CTocvertDoc;
class DocumentEditor;
class FindDialog;

// What the view needs of the window around it.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual void SetTitle(const QString& title) = 0;
    virtual void ShowCaretText(const QString& text) = 0;
    // The longest caret text the document can give: the caret pane is made wide enough.
    virtual void FitCaretPane(const QString& longest) = 0;
    virtual void ShowStatusMessage(const QString& text) = 0;
    virtual void FillTocPanel(const TocList& list, bool keepPosition, bool show) = 0;
};

class CTocvertView final : public QWidget {
    Q_OBJECT
public:
    CTocvertView(CTocvertDoc& doc, ViewHost& host, const toc::Clock& clock,
                 std::string programFolder, QWidget* parent);
    ~CTocvertView() override;

    // Workflow.
    bool OpenDocument(const std::string& path);
    bool SaveDocument();
    void OpenFiles();
    void OpenFolder();
    void OpenPaths(const QStringList& paths);
    void NextDocument();
    void DeleteDocumentFile();
    void CloseDocument();
    bool ConfirmClose();
    void ShowOptions();

    // Editor and TOC list.
    void SetEditorLines(toc::Lines lines);
    void SetEditorPackedLines(toc::PackedLines lines);
    toc::Lines GetEditorLines() const;
    void RebuildTocList();
    void RefreshToc(bool keepPosition);
    // After an undo or redo in the editor: the panel refilled, keeping its position, when
    // the blocks differ from those listed; else only their lines are taken, and the marks stay.
    void FollowUndoneBlocks();
    void ScrollToTocEntry(int index);
    void UpdateTitle();

    // Settings archive.
    void ReadSettings();
    void WriteSettings();

    // Editing commands of the Edit and File menus.
    void Find();
    void FindNext();
    void Replace();
    void Print();
    void PrintPreview();
    void PageSetup();

    DocumentEditor* Editor() const { return editor_; }
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanPaste() const;

    // How the open commands ask for files and folders; tests replace them.
    std::function<QStringList()> chooseFiles;
    std::function<std::optional<QString>()> chooseFolder;

    // Workflow state, read by the command rules and by tests.
    toc::DocumentLines document;
    std::string currentPath;
    bool modified = false;
    bool busy = false;
    bool savedSinceOpen = false;
    bool movedSinceOpen = false;
    DocumentQueue documentQueue;
    toc::WorkflowOptions options;
    TocList tocList;

private:
    // How an open ended.
    enum class OpenOutcome {
        Opened,      // the document is shown (also one the engine refused)
        Refused,     // already current, or it could not be read
        Stayed,      // the operator cancelled at the save question
        SaveFailed,  // the current document could not be saved: it stays
    };
    OpenOutcome Open(const std::string& path);
    // Saves or lets go of the current document before another opens; nothing when the open
    // may go on, else why the current document stays.
    std::optional<OpenOutcome> LeaveCurrentDocument();
    void OpenQueued();
    void EndBusy();
    void MoveToProcessedFolder();
    void TextChanged();
    void ShowCaretPosition();
    void ResetDocumentState();
    void OpenFirstQueued();
    FindDialog& FindDialogOnce();
    // The printer the print commands share, made with half-inch margins on first use.
    QPrinter& Printer();

    // The document's failures, each with the system's reason on a second line.
    class DocumentReporter final : public toc::ErrorReporter {
    public:
        explicit DocumentReporter(const toc::DocumentLines& document) : document_(document) {}
        void ShowError(const std::string& text, toc::MessageIcon icon) override;

    private:
        const toc::DocumentLines& document_;
    };

    CTocvertDoc& doc_;
    ViewHost& host_;
    std::string programFolder_;
    ui::PrompterReporter reporter_;
    DocumentReporter documentReporter_{document};
    DocumentEditor* editor_;
    FindDialog* findDialog_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    bool settingText_ = false;
    bool canPaste_ = false;
    toc::Settings settingsAsRead_;  // what the start read: exit writes only a change
};

}  // namespace tocvert
