/*
 * Builds the main window around the document view and the table-of-contents dock, and runs every
 * menu, toolbar and key command through one command table whose enabled and checked tests read the
 * view's state. Closing the window and the end of the session both ask the view to confirm, then
 * save the dock state, the view's settings and the window placement, at most once. The status bar
 * shows the caret text in a pane that widens as needed and polls the lock keys. The dock's place
 * is saved and restored in its own settings group.
 */
#include "tocvert/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "tocpanel/doc_dict_dlg.h"
#include "tocpanel/editor_commands.h"
#include "tocpanel/panel_prompter.h"
#include "tocpanel/toc_panel_actions.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocpanel/upper_case_words_dlg.h"
#include "tocvert/command_ids.h"
#include "tocvert/document_editor.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_doc.h"
#include "uicommon/keyboard_locks.h"
#include "uicommon/prompter.h"
#include "uicommon/window_placement.h"

namespace tocvert {
namespace {

using ui::CommandRow;
using ui::kSeparator;

QString Icon(const char* name) {
    return QStringLiteral(":/tocvert/icons/%1.svg").arg(name);
}
QKeySequence Key(const char* k) {
    return QKeySequence(QString::fromLatin1(k));
}

// Settings group that holds the dock's saved place.
const char* const kBarSection = "TocvertBarState";

constexpr int kCaretPaneWidth = 170;

// The width that fits text: its advance, both margins and 12 pixels of room.
int CaretPaneWidthFor(const QLabel& pane, const QString& text) {
    return pane.fontMetrics().horizontalAdvance(text) + pane.margin() * 2 + 12;
}

}  // namespace

CMainFrame::CMainFrame(const toc::Clock& clock, const std::string& programFolder)
    : doc_(new CTocvertDoc(this)) {
    setWindowTitle(QStringLiteral("Tocvert"));
    setWindowIcon(QIcon(QStringLiteral(":/tocvert/icons/tocvert.svg")));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    tocBar_ = new CTocBar(this);
    addDockWidget(Qt::LeftDockWidgetArea, tocBar_);
    // The view is built after the dock and the doc, since it takes both the doc and the frame; the
    // dock's jump and button signals are wired to it right after.
    view_ = new CTocvertView(*doc_, *this, clock, programFolder, this);
    setCentralWidget(view_);
    connect(tocBar_, &CTocBar::jumpRequested, view_, &CTocvertView::ScrollToTocEntry);
    connect(tocBar_, &CTocBar::buttonClicked, this, &CMainFrame::RunPanelButton);
    commands_ = new ui::CommandTable(this);
    // Commands must exist before the menus and the toolbar, which pick them by id; BuildCommands
    // reads view_ and its editor, so the view must already be built.
    BuildCommands();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    // Runs after the toolbar exists and may move the dock that was first added on the left.
    RestoreBarState();
    // This size is the first-start size that RestorePlacementAndShow centres when no placement is
    // stored.
    resize(1100, 760);
    // The session ends: the same question as at a close, and the same things kept.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // A busy view or a declined question cancels the logout when the session manager allows
        // interaction; either way nothing is saved here.
        if (view_->busy || !view_->ConfirmClose()) {
            if (manager.allowsInteraction())
                manager.cancel();
            return;
        }
        // SaveAtExit guards itself, so a close event after this does not save twice.
        SaveAtExit();
    });
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildCommands() {
    CTocvertView* v = view_;
    DocumentEditor* e = v->Editor();
    // idle disables New, Open, Open folder and Options while the view is busy; Save and Next
    // document test busy in their own conditions.
    auto idle = [v] { return !v->busy; };
    // selected enables the case commands and Delete items only while the buffer has a selection.
    auto selected = [e] { return e->Buffer().HasSelection(); };
    // Each row joins an id with its label, status text, keys, action and optional tests: When
    // decides whether the command is enabled, Checked gives its check mark. F6 and Shift+F6 do the
    // same thing, moving focus from the editor to the panel's widget or back to the editor. Help,
    // F1 and Shift+F1 all open the same help window.
    commands_->Add({
        CommandRow(kFileNew, "Создать")
            .Keys({Key("Ctrl+N")})
            .Does([v] { v->CloseDocument(); })
            .When(idle),
        CommandRow(kFileOpen, "&Открыть...\tCtrl+O", "Открытие существующего документа\nОткрыть")
            .Keys({Key("Ctrl+O")})
            .Does([v] { v->OpenFiles(); })
            .When(idle)
            .Icon(Icon("open")),
        CommandRow(kOpenFolder, "Открыть &папку...",
                   "Открытие папки с файлами для конвертации оглавлений\nОткрыть папку")
            .Does([v] { v->OpenFolder(); })
            .When(idle)
            .Icon(Icon("open_folder")),
        CommandRow(kFileSave, "&Сохранить\tCtrl+S", "Сохранение документа в файл\nСохранить")
            .Keys({Key("Ctrl+S")})
            .Does([v] { v->SaveDocument(); })
            .When([v] { return v->modified && !v->busy && !v->currentPath.empty(); })
            .Icon(Icon("save")),
        CommandRow(kNextDocument, "Перейти к следующему &документу",
                   "Переход к следующему документу\nПерейти к следующему")
            .Does([v] { v->NextDocument(); })
            .When([v] { return !v->documentQueue.empty() && !v->busy; })
            .Icon(Icon("next")),
        CommandRow(kDeleteFile, "&Удалить файл в корзину",
                   "Удаляет файл с текущим документов в корзину\nУдалить файл")
            .Does([v] { v->DeleteDocumentFile(); })
            .When([v] { return !v->currentPath.empty(); })
            .Icon(Icon("delete_file")),
        CommandRow(kFilePrint, "&Печать...\tCtrl+P", "Печать документа\nПечать")
            .Keys({Key("Ctrl+P")})
            .Does([v] { v->Print(); })
            .Icon(Icon("print")),
        CommandRow(kPrintPreview, "Предварительный прос&мотр",
                   "Отображает страницу для предпросмотра\nПредварительный просмотр")
            .Does([v] { v->PrintPreview(); }),
        CommandRow(kPrintSetup, "П&араметры страницы...",
                   "Изменение принтера и параметров страницы\nПараметры страницы")
            .Does([v] { v->PageSetup(); }),
        CommandRow(kAppExit, "В&ыход", "Завершение работы приложения").Does([this] { close(); }),
        CommandRow(kEditUndo, "&Отменить\tCtrl+Z", "Отмена последних действий\nОтменить")
            .Keys({Key("Ctrl+Z"), Key("Alt+Backspace")})
            .Does([e] { e->Undo(); })
            .When([v] { return v->CanUndo(); })
            .Icon(Icon("undo")),
        CommandRow(kEditRedo, "&Повторить\tCtrl+Y",
                   "Повторить последнее отмененное действие\nПовторить")
            .Keys({Key("Ctrl+Y")})
            .Does([e] { e->Redo(); })
            .When([v] { return v->CanRedo(); })
            .Icon(Icon("redo")),
        CommandRow(
            kEditCut, "&Вырезать\tCtrl+X",
            "Вырезание выделенного фрагмента текста и помещение его в буфер обмена\nВырезать")
            .Keys({Key("Ctrl+X"), Key("Shift+Del")})
            .Does([e] { e->cut(); })
            .Icon(Icon("cut")),
        CommandRow(
            kEditCopy, "&Копировать\tCtrl+C",
            "Копирание выделенного фрагмента текста и помещение его в буфер обмена\nКопировать")
            .Keys({Key("Ctrl+C"), Key("Ctrl+Ins")})
            .Does([e] { e->copy(); })
            .Icon(Icon("copy")),
        CommandRow(kEditPaste, "&Вставить\tCtrl+V",
                   "Вставка в документ содержимого буфера обмена\nВставить")
            .Keys({Key("Ctrl+V"), Key("Shift+Ins")})
            .Does([e] { e->paste(); })
            .When([v] { return v->CanPaste(); })
            .Icon(Icon("paste")),
        CommandRow(kEditSelectAll, "В&ыделить всё\tCtrl+A", "Выделение всего текста документа")
            .Keys({Key("Ctrl+A")})
            .Does([e] { e->selectAll(); }),
        CommandRow(kEditFind, "&Поиск...\tCtrl+F", "Найти определённый фрагмент текста\nПоиск")
            .Keys({Key("Ctrl+F")})
            .Does([v] { v->Find(); }),
        CommandRow(kEditRepeat, "&Найти следующий\tF3", "Продолжить поиск\nНайти следующий")
            .Keys({Key("F3")})
            .Does([v] { v->FindNext(); }),
        CommandRow(kEditReplace, "&Заменить\tCtrl+H",
                   "Заменить определённый фрагмент текста в документе\nЗаменить")
            .Keys({Key("Ctrl+H")})
            .Does([v] { v->Replace(); }),
        CommandRow(kRefreshToc, "&Обновить оглавление документа",
                   "Обновление оглавления документа\nОбновить оглавление")
            .Does([v] { v->RefreshToc(true); }),
        CommandRow(kViewToolBar, "&Панель инструментов",
                   "Вывод и скрытие панели инструментов\nПанель инструментов")
            .Does([this] { toolBar_->setVisible(!toolBar_->isVisible()); })
            .Checked([this] { return toolBar_ && toolBar_->isVisible(); }),
        CommandRow(kViewTocPanel, "Панель &оглавления документа",
                   "Вывод и скрытие панели оглавления документа\nПанель оглавления")
            .Does([this] { tocBar_->setVisible(!tocBar_->isVisible()); })
            .Checked([this] { return tocBar_->isVisible(); }),
        CommandRow(kViewStatusBar, "&Строка состояния", "Вывод и скрытие строки состояния")
            .Does([this] { statusBar()->setVisible(!statusBar()->isVisible()); })
            .Checked([this] { return statusBar()->isVisible(); }),
        CommandRow(kInsertTocTag, "&Вставить тег оглавления",
                   "Вставка тега оглавления в текст документа\nВставить тег оглавления")
            .Does([v, e] {
                // The tag goes into the buffer first, then the TOC is rebuilt with the keep flag
                // set.
                toc::InsertTocTagAtSelection(e->Buffer());
                v->RefreshToc(true);
            })
            .Icon(Icon("toc_tag")),
        CommandRow(kUpperCase, "В &верхний регистр",
                   "Перевод букв в выделеном блоке текста в верхний регистр\nВ верхний регистр")
            .Does([e] { toc::ConvertSelectionCase(e->Buffer(), toc::SelectionCase::Upper); })
            .When(selected)
            .Icon(Icon("upper_case")),
        CommandRow(kLowerCase, "В &нижний регистр",
                   "Перевод букв в выделеном блоке текста в нижний регистр\nВ нижний регистр")
            .Does([e] { toc::ConvertSelectionCase(e->Buffer(), toc::SelectionCase::Lower); })
            .When(selected)
            .Icon(Icon("lower_case")),
        CommandRow(kDeleteTocItems, "&Удалить пункты оглавления")
            .Does([v, e] {
                // Deleting items changes the text the panel lists, so the TOC is refreshed the
                // same way.
                toc::DeleteTocItemsInEditorSelection(e->Buffer());
                v->RefreshToc(true);
            })
            .When(selected)
            .Icon(Icon("delete_items")),
        CommandRow(kMakeBak, "&Создавать .bak файлы при сохранении",
                   "Создавать резервные .bak файлы при сохранении текущих документов\n"
                   "Создавать .bak файлы")
            .Does([v] { v->options.makeBak = !v->options.makeBak; })
            .Checked([v] { return v->options.makeBak; })
            .Icon(Icon("bak")),
        CommandRow(kAutoSave, "&Автоматически сохранять при открытии следующего документа",
                   "Автоматически сохранять текущий документ при открытии следующего документа\n"
                   "Автоматически сохранять при открытии следующего документа")
            .Does([v] { v->options.autoSave = !v->options.autoSave; })
            .Checked([v] { return v->options.autoSave; })
            .Icon(Icon("autosave")),
        CommandRow(kDocumentKindsDictionary, "Словарь видов &документов",
                   "Открытие словаря видов документов")
            .Does([this] {
                toc::UiPanelPrompter prompter(this);
                // The prompter lives only for the dialog's run and is parented to the frame.
                toc::EditDocumentKinds(doc_->kinds, prompter, this);
            }),
        CommandRow(kUpperWordsDictionary, "Словарь слов с &заглавными буквами",
                   "Открытие словаря со словари с заглавными буквами\nОткрыть словарь")
            .Does([this] {
                toc::UiPanelPrompter prompter(this);
                toc::EditUpperCaseWords(doc_->upperWords, prompter, this);
            })
            .Icon(Icon("dictionary")),
        CommandRow(kOptions, "&Параметры", "Настроить параметры программы\nПараметры")
            .Does([v] { v->ShowOptions(); })
            .When(idle)
            .Icon(Icon("options")),
        CommandRow(kHelp, "&Справка", "Вызов справки\nСправка").Does([this] { ShowHelp(); }),
        CommandRow(kHelpKey, "Справка").Keys({Key("F1")}).Does([this] { ShowHelp(); }),
        CommandRow(kContextHelp, "Справка").Keys({Key("Shift+F1")}).Does([this] { ShowHelp(); }),
        CommandRow(kAbout, "&О программе...",
                   "Отображает информацию о программе, правах и номере версии\nО программе")
            .Does([this] { ShowAbout(); }),
        CommandRow(kNextPane, "Следующая панель").Keys({Key("F6")}).Does([this] {
            (view_->Editor()->hasFocus() ? static_cast<QWidget*>(tocBar_->widget())
                                         : view_->Editor())
                ->setFocus();
        }),
        CommandRow(kPrevPane, "Предыдущая панель").Keys({Key("Shift+F6")}).Does([this] {
            (view_->Editor()->hasFocus() ? static_cast<QWidget*>(tocBar_->widget())
                                         : view_->Editor())
                ->setFocus();
        }),
    });
}

// Each menu lists command ids in order, with kSeparator for a divider; New, the help keys and the
// pane keys appear in no menu or toolbar.
void CMainFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    commands_->BuildMenu(
        bar->addMenu(QStringLiteral("&Файл")),
        {kFileOpen, kOpenFolder, kFileSave, kSeparator, kNextDocument, kSeparator, kDeleteFile,
         kSeparator, kFilePrint, kPrintPreview, kPrintSetup, kSeparator, kAppExit});
    commands_->BuildMenu(bar->addMenu(QStringLiteral("&Правка")),
                         {kEditUndo, kEditRedo, kSeparator, kEditCut, kEditCopy, kEditPaste,
                          kEditSelectAll, kSeparator, kEditFind, kEditRepeat, kEditReplace});
    commands_->BuildMenu(bar->addMenu(QStringLiteral("&Вид")),
                         {kRefreshToc, kSeparator, kViewToolBar, kViewTocPanel, kViewStatusBar});
    commands_->BuildMenu(
        bar->addMenu(QStringLiteral("&Сервис")),
        {kInsertTocTag, kUpperCase, kLowerCase, kDeleteTocItems, kSeparator, kMakeBak, kAutoSave,
         kSeparator, kDocumentKindsDictionary, kUpperWordsDictionary, kSeparator, kOptions});
    commands_->BuildMenu(bar->addMenu(QStringLiteral("&Справка")), {kHelp, kSeparator, kAbout});
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Панель инструментов"));
    // saveState needs the object name to record the toolbar.
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setIconSize(QSize(16, 16));
    commands_->BuildToolBar(
        toolBar_, {kFileOpen,   kOpenFolder,   kFileSave,  kNextDocument, kSeparator,
                   kDeleteFile, kSeparator,    kEditCut,   kEditCopy,     kEditPaste,
                   kSeparator,  kFilePrint,    kSeparator, kEditUndo,     kEditRedo,
                   kSeparator,  kAutoSave,     kMakeBak,   kOptions,      kUpperWordsDictionary,
                   kSeparator,  kInsertTocTag, kUpperCase, kLowerCase,    kDeleteTocItems});
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->addWidget(new QLabel(QStringLiteral("Для получения справки нажмите F1"), bar), 1);
    caretPane_ = new QLabel(bar);
    // The caret pane starts at kCaretPaneWidth, which FitCaretPane keeps as its floor.
    caretPane_->setFixedWidth(kCaretPaneWidth);
    // Permanent widgets sit at the right and are not covered by temporary messages.
    bar->addPermanentWidget(caretPane_);
    // The lock keys, as the platform tells them; each pane shows its name while it is on.
    const QStringList names = {QStringLiteral("CAP"), QStringLiteral("NUM"),
                               QStringLiteral("SCRL")};
    std::vector<QLabel*> panes;
    for (const QString& name : names) {
        auto* pane = new QLabel(bar);
        // Each lock pane is fixed to its name's width plus 12 pixels, so it does not resize as the
        // name appears and disappears.
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(name) + 12);
        pane->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(pane);
        panes.push_back(pane);
    }
    // When the platform cannot report the locks, the panes are hidden and no timer is started.
    if (!ui::CurrentKeyboardLocks().known) {
        for (QLabel* pane : panes) pane->hide();
        return;
    }
    auto* timer = new QTimer(this);
    // The timer polls every 300 ms; panes and names are captured by value in the same order as
    // on[], so index i pairs CAP with caps, NUM with num and SCRL with scroll.
    connect(timer, &QTimer::timeout, this, [panes, names] {
        const ui::KeyboardLocks locks = ui::CurrentKeyboardLocks();
        const bool on[] = {locks.caps, locks.num, locks.scroll};
        for (std::size_t i = 0; i < panes.size(); ++i)
            panes[i]->setText(on[i] ? names[static_cast<int>(i)] : QString());
    });
    timer->start(300);
}

void CMainFrame::RestorePlacementAndShow() {
    QSettings settings;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1280 by 900 rectangle at the origin is used as the work area.
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 900);
    // The first start: the window in the middle of the screen, with room above it for the
    // title bar that the window system puts outside the window's own rectangle.
    if (!ui::HasStoredPlacement(settings))
        setGeometry(ui::FirstPlacement(size(), work));
    // The placement as it is now serves as the defaults for LoadPlacement; FitPlacement gets both,
    // with the work area, before the result is applied.
    const ui::WindowPlacement defaults = ui::CurrentPlacement(*this);
    const ui::WindowPlacement stored = ui::LoadPlacement(settings, defaults);
    ui::ApplyPlacement(*this, ui::FitPlacement(stored, defaults, work));
}

void CMainFrame::SetTitle(const QString& title) {
    setWindowTitle(title);
}
// The pane never cuts its text: it grows when an edit makes the text longer than the
// document's longest was.
void CMainFrame::ShowCaretText(const QString& text) {
    // E.g. with the pane at 170 and text needing 190, it grows to 190; shorter text leaves the
    // width alone.
    if (const int w = CaretPaneWidthFor(*caretPane_, text); w > caretPane_->width())
        caretPane_->setFixedWidth(w);
    caretPane_->setText(text);
}

void CMainFrame::FitCaretPane(const QString& longest) {
    // Sets the width outright, so the pane can shrink, but never below kCaretPaneWidth: text
    // needing 120 pixels gives 170.
    caretPane_->setFixedWidth(std::max(kCaretPaneWidth, CaretPaneWidthFor(*caretPane_, longest)));
}
void CMainFrame::ShowStatusMessage(const QString& text) {
    // The message clears after ten seconds.
    statusBar()->showMessage(text, 10000);
}

void CMainFrame::RunPanelButton(toc::PanelButton button) {
    // A fresh context is built for each click from the editor's buffer, the panel, the view's
    // list, the doc's filter, words and engine, and a refresh callback; the prompter lives only
    // for this call.
    toc::UiPanelPrompter prompter(this);
    toc::TocPanelContext context{view_->Editor()->Buffer(),
                                 *tocBar_->Panel(),
                                 view_->tocList,
                                 doc_->filter,
                                 doc_->upperWords,
                                 doc_->engine,
                                 prompter,
                                 [this](bool keep) { view_->RefreshToc(keep); }};
    toc::RunPanelButton(context, button);
}

void CMainFrame::FillTocPanel(const TocList& list, bool keepPosition, bool show) {
    tocBar_->Fill(list, keepPosition);
    // With show set, the dock is revealed even if the user had hidden it.
    if (show)
        tocBar_->show();
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The title is set after the base class has handled the show.
    view_->UpdateTitle();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // While busy, the close is refused with a message before any save question.
    if (view_->busy) {
        ui::ShowMessage(QStringLiteral("Выход из программы запрешен - дождитесь завершения "
                                       "обработки документа"),
                        ui::MessageIcon::Information);
        event->ignore();
        return;
    }
    if (!view_->ConfirmClose()) {
        event->ignore();
        return;
    }
    // Only a confirmed close saves; the session end uses the same SaveAtExit.
    SaveAtExit();
    event->accept();
}

void CMainFrame::SaveAtExit() {
    // Runs at most once, whichever of the session end and the close comes first.
    if (savedAtExit_)
        return;
    savedAtExit_ = true;
    SaveBarState();
    view_->WriteSettings();
    QSettings settings;
    ui::SavePlacement(settings, ui::CurrentPlacement(*this));
}

// The panel keeps its own place: the side it is docked on, whether it floats and is shown,
// its size. The whole frame's dock state is written too but not read back.
void CMainFrame::SaveBarState() {
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kBarSection));
    settings.setValue("area", static_cast<int>(dockWidgetArea(tocBar_)));
    settings.setValue("floating", tocBar_->isFloating());
    settings.setValue("visible", tocBar_->isVisible());
    // Both the floating geometry and the docked width are saved; restore uses the one that matches
    // the floating flag.
    settings.setValue("geometry", tocBar_->saveGeometry());
    settings.setValue("width", tocBar_->width());
    settings.setValue("frameState", saveState());
    settings.endGroup();
}

void CMainFrame::RestoreBarState() {
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kBarSection));
    // No saved area means a first start, and the dock stays on the left where the constructor put
    // it.
    if (!settings.contains("area"))
        return;
    const auto area = static_cast<Qt::DockWidgetArea>(settings.value("area").toInt());
    // Only the four single areas are accepted; any other stored number leaves the dock where it
    // is.
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
        area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        addDockWidget(area, tocBar_);
    // A floating dock gets back its saved geometry; a docked one gets only its width, and only
    // when that width is positive.
    if (settings.value("floating").toBool()) {
        tocBar_->setFloating(true);
        tocBar_->restoreGeometry(settings.value("geometry").toByteArray());
    } else if (const int w = settings.value("width").toInt(); w > 0) {
        resizeDocks({tocBar_}, {w}, Qt::Horizontal);
    }
    // A missing visibility value means shown.
    tocBar_->setVisible(settings.value("visible", true).toBool());
}

void CMainFrame::ShowAbout() {
    // The about box is modal and destroyed on return; its widgets are parented to it.
    QDialog about(this);
    about.setWindowTitle(QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(&about);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(&about);
    icon->setPixmap(windowIcon().pixmap(48, 48));
    row->addWidget(icon);
    row->addWidget(new QLabel(QStringLiteral("<b>Tocvert</b><br>Конвертирование оглавлений "
                                             "документов<br>Версия 1.0"),
                              &about),
                   1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}

void CMainFrame::ShowHelp() {
    // The help window is created once and found again by its object name on later calls; as a
    // child flagged as a window, it is a separate top-level window destroyed with the frame.
    auto* help = findChild<QTextBrowser*>(QStringLiteral("Help"));
    if (!help) {
        help = new QTextBrowser(this);
        help->setObjectName(QStringLiteral("Help"));
        help->setWindowFlag(Qt::Window);
        help->setWindowTitle(QStringLiteral("Справка Tocvert"));
        help->setOpenLinks(true);
        // Links in the help pages open in the same browser.
        help->setSource(QUrl(QStringLiteral("qrc:/tocvert/help/index.html")));
        help->resize(720, 600);
    }
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace tocvert
