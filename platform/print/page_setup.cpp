#include "platform/print/page_setup.h"

#include <QPageSize>
#include <cstdlib>
#include <string>

PaperSize PaperSizeOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return PaperSize::A4;
    }
    const std::string_view rest = locale.substr(underscore + 1);
    const std::string_view territory = rest.substr(0, rest.find_first_of(".@"));
    return territory == "US" || territory == "CA" ? PaperSize::Letter : PaperSize::A4;
}

PaperSize LocalePaperSize() {
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return PaperSizeOfLocale(value);
        }
    }
    return PaperSize::A4;
}

QPageLayout DefaultPageLayout(PaperSize paper) {
    return QPageLayout(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter),
                       QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
}
