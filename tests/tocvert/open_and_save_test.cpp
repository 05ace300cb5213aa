// The open and the save without a copy of the text: the open, which loads the body straight
// into the editor's packed text and converts it there, gives the lines the load and the
// conversion into a list give (the samples, a refused document, the rewrite's corner cases);
// the save, which reads the editor's lines where they stand, writes what their copy would
// give.
#include <QtTest>

#include <QDir>

#include "engine/write_toc.h"
#include "store/document_lines.h"
#include "store/marker_line.h"
#include "store/packed_lines.h"
#include "tocvert/tocvert_doc.h"
#include "tocvert/tocvert_fixture.h"
#include "tocvert/tocvert_view.h"
#include "uicommon/prompter.h"

using namespace tocvert;

namespace {

struct QuietReporter final : toc::ErrorReporter {
    void ShowError(const std::string&, toc::MessageIcon) override {}
};

toc::Lines Unpacked(const toc::PackedLines& packed) {
    return packed.Copy(0, packed.size());
}

toc::TocItem Item(int line, toc::Lines text) {
    toc::TocItem item;
    item.line = line;
    item.text = std::move(text);
    return item;
}

}  // namespace

class OpenAndSaveTest : public QObject {
    Q_OBJECT
private slots:
    // Blocks in list order where items share a line, one after the last line, none for a
    // line outside the text, an item without text.
    void RewriteOfPackedTextGivesTheListsLines() {
        const toc::Lines body = {"a", "", "a much longer line than the small-string limit"};
        const toc::TocItems items = {Item(-1, {"bad"}),      Item(1, {"x", "x2"}),
                                     Item(1, {"y"}),         Item(3, {"z"}),
                                     Item(0, {}),            Item(7, {"far"}),
                                     Item(2, {std::string(300, 'w')})};
        toc::Lines expected = body;
        toc::WriteBack(expected, items);
        toc::PackedLines packed(body);
        toc::WriteBack(packed, items);
        QCOMPARE(Unpacked(packed), expected);
    }

    void ConvertForEditor_data() {
        QTest::addColumn<QString>("name");
        const QStringList samples =
            QDir(TOC_SAMPLES_DIR).entryList({QStringLiteral("*.rla")}, QDir::Files);
        QVERIFY(samples.contains(QStringLiteral("new_form_order.rla")));  // refused
        for (const QString& name : samples) QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("no lines") << QString();
    }

    void ConvertForEditor() {
        QFETCH(QString, name);
        QuietReporter reporter;
        const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
        toc::DocumentLines document(reporter, clock);
        toc::PackedLines packed;
        if (!name.isEmpty()) {
            const std::string path = QDir(TOC_SAMPLES_DIR).filePath(name).toStdString();
            QVERIFY(document.Load(path, &packed));
            QVERIFY(document.body.empty());
            QVERIFY(document.Load(path));
            QCOMPARE(Unpacked(packed), document.body);
        }
        ui::ScriptedPrompter prompter;  // the refusal's message box
        ui::SetPrompter(&prompter);
        CTocvertDoc doc;
        toc::Lines listed = document.body;
        const bool converted = doc.RunTocConversion(listed);
        QCOMPARE(doc.ConvertForEditor(packed), converted);
        ui::SetPrompter(nullptr);
        QCOMPARE(Unpacked(packed), listed);
    }

    // Carriage returns at line ends and an empty last line, as typing and pasting leave them.
    void SaveWritesTheEditorsReadingOfItsLines() {
        test::TocvertFixture f;
        f.Start();
        CTocvertView& view = f.View();
        QVERIFY(view.OpenDocument(f.Doc("federal_law.rla")));
        view.Editor()->SetLines({"a\r", "b\r\r", "", "c\rd", ""});
        QVERIFY(view.SaveDocument());
        QuietReporter reporter;
        const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
        toc::DocumentLines copy(reporter, clock);
        copy.header = view.document.header;  // with the dates the save moved on
        copy.body = view.GetEditorLines();
        QCOMPARE(copy.body, toc::Lines({"a", "b", "", "c\rd"}));
        QCOMPARE(test::ReadAll(QString::fromStdString(view.currentPath)).toStdString(),
                 copy.FileBytes());
    }
};

QTEST_MAIN(OpenAndSaveTest)
#include "open_and_save_test.moc"
