// Not a test: shows the panel's list and each dialog with sample content and saves a picture
// of each into the folder given, for a person to look at.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include "engine/write_toc.h"
#include "scripted_prompter.h"
#include "store/code_page.h"
#include "toc_fixture.h"
#include "tocpanel/doc_dict_dlg.h"
#include "tocpanel/filter_dlg.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocpanel/upper_case_words_dlg.h"

using namespace toc;

namespace {

// processEvents lets the shown widget lay itself out and paint before grab; the picture is written
// as name.png into the folder, and a failed save goes unreported.
void Save(QWidget& widget, const QDir& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    widget.grab().save(folder.filePath(name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The pictures go to the folder given as the first argument, decoded from the local 8-bit
    // encoding, or else to the system's temporary folder.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());

    // Nine blocks at levels one to three, two of them wrapped over a second line; MakeDocument
    // puts a body line after each block, so the list has nine rows.
    const Lines lines = testing::MakeDocument({
        {1, {"ФЕДЕРАЛЬНЫЙ ЗАКОН"}},
        {1, {"Глава 1. Общие положения"}},
        {2, {"Статья 1. Сфера применения настоящего Федерального", "закона"}},
        {2, {"Статья 2. Основные понятия, используемые в настоящем", "Федеральном законе"}},
        {1, {"Глава 2. Права и обязанности граждан"}},
        {2, {"Статья 3. Право на обращение"}},
        {3,
         {"1. Порядок подачи обращения в государственный орган",
          "или орган местного самоуправления"}},
        {2, {"Статья 4. Сроки рассмотрения"}},
        {1, {"Приложение N 1. Форма заявления"}},
    });
    CMultiListBox list;
    list.resize(320, 520);
    list.Fill(RebuildTocList(lines, CContentFilter{}), false);
    // Row 2 ("Статья 1") and row 6 ("1. Порядок подачи") are the two wrapped items, so the picture
    // shows how marked multi-line rows look.
    list.selectionModel()->select(list.Model().index(2), QItemSelectionModel::Select);
    list.selectionModel()->select(list.Model().index(6), QItemSelectionModel::Select);
    Save(list, folder, "toc_list");

    // The panel as the engine lays its items out, narrow and wide.
    TocItems items;
    // Each pair is a level counted from 0 and a UTF-8 heading; two of them are long enough that
    // LayOutItems has to wrap them.
    const std::pair<int, const char*> headings[] = {
        {0, "Глава 1. Общие положения"},
        {1,
         "Статья 1. Сфера применения настоящего Федерального закона и порядок его вступления в "
         "силу"},
        {1, "Статья 2. Основные понятия"},
        {2,
         "1. Порядок подачи обращения в государственный орган или орган местного самоуправления"},
        {0, "Глава 2. Права и обязанности граждан"},
        {1, "Статья 3. Право на обращение"},
    };
    for (const auto& [level, text] : headings)
        items.push_back({KindOther, 0, level, {Utf8ToCp1251(text)}});
    LayOutItems(items);
    // Unlike MakeDocument, the laid-out blocks follow one another with no body line between them,
    // after a single leading body line.
    Lines laidOut{Utf8ToCp1251("Начало")};
    for (const TocItem& item : items) {
        laidOut.push_back(MarkerLine(Marker::TocOpen));
        laidOut.insert(laidOut.end(), item.text.begin(), item.text.end());
        laidOut.push_back(MarkerLine(Marker::TocClose));
    }
    // A new panel is built for each width, 300 and then 560, and rows 1 and 3, the two long
    // headings, are marked to show how they wrap.
    for (int width : {300, 560}) {
        TocPanelWidget panel;
        panel.resize(width, 480);
        panel.Fill(RebuildTocList(laidOut, CContentFilter{}), false);
        panel.List().selectionModel()->select(panel.List().Model().index(1),
                                              QItemSelectionModel::Select);
        panel.List().selectionModel()->select(panel.List().Model().index(3),
                                              QItemSelectionModel::Select);
        Save(panel, folder, QStringLiteral("toc_panel_%1").arg(width));
    }

    // One row of ten cells, 88 pixels each: every icon is drawn at 20 by 20 and then enlarged to
    // 80 by 80, 4 pixels in from its cell's corner.
    QPixmap icons(10 * 88, 88);
    icons.fill(Qt::white);
    {
        QPainter painter(&icons);
        int x = 4;
        for (PanelButton b :
             {PanelButton::Shallower, PanelButton::Deeper, PanelButton::Capitals,
              PanelButton::SentenceCase, PanelButton::Delete, PanelButton::Filter,
              PanelButton::Refresh, PanelButton::Undo, PanelButton::Redo, PanelButton::MarkAll}) {
            painter.drawPixmap(x, 4, PanelIcon(b).pixmap(20, 20).scaled(80, 80));
            x += 88;
        }
    }
    icons.save(folder.filePath("icons.png"));

    CContentFilter filter;
    // Index 2 is the three-asterisk level, as the list tests show, so the dialog opens with one
    // level switched off.
    filter.shown[2] = 0;
    CFilterDlg filterDlg(filter);
    Save(filterDlg, folder, "filter_dlg");

    // The dialogs are only shown and grabbed, never run, so with no scripted answers any question
    // they ask would get No.
    testing::ScriptedPrompter prompter;
    CUpperCaseWordsDict words;
    for (const char* w : {"Газпром", "РЖД", "Минфин", "ЦБ"})
        words.userWords.emplace_back(Utf8ToCp1251(w));
    CUpperCaseWordsDlg wordsDlg(words, prompter);
    Save(wordsDlg, folder, "upper_case_words_dlg");

    DocumentKindDictionary kinds;
    for (const char* k : {"ЗАКОН", "КОДЕКС", "ФЕДЕРАЛЬНЫЙ ЗАКОН", "ПОСТАНОВЛЕНИЕ", "УКАЗ",
                          "ПОЛОЖЕНИЕ О ПОРЯДКЕ ВЕДЕНИЯ ГОСУДАРСТВЕННОГО РЕЕСТРА ДОКУМЕНТОВ "
                          "И ПРЕДОСТАВЛЕНИЯ СВЕДЕНИЙ ИЗ НЕГО ЗАИНТЕРЕСОВАННЫМ ЛИЦАМ"})
        kinds.kinds.push_back(Utf8ToCp1251(k));
    CDocDictDlg kindsDlg(kinds, prompter);
    // Marks the second kind; the last, very long kind shows how the list copes with text wider
    // than the dialog.
    kindsDlg.List().topLevelItem(1)->setSelected(true);
    Save(kindsDlg, folder, "doc_dict_dlg");
    // Returns without running the event loop; the processEvents call in Save is all the painting
    // that ever happens.
    return 0;
}
