// Printing the document: the dialog offers the page range (and the selection), long lines wrap
// at the page width, and only the chosen pages come out.
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "tocvert/text_printing.h"
#include "tocvert/tocvert_fixture.h"

namespace tocvert::test {

class PrintingTest : public QObject {
    Q_OBJECT
private:
    // 120 short lines and 30 lines of 400 characters: each long one wraps to several rows.
    static toc::Lines Text() {
        // Every fifth line (i % 5 == 4) is a long one: 30 of the 150. Each is built by appending
        // "word<length> " until it reaches at least 400 characters.
        toc::Lines lines;
        for (int i = 0; i < 150; ++i) {
            if (i % 5 != 4) {
                lines.push_back("line " + std::to_string(i));
                continue;
            }
            std::string words;
            while (words.size() < 400) words += "word" + std::to_string(words.size()) + " ";
            lines.push_back(words);
        }
        return lines;
    }

    static int PdfPages(const QString& path) {
        // "[^s]" skips "/Type /Pages", the page tree node, so each page object counts once.
        return static_cast<int>(
            QString::fromLatin1(ReadAll(path)).count(QRegularExpression("/Type /Page[^s]")));
    }

private slots:
    void theDialogOffersThePageRangeAndTheSelection() {
        TocvertFixture f;
        f.Start();
        f.View().SetEditorLines(Text());
        // A selection exists, so the dialog can offer PrintSelection.
        f.View().Editor()->Select({{2, 0}, {3, 2}});
        bool seen = false;
        // The lambda is queued before Trigger and runs inside the print dialog's modal loop; seen
        // proves that it ran.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintSelection));
            QCOMPARE(dialog->minPage(), 1);
            // The dialog's last page equals PrintedPageCount for its own printer with the editor's
            // font and text.
            QCOMPARE(dialog->maxPage(),
                     PrintedPageCount(*dialog->printer(), f.View().Editor()->font(),
                                      f.View().Editor()->Buffer()));
            QVERIFY(dialog->maxPage() > 2);
            dialog->reject();
        });
        QVERIFY(f.frame->Commands()->Trigger(kFilePrint));
        QVERIFY(seen);
    }

    void longLinesWrapAndOnlyTheChosenPagesArePrinted() {
        TocvertFixture f;
        f.Start();
        f.View().SetEditorLines(Text());
        const toc::LineBuffer& text = f.View().Editor()->Buffer();
        const QFont font = f.View().Editor()->font();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // A fixed A4 PDF page at high resolution with 12.7 mm margins keeps the page count
        // independent of the machine's default printer.
        printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
        // 150 lines fit on 3 A4 pages of 10-point rows; the 30 long ones need 4 or 5 rows each.
        const int pages = PrintedPageCount(printer, font, text);
        // At least 4 pages, one more than the 3 that unwrapped rows need, shows that the long
        // lines wrapped.
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

        const QString all = f.root + "/all.pdf";
        printer.setOutputFileName(all);
        PrintText(printer, font, text);
        QCOMPARE(PdfPages(all), pages);

        const QString some = f.root + "/some.pdf";
        printer.setOutputFileName(some);
        printer.setPrintRange(QPrinter::PageRange);
        // With the range set to pages 2 through 3, the PDF must hold exactly 2 pages.
        printer.setFromTo(2, 3);
        PrintText(printer, font, text);
        QCOMPARE(PdfPages(some), 2);
    }
};

}  // namespace tocvert::test

QTEST_MAIN(tocvert::test::PrintingTest)
#include "printing_test.moc"
