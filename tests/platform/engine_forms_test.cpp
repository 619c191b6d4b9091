// SPDX-FileCopyrightText: 2026 The TarvoEiwa Manager authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/engine/engine_factory.h"
#include "platform/engine/engine_http.h"
#include "platform/engine/engine_local.h"
#include "platform/engine/engine_none.h"
#include "platform/engine/local_style_module.h"
#include "platform/locations.h"
#include "platform/posix/posix_files.h"
#include "tests/support/temporary_folder.h"

namespace tarvo {
namespace {

TEST(EngineForms, theConfiguredAddressChoosesTheForm) {
  const test::TemporaryFolder folder;
  const Locations locations("/", folder.path());
  PosixFiles files(locations);
  const auto none = makeEngine("none", files, {folder / "engine.plist", folder / ".netrc"});
  const auto local = makeEngine("", files, {folder / "engine.plist", folder / ".netrc"});
  EXPECT_NE(dynamic_cast<EngineNone*>(none.get()), nullptr);
  EXPECT_NE(dynamic_cast<EngineLocal*>(local.get()), nullptr);
  for (const char* address : {"http://127.0.0.1:9/styles.plist", "https://example/taro.plist"}) {
    const auto http = makeEngine(address, files, {folder / "engine.plist", folder / ".netrc"});
    EXPECT_NE(dynamic_cast<EngineHttp*>(http.get()), nullptr) << address;
  }
  for (const char* other : {"None", " ", "file:///x", "gopher://example", "http://", "http://taro:word@example/"}) {
    EXPECT_EQ(makeEngine(other, files, {folder / "engine.plist", folder / ".netrc"}), nullptr) << other;
  }
  EXPECT_EQ(none->form() + " " + local->form(), "none local");
  std::string stamp;
  local->sendRegistStyle({{}, {}}, stamp);
  EXPECT_TRUE(folder.exists("engine.plist"));
}

TEST(EngineForms, noEngineIsNeverReachedAndChangesNothing) {
  EngineNone engine;
  Array styles{PropertyList("mine")};
  std::string stamp = "mine";
  EXPECT_FALSE(engine.checkConnectionWithCurl());
  EXPECT_FALSE(engine.checkStyle());
  engine.sendRegistStyle({styles, {}}, stamp);
  EXPECT_FALSE(engine.requestStyle(styles, stamp));
  EXPECT_EQ(styles, Array{PropertyList("mine")});
  EXPECT_EQ(stamp, "mine");
}

TEST(EngineForms, theStyleModuleRemembersThePlacesItWasTold) {
  LocalStyleModule module;
  EXPECT_FALSE(module.isInitialized());
  EXPECT_EQ(module.stylePath(), "");
  module.tarvoStyleInitialize();
  module.tarvoStyleSetTStyleUrl("/home/styles.plist");
  module.tarvoStyleSetTechDictUrl("/dic/EJ", "/dic/JE");
  module.tarvoStyleSetUserDictUrl("/home/UserDic");
  EXPECT_TRUE(module.isInitialized());
  EXPECT_EQ(module.stylePath(), "/home/styles.plist");
  EXPECT_EQ(module.technicalEnglishFolder(), "/dic/EJ");
  EXPECT_EQ(module.technicalJapaneseFolder(), "/dic/JE");
  EXPECT_EQ(module.userDictionaryFolder(), "/home/UserDic");
}

}  // namespace
}  // namespace tarvo
