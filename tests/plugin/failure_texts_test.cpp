// The failures that no operation of the plugin words itself (a phone book that cannot be opened
// at start-up, an operation that failed inside the plugin) are told in the user's language, as
// every other message is; before there is any language, in the built-in English.
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/barrier.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The module with the shipped German translation chosen.
class GermanFailureTexts : public PluginTest {
 protected:
  std::string SettingsText() const override {
    return "[Program]\nLanguage=Deutsch.lng\n[State]\nFirstRun=0\n";
  }
  // The base set-up attaches the module before the translation exists in its folder, so the file
  // is copied in and the module reloaded. The final assertion proves that German is in force;
  // without it, a wrong text in a test could just mean that the language was not found.
  void SetUp() override {
    PluginTest::SetUp();
    fs::create_directories(dir_ / "Language");
    fs::copy_file(fs::path(LINNET_SOURCE_DIR) / "lang" / "Deutsch.lng",
                  dir_ / "Language" / "Deutsch.lng");
    Reload();
    ASSERT_EQ(Module()->Language->Message(TMessage::kCannotGoToFolder),
              "In den Ordner „%0“ kann nicht gewechselt werden.");
  }
};

TEST_F(GermanFailureTexts, PhoneBookThatCannotBeOpened) {
  DetachModule();
  const fs::path db = dir_ / "Linnet.db";
  // The temporary stream closes at the end of the statement, so all 4096 bytes are on disk before
  // the module attaches. They lack SQLite's header string, so SQLite rejects the file as no
  // database.
  std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  Host().Clear();
  AttachModule((dir_ / "Linnet.wfx").string());
  FsInitW(1, nullptr, nullptr, nullptr);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string told =
      "Die Telefonbuchdatei „" + db.string() + "“ konnte nicht geöffnet oder angelegt werden: ";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // reason after the colon is left open.
  EXPECT_EQ(messages[0].rfind(told, 0), 0u) << messages[0];
}

TEST_F(GermanFailureTexts, FailureInsideAnOperation) {
  AddContact("\\Anna");
  // The book is already open, so the failure arises inside the operation and not at start-up.
  Book().Database().Execute("DROP TABLE PhoneBook;");
  std::u16string path = u"\\Anna.vcf";
  char16_t value[64] = {};
  // The size is given in bytes: 64 units of two bytes make 128.
  EXPECT_EQ(FsContentGetValueW(path.data(), 0, 0, value, sizeof value, 0), host::ft_fileerror);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Der Vorgang ist fehlgeschlagen: ", 0), 0u) << messages[0];
}

TEST_F(GermanFailureTexts, EveryKindOfFailureTheBarrierCatches) {
  const struct {
    std::function<void()> fail;
    std::string told;
  } cases[] = {
      {[] { throw std::bad_alloc(); },
       "Für diesen Vorgang ist nicht genügend Arbeitsspeicher vorhanden."},
      {[] { throw std::runtime_error("disk I/O error"); },
       "Der Vorgang ist fehlgeschlagen: disk I/O error"},
      {[] { throw 42; }, "Der Vorgang ist fehlgeschlagen."},
  };
  for (const auto& c : cases) {
    // The fallback -7 differs from the 0 of the normal path, so getting -7 shows that the
    // exception was caught and replaced.
    EXPECT_EQ(Guarded(-7,
                      [&] {
                        c.fail();
                        return 0;
                      }),
              -7);
    EXPECT_EQ(TakeMessages(), Names{c.told});
  }
}

TEST_F(GermanFailureTexts, WithoutAModuleStateInBuiltInEnglish) {
  DetachModule();
  Host().Clear();
  // The lambda has no return statement and would deduce void; the explicit int matches the type of
  // the fallback value.
  EXPECT_EQ(Guarded(-7, []() -> int { throw std::runtime_error("early"); }), -7);
  EXPECT_EQ(Host().forms, Names{"system"});
  EXPECT_EQ(Host().messages, Names{"The operation failed: early"});
  AttachModule((dir_ / "Linnet.wfx").string());
}

}  // namespace
}  // namespace linnet::testing
