#pragma once

// Marks a message of the model for translation without translating it: the
// model keeps its English text, and the program or kelvora-cli translates it
// where it shows it, in the context given (lupdate collects the pair as it
// collects QT_TRANSLATE_NOOP's). A message with parts filled in at run time
// marks its pattern, with %1, %2... where the parts go.
#define KELVORA_TR_NOOP(context, text) text
