/*
 * Holds the editor and drives the work on one document at a time. Open loads a file, converts it
 * through the document object, puts the packed text into the editor, and rebuilds the TOC list
 * that the host shows. Several members are shared by the open, save, close and delete commands:
 * currentPath, modified, savedSinceOpen and movedSinceOpen. A queue of paths is opened in order.
 * The settings archive is read in the constructor and written by WriteSettings, and the find
 * dialog and printer are created on first use.
 */
#include "tocvert/tocvert_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QVBoxLayout>

#include "settings/settings_write_rule.h"
#include "store/code_page.h"
#include "store/file_ops.h"
#include "store/return_free_memory.h"
#include "tocpanel/toc_panel_actions.h"
#include "tocvert/document_editor.h"
#include "tocvert/find_dialog.h"
#include "tocvert/options_dlg.h"
#include "tocvert/text_printing.h"
#include "tocvert/tocvert_doc.h"
#include "tocvert/trash.h"
#include "tocvert/window_texts.h"
#include "uicommon/command_table.h"
#include "uicommon/engine_settings.h"
#include "uicommon/folder_chooser.h"
#include "uicommon/progress_dialog.h"
#include "uicommon/pump_messages.h"

namespace tocvert {
namespace {

using ui::MessageIcon;

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// This hint starts with a line feed, so it becomes a second line under the message about a missing
// folder.
const char* const kProcessedFolderHint = "\nУкажите папку в пункте меню\"Сервис->Параметры\"";

// An empty header means the file itself was empty. Otherwise the file has content but no document
// text field.
QString NotADocumentWarning(const toc::DocumentLines& document) {
    if (document.header.empty())
        return QStringLiteral("Файл пуст: это не документ. Он будет сохранён только после правки.");
    return QStringLiteral(
        "В файле нет поля \"$18  Текст документа\": это не документ. Он будет "
        "сохранён только после правки.");
}

// The offset is the byte position of the end-of-file byte. This warning is shown when the document
// is opened.
QString HiddenTextWarning(std::size_t offset) {
    return QStringLiteral(
               "Текст документа кончается символом конца файла (0x1A) в байте %1, а "
               "за ним в файле есть ещё данные; они не показаны.\nСохранить документ "
               "в этот файл нельзя, чтобы они не пропали.")
        .arg(offset);
}

// This is the message a save returns with when the text ends at that byte.
QString HiddenTextSaveRefusal(std::size_t offset) {
    return QStringLiteral(
               "Документ не сохранён: текст кончается символом конца файла (0x1A) в "
               "байте %1, а за ним в файле есть ещё данные, которые пропали бы.")
        .arg(offset);
}

}  // namespace

CTocvertView::CTocvertView(CTocvertDoc& doc, ViewHost& host, const toc::Clock& clock,
                           std::string programFolder, QWidget* parent)
    : QWidget(parent),
      document(documentReporter_, clock),
      doc_(doc),
      host_(host),
      programFolder_(std::move(programFolder)),
      editor_(new DocumentEditor(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    // Focus given to the view passes on to the editor.
    setFocusProxy(editor_);
    connect(editor_, &DocumentEditor::textChanged, this, &CTocvertView::TextChanged);
    connect(editor_, &DocumentEditor::cursorPositionChanged, this,
            &CTocvertView::ShowCaretPosition);
    // After an undo or redo, TOC blocks may have appeared or gone, so the list is checked again.
    connect(editor_, &DocumentEditor::historyStepped, this, &CTocvertView::FollowUndoneBlocks);
    // The command rules run whenever the program goes idle; asking the clipboard there would
    // wake it again with the answer (another program owns the clipboard): the answer is
    // taken when the clipboard changes.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        connect(clipboard, &QClipboard::dataChanged, this,
                [this] { canPaste_ = editor_->canPaste(); });
        // dataChanged reports only later changes, so the starting value is read once here.
        canPaste_ = editor_->canPaste();
    }
    connect(editor_, &DocumentEditor::replacementsMade, this, [this](int count) {
        host_.ShowStatusMessage(
            QStringLiteral("Символов, которых нет в кодовой странице 866, заменено: %1")
                .arg(count));
    });
    // OpenFiles and OpenFolder go through these two members rather than calling the dialogs
    // directly.
    chooseFiles = [this] {
        // The files to open next usually lie beside the current one.
        const QString folder =
            currentPath.empty() ? QString() : QFileInfo(Q(currentPath)).absolutePath();
        return QFileDialog::getOpenFileNames(
            this, QString(), folder,
            QStringLiteral("Файлы в исходном формате (*.rla);;Все файлы (*)"));
    };
    chooseFolder = [this] {
        return ui::ChooseFolder(QStringLiteral("Выбор папки"),
                                QStringLiteral("Выберете папку с файлами в исходном формате"),
                                std::nullopt, this);
    };
    // Settings are read last, once the editor and the connections exist. This fills the document's
    // dictionaries and engine options before any open.
    ReadSettings();
}

CTocvertView::~CTocvertView() = default;

void CTocvertView::DocumentReporter::ShowError(const std::string& text, toc::MessageIcon icon) {
    const std::string& reason = document_.lastErrorReason();
    // When the document has a reason for its last error, the reason is added on a new line under
    // the message.
    ui::ShowError(Q(reason.empty() ? text : text + "\n" + reason), icon);
}

// ---- Editor and TOC list -------------------------------------------------------------

void CTocvertView::SetEditorLines(toc::Lines lines) {
    SetEditorPackedLines(toc::PackedLines(std::move(lines)));
}

void CTocvertView::SetEditorPackedLines(toc::PackedLines lines) {
    // While this flag is set, the editor's own textChanged signals are ignored. The single
    // TextChanged call after the load then counts for them.
    settingText_ = true;
    editor_->setUpdatesEnabled(false);
    editor_->SetPackedLines(std::move(lines));
    RebuildTocList();
    // A new text starts the panel at its top, and the panel is not forced open.
    host_.FillTocPanel(tocList, false, false);
    const std::size_t longest = editor_->Buffer().WidestLine();
    const int count = editor_->Buffer().LineCount();
    // The caret pane is sized for the largest values it can show: the last line, and a column one
    // past the widest line. For example, 1200 lines with the widest at 80 fit "1200, 81" of 1200.
    host_.FitCaretPane(CaretPaneText(count, static_cast<int>(longest) + 1, count));
    editor_->setUpdatesEnabled(true);
    settingText_ = false;
    // Putting text into the editor is a change of its text, as typing is.
    TextChanged();
    ShowCaretPosition();
}

toc::Lines CTocvertView::GetEditorLines() const {
    return editor_->Lines();
}

void CTocvertView::RebuildTocList() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The list is built from the editor's packed lines, filtered by the document's level filter.
    tocList = tocvert::RebuildTocList(editor_->Buffer().Packed(), doc_.levelShown);
    QGuiApplication::restoreOverrideCursor();
}

void CTocvertView::RefreshToc(bool keepPosition) {
    RebuildTocList();
    host_.FillTocPanel(tocList, keepPosition, false);
}

void CTocvertView::FollowUndoneBlocks() {
    // The stored list is always replaced, so block line numbers follow the undo. The panel is
    // refilled, keeping its scroll, only when the block texts differ.
    TocList now = tocvert::RebuildTocList(editor_->Buffer().Packed(), doc_.levelShown);
    const bool same = toc::SameBlockTexts(now, tocList);
    tocList = std::move(now);
    if (!same)
        host_.FillTocPanel(tocList, true, false);
}

void CTocvertView::ScrollToTocEntry(int index) {
    // An index that gives no line leaves the editor where it is.
    if (const std::optional<int> line = toc::TocEntryLine(tocList, index))
        editor_->ScrollToLine(*line);
}

void CTocvertView::UpdateTitle() {
    host_.SetTitle(ComposeTitle(Q(currentPath), modified));
}

void CTocvertView::TextChanged() {
    if (settingText_)
        return;
    modified = true;
    UpdateTitle();
    // Every command rule is refreshed, so Save, Undo and Redo are enabled or disabled to match the
    // new text.
    ui::CommandTable::RefreshAll();  // Save, Undo and Redo follow the text
}

void CTocvertView::ShowCaretPosition() {
    const toc::TextPosition caret = editor_->Buffer().Caret();
    // The buffer counts from zero and the pane counts from one.
    host_.ShowCaretText(
        CaretPaneText(caret.line + 1, caret.column + 1, editor_->Buffer().LineCount()));
}

bool CTocvertView::CanUndo() const {
    return editor_->CanUndo();
}
bool CTocvertView::CanRedo() const {
    return editor_->CanRedo();
}
bool CTocvertView::CanPaste() const {
    // This returns the value cached from the clipboard's last change.
    return canPaste_;
}

// ---- Workflow ------------------------------------------------------------------------

std::optional<CTocvertView::OpenOutcome> CTocvertView::LeaveCurrentDocument() {
    // nullopt lets the caller go on. Nothing needs asking when nothing changed or no file is open.
    if (!modified || currentPath.empty())
        return std::nullopt;
    // With auto-save on, the question is skipped and the document is saved.
    if (!options.autoSave) {
        const auto answer = ui::Ask(
            QStringLiteral("Текст документа был изменён.\nСохранить изменения?"),
            MessageIcon::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return OpenOutcome::Stayed;
        if (answer == QMessageBox::No)
            return std::nullopt;
    }
    // A failed save keeps the edits: nothing replaces them.
    if (!SaveDocument())
        return OpenOutcome::SaveFailed;
    return std::nullopt;
}

bool CTocvertView::OpenDocument(const std::string& path) {
    // Only a real open counts. Refused, Stayed and SaveFailed all give false.
    return Open(path) == OpenOutcome::Opened;
}

CTocvertView::OpenOutcome CTocvertView::Open(const std::string& path) {
    // Paths are compared as strings, so the same file under another spelling is not caught here.
    if (path == currentPath) {
        ui::ShowError(QStringLiteral("Файл ") + Q(path) + QStringLiteral(" уже обрабатывается!"));
        return OpenOutcome::Refused;
    }
    if (const std::optional<OpenOutcome> stayed = LeaveCurrentDocument())
        return *stayed;
    // State is reset before the load. busy stays set until EndBusy, so the command rules can see
    // that work is running.
    modified = true;
    currentPath = path;
    busy = true;
    savedSinceOpen = false;
    movedSinceOpen = false;
    ui::CommandTable::RefreshAll();
    // The progress dialog is held for the rest of Open.
    ui::ProgressDialog progress(QStringLiteral("Конвертирование оглавлений"), window());
    // Emptying the editor also marks the text modified, through TextChanged.
    SetEditorLines({});
    toc::PackedLines text;
    if (!document.Load(path, &text)) {
        // A failed load leaves no document open: the path, the modified flag and the title all go
        // back to empty.
        ui::ShowError(QStringLiteral("Ошибка открытия файла ") + Q(path));
        document.Clear();
        currentPath.clear();
        modified = false;
        UpdateTitle();
        EndBusy();
        return OpenOutcome::Refused;
    }
    // The text lives once, as the editor's lines; the save writes them from there.
    const bool converted = doc_.ConvertForEditor(text);
    SetEditorPackedLines(std::move(text));
    // A document is worth saving untouched only when the engine converted it: one it refused,
    // a file that is not a document and one whose end is hidden stay as they are until edited.
    modified = converted && document.hasTextField() && !document.cutAtEndOfFileByte;
    UpdateTitle();
    EndBusy();
    // The list, the panel's rows and the window's layout of them leave copies freed behind.
    toc::ReturnFreeMemory();
    // Warnings are shown only after EndBusy, once the window is usable again.
    if (!document.hasTextField())
        host_.ShowStatusMessage(NotADocumentWarning(document));
    if (document.cutAtEndOfFileByte)
        ui::ShowError(HiddenTextWarning(*document.cutAtEndOfFileByte), MessageIcon::Exclamation);
    return OpenOutcome::Opened;
}

// What came in while the work ran (a click on the window's close button, a command) is
// handled while the work still counts as running, so that the guards see it.
void CTocvertView::EndBusy() {
    // Waiting events run first, while busy is still true. Only then is the flag cleared and the
    // commands refreshed.
    ui::PumpMessages();
    busy = false;
    ui::CommandTable::RefreshAll();
}

bool CTocvertView::SaveDocument() {
    // Nothing is open (a closed or deleted document): there is no file to write.
    if (currentPath.empty())
        return false;
    // A text cut at the end-of-file byte is never written, because the data after that byte would
    // be lost.
    if (document.cutAtEndOfFileByte) {
        ui::ShowError(HiddenTextSaveRefusal(*document.cutAtEndOfFileByte));
        return false;
    }
    // The flag is cleared before the move and the write, and put back only if the write fails.
    modified = false;
    // The move runs before the write and changes document.path, so the text is written at the new
    // place.
    if (options.moveOnSave)
        MoveToProcessedFolder();
    toc::SaveOptions save;
    // A backup is made only on the first save after an open, so later saves keep the first backup.
    save.makeBackup = !savedSinceOpen && options.makeBak;
    // This callback is asked only when making the backup fails. Yes means write anyway without a
    // backup.
    save.saveWithoutBackup = [](const std::string& backupName, const std::string& reason) {
        return ui::Ask(QStringLiteral("Ошибка создания резервного файла ") + Q(backupName) +
                           QStringLiteral("!\n") + Q(reason) +
                           QStringLiteral("\nСохранить без резервной копии?"),
                       MessageIcon::Question,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // What is written is the editor buffer's body.
    const bool written = document.Save(save, editor_->Buffer().Body());
    if (!written) {
        // The edits are not in the file: they stay modified, and whatever was to follow
        // the save does not happen.
        modified = true;
        UpdateTitle();
        return false;
    }
    savedSinceOpen = true;
    UpdateTitle();
    return true;
}

void CTocvertView::MoveToProcessedFolder() {
    // The move happens at most once per opened document, and only before its first save.
    if (savedSinceOpen || movedSinceOpen)
        return;
    if (options.processedFolder.empty()) {
        ui::ShowError(QStringLiteral("Папка для обработанных документов не задана!") +
                      QString::fromUtf8(kProcessedFolderHint));
        return;
    }
    const std::size_t slash = currentPath.rfind('/');
    const std::string name =
        slash == std::string::npos ? currentPath : currentPath.substr(slash + 1);
    // Trailing slashes are removed, so "/data/out//" becomes "/data/out" and the target is
    // "/data/out/a.rla".
    std::string folder = toc::Cp1251ToUtf8(options.processedFolder);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string target = folder + "/" + name;
    // Identity is checked by the file system, so a different spelling of the current file's own
    // folder is still caught.
    if (toc::SameFile(target, currentPath)) {
        ui::ShowError(
            QStringLiteral("Перенос файла невозможен так как сохраняемый файл уже "
                           "находится в папке для обработанных документов!\nУкажите "
                           "другую папку в пункте меню\"Сервис->Параметры\""));
        return;
    }
    // If the move fails, the file and both paths stay where they were, and the save goes on at the
    // old place.
    if (!toc::MoveFileReplacing(currentPath, target)) {
        ui::ShowError(QStringLiteral("Ошибка переноса файла в папку для обработанных документов!"));
        return;
    }
    // Both paths change together, so the save and the title use the new place.
    currentPath = target;
    document.path = target;
    movedSinceOpen = true;
}

void CTocvertView::OpenFirstQueued() {
    // The queue is sorted before its first entry is taken.
    SortQueue(documentQueue);
    if (documentQueue.empty()) {
        // Emptying the editor of an open document would let a save write an empty text
        // over its file: only an editor without a document is emptied.
        if (currentPath.empty())
            SetEditorLines({});
        return;
    }
    OpenQueued();
}

// The entry is used up whatever the open does, except when the current document could not
// be saved: then nothing was opened, and the operator may still go on once it is saved or
// declined.
void CTocvertView::OpenQueued() {
    // The path is copied before pop_front, because a reference to the front would point at a
    // removed entry.
    const std::string next = documentQueue.front();
    documentQueue.pop_front();
    if (Open(next) == OpenOutcome::SaveFailed)
        documentQueue.push_front(next);
    ui::CommandTable::RefreshAll();
}

void CTocvertView::OpenFiles() {
    const QStringList files = chooseFiles();
    if (files.isEmpty())
        return;
    // Choosing files replaces the queue, and cancelling leaves the queue as it was.
    documentQueue.clear();
    for (const QString& f : files) documentQueue.push_back(f.toStdString());
    OpenFirstQueued();
}

void CTocvertView::OpenFolder() {
    const std::optional<QString> folder = chooseFolder();
    if (!folder)
        return;
    const FolderMatches matches = ListSourceFiles(folder->toStdString());
    // A folder with no matching files changes nothing. Matches are added after whatever is already
    // queued.
    if (!matches.anyMatch)
        return;
    for (const std::string& f : matches.files) documentQueue.push_back(f);
    OpenFirstQueued();
}

void CTocvertView::OpenPaths(const QStringList& paths) {
    bool any = false;
    for (const QString& p : paths) {
        // Relative paths are resolved against the working directory. Folders are expanded into
        // their source files.
        const QString absolute = QFileInfo(p).absoluteFilePath();
        if (QFileInfo(absolute).isDir()) {
            for (const std::string& f : ListSourceFiles(absolute.toStdString()).files)
                documentQueue.push_back(f);
        } else {
            documentQueue.push_back(absolute.toStdString());
        }
        // A folder with no files still counts as given. The open that follows then only empties an
        // editor that has no document.
        any = true;
    }
    if (any)
        OpenFirstQueued();
}

void CTocvertView::NextDocument() {
    // With an empty queue the command does nothing.
    if (documentQueue.empty())
        return;
    OpenQueued();
}

void CTocvertView::ResetDocumentState() {
    currentPath.clear();
    savedSinceOpen = false;
    movedSinceOpen = false;
    document.Clear();
    SetEditorLines({});
    // This runs after SetEditorLines, which marks the text modified.
    modified = false;  // putting the empty text in marked it modified
    tocList.clear();
    // The list is rebuilt from the now empty editor, so the panel is emptied too.
    RefreshToc(false);
    UpdateTitle();
}

void CTocvertView::DeleteDocumentFile() {
    if (currentPath.empty())
        return;
    const auto answer = ui::Ask(QStringLiteral("Удалить файл в корзину?"), MessageIcon::Question,
                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const TrashResult result = MoveToTrash(Q(currentPath));
    // If the file cannot be moved to the trash, the document stays open with its edits.
    if (!result.ok) {
        ui::ShowError(QStringLiteral("Не удалось удалить файл ") + Q(currentPath) +
                      QStringLiteral(" в корзину:\n") + result.reason);
        return;
    }
    ResetDocumentState();
}

void CTocvertView::CloseDocument() {
    // Cancel, or a save that fails, keeps the document open.
    if (!ConfirmClose())
        return;
    ResetDocumentState();
}

bool CTocvertView::ConfirmClose() {
    // true means the caller may close. With Yes, the answer is whether the save worked, and No
    // discards the edits.
    if (!modified || currentPath.empty())
        return true;
    const auto answer =
        ui::Ask(QStringLiteral("Сохранить документ в файл %1?").arg(Q(currentPath)),
                MessageIcon::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        return SaveDocument();
    return true;
}

void CTocvertView::ShowOptions() {
    COptionsDlg dlg(options, doc_.engine, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Nothing changes unless the dialog is accepted. The workflow options reach the archive only
    // through WriteSettings.
    options = dlg.Options();
    // The program's own setting, written at once: Tocscan reads the words from it.
    doc_.engine = dlg.RecognitionOptions();
    QSettings settings;
    ui::SaveEngineOptions(settings, doc_.engine);
}

// ---- Settings archive ----------------------------------------------------------------

void CTocvertView::ReadSettings() {
    toc::Settings settings;
    toc::ReadSettings(toc::SettingsReadPath(programFolder_), settings);
    // The settings as read are kept for comparison, so WriteSettings can tell whether anything
    // changed.
    settingsAsRead_ = settings;
    options = settings.options;
    doc_.upperWords = std::move(settings.upperWords);
    doc_.kinds = std::move(settings.kinds);
    // The engine options come from the program's QSettings, not from the archive.
    doc_.engine = ui::LoadEngineOptions(QSettings());
}

void CTocvertView::WriteSettings() {
    toc::Settings settings;
    settings.options = options;
    settings.upperWords = doc_.upperWords;
    settings.kinds = doc_.kinds;
    const std::string path = toc::SettingsWritePath(programFolder_);
    // The archive is written only when SettingsNeedWriting says so. Errors are reported through
    // reporter_.
    if (toc::SettingsNeedWriting(path, settingsAsRead_, settings))
        toc::WriteSettings(path, settings, reporter_);
}

// ---- Find, replace, print ------------------------------------------------------------

FindDialog& CTocvertView::FindDialogOnce() {
    // The dialog is created once and belongs to the view. After a Replace All, the TOC list is
    // rebuilt and keeps its scroll.
    if (!findDialog_) {
        findDialog_ = new FindDialog(editor_, this);
        connect(findDialog_, &FindDialog::replacedAll, this, [this] { RefreshToc(true); });
    }
    return *findDialog_;
}

void CTocvertView::Find() {
    FindDialogOnce().ShowFor(false);
}

void CTocvertView::Replace() {
    FindDialogOnce().ShowFor(true);
}

void CTocvertView::FindNext() {
    // With no dialog yet, or an empty pattern, this opens Find instead of searching.
    if (!findDialog_ || findDialog_->Pattern().isEmpty())
        return Find();
    findDialog_->FindNext();
}

QPrinter& CTocvertView::Printer() {
    // The printer is created once, so its margins and the page setup carry over to later prints
    // and previews.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // 720 twips on every side.
        printer_->setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    }
    return *printer_;
}

void CTocvertView::Print() {
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    QAbstractPrintDialog::PrintDialogOptions offered =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    // Printing a selection is offered only when the text has one.
    if (editor_->Buffer().HasSelection())
        offered |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(offered);
    // The highest page number allowed is the page count of the whole text.
    dialog.setMinMax(1, PrintedPageCount(printer, editor_->font(), editor_->Buffer()));
    if (dialog.exec() == QDialog::Accepted)
        editor_->Print(&printer);
}

void CTocvertView::PrintPreview() {
    QPrinter& printer = Printer();
    // The preview shows the whole text, whatever range the last print took.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, editor_,
            [this](QPrinter* p) { editor_->Print(p); });
    preview.exec();
}

void CTocvertView::PageSetup() {
    // The setup changes the shared printer, so later prints and previews use it.
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

}  // namespace tocvert
