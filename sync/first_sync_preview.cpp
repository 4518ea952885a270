/*
 * Counts what a first sync would merge, upload and download, by pairing the server's cards with
 * the folder's contacts. ServerCards fetches the card texts, and PreviewFirstSync decodes each one
 * and looks for the same person in the folder. An error in listing ends the preview before any
 * contact is counted.
 */
#include "sync/first_sync_preview.h"

#include <set>
#include <unordered_set>

#include "store/phone_book.h"
#include "sync/card_codec.h"
#include "sync/carddav_client.h"
#include "sync/local_folder.h"

namespace linnet::sync {
namespace {

// Every card of the collection: with the list where the server gives them so, else by multiget.
std::vector<std::string> ServerCards(TCardDavClient& client, TFirstSyncPreview& preview) {
  // Only the collection's abilities are needed here, so the costly tags are not asked for.
  const TCollectionInfo info = client.Describe(false);
  ++preview.Requests;
  if (!info.outcome.ok()) {
    preview.Error = info.outcome.error;
    return {};
  }
  TCardListing listing;
  if (info.offers_sync_collection) {
    listing = client.ListChanges("", true);
    ++preview.Requests;
  }
  // Also the way out when sync-collection was offered but failed; the failed request stays in the
  // count.
  if (!info.offers_sync_collection || !listing.outcome.ok()) {
    listing = client.ListByPropfind();
    ++preview.Requests;
  }
  if (!listing.outcome.ok()) {
    preview.Error = listing.outcome.error;
    return {};
  }
  std::vector<std::string> cards;
  std::vector<std::string> missing;
  // A server may send some cards with the list and leave out others; one multiget fetches the
  // rest.
  for (const auto& ref : listing.cards) {
    if (ref.data)
      cards.push_back(*ref.data);
    else
      missing.push_back(ref.href);
  }
  if (!missing.empty()) {
    const TCardBatch batch = client.Multiget(missing);
    ++preview.Requests;
    if (!batch.outcome.ok()) {
      preview.Error = batch.outcome.error;
      return {};
    }
    for (const auto& card : batch.cards) cards.push_back(card.data);
  }
  return cards;
}

}  // namespace

TFirstSyncPreview PreviewFirstSync(TPhoneBook& book, const TSettings& settings,
                                   platform::THttpSession& session, const std::string& folder_path,
                                   const std::string& collection_url) {
  TFirstSyncPreview preview;
  const int folder_id = book.ResolvePath(folder_path);
  // The path must name an existing folder; a contact's path is refused too.
  if (folder_id <= 0 || !IsFolderType(book.GetItemType(folder_id))) {
    preview.Error = "the folder " + folder_path + " does not exist";
    return preview;
  }
  TCardDavClient client(session, collection_url);
  const std::vector<std::string> cards = ServerCards(client, preview);
  if (!preview.ok()) return preview;
  TCardCodec codec(book, settings, TVCardVersion::k30);
  TLocalFolder local(book, settings, codec, folder_id, folder_path);
  std::set<std::string> unbound_names;
  for (const auto& item : local.Contacts()) unbound_names.insert(item.Name);
  preview.Contacts = static_cast<int>(unbound_names.size());
  preview.Cards = static_cast<int>(cards.size());
  // Contacts already paired. FindSamePerson skips them, so two cards cannot claim one contact.
  std::unordered_set<int> matched;
  for (const auto& text : cards) {
    const auto record = codec.ContactOf(text);
    // A text that gives no contact stays in Cards unmatched, and so counts as a download.
    if (!record) continue;
    const int same = local.FindSamePerson(*record, matched, unbound_names);
    if (same == kNoItem) continue;
    matched.insert(same);
    // Once this set is empty, FindSamePerson returns at once for the cards that are left.
    unbound_names.erase(local.NameOf(same));
  }
  preview.Matched = static_cast<int>(matched.size());
  // With 5 contacts, 4 cards and 3 matches, 2 go up and 1 comes down.
  preview.Upload = preview.Contacts - preview.Matched;
  preview.Download = preview.Cards - preview.Matched;
  return preview;
}

}  // namespace linnet::sync
