/*
 * Enumerates one folder of the phone book for the host, one find record at a time. StartListing
 * checks the path, reads the folder's children once, decides which service entries go with them
 * and fills the first record; NextEntry then continues from two positions kept in TLastFindStruct.
 * Service entries come before stored items, and items the host must not see are passed over on the
 * way. The children are held as read at the start, so a listing under way does not read the folder
 * again.
 */
#include "plugin/listing.h"

#include <cstring>

#include "base/ole_date.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/profile.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "plugin/sync_command.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "store/virtual_path.h"

namespace linnet {
namespace {

// The low 32 bits go first, then the high ones: a tick count of 0x0000000500000007 becomes {7, 5}.
host::FileTime ToFileTime(double day_number) {
  const uint64_t ticks = OleDateToFileTime(day_number);
  return {static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
}

// Measured in UTF-16 units, as the record's name buffer is, not in UTF-8 bytes. The extension
// counted here must be the one FillItem appends, or a name that passes could outgrow the limit.
bool FitsNameBuffer(const TFileSystem& fs, const TItemProperties& item) {
  const size_t extension = IsFolderType(item.Type) ? 0 : Utf16Length(fs.DisplayExtension());
  return Utf16Length(item.Name) + extension <= kMaxListedNameUnits;
}

bool Listable(const TLastFindStruct& listing, const TItemProperties& item, const TFileSystem& fs) {
  if (item.Type & kAttrNotFound) return false;
  if (!listing.ShowHiddenSystem && (item.Type & (kAttrHidden | kAttrSystem))) return false;
  return FitsNameBuffer(fs, item);
}

// Sets no times and relies on NextEntry having cleared the record. The attribute sum works as a
// bit set only while `flag` shares no bit with the other two.
void FillService(const TFileSystem& fs, uint32_t flag, host::FindDataW& record) {
  record.dwFileAttributes = kAttrNormal + kAttrService + flag;
  for (ServiceItem item : {ServiceItem::kCreate, ServiceItem::kConfig, ServiceItem::kMail,
                           ServiceItem::kExport, ServiceItem::kSync}) {
    if (ServiceListingFlag(item) == flag)
      CopyToUtf16Buffer(Utf8ToUtf16(fs.ServiceItemName(item)), record.cFileName, host::kMaxPath);
  }
}

// An item carries two times, so its modification time serves as both last access and last write.
void FillItem(const TFileSystem& fs, const TItemProperties& item, host::FindDataW& record) {
  record.dwFileAttributes = item.Type;
  std::string name = item.Name;
  if (!IsFolderType(item.Type)) name += fs.DisplayExtension();
  CopyToUtf16Buffer(Utf8ToUtf16(name), record.cFileName, host::kMaxPath);
  record.ftCreationTime = ToFileTime(item.DateTime);
  record.ftLastAccessTime = ToFileTime(item.DateTimeMod);
  record.ftLastWriteTime = ToFileTime(item.DateTimeMod);
}

// Names too long for the host are left out of listings; the user hears of it once per folder.
void TellAboutLongNamesOnce(const TFileSystem& fs, const TLanguage& language, THostLink& host,
                            TToldFolders& told, const std::string& folder,
                            const std::vector<TItemProperties>& items) {
  for (const TItemProperties& item : items) {
    if (FitsNameBuffer(fs, item)) continue;
    // The insert reports true only for a folder not yet in `told`, which must therefore outlive
    // the single listing.
    if (told.insert(folder).second)
      host.ShowError(
          FormatText(language.Message(TMessage::kListingNamesTooLong), {DisplayPath(folder)}));
    return;
  }
}

}  // namespace

THostListingOptions ReadHostListingOptions(const std::string& host_ini_file) {
  THostListingOptions options;
  if (host_ini_file.empty()) return options;
  const auto read = [&](const char* key, int fallback) {
    const auto value = ParseInteger(
        platform::ReadProfileString(host_ini_file, host::kHostIniSection, key, "", 32));
    // Text that does not parse as an integer gives the key's fallback.
    return value ? static_cast<int>(*value) : fallback;
  };
  options.ShowHiddenSystem = read(host::kHostIniShowHiddenSystem, 0) != 0;
  options.GetTextMode = read(host::kHostIniGetTextMode, 1);
  return options;
}

// Returns null, with the user told, when `path` is no folder and has a name part. Otherwise
// `record` already holds the first entry, so the caller goes on with NextEntry.
std::unique_ptr<TLastFindStruct> StartListing(const TFileSystem& fs, TPhoneBook& book,
                                              const TSettings& settings, const TLanguage& language,
                                              THostLink& host, TToldFolders& told,
                                              const std::string& path,
                                              const THostListingOptions& options,
                                              host::FindDataW& record) {
  std::memset(&record, 0, sizeof record);
  if (!(fs.ItemAttributes(path) & kAttrDirectory) && !FileNamePart(path).empty()) {
    host.ShowError(FormatText(language.Message(TMessage::kCannotGoToFolder), {DisplayPath(path)}));
    return nullptr;
  }
  auto listing = std::make_unique<TLastFindStruct>();
  listing->ShowHiddenSystem = options.ShowHiddenSystem;
  const std::string folder = ParentPath(path);
  // A folder whose children cannot be read is listed like an empty one.
  listing->Items = book.ListChildItems(folder).value_or(std::vector<TItemProperties>{});
  TellAboutLongNamesOnce(fs, language, host, told, folder, listing->Items);

  const auto& display = settings.Display;
  const bool root = path == "\\";
  // Counts stored children, including hidden ones and those with too long a name, so it can be
  // true when no item gets listed.
  const bool has_items = !listing->Items.empty();
  // The order of these checks is the order in which the host receives the entries.
  if (root && display.ShowServiceItemConfig)
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kConfig));
  if (has_items && display.ShowServiceItemSendMail)
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kMail));
  if (root && has_items && display.ShowServiceItemExportAllInOne)
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kExport));
  if (display.ShowServiceItemCreate)
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kCreate));
  if (ShowsSyncItem(book, settings, folder))
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kSync));

  // Reached with no service entries and no listable item. With three hidden items, NextName ends
  // at 3 and NextService stays 0; the entry added makes the list's size 1, so the second call
  // returns it.
  if (!NextEntry(fs, *listing, record)) {
    // Every folder lists at least the entry that creates a contact.
    listing->ServiceEntries.push_back(ServiceListingFlag(ServiceItem::kCreate));
    NextEntry(fs, *listing, record);
  }
  return listing;
}

// False means the end, with `record` left zeroed. Both positions move on before an entry is used,
// so a skipped item is not looked at again.
bool NextEntry(const TFileSystem& fs, TLastFindStruct& listing, host::FindDataW& record) {
  std::memset(&record, 0, sizeof record);
  if (listing.NextService < listing.ServiceEntries.size()) {
    FillService(fs, listing.ServiceEntries[listing.NextService++], record);
    return true;
  }
  while (listing.NextName < listing.Items.size()) {
    const TItemProperties& item = listing.Items[listing.NextName++];
    if (!Listable(listing, item, fs)) continue;
    FillItem(fs, item, record);
    return true;
  }
  return false;
}

}  // namespace linnet
