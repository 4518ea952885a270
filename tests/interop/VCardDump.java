// Prints what ez-vcard, an independent vCard library, reads from a vCard file: one block per
// card, one line per value, in a fixed order, so that the files Linnet writes in 2.1, 3.0 and 4.0
// can be compared with one expected text.
//
// Usage: java -cp ez-vcard.jar:vinnie.jar:. VCardDump FILE
//
// The type words of a property are printed in lower case and sorted; "pref" stands for a
// preferred value whichever way the version says it (TYPE=PREF or PREF=1), and "internet",
// which 4.0 no longer has, is left out. Line breaks inside a value are printed as "\n".
// Dates are printed as the calendar day, REV in UTC. Every warning of the reader is printed.

import ezvcard.VCard;
import ezvcard.io.ParseWarning;
import ezvcard.io.text.VCardReader;
import ezvcard.parameter.VCardParameter;
import ezvcard.property.Address;
import ezvcard.property.Birthday;
import ezvcard.property.Categories;
import ezvcard.property.Email;
import ezvcard.property.Label;
import ezvcard.property.Note;
import ezvcard.property.Photo;
import ezvcard.property.RawProperty;
import ezvcard.property.Role;
import ezvcard.property.StructuredName;
import ezvcard.property.Telephone;
import ezvcard.property.Title;
import ezvcard.property.Url;
import java.io.File;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.text.SimpleDateFormat;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Date;
import java.util.List;
import java.util.Locale;
import java.util.TimeZone;
import java.util.TreeSet;
import java.util.zip.CRC32;

public class VCardDump {
  private static PrintStream out;

  public static void main(String[] args) throws Exception {
    out = new PrintStream(System.out, true, StandardCharsets.UTF_8);
    try (VCardReader reader = new VCardReader(new File(args[0]))) {
      int n = 0;
      VCard card;
      while ((card = reader.readNext()) != null) {
        out.println("card " + (++n));
        dump(card);
        for (ParseWarning w : reader.getWarnings()) out.println("warning: " + w);
      }
    }
  }

  private static void dump(VCard c) {
    line("FN", c.getFormattedName() == null ? null : c.getFormattedName().getValue());
    StructuredName n = c.getStructuredName();
    if (n != null)
      line("N", n.getFamily() + " | " + n.getGiven() + " | " + String.join(",", n.getAdditionalNames())
          + " | " + String.join(",", n.getPrefixes()) + " | " + String.join(",", n.getSuffixes()));
    if (c.getNickname() != null) line("NICKNAME", String.join(", ", c.getNickname().getValues()));
    Birthday bday = c.getBirthday();
    if (bday != null)
      line("BDAY", bday.getDate() != null ? day(bday.getDate()) : String.valueOf(bday.getPartialDate()));
    if (c.getOrganization() != null) line("ORG", String.join(" | ", c.getOrganization().getValues()));
    for (Title t : c.getTitles()) line("TITLE", t.getValue());
    for (Telephone t : c.getTelephoneNumbers())
      line("TEL " + types(t.getTypes(), t.getPref()), t.getText() != null ? t.getText() : String.valueOf(t.getUri()));
    for (Email e : c.getEmails()) line("EMAIL " + types(e.getTypes(), e.getPref()), e.getValue());
    for (Url u : c.getUrls()) line("URL " + types(u.getType() == null ? List.of() : List.of(u.getType()), u.getPref()), u.getValue());
    for (Address a : c.getAddresses()) {
      line("ADR " + types(a.getTypes(), a.getPref()),
          String.join(",", a.getPoBoxes()) + " | " + String.join(",", a.getExtendedAddresses()) + " | "
              + String.join(",", a.getStreetAddresses()) + " | " + String.join(",", a.getLocalities()) + " | "
              + String.join(",", a.getRegions()) + " | " + String.join(",", a.getPostalCodes()) + " | "
              + String.join(",", a.getCountries()));
      if (a.getLabel() != null) line("  LABEL", a.getLabel());
    }
    for (Label l : c.getOrphanedLabels()) line("LABEL " + types(l.getTypes(), null), l.getValue());
    for (Note note : c.getNotes()) line("NOTE", note.getValue());
    for (Photo p : c.getPhotos()) {
      if (p.getData() == null) {
        line("PHOTO", "url " + p.getUrl());
        continue;
      }
      CRC32 crc = new CRC32();
      crc.update(p.getData());
      line("PHOTO", (p.getContentType() == null ? "?" : p.getContentType().getMediaType()) + ", "
          + p.getData().length + " bytes, crc32 " + String.format("%08x", crc.getValue()));
    }
    for (Role r : c.getRoles()) line("ROLE " + types(r.getParameters().getTypes(), null), r.getValue());
    for (Categories k : c.getCategoriesList()) line("CATEGORIES", String.join(", ", k.getValues()));
    for (RawProperty x : c.getExtendedProperties())
      line(x.getPropertyName().toUpperCase(Locale.ROOT) + " " + types(x.getParameters().getTypes(), x.getParameters().getPref()), x.getValue());
    if (c.getRevision() != null) line("REV", utc(c.getRevision().getValue()));
    if (c.getUid() != null) line("UID", c.getUid().getValue());
    if (c.getProductId() != null) line("PRODID", c.getProductId().getValue());
  }

  private static String types(Collection<?> types, Integer pref) {
    TreeSet<String> words = new TreeSet<>();
    for (Object t : types) {
      String w = (t instanceof VCardParameter ? ((VCardParameter) t).getValue() : t.toString()).toLowerCase(Locale.ROOT);
      if (!w.equals("internet")) words.add(w);
    }
    if (pref != null) words.add("pref");
    return "[" + String.join(",", new ArrayList<>(words)) + "]";
  }

  private static String day(Date d) {
    SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd", Locale.ROOT);
    return f.format(d);
  }

  private static String utc(Date d) {
    SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd'T'HH:mm:ss'Z'", Locale.ROOT);
    f.setTimeZone(TimeZone.getTimeZone("UTC"));
    return f.format(d);
  }

  private static void line(String what, String value) {
    if (value == null) return;
    out.println(what + ": " + value.replace("\r\n", "\n").replace("\r", "\n").replace("\n", "\\n"));
  }
}
