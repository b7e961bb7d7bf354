// Encodings: code page 1252, US-ASCII with our best-fit table, UTF-8, UTF-16,
// code page 850 from ICU.
#include "foundation/noyau/Encodage.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>

namespace tessaron {

namespace {

// Characters of the bytes 0x80..0x9F of code page 1252 (the rest is Latin-1).
constexpr char16_t KCp1252Haut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One entry of the best-fit table: a UTF-16 unit and the single ASCII character that replaces it.
// A replacement is one character long, so a ligature keeps its first letter only (U+0153 gives
// 'o').
struct TMeilleurAscii {
  char16_t Caractere;
  char Ascii;
};

// Best fit to US-ASCII, sorted by character: Latin letters lose their
// diacritics, typographic spaces, dashes and quotes become plain ones,
// full-width forms become their ASCII forms. Anything else has no fit.
constexpr TMeilleurAscii KMeilleurAscii[] = {
    {0x00A0, ' '},  {0x00A1, '!'},  {0x00A2, 'c'},  {0x00A5, 'Y'}, {0x00A6, '|'},  {0x00A9, 'c'},
    {0x00AA, 'a'},  {0x00AB, '<'},  {0x00AD, '-'},  {0x00AE, 'R'}, {0x00B1, '+'},  {0x00B2, '2'},
    {0x00B3, '3'},  {0x00B4, '\''}, {0x00B5, 'u'},  {0x00B7, '.'}, {0x00B8, ','},  {0x00B9, '1'},
    {0x00BA, 'o'},  {0x00BB, '>'},  {0x00C0, 'A'},  {0x00C1, 'A'}, {0x00C2, 'A'},  {0x00C3, 'A'},
    {0x00C4, 'A'},  {0x00C5, 'A'},  {0x00C6, 'A'},  {0x00C7, 'C'}, {0x00C8, 'E'},  {0x00C9, 'E'},
    {0x00CA, 'E'},  {0x00CB, 'E'},  {0x00CC, 'I'},  {0x00CD, 'I'}, {0x00CE, 'I'},  {0x00CF, 'I'},
    {0x00D0, 'D'},  {0x00D1, 'N'},  {0x00D2, 'O'},  {0x00D3, 'O'}, {0x00D4, 'O'},  {0x00D5, 'O'},
    {0x00D6, 'O'},  {0x00D7, 'x'},  {0x00D8, 'O'},  {0x00D9, 'U'}, {0x00DA, 'U'},  {0x00DB, 'U'},
    {0x00DC, 'U'},  {0x00DD, 'Y'},  {0x00E0, 'a'},  {0x00E1, 'a'}, {0x00E2, 'a'},  {0x00E3, 'a'},
    {0x00E4, 'a'},  {0x00E5, 'a'},  {0x00E6, 'a'},  {0x00E7, 'c'}, {0x00E8, 'e'},  {0x00E9, 'e'},
    {0x00EA, 'e'},  {0x00EB, 'e'},  {0x00EC, 'i'},  {0x00ED, 'i'}, {0x00EE, 'i'},  {0x00EF, 'i'},
    {0x00F1, 'n'},  {0x00F2, 'o'},  {0x00F3, 'o'},  {0x00F4, 'o'}, {0x00F5, 'o'},  {0x00F6, 'o'},
    {0x00F8, 'o'},  {0x00F9, 'u'},  {0x00FA, 'u'},  {0x00FB, 'u'}, {0x00FC, 'u'},  {0x00FD, 'y'},
    {0x00FF, 'y'},  {0x0100, 'A'},  {0x0101, 'a'},  {0x0102, 'A'}, {0x0103, 'a'},  {0x0104, 'A'},
    {0x0105, 'a'},  {0x0106, 'C'},  {0x0107, 'c'},  {0x0108, 'C'}, {0x0109, 'c'},  {0x010A, 'C'},
    {0x010B, 'c'},  {0x010C, 'C'},  {0x010D, 'c'},  {0x010E, 'D'}, {0x010F, 'd'},  {0x0110, 'D'},
    {0x0111, 'd'},  {0x0112, 'E'},  {0x0113, 'e'},  {0x0114, 'E'}, {0x0115, 'e'},  {0x0116, 'E'},
    {0x0117, 'e'},  {0x0118, 'E'},  {0x0119, 'e'},  {0x011A, 'E'}, {0x011B, 'e'},  {0x011C, 'G'},
    {0x011D, 'g'},  {0x011E, 'G'},  {0x011F, 'g'},  {0x0120, 'G'}, {0x0121, 'g'},  {0x0122, 'G'},
    {0x0123, 'g'},  {0x0124, 'H'},  {0x0125, 'h'},  {0x0126, 'H'}, {0x0127, 'h'},  {0x0128, 'I'},
    {0x0129, 'i'},  {0x012A, 'I'},  {0x012B, 'i'},  {0x012C, 'I'}, {0x012D, 'i'},  {0x012E, 'I'},
    {0x012F, 'i'},  {0x0130, 'I'},  {0x0131, 'i'},  {0x0134, 'J'}, {0x0135, 'j'},  {0x0136, 'K'},
    {0x0137, 'k'},  {0x0139, 'L'},  {0x013A, 'l'},  {0x013B, 'L'}, {0x013C, 'l'},  {0x013D, 'L'},
    {0x013E, 'l'},  {0x013F, 'L'},  {0x0140, 'l'},  {0x0141, 'L'}, {0x0142, 'l'},  {0x0143, 'N'},
    {0x0144, 'n'},  {0x0145, 'N'},  {0x0146, 'n'},  {0x0147, 'N'}, {0x0148, 'n'},  {0x014C, 'O'},
    {0x014D, 'o'},  {0x014E, 'O'},  {0x014F, 'o'},  {0x0150, 'O'}, {0x0151, 'o'},  {0x0152, 'O'},
    {0x0153, 'o'},  {0x0154, 'R'},  {0x0155, 'r'},  {0x0156, 'R'}, {0x0157, 'r'},  {0x0158, 'R'},
    {0x0159, 'r'},  {0x015A, 'S'},  {0x015B, 's'},  {0x015C, 'S'}, {0x015D, 's'},  {0x015E, 'S'},
    {0x015F, 's'},  {0x0160, 'S'},  {0x0161, 's'},  {0x0162, 'T'}, {0x0163, 't'},  {0x0164, 'T'},
    {0x0165, 't'},  {0x0166, 'T'},  {0x0167, 't'},  {0x0168, 'U'}, {0x0169, 'u'},  {0x016A, 'U'},
    {0x016B, 'u'},  {0x016C, 'U'},  {0x016D, 'u'},  {0x016E, 'U'}, {0x016F, 'u'},  {0x0170, 'U'},
    {0x0171, 'u'},  {0x0172, 'U'},  {0x0173, 'u'},  {0x0174, 'W'}, {0x0175, 'w'},  {0x0176, 'Y'},
    {0x0177, 'y'},  {0x0178, 'Y'},  {0x0179, 'Z'},  {0x017A, 'z'}, {0x017B, 'Z'},  {0x017C, 'z'},
    {0x017D, 'Z'},  {0x017E, 'z'},  {0x0180, 'b'},  {0x0189, 'D'}, {0x0191, 'F'},  {0x0192, 'f'},
    {0x0197, 'I'},  {0x019A, 'l'},  {0x019F, 'O'},  {0x01A0, 'O'}, {0x01A1, 'o'},  {0x01AB, 't'},
    {0x01AE, 'T'},  {0x01AF, 'U'},  {0x01B0, 'u'},  {0x01B6, 'z'}, {0x01CD, 'A'},  {0x01CE, 'a'},
    {0x01CF, 'I'},  {0x01D0, 'i'},  {0x01D1, 'O'},  {0x01D2, 'o'}, {0x01D3, 'U'},  {0x01D4, 'u'},
    {0x01D5, 'U'},  {0x01D6, 'u'},  {0x01D7, 'U'},  {0x01D8, 'u'}, {0x01D9, 'U'},  {0x01DA, 'u'},
    {0x01DB, 'U'},  {0x01DC, 'u'},  {0x01DE, 'A'},  {0x01DF, 'a'}, {0x01E0, 'A'},  {0x01E1, 'a'},
    {0x01E6, 'G'},  {0x01E7, 'g'},  {0x01E8, 'K'},  {0x01E9, 'k'}, {0x01EA, 'O'},  {0x01EB, 'o'},
    {0x01EC, 'O'},  {0x01ED, 'o'},  {0x01F0, 'j'},  {0x01F4, 'G'}, {0x01F5, 'g'},  {0x01F8, 'N'},
    {0x01F9, 'n'},  {0x01FA, 'A'},  {0x01FB, 'a'},  {0x0200, 'A'}, {0x0201, 'a'},  {0x0202, 'A'},
    {0x0203, 'a'},  {0x0204, 'E'},  {0x0205, 'e'},  {0x0206, 'E'}, {0x0207, 'e'},  {0x0208, 'I'},
    {0x0209, 'i'},  {0x020A, 'I'},  {0x020B, 'i'},  {0x020C, 'O'}, {0x020D, 'o'},  {0x020E, 'O'},
    {0x020F, 'o'},  {0x0210, 'R'},  {0x0211, 'r'},  {0x0212, 'R'}, {0x0213, 'r'},  {0x0214, 'U'},
    {0x0215, 'u'},  {0x0216, 'U'},  {0x0217, 'u'},  {0x0218, 'S'}, {0x0219, 's'},  {0x021A, 'T'},
    {0x021B, 't'},  {0x021E, 'H'},  {0x021F, 'h'},  {0x0226, 'A'}, {0x0227, 'a'},  {0x0228, 'E'},
    {0x0229, 'e'},  {0x022A, 'O'},  {0x022B, 'o'},  {0x022C, 'O'}, {0x022D, 'o'},  {0x022E, 'O'},
    {0x022F, 'o'},  {0x0230, 'O'},  {0x0231, 'o'},  {0x0232, 'Y'}, {0x0233, 'y'},  {0x02B9, '\''},
    {0x02BA, '"'},  {0x02BC, '\''}, {0x02C4, '^'},  {0x02C6, '^'}, {0x02C8, '\''}, {0x02CB, '`'},
    {0x02CD, '_'},  {0x02DC, '~'},  {0x0300, '`'},  {0x0302, '^'}, {0x0303, '~'},  {0x030E, '"'},
    {0x0331, '_'},  {0x0332, '_'},  {0x1E00, 'A'},  {0x1E01, 'a'}, {0x1E02, 'B'},  {0x1E03, 'b'},
    {0x1E04, 'B'},  {0x1E05, 'b'},  {0x1E06, 'B'},  {0x1E07, 'b'}, {0x1E08, 'C'},  {0x1E09, 'c'},
    {0x1E0A, 'D'},  {0x1E0B, 'd'},  {0x1E0C, 'D'},  {0x1E0D, 'd'}, {0x1E0E, 'D'},  {0x1E0F, 'd'},
    {0x1E10, 'D'},  {0x1E11, 'd'},  {0x1E12, 'D'},  {0x1E13, 'd'}, {0x1E14, 'E'},  {0x1E15, 'e'},
    {0x1E16, 'E'},  {0x1E17, 'e'},  {0x1E18, 'E'},  {0x1E19, 'e'}, {0x1E1A, 'E'},  {0x1E1B, 'e'},
    {0x1E1C, 'E'},  {0x1E1D, 'e'},  {0x1E1E, 'F'},  {0x1E1F, 'f'}, {0x1E20, 'G'},  {0x1E21, 'g'},
    {0x1E22, 'H'},  {0x1E23, 'h'},  {0x1E24, 'H'},  {0x1E25, 'h'}, {0x1E26, 'H'},  {0x1E27, 'h'},
    {0x1E28, 'H'},  {0x1E29, 'h'},  {0x1E2A, 'H'},  {0x1E2B, 'h'}, {0x1E2C, 'I'},  {0x1E2D, 'i'},
    {0x1E2E, 'I'},  {0x1E2F, 'i'},  {0x1E30, 'K'},  {0x1E31, 'k'}, {0x1E32, 'K'},  {0x1E33, 'k'},
    {0x1E34, 'K'},  {0x1E35, 'k'},  {0x1E36, 'L'},  {0x1E37, 'l'}, {0x1E38, 'L'},  {0x1E39, 'l'},
    {0x1E3A, 'L'},  {0x1E3B, 'l'},  {0x1E3C, 'L'},  {0x1E3D, 'l'}, {0x1E3E, 'M'},  {0x1E3F, 'm'},
    {0x1E40, 'M'},  {0x1E41, 'm'},  {0x1E42, 'M'},  {0x1E43, 'm'}, {0x1E44, 'N'},  {0x1E45, 'n'},
    {0x1E46, 'N'},  {0x1E47, 'n'},  {0x1E48, 'N'},  {0x1E49, 'n'}, {0x1E4A, 'N'},  {0x1E4B, 'n'},
    {0x1E4C, 'O'},  {0x1E4D, 'o'},  {0x1E4E, 'O'},  {0x1E4F, 'o'}, {0x1E50, 'O'},  {0x1E51, 'o'},
    {0x1E52, 'O'},  {0x1E53, 'o'},  {0x1E54, 'P'},  {0x1E55, 'p'}, {0x1E56, 'P'},  {0x1E57, 'p'},
    {0x1E58, 'R'},  {0x1E59, 'r'},  {0x1E5A, 'R'},  {0x1E5B, 'r'}, {0x1E5C, 'R'},  {0x1E5D, 'r'},
    {0x1E5E, 'R'},  {0x1E5F, 'r'},  {0x1E60, 'S'},  {0x1E61, 's'}, {0x1E62, 'S'},  {0x1E63, 's'},
    {0x1E64, 'S'},  {0x1E65, 's'},  {0x1E66, 'S'},  {0x1E67, 's'}, {0x1E68, 'S'},  {0x1E69, 's'},
    {0x1E6A, 'T'},  {0x1E6B, 't'},  {0x1E6C, 'T'},  {0x1E6D, 't'}, {0x1E6E, 'T'},  {0x1E6F, 't'},
    {0x1E70, 'T'},  {0x1E71, 't'},  {0x1E72, 'U'},  {0x1E73, 'u'}, {0x1E74, 'U'},  {0x1E75, 'u'},
    {0x1E76, 'U'},  {0x1E77, 'u'},  {0x1E78, 'U'},  {0x1E79, 'u'}, {0x1E7A, 'U'},  {0x1E7B, 'u'},
    {0x1E7C, 'V'},  {0x1E7D, 'v'},  {0x1E7E, 'V'},  {0x1E7F, 'v'}, {0x1E80, 'W'},  {0x1E81, 'w'},
    {0x1E82, 'W'},  {0x1E83, 'w'},  {0x1E84, 'W'},  {0x1E85, 'w'}, {0x1E86, 'W'},  {0x1E87, 'w'},
    {0x1E88, 'W'},  {0x1E89, 'w'},  {0x1E8A, 'X'},  {0x1E8B, 'x'}, {0x1E8C, 'X'},  {0x1E8D, 'x'},
    {0x1E8E, 'Y'},  {0x1E8F, 'y'},  {0x1E90, 'Z'},  {0x1E91, 'z'}, {0x1E92, 'Z'},  {0x1E93, 'z'},
    {0x1E94, 'Z'},  {0x1E95, 'z'},  {0x1E96, 'h'},  {0x1E97, 't'}, {0x1E98, 'w'},  {0x1E99, 'y'},
    {0x1EA0, 'A'},  {0x1EA1, 'a'},  {0x1EA2, 'A'},  {0x1EA3, 'a'}, {0x1EA4, 'A'},  {0x1EA5, 'a'},
    {0x1EA6, 'A'},  {0x1EA7, 'a'},  {0x1EA8, 'A'},  {0x1EA9, 'a'}, {0x1EAA, 'A'},  {0x1EAB, 'a'},
    {0x1EAC, 'A'},  {0x1EAD, 'a'},  {0x1EAE, 'A'},  {0x1EAF, 'a'}, {0x1EB0, 'A'},  {0x1EB1, 'a'},
    {0x1EB2, 'A'},  {0x1EB3, 'a'},  {0x1EB4, 'A'},  {0x1EB5, 'a'}, {0x1EB6, 'A'},  {0x1EB7, 'a'},
    {0x1EB8, 'E'},  {0x1EB9, 'e'},  {0x1EBA, 'E'},  {0x1EBB, 'e'}, {0x1EBC, 'E'},  {0x1EBD, 'e'},
    {0x1EBE, 'E'},  {0x1EBF, 'e'},  {0x1EC0, 'E'},  {0x1EC1, 'e'}, {0x1EC2, 'E'},  {0x1EC3, 'e'},
    {0x1EC4, 'E'},  {0x1EC5, 'e'},  {0x1EC6, 'E'},  {0x1EC7, 'e'}, {0x1EC8, 'I'},  {0x1EC9, 'i'},
    {0x1ECA, 'I'},  {0x1ECB, 'i'},  {0x1ECC, 'O'},  {0x1ECD, 'o'}, {0x1ECE, 'O'},  {0x1ECF, 'o'},
    {0x1ED0, 'O'},  {0x1ED1, 'o'},  {0x1ED2, 'O'},  {0x1ED3, 'o'}, {0x1ED4, 'O'},  {0x1ED5, 'o'},
    {0x1ED6, 'O'},  {0x1ED7, 'o'},  {0x1ED8, 'O'},  {0x1ED9, 'o'}, {0x1EDA, 'O'},  {0x1EDB, 'o'},
    {0x1EDC, 'O'},  {0x1EDD, 'o'},  {0x1EDE, 'O'},  {0x1EDF, 'o'}, {0x1EE0, 'O'},  {0x1EE1, 'o'},
    {0x1EE2, 'O'},  {0x1EE3, 'o'},  {0x1EE4, 'U'},  {0x1EE5, 'u'}, {0x1EE6, 'U'},  {0x1EE7, 'u'},
    {0x1EE8, 'U'},  {0x1EE9, 'u'},  {0x1EEA, 'U'},  {0x1EEB, 'u'}, {0x1EEC, 'U'},  {0x1EED, 'u'},
    {0x1EEE, 'U'},  {0x1EEF, 'u'},  {0x1EF0, 'U'},  {0x1EF1, 'u'}, {0x1EF2, 'Y'},  {0x1EF3, 'y'},
    {0x1EF4, 'Y'},  {0x1EF5, 'y'},  {0x1EF6, 'Y'},  {0x1EF7, 'y'}, {0x1EF8, 'Y'},  {0x1EF9, 'y'},
    {0x2000, ' '},  {0x2001, ' '},  {0x2002, ' '},  {0x2003, ' '}, {0x2004, ' '},  {0x2005, ' '},
    {0x2006, ' '},  {0x2007, ' '},  {0x2008, ' '},  {0x2009, ' '}, {0x200A, ' '},  {0x2010, '-'},
    {0x2011, '-'},  {0x2012, '-'},  {0x2013, '-'},  {0x2014, '-'}, {0x2018, '\''}, {0x2019, '\''},
    {0x201A, ','},  {0x201C, '"'},  {0x201D, '"'},  {0x201E, '"'}, {0x2020, '+'},  {0x2022, '.'},
    {0x2026, '.'},  {0x202F, ' '},  {0x2032, '\''}, {0x2035, '`'}, {0x2039, '<'},  {0x203A, '>'},
    {0x2122, 'T'},  {0xFF01, '!'},  {0xFF02, '"'},  {0xFF03, '#'}, {0xFF04, '$'},  {0xFF05, '%'},
    {0xFF06, '&'},  {0xFF07, '\''}, {0xFF08, '('},  {0xFF09, ')'}, {0xFF0A, '*'},  {0xFF0B, '+'},
    {0xFF0C, ','},  {0xFF0D, '-'},  {0xFF0E, '.'},  {0xFF0F, '/'}, {0xFF10, '0'},  {0xFF11, '1'},
    {0xFF12, '2'},  {0xFF13, '3'},  {0xFF14, '4'},  {0xFF15, '5'}, {0xFF16, '6'},  {0xFF17, '7'},
    {0xFF18, '8'},  {0xFF19, '9'},  {0xFF1A, ':'},  {0xFF1B, ';'}, {0xFF1C, '<'},  {0xFF1D, '='},
    {0xFF1E, '>'},  {0xFF1F, '?'},  {0xFF20, '@'},  {0xFF21, 'A'}, {0xFF22, 'B'},  {0xFF23, 'C'},
    {0xFF24, 'D'},  {0xFF25, 'E'},  {0xFF26, 'F'},  {0xFF27, 'G'}, {0xFF28, 'H'},  {0xFF29, 'I'},
    {0xFF2A, 'J'},  {0xFF2B, 'K'},  {0xFF2C, 'L'},  {0xFF2D, 'M'}, {0xFF2E, 'N'},  {0xFF2F, 'O'},
    {0xFF30, 'P'},  {0xFF31, 'Q'},  {0xFF32, 'R'},  {0xFF33, 'S'}, {0xFF34, 'T'},  {0xFF35, 'U'},
    {0xFF36, 'V'},  {0xFF37, 'W'},  {0xFF38, 'X'},  {0xFF39, 'Y'}, {0xFF3A, 'Z'},  {0xFF3B, '['},
    {0xFF3C, '\\'}, {0xFF3D, ']'},  {0xFF3E, '^'},  {0xFF3F, '_'}, {0xFF40, '`'},  {0xFF41, 'a'},
    {0xFF42, 'b'},  {0xFF43, 'c'},  {0xFF44, 'd'},  {0xFF45, 'e'}, {0xFF46, 'f'},  {0xFF47, 'g'},
    {0xFF48, 'h'},  {0xFF49, 'i'},  {0xFF4A, 'j'},  {0xFF4B, 'k'}, {0xFF4C, 'l'},  {0xFF4D, 'm'},
    {0xFF4E, 'n'},  {0xFF4F, 'o'},  {0xFF50, 'p'},  {0xFF51, 'q'}, {0xFF52, 'r'},  {0xFF53, 's'},
    {0xFF54, 't'},  {0xFF55, 'u'},  {0xFF56, 'v'},  {0xFF57, 'w'}, {0xFF58, 'x'},  {0xFF59, 'y'},
    {0xFF5A, 'z'},  {0xFF5B, '{'},  {0xFF5C, '|'},  {0xFF5D, '}'}, {0xFF5E, '~'},
};

// Checks at compile time that the characters strictly increase, which the binary search in
// CaractereVersAscii relies on. The >= also rejects a duplicate, of which the search would find
// only the first.
constexpr bool TableTriee() {
  for (size_t i = 1; i < std::size(KMeilleurAscii); ++i)
    if (KMeilleurAscii[i - 1].Caractere >= KMeilleurAscii[i].Caractere) return false;
  return true;
}
// An entry inserted out of order stops the build here, instead of making some characters silently
// miss their fit at run time.
static_assert(TableTriee());

// The first half of a pair that stands for a character above U+FFFF; it must be followed by a unit
// of EstSurrogatBas to mean anything.
bool EstSurrogatHaut(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool EstSurrogatBas(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Encodes to a single-byte code page; a surrogate pair is one character and
// gives one '?'.
template <class F>
std::vector<uint8_t> EncoderOctet(UStringView ATexte, F AVersOctet) {
  // AVersOctet is called on one unit at a time and must return a byte for whatever it gets,
  // including a lone surrogate, which the three converters used here turn into '?'. A text of 'a',
  // a surrogate pair and 'b' gives three bytes: 'a', '?', 'b'.
  std::vector<uint8_t> r;
  // A unit gives at most one byte, so this room is enough and the vector does not grow during the
  // loop; surrogate pairs make the result shorter than the text.
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end of the
    // text goes to the other branch as an ordinary unit.
    if (EstSurrogatHaut(c) && i + 1 < ATexte.size() && EstSurrogatBas(ATexte[i + 1])) {
      r.push_back('?');
      // Steps over the low half; otherwise the next turn would give it a '?' of its own.
      ++i;
    } else {
      r.push_back(AVersOctet(c));
    }
  }
  return r;
}

}  // namespace

// Total over the 256 bytes: only 0x80 to 0x9F go through the table, and the others are their own
// character. Byte 0x80 gives U+20AC, byte 0xE9 gives U+00E9.
char16_t Cp1252VersCaractere(uint8_t AOctet) {
  if (AOctet >= 0x80 && AOctet < 0xA0) return KCp1252Haut[AOctet - 0x80];
  return AOctet;
}

// The result is below 0x80 in each case, which lets the code page converters use it as a byte
// without a further check. U+00E9 is found and gives 'e'; U+20AC has no entry and gives '?'.
char CaractereVersAscii(char16_t ACaractere) {
  if (ACaractere < 0x80) return static_cast<char>(ACaractere);
  // lower_bound stops at the first entry not below the character, which may be a larger one or the
  // end of the table; the next test therefore checks both before the entry is used.
  auto it = std::lower_bound(std::begin(KMeilleurAscii), std::end(KMeilleurAscii), ACaractere,
                             [](const TMeilleurAscii& e, char16_t c) { return e.Caractere < c; });
  if (it != std::end(KMeilleurAscii) && it->Caractere == ACaractere) return it->Ascii;
  return '?';
}

// Tries an exact byte first and the best fit last, so an accented letter that the page holds keeps
// its accent. U+0153 sits at index 28 of the table and gives 0x9C; U+0101 is not in the page and
// becomes 'a'.
uint8_t CaractereVersCp1252(char16_t ACaractere) {
  // The two ranges where byte and character have the same value. U+0080 to U+009F are left out
  // because most of those bytes stand for other characters here.
  if (ACaractere < 0x80 || (ACaractere >= 0xA0 && ACaractere <= 0xFF))
    return static_cast<uint8_t>(ACaractere);
  // The table follows byte order, not character order, so it is scanned rather than searched by
  // halves. The five control characters it holds are found here too: U+0081 gives 0x81, whereas
  // U+0080 is absent and ends as '?'.
  for (int i = 0; i < 32; ++i)
    if (KCp1252Haut[i] == ACaractere) return static_cast<uint8_t>(0x80 + i);
  return static_cast<uint8_t>(CaractereVersAscii(ACaractere));
}

namespace {

// The upper half of code page 850, from ICU's converter, read once.
struct TTableCp850 {
  // Indexed by the byte minus 0x80; the lower half is plain ASCII and is handled by the callers
  // without the table.
  char16_t Haut[128];
  // Direct lookup by UTF-16 unit, at the price of 64 KB. Zero can mean "none" because the stored
  // bytes are all 0x80 or more.
  uint8_t Inverse[0x10000] = {};  // the byte of a character of the upper half, 0 when none
  // Decodes the 128 upper bytes one by one, then inverts the result. If ICU cannot open the
  // converter, no exception is raised: the upper bytes all decode to '?' and Inverse stays empty,
  // so encoding falls back on the ASCII best fit.
  TTableCp850() {
    UErrorCode e = U_ZERO_ERROR;
    UConverter* c = ucnv_open("ibm-850", &e);
    for (int i = 0; i < 128; ++i) {
      const char o = static_cast<char>(0x80 + i);
      UChar u[4] = {};
      // A fresh status for each byte: ICU functions do nothing when they are handed a status that
      // already holds a failure, so one bad byte would otherwise spoil the rest.
      UErrorCode f = U_ZERO_ERROR;
      // ucnv_toUChars resets the converter before it starts, so no byte is affected by the one
      // before it. A null converter is not passed on and counts as no output.
      const int32_t n = c ? ucnv_toUChars(c, u, 4, &o, 1, &f) : 0;
      // Exactly one unit is required, since a byte has a single slot in Haut and Inverse is
      // indexed by one unit.
      Haut[i] = U_SUCCESS(e) && U_SUCCESS(f) && n == 1 ? char16_t(u[0]) : u'?';
    }
    if (c) ucnv_close(c);
    // Leaves out the '?' put in for a failed byte: recorded here, it would claim an upper byte for
    // an ASCII character. Units below 0x80 are not looked up in Inverse anyway.
    for (int i = 0; i < 128; ++i)
      if (Haut[i] >= 0x80) Inverse[Haut[i]] = static_cast<uint8_t>(0x80 + i);
  }
};

const TTableCp850& TableCp850() {
  // Built at the first use and kept until the process ends. The language makes concurrent first
  // calls wait for a single construction, and the table is const afterwards, so threads can share
  // it without a lock. Being static, its 64 KB do not weigh on the stack.
  static const TTableCp850 LTable;
  return LTable;
}

}  // namespace

// A text of pure ASCII bytes returns from the first branch and does not cause the ICU table to be
// built.
char16_t Cp850VersCaractere(uint8_t AOctet) {
  return AOctet < 0x80 ? char16_t(AOctet) : TableCp850().Haut[AOctet - 0x80];
}

// The same order of preference as CaractereVersCp1252: ASCII as it is, then the page's own byte,
// then the best fit. U+00E9 is in the page and gives 0x82; U+2019 is not and becomes a plain
// apostrophe.
uint8_t CaractereVersCp850(char16_t ACaractere) {
  if (ACaractere < 0x80) return static_cast<uint8_t>(ACaractere);
  // A surrogate has no entry here nor in the best-fit table, so a lone one ends as '?'.
  if (const uint8_t o = TableCp850().Inverse[ACaractere]) return o;
  return static_cast<uint8_t>(CaractereVersAscii(ACaractere));
}

uint32_t TEncodage::CodePage() const {
  switch (FCodage) {
    case ecANSI:
      return 1252;
    case ecASCII:
      return 20127;
    case ecUTF8:
      return 65001;
    case ecUnicode:
      return 1200;
    case ecBigEndianUnicode:
      return 1201;
    case ecOEM850:
      return 850;
  }
  // Reached only if FCodage holds a value outside the enumeration; each enumerator returns above.
  return 0;
}

// The views point to string literals, so they stay valid after the TEncodage is gone. Encoder does
// not write these bytes itself: a caller that wants a mark in its output puts it there first.
std::string_view TEncodage::Preambule() const {
  switch (FCodage) {
    case ecUTF8:
      return std::string_view("\xEF\xBB\xBF", 3);
    case ecUnicode:
      return std::string_view("\xFF\xFE", 2);
    case ecBigEndianUnicode:
      return std::string_view("\xFE\xFF", 2);
    // Covers the three single-byte encodings, OEM850 included.
    default:
      return {};
  }
}

// The single-byte encodings can lose characters and share one loop, differing only in the
// converter passed to it. The UTF-16 forms copy the units as they are, lone surrogates included.
std::vector<uint8_t> TEncodage::Encoder(UStringView ATexte) const {
  switch (FCodage) {
    case ecANSI:
      return EncoderOctet(ATexte, CaractereVersCp1252);
    case ecASCII:
      // The lambda only changes the return type from char to uint8_t; the values are below 0x80,
      // so the cast alters nothing.
      return EncoderOctet(ATexte,
                          [](char16_t c) { return static_cast<uint8_t>(CaractereVersAscii(c)); });
    case ecOEM850:
      return EncoderOctet(ATexte, CaractereVersCp850);
    case ecUTF8: {
      std::string s = VersUtf8(ATexte);
      return std::vector<uint8_t>(s.begin(), s.end());
    }
    case ecUnicode:
    case ecBigEndianUnicode: {
      // Sized in advance, two bytes per unit, because the loop writes by index rather than
      // appending.
      std::vector<uint8_t> r(ATexte.size() * 2);
      const bool LPetit = FCodage == ecUnicode;
      for (size_t i = 0; i < ATexte.size(); ++i) {
        // The bytes are taken by mask and shift, not by copying memory, so the output does not
        // depend on the machine's byte order. U+00E9 gives E9 00 in little-endian order and 00 E9
        // in big-endian.
        uint8_t b0 = static_cast<uint8_t>(ATexte[i] & 0xFF),
                b1 = static_cast<uint8_t>(ATexte[i] >> 8);
        r[2 * i] = LPetit ? b0 : b1;
        r[2 * i + 1] = LPetit ? b1 : b0;
      }
      return r;
    }
  }
  return {};
}

// A byte order mark is not looked for. In UTF-16 it is decoded like any other unit and comes out
// as U+FEFF at the head of the text, so a caller that does not want it must skip the length of
// Preambule first.
UString TEncodage::Decoder(const uint8_t* AOctets, size_t ATaille) const {
  UString r;
  switch (FCodage) {
    case ecANSI:
      // In the single-byte encodings one byte gives one unit, whatever its value, so the final
      // length is known before decoding.
      r.resize(ATaille);
      for (size_t i = 0; i < ATaille; ++i) r[i] = Cp1252VersCaractere(AOctets[i]);
      break;
    case ecASCII:
      r.resize(ATaille);
      // Bytes from 0x80 up have no meaning in US-ASCII. Each becomes '?', so decoding and encoding
      // again does not restore them.
      for (size_t i = 0; i < ATaille; ++i) r[i] = AOctets[i] < 0x80 ? AOctets[i] : u'?';
      break;
    case ecOEM850:
      r.resize(ATaille);
      for (size_t i = 0; i < ATaille; ++i) r[i] = Cp850VersCaractere(AOctets[i]);
      break;
    case ecUTF8:
      r = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
      break;
    case ecUnicode:
    case ecBigEndianUnicode: {
      // An odd final byte is not a character and is dropped.
      r.resize(ATaille / 2);
      const bool LPetit = FCodage == ecUnicode;
      for (size_t i = 0; i < r.size(); ++i) {
        // The index 2 * i + 1 stays below ATaille because r holds ATaille / 2 units: five bytes
        // give two units, and the last byte read is the fourth.
        uint8_t b0 = AOctets[2 * i], b1 = AOctets[2 * i + 1];
        // The bytes are widened to int before the shift, so the high one is not lost. The order
        // comes from FCodage alone: E9 00 read as little-endian gives U+00E9.
        r[i] = LPetit ? char16_t(b0 | (b1 << 8)) : char16_t(b1 | (b0 << 8));
      }
      break;
    }
  }
  return r;
}

// Writes no terminating zero; the returned count is the only mark of the end. Three bytes per unit
// are enough because a unit on its own takes at most three, and a surrogate pair takes four for
// its two units.
size_t EcrireUtf8(UStringView ATexte, char* ASortie) {
  char* o = ASortie;
  const size_t n = ATexte.size();
  for (size_t i = 0; i < n; ++i) {
    // Held in 32 bits because joining a surrogate pair gives values up to U+10FFFF, which a UTF-16
    // unit cannot hold.
    char32_t c = ATexte[i];
    // ASCII is its own UTF-8 form, and this shortcut spares it the surrogate tests below.
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && ATexte[i + 1] >= 0xDC00 &&
        ATexte[i + 1] <= 0xDFFF) {
      // Each half carries ten bits, and the pair counts from 0x10000. D83D DE00 gives 0x10000 +
      // 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
      c = 0x10000 + ((c - 0xD800) << 10) + (ATexte[i + 1] - 0xDC00);
      // The low half is already part of c; left in place, it would be taken for a lone surrogate
      // at the next turn and add a U+FFFD.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // Must come after the pair test, which has already taken the valid pairs. It catches a high
      // half with no low half after it, as well as a low half on its own; the replacement is
      // written as EF BF BD.
      c = 0xFFFD;
    }
    // The first byte tells the length and the following ones carry six bits each. U+00E9 takes two
    // bytes, C3 A9; U+20AC takes three, E2 82 AC.
    if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (c >> 12));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Two units in, four bytes out.
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return static_cast<size_t>(o - ASortie);
}

}  // namespace tessaron
