// kelvora-cli speaks the language the locale asks for, as the C library
// picks it: LANGUAGE's list first, then LC_ALL, LC_MESSAGES and LANG; under
// the C locale LANGUAGE is ignored and every text is English as it always was.

#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

const std::string kEnglish =
    "kelvora-cli: unknown command \"frob\"; \"kelvora-cli --help\" lists them\n";
const std::string kGerman =
    "kelvora-cli: unbekannter Befehl \"frob\"; \"kelvora-cli --help\" listet die Befehle auf\n";
const std::string kFrench =
    "kelvora-cli: commande \"frob\" inconnue ; \"kelvora-cli --help\" liste les commandes\n";

TEST(CliLanguage, TheLocaleChoosesTheLanguageOfTheMessages) {
    struct Case {
        std::vector<std::string> env;
        const std::string& expected;
    };
    const Case cases[] = {
        {{"LANG=C.UTF-8"}, kEnglish},
        {{"LANG=de_DE.UTF-8"}, kGerman},
        {{"LANG=fr_FR.UTF-8"}, kFrench},
        {{"LANG=de_AT.UTF-8"}, kGerman},
        {{"LANG=fr_BE.UTF-8@euro"}, kFrench},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, kEnglish},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=fr:de"}, kFrench},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, kEnglish},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=es:fr"}, kFrench},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, kFrench},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, kEnglish},
        {{"LANG=es_ES.UTF-8"}, kEnglish},
    };
    CliSandbox box;
    for (const Case& c : cases) {
        std::vector<std::string> env = c.env;
        env.push_back("KELVORA_CONFIG_DIR=" + box.Path("config"));
        const CliRun run = box.Run({"frob"}, CliSandbox::Output::File, env);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.expected) << c.env.back();
    }
}

TEST(CliLanguage, GermanErrorsNameTheFileAndTheCause) {
    CliSandbox box;
    const std::vector<std::string> german = {"LANG=de_DE.UTF-8",
                                             "KELVORA_CONFIG_DIR=" + box.Path("config")};
    CliRun run = box.Run({"dump", box.Path("missing.kvr")}, CliSandbox::Output::File, german);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kelvora-cli: " + box.Path("missing.kvr") + ": keine solche Datei\n");

    box.Write("bad.kvr", std::string("not a trip"));
    run = box.Run({"dump", box.Path("bad.kvr")}, CliSandbox::Output::File, german);
    EXPECT_EQ(run.err.rfind("kelvora-cli: " + box.Path("bad.kvr") +
                                ": Unerwartetes Dateiformat. (Byte-Position ",
                            0),
              0U)
        << run.err;

    run = box.Run({"report", box.Path("bad.kvr"), "--pdf"}, CliSandbox::Output::File, german);
    EXPECT_EQ(run.err, "kelvora-cli: Aufruf: kelvora-cli report FILE --pdf OUT [--page letter|a4] "
                       "[--project N] [--no-receipts]\n");

    run = box.Run({"--help"}, CliSandbox::Output::Pipe, german);
    EXPECT_EQ(run.out.rfind("Aufruf: kelvora-cli [--ignore-lock] BEFEHL ARGUMENTE...\n", 0), 0U);
}

TEST(CliLanguage, TheSettingForEnglishHoldsForTheCliToo) {
    CliSandbox box;
    box.Write("config/kelvora.ini", std::string("[Settings]\nEnglishTexts=1\n"));
    const CliRun run = box.Run({"frob"}, CliSandbox::Output::File,
                               {"LANG=de_DE.UTF-8", "KELVORA_CONFIG_DIR=" + box.Path("config")});
    EXPECT_EQ(run.err, kEnglish);
}

} // namespace
