// The TOC panel on long documents: the level shift of 5,000 blocks (the plain logic, then the
// replacements applied to the editor's lines as one undo step), the same commands pressed in
// Tocvert's main window (shift, its undo, delete), and the rebuild of the list plus the panel
// fill for 10,000 blocks. Runs without a display. One line per measure, "N ms".
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/upper_case_words_dict.h"
#include "store/clock.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "text/line_buffer.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_commands.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/main_frame.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_app.h"
#include "tocvert/tocvert_view.h"
#include "uicommon/prompter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds, truncated by duration_cast, so 1.9 ms reads as 1; used for the slower steps.
long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Microseconds for the fast list rebuild, printed divided by 1000 with one decimal: 1234 µs prints
// as "1.2 ms".
long long MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

// A law of chapters and articles: the first block at level 1, all others below it, each
// heading followed by a few lines of text.
toc::Lines MakeDocument(int blocks) {
    // Each block is seven lines (open marker, level mark, heading, close marker, three body
    // lines), so 5,000 blocks make 35,000 lines.
    toc::Lines lines;
    // Converted once, before the loop; every block reuses the three encoded strings.
    const std::string article = toc::Utf8ToCp1251("Статья ");
    const std::string heading = toc::Utf8ToCp1251(". Порядок рассмотрения обращений граждан");
    const std::string body = toc::Utf8ToCp1251(
        "Обращение подлежит рассмотрению в течение тридцати дней со дня регистрации.");
    for (int i = 0; i < blocks; ++i) {
        lines.push_back(toc::MarkerLine(toc::Marker::TocOpen));
        // Only block 0 gets the single star; every later block gets two, so it lies below the
        // first.
        lines.push_back(i == 0 ? "*" : "**");
        // Article numbers start at 1: block i carries the number i + 1.
        lines.push_back(article + std::to_string(i + 1) + heading);
        lines.push_back(toc::MarkerLine(toc::Marker::TocClose));
        for (int k = 0; k < 3; ++k) lines.push_back(body);
    }
    return lines;
}

void LevelShift(int blocks) {
    const toc::Lines lines = MakeDocument(blocks);
    toc::LineBuffer editor;
    editor.SetLines(lines);

    // The filter and dictionary are built before the clock starts, so the logic time holds only
    // the rebuild and the shift.
    const toc::CContentFilter filter;
    const toc::CUpperCaseWordsDict words;
    auto start = Clock::now();
    // The TOC list is rebuilt inside the timed span and counts as part of the logic.
    const toc::TocList shown = toc::RebuildTocList(editor.Packed(), filter);
    const toc::TocCommandResult result =
        toc::ShiftLevels({editor.Packed(), shown, {0}, filter}, true, words);
    const long long logic = MillisecondsSince(start);

    start = Clock::now();
    // processEvents stays inside the span, so events posted by the apply are handled before the
    // clock stops.
    editor.Apply(result.replacements);
    QApplication::processEvents();
    const long long apply = MillisecondsSince(start);

    std::printf("level shift of %d blocks, logic (%zu blocks rewritten): %lld ms\n", blocks,
                result.replacements.size(), logic);
    std::printf("level shift of %d blocks, applied in the editor as one undo step: %lld ms\n",
                blocks, apply);
    // The total is the sum of the two spans; the undo below is timed separately, after the prints.
    std::printf("level shift of %d blocks, total: %lld ms\n", blocks, logic + apply);
    start = Clock::now();
    editor.Undo();
    QApplication::processEvents();
    std::printf("undo of the level shift of %d blocks: %lld ms\n", blocks,
                MillisecondsSince(start));
}

// One press of a panel button in the window, until the window has painted what it did.
long long Press(tocvert::CMainFrame& frame, toc::PanelButton button) {
    // click() runs the button's handler at once; processEvents then handles what it queued, so the
    // time covers the command and the repaint it caused.
    const auto start = Clock::now();
    frame.TocBar()->Panel()->Button(button).click();
    QApplication::processEvents();
    return MillisecondsSince(start);
}

void ThroughTheWindow(int blocks) {
    QTemporaryDir dir;
    // Settings are read from and written to the temporary folder for this run, which is removed
    // when the function returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ui::ScriptedPrompter prompter;  // no box may wait for an answer
    ui::SetPrompter(&prompter);
    // A fixed clock keeps the frame's time the same on every run.
    const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
    {
        // The frame lives in this inner block and is destroyed at its closing brace, while the
        // scripted prompter is still set.
        tocvert::CMainFrame frame(clock, dir.path().toStdString());
        frame.show();
        frame.View()->SetEditorLines(MakeDocument(blocks));
        QApplication::processEvents();
        // All blocks are marked first, so Deeper acts on every one; this press's time is
        // discarded.
        Press(frame, toc::PanelButton::MarkAll);
        const long long shift = Press(frame, toc::PanelButton::Deeper);
        const long long undo = Press(frame, toc::PanelButton::Undo);
        // Everything is marked again after the undo, before Delete is timed.
        Press(frame, toc::PanelButton::MarkAll);
        const long long remove = Press(frame, toc::PanelButton::Delete);
        std::printf("in the window, level shift of %d marked blocks: %lld ms\n", blocks, shift);
        std::printf("in the window, undo of the level shift of %d blocks: %lld ms\n", blocks, undo);
        std::printf("in the window, delete of %d marked blocks: %lld ms\n", blocks, remove);
        // The count of entries left shows what the delete kept.
        std::printf("in the window, %zu TOC entries left\n", frame.View()->tocList.size());
        // The document is flagged unmodified just before the frame is destroyed.
        frame.View()->modified = false;
    }
    ui::SetPrompter(nullptr);
}

void PanelFill(int blocks) {
    const toc::Lines lines = MakeDocument(blocks);
    toc::CMultiListBox list;
    // A fixed size gives the same visible area, and so the same painting work, on every run.
    list.resize(320, 800);
    list.show();
    // Showing and settling events before timing keeps the first show out of the fill time.
    QApplication::processEvents();

    auto start = Clock::now();
    // The list is rebuilt from plain lines, with no editor involved.
    const toc::TocList entries = toc::RebuildTocList(lines, toc::CContentFilter{});
    const long long rebuild = MicrosecondsSince(start);
    start = Clock::now();
    list.Fill(entries, false);
    // doItemsLayout lays the items out now, inside the timed span, instead of at a later event.
    list.doItemsLayout();
    QApplication::processEvents();
    const long long fill = MillisecondsSince(start);
    start = Clock::now();
    // The second Fill passes true, the refill that keeps the position.
    list.Fill(entries, true);
    list.doItemsLayout();
    QApplication::processEvents();
    const long long refill = MillisecondsSince(start);
    start = Clock::now();
    // Scrolling to the end and processing events times the painting of the last rows.
    list.scrollToBottom();
    QApplication::processEvents();
    const long long scroll = MillisecondsSince(start);

    std::printf("RebuildTocList of %d blocks: %.1f ms\n", blocks, rebuild / 1000.0);
    std::printf("panel fill of %d blocks (model, heights, layout, paint): %lld ms\n", blocks, fill);
    std::printf("panel refill of %d blocks keeping the position: %lld ms\n", blocks, refill);
    std::printf("panel scroll to the end of %d blocks: %lld ms\n", blocks, scroll);
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is empty, so a caller may pick another platform; it
    // must be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tocvert::SetUpApplication();
    LevelShift(5000);
    ThroughTheWindow(5000);
    // The panel fill uses 10,000 blocks, twice the count of the two runs above.
    PanelFill(10000);
    return 0;
}
