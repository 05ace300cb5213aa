// The editor's text codec: what the editor shows for each byte and what comes back.
#include <QtTest>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "uicommon/editor_text.h"

using namespace ui;

class EditorTextTest : public QObject {
    Q_OBJECT
private slots:
    void EveryBodyByteComesBackUnchanged() {
        // A loaded body never holds the 1251 bytes of the box characters' 866 forms: the
        // loader turns those into box codes.
        std::string all;
        for (int b = 0; b < 256; ++b) {
            // The newline byte is left out of the set checked here.
            if (b == '\n')
                continue;
            const char c = static_cast<char>(b);
            // Each byte is mapped to its 866 form so it can be matched against the box table's
            // cp866 column.
            const auto cp866 = static_cast<unsigned char>(toc::Cp1251To866(c));
            bool boxForm = false;
            for (const toc::BoxChar& box : toc::kBoxCharMap)
                boxForm |= box.cp866 == cp866 && b >= 0x80;
            if (!boxForm)
                all += c;
        }
        const QString shown = ToEditorText(all);
        // Equal lengths show that every byte becomes exactly one UTF-16 unit.
        QCOMPARE(shown.size(), qsizetype(all.size()));
        const DocumentText back = FromEditorText(shown);
        // Editor text made from a body goes back with nothing replaced.
        QCOMPARE(back.replaced, 0);
        QVERIFY(back.text == all);
    }

    void ControlBytesAndPseudoGraphicsShowAsCodePage866DrawsThem() {
        // Control bytes show as glyphs, while tab stays a tab.
        QCOMPARE(EditorChar(0x04), u'♦');
        QCOMPARE(EditorChar(0x01), u'☺');
        QCOMPARE(EditorChar(0x09), u'\t');
        // Every box code shows as the Unicode character its table row gives.
        for (const toc::BoxChar& box : toc::kBoxCharMap)
            QCOMPARE(char32_t(EditorChar(box.code)), box.unicode);
        // The double-line frame of a DOS table, from its 866 bytes as the loader keeps them.
        std::string frame = "\xC9\xCD\xBB\xBA\xDB\xB1";
        // The conversion turns the 866 bytes into the form the loader keeps, so the test starts
        // from what a loaded body would hold.
        toc::ConvertCp866To1251(frame);
        QCOMPARE(ToEditorText(frame), QStringLiteral("╔═╗║█▒"));
        // The way back gives the same bytes, so box characters survive editing.
        QCOMPARE(FromEditorText(QStringLiteral("╔═╗║█▒")).text, frame);
        // Ordinary 1251 letters and signs, not only box codes, come out as their Unicode
        // characters.
        QCOMPARE(ToEditorText("\xC0\xE1\xE2 \xA8\xB8 \xB9"), QStringLiteral("Абв Ёё №"));
    }

    void CharactersOutsideCodePage866AreReplacedAndCounted_data() {
        // Each row gives the typed text, what it reads as after a round trip, and how many
        // characters had to be replaced.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("replaced");
        // Typographic quotes fall back to plain double or single quotes, seven of them here.
        QTest::newRow("quotes") << QStringLiteral("„а“ ”б« »‘’")
                                << QStringLiteral("\"а\" \"б\" \"''") << 7;
        QTest::newRow("dashes") << QStringLiteral("а – б — в") << QStringLiteral("а - б - в") << 2;
        // One sign may become several characters, but the count is per replaced character, so six
        // signs give 6 although the stored text grows.
        QTest::newRow("signs") << QStringLiteral("…©®±™€") << QStringLiteral("...(c)(r)+-(tm)EUR")
                               << 6;
        QTest::newRow("Ukrainian I") << QStringLiteral("Іі") << QStringLiteral("Ii") << 2;
        // Characters with no plain form become question marks.
        QTest::newRow("no plain form") << QStringLiteral("α中") << QStringLiteral("??") << 2;
        // The emoji takes two UTF-16 units but counts as one character and becomes a single
        // question mark.
        QTest::newRow("outside the BMP") << QStringLiteral("a😀b") << QStringLiteral("a?b") << 1;
        QTest::newRow("code page 866 holds it")
            << QStringLiteral("№ ° ■ Ёё") << QStringLiteral("№ ° ■ Ёё") << 0;
    }
    void CharactersOutsideCodePage866AreReplacedAndCounted() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, replaced);
        // The count comes from the way in, and the text goes back out through ToEditorText so the
        // check covers what the editor would show.
        const DocumentText back = FromEditorText(typed);
        QCOMPARE(back.replaced, replaced);
        QCOMPARE(ToEditorText(back.text), stored);
    }
};

QTEST_GUILESS_MAIN(EditorTextTest)
#include "editor_text_test.moc"
