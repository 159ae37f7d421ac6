#pragma once

#include <QPageLayout>
#include <string_view>

// The paper every printout starts on, in the program and in kelvora-cli
// alike, so that both paginate a trip the same way.

enum class PaperSize { Letter, A4 };

// The paper of a locale name such as "en_US.UTF-8": Letter where its
// territory is the United States or Canada, A4 everywhere else (also for
// "C", "POSIX" and an empty name).
PaperSize PaperSizeOfLocale(std::string_view locale);
// The paper of the user's locale: the one that decides paper sizes, LC_ALL,
// else LC_PAPER, else LANG.
PaperSize LocalePaperSize();

// Portrait, with a printable area half an inch inside every edge.
QPageLayout DefaultPageLayout(PaperSize paper);
