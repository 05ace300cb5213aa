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
    WindowHost host;
    toc::TocRecognizer recognizer(upperWords, kinds, toc::EngineVariant::Convert, &host, engine);
    recognizer.Run(lines);
    return !host.refused;
}

CTocvertDoc::Converted CTocvertDoc::ConvertForEditor(toc::Lines lines) {
    WindowHost host;
    toc::PackingSink sink;
    toc::TocRecognizer recognizer(upperWords, kinds, toc::EngineVariant::Convert, &host, engine);
    recognizer.sink = &sink;
    recognizer.Run(lines);
    // A document that got no blocks is still in the list.
    if (!sink.Received())
        return {toc::PackedLines(std::move(lines)), !host.refused};
    return {sink.Take(), !host.refused};
}

}  // namespace tocvert
