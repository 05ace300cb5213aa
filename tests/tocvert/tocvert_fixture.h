#pragma once
// A Tocvert main window over copies of the samples in a folder of its own: the program
// folder (the settings archive), the documents, the user's data folder (the trash) and the
// window settings all lie inside it, answers come from a ScriptedPrompter, today is fixed.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "store/clock.h"
#include "tocvert/command_ids.h"
#include "tocvert/document_editor.h"
#include "tocvert/main_frame.h"
#include "tocvert/tocvert_app.h"
#include "uicommon/prompter.h"

namespace tocvert::test {

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file's lines (CR LF apart) with the values of the two date fields left out.
inline QList<QByteArray> WithoutDates(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith("$100 ") || lines[i].startsWith("$101 "))
            lines[i + 1] = "<date>\r";
    }
    return lines;
}

// Types text as a keyboard with that layout would, one key event per character.
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The caret moved as the key for that move would.
inline void MoveCaret(DocumentEditor* editor, toc::CaretMove move) {
    editor->MoveCaret(editor->Buffer().Moved(editor->Buffer().Caret(), move));
}

class TocvertFixture {
public:
    TocvertFixture() : clock_(std::chrono::year{2026} / 12 / 14) {
        root = dir_.path();
        docs = root + "/docs";
        prog = root + "/prog";
        QDir().mkpath(docs);
        QDir().mkpath(prog);
        for (const QString& name : QDir(TOC_SAMPLES_DIR).entryList({"*.rla"}))
            QFile::copy(QString(TOC_SAMPLES_DIR) + "/" + name, docs + "/" + name);
        QFile::copy(QString(TOC_SAMPLES_DIR) + "/Tocvert.ini", prog + "/Tocvert.ini");
        qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (root + "/xdg").toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/config");
        ui::SetPrompter(&prompter);
    }
    ~TocvertFixture() {
        frame.reset();
        ui::SetPrompter(nullptr);
    }

    CMainFrame& Start() {
        frame = std::make_unique<CMainFrame>(clock_, prog.toStdString());
        frame->show();
        frame->activateWindow();
        return *frame;
    }
    CTocvertView& View() { return *frame->View(); }
    // Closes the window as the operator does; returns whether it closed.
    bool Close() { return frame->close(); }

    void OpenFolder(const QString& folder) {
        View().chooseFolder = [folder] { return std::optional<QString>(folder); };
        frame->Commands()->Trigger(kOpenFolder);
    }
    std::string Doc(const char* name) const { return (docs + "/" + name).toStdString(); }
    QString EditorText() { return View().Editor()->ShownText(); }

    ui::ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;
    QString root, docs, prog;

private:
    QTemporaryDir dir_;
    toc::FixedClock clock_;
};

}  // namespace tocvert::test
