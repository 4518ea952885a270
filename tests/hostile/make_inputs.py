#!/usr/bin/env python3
"""Writes the hostile input files of tests/hostile into a folder (never committed).

    make_inputs.py OUT_DIR

huge.vcf        100 cards, each with a 750 kB photo in folded Base64: about 100 MB
long_line.vcf   one card whose note is a single line of 50 MB
million.vcf     1,000,000 tiny cards (about 50 MB)
huge_photo.vcf  one card whose JPEG photo (a few hundred bytes) declares 30000 x 30000 pixels
hidden_photo.vcf one card whose photo's frame header (30000 x 30000) follows bytes a decoder skips
under_cap.vcf   one card whose photo declares 8000 x 8000 pixels, just under the cap of before
turns.vcf       one card of 100,000 properties, phones and e-mail addresses taking turns: 3 MB
photos.vcf      730 cards, each with a photo of 1 MB in folded Base64: about 1 GB
sections.ini    a settings file of about 75,000 sections (1.6 MB: saved, it stays under 2 MB)
sections.lng    a language file of about 95,000 sections, just under the 2 MB the plugin reads
huge.lng        a language file of 20 MB, which the plugin leaves unread
"""
import base64
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
JPEG = os.path.join(HERE, '..', '..', 'fuzz', 'corpus', 'jpeg', 'baseline.jpg')


def folded_base64(data):
    text = base64.b64encode(data).decode('ascii')
    return '\r\n '.join(text[i:i + 76] for i in range(0, len(text), 76))


def write_huge(path):
    photo = folded_base64(os.urandom(750000))
    with open(path, 'w', newline='') as out:
        for i in range(100):
            out.write('BEGIN:VCARD\r\nVERSION:2.1\r\nN:Photo%03d;Big\r\n' % i)
            out.write('PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n ' + photo + '\r\n\r\nEND:VCARD\r\n')


def write_long_line(path):
    with open(path, 'w', newline='') as out:
        out.write('BEGIN:VCARD\r\nVERSION:2.1\r\nN:Long;Line\r\nNOTE:')
        chunk = 'abcdefghij' * 100000
        for _ in range(50):
            out.write(chunk)
        out.write('\r\nEND:VCARD\r\n')


def write_million(path):
    with open(path, 'w', newline='') as out:
        for start in range(0, 1000000, 10000):
            out.write(''.join('BEGIN:VCARD\r\nVERSION:2.1\r\nN:P%07d\r\nEND:VCARD\r\n' % i
                              for i in range(start, start + 10000)))


def write_photo_card(path, name, width, height, before_frame=b''):
    data = bytearray(open(JPEG, 'rb').read())
    at = data.find(b'\xff\xc0')
    data[at + 5:at + 9] = height.to_bytes(2, 'big') + width.to_bytes(2, 'big')
    data[at:at] = before_frame
    with open(path, 'w', newline='') as out:
        out.write('BEGIN:VCARD\r\nVERSION:2.1\r\nN:%s;Photo\r\n' % name)
        out.write('PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n ' + folded_base64(bytes(data)) +
                  '\r\n\r\nEND:VCARD\r\n')


def write_huge_photo(path):
    write_photo_card(path, 'Huge', 30000, 30000)


def write_hidden_photo(path):
    # A frame header whose marker follows four bytes that no marker claims: decoders pass over
    # them, a scan that stops there finds no size.
    write_photo_card(path, 'Hidden', 30000, 30000, b'\x00\x00\x01\x02')


def write_under_cap(path):
    write_photo_card(path, 'Under', 8000, 8000)


def write_turns(path):
    with open(path, 'w', newline='') as out:
        out.write('BEGIN:VCARD\r\nVERSION:2.1\r\nN:Turns;Many\r\n')
        out.write(''.join(('TEL;WORK:+49 30 %06d\r\n' if i % 2 else 'EMAIL:x%06d@example.com\r\n') % i
                          for i in range(100000)))
        out.write('END:VCARD\r\n')


def write_photos(path):
    photo = folded_base64(os.urandom(1000000))
    with open(path, 'w', newline='') as out:
        for i in range(730):
            out.write('BEGIN:VCARD\r\nVERSION:2.1\r\nN:Photo%04d;Large\r\nTEL;CELL:+49 170 %07d\r\n'
                      % (i, i))
            out.write('PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n ' + photo + '\r\n\r\nEND:VCARD\r\n')


# The size up to which the plugin reads a settings or language file (settings/ini_file.h).
MAX_INI_BYTES = 2 * 1024 * 1024
# A settings file grows when the plugin saves it (a blank line after each section, its own keys):
# this one stays under the limit then.
SETTINGS_BYTES = 1600 * 1024


def many_sections(head, limit):
    text = [head]
    size = len(head)
    i = 0
    while True:
        section = '[Section%06d]\r\nKey=%d\r\n' % (i, i)
        if size + len(section) > limit:
            return ''.join(text)
        text.append(section)
        size += len(section)
        i += 1


def write_sections_ini(path):
    with open(path, 'w', newline='') as out:
        out.write(many_sections('[Display]\r\nShowExt=0\r\n', SETTINGS_BYTES))


def write_sections_lng(path):
    with open(path, 'w', newline='') as out:
        out.write(many_sections('[LangFileInfo]\r\nLangNameEng=Sections\r\nLangID=409\r\n', MAX_INI_BYTES))


def write_huge_lng(path):
    with open(path, 'w', newline='') as out:
        out.write('[LangFileInfo]\r\nLangNameEng=Huge\r\n')
        chunk = ''.join('[S%07d]\r\nK=1\r\n' % i for i in range(100000))
        for _ in range(12):
            out.write(chunk)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, write in (('huge.vcf', write_huge), ('long_line.vcf', write_long_line),
                        ('million.vcf', write_million), ('huge_photo.vcf', write_huge_photo),
                        ('turns.vcf', write_turns), ('hidden_photo.vcf', write_hidden_photo),
                        ('under_cap.vcf', write_under_cap), ('photos.vcf', write_photos),
                        ('sections.ini', write_sections_ini), ('sections.lng', write_sections_lng),
                        ('huge.lng', write_huge_lng)):
        path = os.path.join(out, name)
        if not os.path.exists(path):
            write(path)


if __name__ == '__main__':
    main()
