// The photo of an imported card: a picture embedded as Base64 becomes the contact's Photo
// ("encoding|type|Base64", store/phone_rec.h).
//
// The type is read from the picture's bytes (JPEG, PNG, GIF, BMP), whatever the card says: phones
// write photos without a TYPE, or PNG bytes labelled JPEG. Only for bytes of another format does
// the card's own word count (TYPE=TIFF, image/webp). Damaged Base64 is decoded leniently
// (vcard/base64.h) and stored anew. A photo given by its address (VALUE=URI, http:) is no
// embedded picture; neither is one whose format nothing tells.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// "JPEG", "PNG", "GIF" or "BMP" for the first bytes of a picture; "" for any other.
std::string_view ImageTypeOfBytes(std::string_view bytes);

// The stored photo of a PHOTO (or LOGO) property with upper-case `params` and the raw `value`
// (the lexer's, continuation lines joined after a CR); "" when it is no embedded picture.
std::string StoredPhoto(std::string_view params, std::string_view value);

}  // namespace linnet
