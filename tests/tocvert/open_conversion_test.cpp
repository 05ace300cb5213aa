// The open's conversion, whose final rewrite hands the lines straight to the editor's packed
// text: the same lines as the conversion into a list, for the samples, a refused document and
// the rewrite's corner cases.
#include <QtTest>

#include <QDir>

#include "engine/write_toc.h"
#include "store/document_lines.h"
#include "store/marker_line.h"
#include "text/packed_lines.h"
#include "tocvert/tocvert_doc.h"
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

class OpenConversionTest : public QObject {
    Q_OBJECT
private slots:
    // Blocks in list order where items share a line, one after the last line, none for a
    // line outside the text, an item without text.
    void RewriteIntoSinkGivesTheListsLines() {
        const toc::Lines body = {"a", "", "a much longer line than the small-string limit"};
        const toc::TocItems items = {Item(-1, {"bad"}),      Item(1, {"x", "x2"}),
                                     Item(1, {"y"}),         Item(3, {"z"}),
                                     Item(0, {}),            Item(7, {"far"}),
                                     Item(2, {std::string(300, 'w')})};
        toc::Lines expected = body;
        toc::WriteBack(expected, items);
        toc::Lines lines = body;
        toc::TocItems given = items;
        toc::PackingSink sink;
        toc::WriteBack(lines, given, sink);
        QVERIFY(sink.Received());
        QVERIFY(lines.empty());
        QCOMPARE(Unpacked(sink.Take()), expected);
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
        if (!name.isEmpty())
            QVERIFY(document.Load(QDir(TOC_SAMPLES_DIR).filePath(name).toStdString()));
        ui::ScriptedPrompter prompter;  // the refusal's message box
        ui::SetPrompter(&prompter);
        CTocvertDoc doc;
        toc::Lines listed = document.body;
        const bool converted = doc.RunTocConversion(listed);
        const CTocvertDoc::Converted packed = doc.ConvertForEditor(document.body);
        ui::SetPrompter(nullptr);
        QCOMPARE(packed.converted, converted);
        QCOMPARE(Unpacked(packed.lines), listed);
    }
};

QTEST_MAIN(OpenConversionTest)
#include "open_conversion_test.moc"
