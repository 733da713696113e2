// SPDX-License-Identifier: GPL-3.0-or-later
// What the help menu does that opens no form of ours.
#include "core/failure.h"
#include "shell/own_addresses.h"
#include "shell/program_version.h"
#include "shell/version_check.h"
#include "tests/core/failures.h"
#include "tests/shell/main_window.h"

namespace {

using Pages = std::vector<QString>;

const Message checkFailed{.title = QStringLiteral("TVX update error"),
                          .text = QStringLiteral("An error occured checking for the latest    \r\n"
                                                 "program version. No Internet connection     \r\n"
                                                 "or website not available."),
                          .sign = Sign::Exclamation};

const Message upToDate{.title = QStringLiteral("TVX update check"),
                       .text = QStringLiteral("You have the latest version of the program.    "),
                       .sign = Sign::Information};

const Message notAsUpToDate{.title = QStringLiteral("Warning"),
                            .text = QStringLiteral("This site is not as up to date\r\n"
                                                   "or functional as the main site.    \r\n"),
                            .sign = Sign::Exclamation};

Message NewVersion(const std::string& latest) {
    return {
        .title = QStringLiteral("TVX update check"),
        .text = QStringLiteral("  A new version of the program is available.      \r\n\r\n"
                               "  Current version: %1\r\n  Latest version: %2\r\n\r\n"
                               "  Go to website to download it?      ")
                    .arg(QString::fromStdString(ProgramVersion()), QString::fromStdString(latest)),
        .sign = Sign::Information,
        .buttons = Buttons::YesNo};
}

class HelpMenu : public MainWindow {
  protected:
    HelpMenu() {
        program.services.fetchURL = [this](const QString& address) {
            fetched_.push_back(address);
            if (onFetch_) onFetch_();
            return page_;
        };
    }

    /// Checks for a new version where the site has that page.
    void Check(const std::string& page) {
        if (window == nullptr) Start();
        page_ = page;
        Choose("HelpNewVersion");
    }

    /// What is fetched with that address of the program's site.
    Pages FetchedFrom(const std::string& site) {
        WriteSettings(setting::LinkAddresses, site);
        Start();
        fetched_.clear();
        program.messages.Expect(checkFailed);
        Check({});
        EXPECT_EQ(program.folder.Read("temp.txt"), "");
        return fetched_;
    }

    std::string page_;
    Pages fetched_;
    std::function<void()> onFetch_;
};

TEST_F(HelpMenu, SaysThatThisIsTheLatestVersion) {
    program.messages.Expect(upToDate);
    Check("TVX" + ProgramVersion() + "\r\n");
    EXPECT_EQ(fetched_,
              Pages{QStringLiteral("http://www.lotteryquillon.example/software/tvx_version.txt")});
    EXPECT_EQ(program.folder.Read("temp.txt"), "TVX" + ProgramVersion() + "\r\n");
    EXPECT_EQ(program.pages, Pages());
}

TEST_F(HelpMenu, OffersTheWebSiteOfANewVersion) {
    program.messages.Expect(NewVersion("9.0.1"), Answer::Yes);
    Check("TVX9.0.1\r\n");
    EXPECT_EQ(program.pages, Pages{QStringLiteral("http://www.lotteryquillon.example")});
}

TEST_F(HelpMenu, OpensNothingWhereTheNewVersionIsNotWanted) {
    program.messages.Expect(NewVersion("9.0.1"), Answer::No);
    Check("TVX9.0.1\r\n");
    EXPECT_EQ(program.pages, Pages());
}

TEST_F(HelpMenu, TakesAnyOtherVersionForANewOne) {
    for (const std::string& other :
         {std::string("0.9.0"), ProgramVersion() + " ", "0" + ProgramVersion(), std::string()}) {
        program.messages.Expect(NewVersion(other), Answer::No);
        Check("TVX" + other);
    }
    EXPECT_EQ(program.messages.Shown(), 4);
}

TEST_F(HelpMenu, SaysThatTheCheckFailed) {
    for (const char* page : {"", "tvx1.0", "<html></html>", "TV"}) {
        program.messages.Expect(checkFailed);
        Check(page);
        EXPECT_EQ(program.folder.Read("temp.txt"), page);
    }
    EXPECT_EQ(program.messages.Shown(), 4);
    EXPECT_EQ(program.pages, Pages());
}

TEST_F(HelpMenu, AsksTheHostOfTheSite) {
    const Pages told = {QStringLiteral("https://lotto.example:8080/software/tvx_version.txt")};
    EXPECT_EQ(FetchedFrom("https://lotto.example:8080"), told);
    EXPECT_EQ(FetchedFrom("https://lotto.example:8080/"), told);
    EXPECT_EQ(FetchedFrom("https://me:word@lotto.example:8080/a/b.html?c=d#e"), told);
    EXPECT_EQ(FetchedFrom("www.lotto.example/a"),
              Pages{QStringLiteral("http://www.lotto.example/software/tvx_version.txt")});
}

TEST_F(HelpMenu, AsksNobodyWhereTheSiteIsNoWebAddress) {
    for (const char* site : {"", "http://", "file:///etc", "UK Lotto", "ftp://lotto.example"}) {
        EXPECT_EQ(FetchedFrom(site), Pages()) << site;
    }
}

TEST_F(HelpMenu, ReplacesTheWorkFileOfTheLastCheck) {
    program.messages.Expect(NewVersion("9.0.1 and more"), Answer::No);
    Check("TVX9.0.1 and more");
    program.messages.Expect(checkFailed);
    Check({});
    EXPECT_EQ(program.folder.Read("temp.txt"), "");
}

TEST_F(HelpMenu, ChecksOnceAtATime) {
    Start();
    onFetch_ = [this] { Choose("HelpNewVersion"); };
    program.messages.Expect(upToDate);
    Check("TVX" + ProgramVersion());
    EXPECT_EQ(fetched_.size(), 1U);
    onFetch_ = {};
    program.messages.Expect(upToDate);
    Check("TVX" + ProgramVersion());
    EXPECT_EQ(fetched_.size(), 2U) << "a later check is another one";
}

TEST_F(HelpMenu, AnswersDuringACheck) {
    Start();
    onFetch_ = [this] { Choose("HelpWebSite"); };
    program.messages.Expect(checkFailed);
    Check({});
    EXPECT_EQ(program.pages.size(), 1U);
}

// In the program nothing follows what quitting ends; here a failure takes its place.
TEST_F(HelpMenu, MayBeQuitDuringACheck) {
    Start();
    onFetch_ = [this] {
        Choose("FileExit");
        throw Failure("ended");
    };
    EXPECT_EQ(FailureOf([this] { Check("TVX9.0.1"); }), "ended");
    EXPECT_EQ(timesEnded, 1);
    EXPECT_TRUE(program.folder.Exists("Notes.txt"));
    EXPECT_FALSE(program.folder.Exists("temp.txt"));
    EXPECT_EQ(program.messages.Shown(), 0);
}

TEST_F(HelpMenu, WarnsOfTheAlternativeSiteAndOpensIt) {
    Start();
    program.messages.Expect(notAsUpToDate);
    Choose("HelpBackupSite");
    EXPECT_EQ(program.pages, Pages{QString::fromLatin1(alternativeSite)});
}

TEST_F(HelpMenu, OpensTheAlternativeSiteOnlyAfterTheWarning) {
    Start();
    int warnings = 0;
    program.services.openPage = [&](const QString&) { warnings = program.messages.Shown(); };
    program.messages.Expect(notAsUpToDate);
    Choose("HelpBackupSite");
    EXPECT_EQ(warnings, 1);
}

TEST_F(HelpMenu, HasAnAlternativeSiteThatNoSettingNames) {
    Start();
    for (int slot = 1; slot <= setting::last; ++slot) EXPECT_NE(Setting(slot), alternativeSite);
    WriteSettings(setting::LinkAddresses, "http://www.other.example");
    Start();
    program.messages.Expect(notAsUpToDate);
    Choose("HelpBackupSite");
    EXPECT_EQ(program.pages, Pages{QString::fromLatin1(alternativeSite)});
}

TEST_F(HelpMenu, WritesToTheSupport) {
    Start();
    Choose("HelpEmail");
    EXPECT_EQ(program.pages, Pages{QStringLiteral("mailto:support@lotteryquillon.example")});
}

TEST_F(HelpMenu, OpensHelpAndTheWebSite) {
    Start();
    Choose("HelpHelp");
    Choose("HelpWebSite");
    EXPECT_EQ(program.pages, (Pages{QStringLiteral("help.html"),
                                    QStringLiteral("http://www.lotteryquillon.example")}));
}

}  // namespace
