// A phone book on a fresh file in a temporary folder, and small contacts to put into it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "store/phone_book.h"
#include "store_test_support.h"

namespace linnet::testing {

class PhoneBookTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }

  // Closes and opens the file again, without settings and language.
  void Reopen() {
    book_.reset();
    book_ = std::make_unique<TPhoneBook>(file_, nullptr, nullptr, 200);
  }
  int Count(const std::string& table) {
    return std::stoi(RawQuery(file_, "SELECT count(*) FROM " + table + ";")[0][0]);
  }
  // A folder (or a contact with `contact`) at `path`, created now: what AddItem came to.
  TAddedItem Added(const std::string& path, const TPhoneRec* contact = nullptr) {
    TItemProperties item;
    item.Name = path;
    item.Type = contact ? kAttrNormal : kAttrDirectory;
    item.DateTime = 41000.25;
    item.DateTimeMod = 41000.5;
    return book_->AddItem(item, contact);
  }
  // The same; the new item's ID.
  int Add(const std::string& path, const TPhoneRec* contact = nullptr) {
    return Added(path, contact).ID;
  }

  TempDir dir_;
  std::string file_ = dir_.File("Linnet.db");
  std::unique_ptr<TPhoneBook> book_;
};

inline TPhoneRec Person(const std::string& first, const std::string& last) {
  TPhoneRec contact;
  contact.FirstName = first;
  contact.LastName = last;
  return contact;
}

}  // namespace linnet::testing
