// SPDX-FileCopyrightText: 2026 The TarvoEiwa Manager authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/engine_factory.h"
#include "platform/engine/engine_http.h"
#include "platform/engine/engine_local.h"
#include "platform/engine/engine_none.h"
#include "platform/engine/local_style_module.h"
#include "platform/posix/posix_files.h"
#include "platform/services/locations.h"
#include "tests/support/temporary_folder.h"

namespace tarvo {
namespace {

TEST(EngineForms, theConfiguredAddressChoosesTheForm) {
  const test::TemporaryFolder folder;
  const Locations locations("/", folder.path());
  PosixFiles files(locations);
  const EnginePlaces places{folder.at("engine.plist"), folder.at("shared"), folder.at(".netrc")};
  const auto none = makeEngine("none", files, files, places);
  const auto local = makeEngine("", files, files, places);
  EXPECT_NE(dynamic_cast<EngineNone*>(none.get()), nullptr);
  EXPECT_NE(dynamic_cast<EngineLocal*>(local.get()), nullptr);
  for (const char* address : {"http://127.0.0.1:9/styles.plist", "https://example/taro.plist"}) {
    const auto http = makeEngine(address, files, files, places);
    EXPECT_NE(dynamic_cast<EngineHttp*>(http.get()), nullptr) << address;
    EXPECT_TRUE(namesEngine(address)) << address;
  }
  for (const char* other : {"None", " ", "file:///x", "gopher://example", "http://", "http://taro:word@example/"}) {
    EXPECT_EQ(makeEngine(other, files, files, places), nullptr) << other;
    EXPECT_FALSE(namesEngine(other)) << other;
  }
  EXPECT_EQ(none->form(), EngineForm::none);
  EXPECT_EQ(local->form(), EngineForm::local);
  std::string stamp;
  local->sendRegistStyle({{}, {}}, stamp);
  EXPECT_TRUE(folder.exists("engine.plist"));
}

TEST(EngineForms, eachHasItsWord) {
  std::string words;
  for (std::size_t i = 0; i < engineFormRows.size(); ++i) {
    EXPECT_EQ(engineFormRows[i].form, static_cast<EngineForm>(i));
    words += std::string(wordOf(engineFormRows[i].form)) + " ";
  }
  EXPECT_EQ(words, "none local http other ");
}

TEST(EngineForms, anAddressForManyBecomesThatOfTheUser) {
  const std::array<std::string, 3> cases[] = {
      {"https://example/{user}.plist", "taro", "https://example/taro.plist"},
      {"https://example/{user}/{user}", "a.b-c_d~9", "https://example/a.b-c_d~9/a.b-c_d~9"},
      {"https://example/{user}", "田 a/b%{user}@?#", "https://example/%E7%94%B0%20a%2Fb%25%7Buser%7D%40%3F%23"},
      {"https://example/{User}{}{user", "taro", "https://example/{User}{}{user"},
      {"none", "taro", "none"},
      {"", "taro", ""}};
  for (const auto& [address, user, expected] : cases) EXPECT_EQ(addressForUser(address, user), expected);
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
  EXPECT_EQ(module.stylePath().text(), "");
  module.tarvoStyleInitialize();
  module.tarvoStyleSetTStyleUrl(DiskPath("/home/styles.plist"));
  module.tarvoStyleSetTechDictUrl(DiskPath("/dic/EJ"), DiskPath("/dic/JE"));
  module.tarvoStyleSetUserDictUrl(DiskPath("/home/UserDic"));
  EXPECT_TRUE(module.isInitialized());
  EXPECT_EQ(module.stylePath().text(), "/home/styles.plist");
  EXPECT_EQ(module.technicalEnglishFolder().text(), "/dic/EJ");
  EXPECT_EQ(module.technicalJapaneseFolder().text(), "/dic/JE");
  EXPECT_EQ(module.userDictionaryFolder().text(), "/home/UserDic");
}

}  // namespace
}  // namespace tarvo
