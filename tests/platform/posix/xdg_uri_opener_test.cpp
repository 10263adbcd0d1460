/*
 * Checks XdgUriOpener in two stages: first the filter that decides which URIs may pass, then the
 * actual start of a handler process. The spawn tests put a small shell script in the handler's
 * place and read back the file it writes, so no real browser or mail program opens.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/TempFolder.h"
#include "platform/posix/XdgUriOpener.h"

namespace tritile::platform {
namespace {

TEST(XdgUriOpenerTest, OnlyWebMailAndStoreUrisPass) {
  struct Case {
    const char* uri;
    bool allowed;
  };
  // Schemes match in either letter case. A leading dash is refused because a handler could read it
  // as an option, and spaces and control characters, DEL (0x7f) included, are refused anywhere in
  // the URI.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com/terms", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:help@example.com?subject=Tritile&body=Game%20Version%20%3A%201.0", true},
      {"appstream://tritile.desktop", true},
      {"", false},
      {"-", false},
      {"--help", false},
      {"-https://example.com", false},
      {"https", false},
      {"https//example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"market://details?id=x", false},
      {"mailto", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--manual", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"xhttps://example.com", false},
      {" https://example.com", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XdgUriOpener::IsAllowed(c.uri), c.allowed) << "\"" << c.uri << "\"";
  }
}

class XdgUriOpenerSpawnTest : public testing::Test {
 protected:
  // A stand-in for xdg-open that writes its argument count and arguments,
  // one a line, to a file.
  std::string FakeHandler() {
    const std::string script = folder.File("fake-open");
    // The temporary stream closes the file at the end of this statement; a script still open for
    // writing could not be executed. Appending with >> makes a second start show up as extra
    // lines.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << Output() << "'\n";
    chmod(script.c_str(), 0700);
    return script;
  }
  std::string Output() const { return folder.File("arguments.txt"); }

  tests::TempFolder folder;
};

TEST_F(XdgUriOpenerSpawnTest, HandsTheUriOverAsOneUntouchedArgument) {
  XdgUriOpener opener(FakeHandler());
  // Everything a shell would act on: nothing of it may be interpreted.
  const std::string uri = "https://example.com/?q=$(touch%20x);echo`id`&a='b'|c>d";
  ASSERT_TRUE(opener.Open(uri));
  // The handler is a process of its own, so its output is complete only after this wait.
  opener.WaitForHandlers();
  EXPECT_EQ(tests::TempFolder::Read(Output()), "1\n" + uri + "\n");
}

TEST_F(XdgUriOpenerSpawnTest, RefusedUrisStartNothing) {
  XdgUriOpener opener(FakeHandler());
  EXPECT_FALSE(opener.Open("--help"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  // Waiting first gives a wrongly started handler time to write its file, so the check below
  // cannot pass too early.
  opener.WaitForHandlers();
  EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST(XdgUriOpenerMissingHandler, OpenFailsWhenTheHandlerIsNotInstalled) {
  XdgUriOpener opener("tritile-no-such-program");
  // Open itself has to report that the program could not be started.
  EXPECT_FALSE(opener.Open("https://example.com/"));
}

}  // namespace
}  // namespace tritile::platform
