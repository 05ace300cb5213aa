#pragma once
// The main window: menus, toolbar and keys built from one command table, the status bar
// with the caret pane, the TOC panel docked on the left, the window placement and the exit
// guard.
#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "store/clock.h"
#include "tocpanel/panel_icons.h"
#include "tocvert/tocvert_view.h"
#include "uicommon/command_table.h"

namespace tocvert {

class CTocBar;
class CTocvertDoc;

class CMainFrame final : public QMainWindow, public ViewHost {
    Q_OBJECT
public:
    // programFolder: where the settings archive is looked for.
    CMainFrame(const toc::Clock& clock, const std::string& programFolder);
    ~CMainFrame() override;

    // Placement from QSettings, fitted to the screen; then shown.
    void RestorePlacementAndShow();

    // ViewHost
    void SetTitle(const QString& title) override;
    void ShowCaretText(const QString& text) override;
    void FitCaretPane(const QString& longest) override;
    void ShowStatusMessage(const QString& text) override;
    void FillTocPanel(const TocList& list, bool keepPosition, bool show) override;

    CTocvertView* View() const { return view_; }
    CTocvertDoc* Doc() const { return doc_; }
    CTocBar* TocBar() const { return tocBar_; }
    ui::CommandTable* Commands() const { return commands_; }
    QLabel* CaretPane() const { return caretPane_; }

    // Everything the frame does at the end of a run, once: the settings archive, the
    // placement and the panel's state. Runs when the window closes or the session ends.
    void SaveAtExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildCommands();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void SaveBarState();
    void RestoreBarState();
    void ShowAbout();
    void ShowHelp();
    void RunPanelButton(toc::PanelButton button);

    CTocvertDoc* doc_;
    CTocvertView* view_;
    CTocBar* tocBar_;
    QToolBar* toolBar_ = nullptr;
    QLabel* caretPane_ = nullptr;
    ui::CommandTable* commands_;
    bool savedAtExit_ = false;
};

}  // namespace tocvert
