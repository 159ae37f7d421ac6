#include "cli/cli_application.h"
#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "model/file/same_file.h"
#include "model/trip/kelvora_doc.h"
#include "platform/print/print_loop.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"

#include <filesystem>
#include <memory>

namespace {

struct ReportOptions {
    std::string trip;
    std::string pdf;
    PaperSize paper = LocalePaperSize();
    // "1" to "5": the listing of that project/client instead of the report.
    std::string project;
    bool receipts = true;
};

ReportOptions ParseOptions(std::span<const std::string> args) {
    ReportOptions options;
    options.trip = args[0];
    bool pdfGiven = false;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name == "--no-receipts") {
            options.receipts = false;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw CliError(CliText("kelvora-cli", "%1 needs a value").Arg(name));
        }
        const std::string& value = args[i + 1];
        if (name == "--pdf") {
            options.pdf = value;
            pdfGiven = true;
        } else if (name == "--page" && value == "letter") {
            options.paper = PaperSize::Letter;
        } else if (name == "--page" && value == "a4") {
            options.paper = PaperSize::A4;
        } else if (name == "--page") {
            throw CliError(
                CliText("kelvora-cli", "unknown paper \"%1\"; use letter or a4").Arg(value));
        } else if (name == "--project") {
            if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
                throw CliError(
                    CliText("kelvora-cli", "unknown project/client \"%1\"; use 1 to 5").Arg(value));
            }
            options.project = value;
        } else {
            throw CliError(CliText("kelvora-cli", "unknown option \"%1\"").Arg(name));
        }
    }
    if (!pdfGiven) {
        throw CliError(CliText("kelvora-cli", "no output file given with --pdf"));
    }
    return options;
}

} // namespace

int RunReport(std::span<const std::string> args, std::ostream&, std::ostream&) {
    const ReportOptions options = ParseOptions(args);
    CKelvoraDoc doc;
    LoadTrip(options.trip, doc);
    // The PDF would take the place of the trip it is made from.
    if (IsSameFile(options.trip, options.pdf)) {
        throw CliError(
            CliText("kelvora-cli", "%1: is the trip itself; give another file for the PDF")
                .Arg(options.pdf));
    }
    doc.SetTitle(std::filesystem::path(options.trip).filename().string());
    // The receipts are found beside the trip file.
    doc.SetPathName(std::filesystem::absolute(options.trip).string());

    const std::unique_ptr<QApplication> app = MakeCliApplication();
    std::unique_ptr<CView> view;
    if (options.project.empty()) {
        auto report = std::make_unique<CKelvoraView>();
        report->SetPrintReceipts(options.receipts);
        view = std::move(report);
    } else {
        doc.m_selectedProject = options.project;
        auto listing = std::make_unique<CProjectView>();
        listing->SetPrintReceipts(options.receipts);
        view = std::move(listing);
    }
    view->AttachDocument(&doc);
    view->OnInitialUpdate();
    const PrintResult result = PrintViewToPdf(*view, options.pdf, options.paper);
    if (result.status != PrintResult::Status::Printed) {
        throw CliError(result.error);
    }
    return 0;
}
