// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/DesktopEntry.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/linux/DesktopEnvironment.h"
#include "platform/linux/MimeApps.h"
#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testsupport::TempDir;

// Checks how desktop settings are read on Linux: the environment lookup and its base-directory
// defaults, stripping field codes from an Exec line, finding a desktop file by its id, reading the
// main group's Exec, and picking the default handler from mimeapps lists. From turns a map into
// the lookup FromEnvironment takes, so each test decides exactly which variables exist, and any
// name not in the map reads as unset. The file-based tests build a DesktopEnvironment by hand and
// point its folders into a TempDir, so no real user configuration takes part.
DesktopEnvironment::Lookup From(std::map<std::string, std::string> values) {
  // The map is captured by copy, so the returned lookup stays valid after From returns; an unset
  // variable gives nullopt rather than an empty string.
  return [values](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(DesktopEnvironmentTest, AppliesTheBaseDirectoryDefaults) {
  // With only HOME set, the config and data homes fall under it and both system folder lists take
  // their defaults.
  const auto env = DesktopEnvironment::FromEnvironment(From({{"HOME", "/home/u"}}));
  EXPECT_EQ(env.configHome, "/home/u/.config");
  EXPECT_EQ(env.dataHome, "/home/u/.local/share");
  EXPECT_EQ(env.configDirs, std::vector<std::filesystem::path>{"/etc/xdg"});
  EXPECT_EQ(env.dataDirs, (std::vector<std::filesystem::path>{"/usr/local/share", "/usr/share"}));
}

TEST(DesktopEnvironmentTest, TakesAbsoluteValuesAndSkipsRelativeOnes) {
  const auto env =
      DesktopEnvironment::FromEnvironment(From({{"HOME", "/h"},
                                                {"XDG_CONFIG_HOME", "relative"},
                                                {"XDG_DATA_HOME", "/d"},
                                                {"XDG_DATA_DIRS", "/a:rel::/b"},
                                                {"XDG_CURRENT_DESKTOP", "X-Cinnamon:GNOME"}}));
  // XDG_CONFIG_HOME is relative, so it is ignored and the HOME default applies, while the absolute
  // XDG_DATA_HOME is taken as it is.
  EXPECT_EQ(env.configHome, "/h/.config");
  EXPECT_EQ(env.dataHome, "/d");
  // In "/a:rel::/b" the relative entry and the empty one between the two colons are dropped,
  // leaving only /a and /b in their order.
  EXPECT_EQ(env.dataDirs, (std::vector<std::filesystem::path>{"/a", "/b"}));
  // Desktop names are split on colons and lower-cased.
  EXPECT_EQ(env.currentDesktops, (std::vector<std::string>{"x-cinnamon", "gnome"}));
}

TEST(DesktopEntryTest, StripsFieldCodesAndKeepsQuoting) {
  const std::pair<const char*, const char*> cases[] = {
      {"firefox-esr %u", "firefox-esr"},
      {"/usr/bin/chromium %U --flag", "/usr/bin/chromium --flag"},
      {R"("/opt/My App/app" "%f" %i %c %k)", R"("/opt/My App/app")"},
      {"app --rate=100%% %F", "app --rate=100%"},
      {"app --file=%f", "app --file="},
  };
  // Field codes go away together with one separating space, a quoted field code goes with its
  // quotes, other quoted words keep their quotes, %% becomes a single %, and a code glued to text,
  // as in --file=%f, leaves the text before it.
  for (const auto& [exec, command] : cases)
    EXPECT_EQ(DesktopEntry::StripFieldCodes(exec), command) << exec;
}

TEST(DesktopEntryTest, FindsAnIdInDataFoldersAndSubfolders) {
  TempDir dir;
  DesktopEnvironment env;
  env.dataHome = dir.Path() / "home";
  env.dataDirs = {dir.Path() / "sys"};
  dir.Write("sys/applications/web.desktop", "[Desktop Entry]\nExec=sys\n");
  dir.Write("sys/applications/vendor/browser.desktop", "[Desktop Entry]\nExec=vendor\n");
  dir.Write("home/applications/web.desktop", "[Desktop Entry]\nExec=home\n");
  // The copy in the data home is found before the one in the system data folder.
  EXPECT_EQ(DesktopEntry::Find(env, "web.desktop"), dir.Path() / "home/applications/web.desktop");
  // A dash in the id can stand for a subfolder: vendor-browser.desktop finds
  // vendor/browser.desktop.
  EXPECT_EQ(DesktopEntry::Find(env, "vendor-browser.desktop"),
            dir.Path() / "sys/applications/vendor/browser.desktop");
  EXPECT_EQ(DesktopEntry::Find(env, "none.desktop"), std::nullopt);
  // An id that climbs out with .. finds nothing, even though the file it points at exists.
  EXPECT_EQ(DesktopEntry::Find(env, "../sys/applications/web.desktop"), std::nullopt);
}

TEST(DesktopEntryTest, ReadsExecOfTheMainGroupOnly) {
  TempDir dir;
  const auto file =
      dir.Write("a.desktop",
                "# comment\n[Desktop Action new]\nExec=wrong\n"
                "[Desktop Entry]\nName=A\nExec[de]=localised\nExec = /opt/a\\sb %u\n");
  // Only Exec in [Desktop Entry] counts: the action group's Exec and the localised Exec[de] are
  // skipped, spaces around the = are trimmed, and the \s escape becomes a space, while field codes
  // are kept.
  EXPECT_EQ(DesktopEntry::ReadExec(file), "/opt/a b %u");
  // A main group without an Exec key gives nullopt.
  EXPECT_EQ(DesktopEntry::ReadExec(dir.Write("b.desktop", "[Desktop Entry]\nName=B\n")),
            std::nullopt);
}

TEST(MimeAppsTest, FirstListedDefaultInSearchOrderWins) {
  TempDir dir;
  DesktopEnvironment env;
  env.configHome = dir.Path() / "config";
  env.configDirs = {dir.Path() / "etc"};
  env.dataHome = dir.Path() / "data";
  env.currentDesktops = {"xfce"};
  dir.Write("etc/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=system.desktop\n");
  // With only the system list present, its default is the answer.
  EXPECT_EQ(MimeApps::DefaultFor(env, "x-scheme-handler/http"), "system.desktop");
  dir.Write("config/mimeapps.list",
            "[Added Associations]\nx-scheme-handler/http=added.desktop\n"
            "[Default Applications]\nx-scheme-handler/http=user.desktop;other.desktop;\n");
  // The user's config list comes before the system one; within a [Default Applications] value the
  // first entry wins, and [Added Associations] is not taken as a default.
  EXPECT_EQ(MimeApps::DefaultFor(env, "x-scheme-handler/http"), "user.desktop");
  dir.Write("config/xfce-mimeapps.list",
            "[Default Applications]\nx-scheme-handler/http=xfce.desktop\n");
  // A list named after the current desktop, xfce-mimeapps.list, comes before the plain
  // mimeapps.list in the same folder.
  EXPECT_EQ(MimeApps::DefaultFor(env, "x-scheme-handler/http"), "xfce.desktop");
  // A type that no list names gives nullopt.
  EXPECT_EQ(MimeApps::DefaultFor(env, "text/plain"), std::nullopt);
}

}  // namespace
}  // namespace tarvix::platform
