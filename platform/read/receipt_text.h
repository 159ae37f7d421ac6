#pragma once

#include "model/receipts/receipt_reading.h"
#include "platform/read/reading_watch.h"

#include <string>
#include <vector>

class QImage;

// The text of a receipt file, read offline: a PDF's own text where its pages
// have one, text recognition of the picture where they have none and for
// photos and scans (turned upright, straightened, scaled to the size the
// recogniser reads best). Texts are UTF-8.
struct ReceiptText {
    std::string text;
    std::string error;       // why the file could not be read; empty when it was
    bool recognised = false; // some of the text came from recognition
    bool stopped = false;    // the watch stopped the reading: the text is not all there
};

ReceiptText ReadReceiptText(const std::string& path, const std::vector<ReceiptLanguage>& languages,
                            const ReadingWatch& watch = {});
// Text recognition of one picture; its progress runs from `from` to `to`
// percent of the watch's.
ReceiptText RecogniseText(const QImage& picture, const std::vector<ReceiptLanguage>& languages,
                          const ReadingWatch& watch = {}, int from = 0, int to = 100);

// "eng", "deu", "fra": the recogniser's names of the languages, and back.
std::string RecogniserLanguages(const std::vector<ReceiptLanguage>& languages);
std::optional<ReceiptLanguage> ReceiptLanguageFromCode(const std::string& code);
