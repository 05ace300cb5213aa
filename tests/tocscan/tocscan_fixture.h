#pragma once
// What the Tocscan tests share: a folder of generated documents, tocbatch scan over the same
// files, the rows of the findings list in tocbatch's text form, and waiting for a scan.
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "scan/scan_fixture.h"
#include "tocscan/failures_dlg.h"
#include "tocscan/findings_model.h"
#include "tocscan/main_frame.h"

namespace toc::test {

namespace fs = std::filesystem;

inline std::string SamplesSettings() {
    return std::string(TOC_SAMPLES_DIR) + "/Tocvert.ini";
}

// A document with `blocks` old-form TOC blocks (and one new-form block, which is no finding).
inline std::string OldFormDocument(int number, int blocks) {
    Lines text = Cp1251Lines({"Текст документа."});
    for (int b = 0; b < blocks; ++b) {
        text.push_back(Open());
        text.push_back(Cp1251("Раздел " + std::to_string(b + 1) + ". Положения номер " +
                              std::to_string(number)));
        text.push_back(Close());
        text.push_back(Cp1251("Текст раздела."));
    }
    text.push_back(Open());
    text.push_back("*");
    text.push_back(Close());
    return DocumentBytes(std::to_string(number), text);
}

// count documents: copies of the samples (headings without a TOC, one old-form, one new
// form) between generated old-form documents, named so that byte order mixes them.
inline void WriteGeneratedFolder(const fs::path& folder, int count) {
    fs::create_directories(folder);
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(TOC_SAMPLES_DIR))
        if (entry.path().extension() == ".rla")
            samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    for (int i = 0; i < count; ++i) {
        const std::string name =
            "doc" + std::to_string(1000 + (i * 37) % 1000) + "_" + std::to_string(i) + ".rla";
        if (i % 3 == 0)
            WriteFile(folder / name, OldFormDocument(200000 + i, 1 + i % 4));
        else
            fs::copy_file(samples[static_cast<std::size_t>(i) % samples.size()], folder / name,
                          fs::copy_options::overwrite_existing);
    }
}

struct TocbatchRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline TocbatchRun RunTocbatch(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TOC_BIN_DIR "/tocbatch"), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The rows of the list as tocbatch prints its findings: number, line, reason, item.
inline QString RowsAsTocbatchText(const FindingsModel& model) {
    QString text;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = FindingsModel::ColumnDocument; column <= FindingsModel::ColumnItem;
             ++column)
            cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// tocbatch's findings without their second column, the path, which the list does not show.
inline QString WithoutPathColumn(const QString& tocbatchOut) {
    QStringList lines = tocbatchOut.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() > 1)
            cells.removeAt(1);
        line = cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Waits until the running scan of the window has finished; false on a time-out.
inline bool WaitForScan(CMainFrame& frame) {
    if (!frame.Doc().busy)
        return true;
    QSignalSpy finished(&frame, &CMainFrame::scanFinished);
    return finished.wait(60000);
}

// Closes every failures window as it opens, keeping what it showed.
class FailuresCatcher {
public:
    struct Seen {
        QString caption;
        QString text;
        QStringList failures;
    };

    FailuresCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<CFailuresDlg*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                seen.append({dialog->windowTitle(), dialog->Text(),
                             dialog->List()->toPlainText().split(QLatin1Char('\n'))});
                dialog->accept();
            }
        });
        timer_.start();
    }

    QList<Seen> seen;

private:
    QTimer timer_;
};

}  // namespace toc::test
