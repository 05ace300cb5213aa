#include "tocvert/tocvert_doc.h"

#include "engine/toc_recognizer.h"
#include "text/return_free_memory.h"
#include "uicommon/prompter.h"
#include "uicommon/pump_messages.h"

namespace tocvert {
namespace {

class WindowHost final : public toc::EngineHost {
public:
    // Between the passes: what a pass freed goes back to the system before the next one
    // builds, so that the open's peak is not the passes' leftovers stacked on the text.
    void Pump() override {
        toc::ReturnFreeMemory();
        ui::PumpMessages();
    }
    void ShowError(const std::string& text) override {
        refused = true;
        ui::ShowError(QString::fromStdString(text), ui::MessageIcon::Error);
    }
    bool refused = false;
};

}  // namespace

bool CTocvertDoc::RunTocConversion(toc::Lines& lines) {
    return Convert(lines, nullptr);
}

CTocvertDoc::Converted CTocvertDoc::ConvertForEditor(toc::Lines lines) {
    toc::PackingSink sink;
    const bool converted = Convert(lines, &sink);
    // A document that got no blocks is still in the list.
    if (!sink.Received())
        return {toc::PackedLines(std::move(lines)), converted};
    return {sink.Take(), converted};
}

bool CTocvertDoc::Convert(toc::Lines& lines, toc::LineSink* sink) {
    WindowHost host;
    toc::TocRecognizer recognizer(upperWords, kinds, toc::EngineVariant::Convert, &host, engine);
    recognizer.sink = sink;
    recognizer.Run(lines);
    return !host.refused;
}

}  // namespace tocvert
