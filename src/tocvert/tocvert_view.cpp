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
#include <QTextBlock>
#include <QVBoxLayout>

#include "store/code_page.h"
#include "store/file_ops.h"
#include "tocpanel/toc_panel_actions.h"
#include "tocvert/document_editor.h"
#include "tocvert/engine_settings.h"
#include "tocvert/find_dialog.h"
#include "tocvert/options_dlg.h"
#include "tocvert/tocvert_doc.h"
#include "tocvert/trash.h"
#include "tocvert/window_texts.h"
#include "uicommon/command_table.h"
#include "uicommon/folder_chooser.h"
#include "uicommon/progress_dialog.h"
#include "uicommon/pump_messages.h"

namespace tocvert {
namespace {

using ui::MessageIcon;

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const char* const kProcessedFolderHint = "\nУкажите папку в пункте меню\"Сервис->Параметры\"";

}  // namespace

CTocvertView::CTocvertView(CTocvertDoc& doc, ViewHost& host, const toc::Clock& clock,
                           std::string programFolder, QWidget* parent)
    : QWidget(parent),
      document(reporter_, clock),
      doc_(doc),
      host_(host),
      programFolder_(std::move(programFolder)),
      editor_(new DocumentEditor(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    setFocusProxy(editor_);
    connect(editor_, &QPlainTextEdit::textChanged, this, &CTocvertView::TextChanged);
    connect(editor_, &DocumentEditor::caretEvent, this, &CTocvertView::ShowCaretPosition);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this,
            &CTocvertView::ShowCaretPosition);
    connect(editor_, &DocumentEditor::replacementsMade, this, [this](int count) {
        host_.ShowStatusMessage(
            QStringLiteral("Символов, которых нет в кодовой странице 866, заменено: %1")
                .arg(count));
    });
    chooseFiles = [this] {
        return QFileDialog::getOpenFileNames(
            this, QString(), QString(),
            QStringLiteral("Файлы в исходном формате (*.rla);;Все файлы (*)"));
    };
    chooseFolder = [this] {
        return ui::ChooseFolder(QStringLiteral("Выбор папки"),
                                QStringLiteral("Выберете папку с файлами в исходном формате"),
                                std::nullopt, this);
    };
    ReadSettings();
}

CTocvertView::~CTocvertView() = default;

// ---- Editor and TOC list -------------------------------------------------------------

void CTocvertView::SetEditorLines(const toc::Lines& lines) {
    settingText_ = true;
    editor_->setUpdatesEnabled(false);
    editor_->SetLines(lines);
    RebuildTocList(lines);
    host_.FillTocPanel(tocList, false, false);
    editor_->setUpdatesEnabled(true);
    settingText_ = false;
    // Putting text into the editor is a change of its text, as typing is.
    TextChanged();
    ShowCaretPosition();
}

toc::Lines CTocvertView::GetEditorLines() const {
    return editor_->Lines();
}

void CTocvertView::RebuildTocList(const toc::Lines& lines) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    tocList = tocvert::RebuildTocList(lines, doc_.levelShown);
    QGuiApplication::restoreOverrideCursor();
}

void CTocvertView::RefreshToc(bool keepPosition) {
    RebuildTocList(GetEditorLines());
    host_.FillTocPanel(tocList, keepPosition, false);
}

void CTocvertView::ScrollToTocEntry(int index) {
    toc::ScrollToTocEntry(*editor_, tocList, index);
}

void CTocvertView::UpdateTitle() {
    host_.SetTitle(ComposeTitle(Q(currentPath), modified));
}

void CTocvertView::TextChanged() {
    if (settingText_)
        return;
    modified = true;
    UpdateTitle();
    ui::CommandTable::RefreshAll();  // Save, Undo and Redo follow the text
}

void CTocvertView::ShowCaretPosition() {
    const QTextCursor cursor = editor_->textCursor();
    const QTextBlock block = editor_->document()->findBlock(cursor.position());
    const int column = cursor.selectionEnd() - block.position();
    host_.ShowCaretText(
        CaretPaneText(block.blockNumber() + 1, column + 1, editor_->document()->blockCount()));
}

bool CTocvertView::CanUndo() const {
    return editor_->CanUndo();
}
bool CTocvertView::CanRedo() const {
    return editor_->CanRedo();
}
bool CTocvertView::CanPaste() const {
    return editor_->canPaste();
}

// ---- Workflow ------------------------------------------------------------------------

bool CTocvertView::OpenDocument(const std::string& path) {
    if (path == currentPath) {
        ui::ShowError(QStringLiteral("Файл ") + Q(path) + QStringLiteral(" уже обрабатывается!"));
        return false;
    }
    if (modified && !currentPath.empty()) {
        if (options.autoSave) {
            if (!SaveDocument())
                return false;  // the edits stay: nothing replaces them
        } else {
            const auto answer = ui::Ask(
                QStringLiteral("Текст документа был изменён.\nСохранить изменения?"),
                MessageIcon::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::Cancel)
                return false;
            if (answer == QMessageBox::Yes && !SaveDocument())
                return false;
        }
    }
    modified = true;
    currentPath = path;
    busy = true;
    savedSinceOpen = false;
    movedSinceOpen = false;
    ui::CommandTable::RefreshAll();
    ui::ProgressDialog progress(QStringLiteral("Конвертирование оглавлений"), window());
    SetEditorLines({});
    if (!document.Load(path)) {
        ui::ShowError(QStringLiteral("Ошибка открытия файла ") + Q(path));
        document.Clear();
        currentPath.clear();
        modified = false;
        UpdateTitle();
        busy = false;
        ui::CommandTable::RefreshAll();
        return false;
    }
    toc::Lines lines = document.body;
    doc_.RunTocConversion(lines);
    SetEditorLines(lines);
    UpdateTitle();
    busy = false;
    ui::CommandTable::RefreshAll();
    return true;
}

bool CTocvertView::SaveDocument() {
    // Nothing is open (a closed or deleted document): there is no file to write.
    if (currentPath.empty())
        return false;
    modified = false;
    document.body = GetEditorLines();
    if (options.moveOnSave)
        MoveToProcessedFolder();
    const bool written = document.Save(!savedSinceOpen && options.makeBak);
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
    std::string folder = toc::Cp1251ToUtf8(options.processedFolder);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string target = folder + "/" + name;
    if (toc::SameFile(target, currentPath)) {
        ui::ShowError(
            QStringLiteral("Перенос файла невозможен так как сохраняемый файл уже "
                           "находится в папке для обработанных документов!\nУкажите "
                           "другую папку в пункте меню\"Сервис->Параметры\""));
        return;
    }
    if (!toc::MoveFileReplacing(currentPath, target)) {
        ui::ShowError(QStringLiteral("Ошибка переноса файла в папку для обработанных документов!"));
        return;
    }
    currentPath = target;
    document.path = target;
    movedSinceOpen = true;
}

void CTocvertView::OpenFirstQueued() {
    SortQueue(documentQueue);
    if (documentQueue.empty()) {
        // Emptying the editor of an open document would let a save write an empty text
        // over its file: only an editor without a document is emptied.
        if (currentPath.empty())
            SetEditorLines({});
        return;
    }
    const std::string first = documentQueue.front();
    documentQueue.pop_front();
    OpenDocument(first);
}

void CTocvertView::OpenFiles() {
    const QStringList files = chooseFiles();
    if (files.isEmpty())
        return;
    documentQueue.clear();
    for (const QString& f : files) documentQueue.push_back(f.toStdString());
    OpenFirstQueued();
}

void CTocvertView::OpenFolder() {
    const std::optional<QString> folder = chooseFolder();
    if (!folder)
        return;
    const FolderMatches matches = ListSourceFiles(folder->toStdString());
    if (!matches.anyMatch)
        return;
    for (const std::string& f : matches.files) documentQueue.push_back(f);
    OpenFirstQueued();
}

void CTocvertView::OpenPaths(const QStringList& paths) {
    bool any = false;
    for (const QString& p : paths) {
        const QString absolute = QFileInfo(p).absoluteFilePath();
        if (QFileInfo(absolute).isDir()) {
            for (const std::string& f : ListSourceFiles(absolute.toStdString()).files)
                documentQueue.push_back(f);
        } else {
            documentQueue.push_back(absolute.toStdString());
        }
        any = true;
    }
    if (any)
        OpenFirstQueued();
}

void CTocvertView::NextDocument() {
    if (documentQueue.empty())
        return;
    const std::string next = documentQueue.front();
    documentQueue.pop_front();
    OpenDocument(next);
    modified = true;
    UpdateTitle();
}

void CTocvertView::ResetDocumentState() {
    currentPath.clear();
    savedSinceOpen = false;
    movedSinceOpen = false;
    document.Clear();
    SetEditorLines({});
    modified = false;  // putting the empty text in marked it modified
    tocList.clear();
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
    if (!result.ok) {
        ui::ShowError(QStringLiteral("Не удалось удалить файл ") + Q(currentPath) +
                      QStringLiteral(" в корзину:\n") + result.reason);
        return;
    }
    ResetDocumentState();
}

void CTocvertView::CloseDocument() {
    if (!ConfirmClose())
        return;
    ResetDocumentState();
}

bool CTocvertView::ConfirmClose() {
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
    options = dlg.Options();
    // The program's own setting, written at once: Tocscan reads the words from it.
    doc_.engine = dlg.RecognitionOptions();
    QSettings settings;
    SaveEngineOptions(settings, doc_.engine);
}

// ---- Settings archive ----------------------------------------------------------------

void CTocvertView::ReadSettings() {
    toc::Settings settings;
    toc::ReadSettings(toc::SettingsReadPath(programFolder_), settings);
    options = settings.options;
    doc_.upperWords = std::move(settings.upperWords);
    doc_.kinds = std::move(settings.kinds);
    doc_.engine = LoadEngineOptions(QSettings());
}

void CTocvertView::WriteSettings() {
    toc::Settings settings;
    settings.options = options;
    settings.upperWords = doc_.upperWords;
    settings.kinds = doc_.kinds;
    toc::WriteSettings(toc::SettingsWritePath(programFolder_), settings, reporter_);
}

// ---- Find, replace, print ------------------------------------------------------------

void CTocvertView::Find() {
    if (!findDialog_)
        findDialog_ = new FindDialog(editor_, this);
    findDialog_->ShowFor(false);
}

void CTocvertView::Replace() {
    if (!findDialog_)
        findDialog_ = new FindDialog(editor_, this);
    findDialog_->ShowFor(true);
}

void CTocvertView::FindNext() {
    if (!findDialog_ || findDialog_->Pattern().isEmpty())
        return Find();
    findDialog_->FindNext();
}

QPrinter& CTocvertView::Printer() {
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
    if (dialog.exec() == QDialog::Accepted)
        editor_->print(&printer);
}

void CTocvertView::PrintPreview() {
    QPrintPreviewDialog preview(&Printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, editor_,
            [this](QPrinter* p) { editor_->print(p); });
    preview.exec();
}

void CTocvertView::PageSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

}  // namespace tocvert
