/*
 * Checks how the client and server host records are written to and read from bytes, in several
 * fixed binary layouts and one XML form. Expected binary buffers are built by hand at the offsets
 * given in tables, compared with what Serialiser returns, then given to Deserialiser, which
 * recognises the form from the bytes and reports it through its second argument. Records are
 * filled with other values before a read, so the tests also show which fields a read replaces and
 * which it keeps. That matters most for refused input, where binary and XML records behave
 * differently.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/EnvoiHost.h"

namespace tessaron {
namespace {

using TOctetsEH = std::vector<uint8_t>;

TOctetsEH OctetsEH(const std::string& s) {
  return TOctetsEH(s.begin(), s.end());
}
std::string TexteEH(const TOctetsEH& o) {
  return std::string(o.begin(), o.end());
}

// Low byte first, whatever the machine: 0x0A0B0C0D is laid down as 0D 0C 0B 0A. The four bytes
// from p must lie inside the buffer, as nothing checks it.
void PoserU32EH(TOctetsEH& b, size_t p, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[p + k] = static_cast<uint8_t>(v >> (8 * k));
}
// An ANSI short string: length byte then the bytes given.
void PoserAnsiEH(TOctetsEH& b, size_t p, const std::string& s) {
  // The length must fit one byte. What follows the text is left alone, so the buffer has to be
  // zeroed beforehand for the tail to match the serialised one.
  b[p] = static_cast<uint8_t>(s.size());
  std::memcpy(b.data() + p + 1, s.data(), s.size());
}
// Each number takes four bytes, so a version of four fills 16: placed at 341 it ends at 357, just
// where the 361-byte layout puts the data server.
void PoserVersionEH(TOctetsEH& b, size_t p, std::initializer_list<uint32_t> n) {
  size_t k = 0;
  for (uint32_t v : n) PoserU32EH(b, p + 4 * k++, v);
}

// The port and the server number have bytes that all differ, so a swapped order or a shifted
// offset shows. In XML the same values read 49317 and 168496141.
TEnvoiHostServeur ServeurEH() {
  TEnvoiHostServeur h;
  h.FGenreProduit = PCV_KIV;
  h.FGenreProcess = GP_Serveur;
  h.FNomApplication = u"Serveur";
  h.FVersion = {24, 0, 3, 7, 9};  // five numbers: the binary layouts carry four
  h.FStrVersion = u"2024.0.3";
  h.FPaysDeDistribution = TypePaysDistribution::BELGIQUE;
  h.FNomFichier = u"base.nbx";
  h.FHost = u"posté";  // é is 0xE9 in the ANSI code page
  h.FPortTCP = 0xC0A5;
  h.FIdentServeurDonnees = 0x0A0B0C0D;
  h.FIdentifiantBase = u"ID-1";
  return h;
}

// Only two version numbers, so the binary layouts must pad with zeros to four. The addresses
// include the largest 32-bit value, and the country is left at its default, which the XML test
// expects to be FRANCE.
TEnvoiHostClient ClientEH() {
  TEnvoiHostClient h;
  h.FGenreProduit = PCV_MALVERO;
  h.FGenreProcess = GP_Client;
  h.FVersion = {24, 1};
  h.FStrVersion = u"2024.1";
  h.FHost = u"client.lycee";
  h.FAdressesIpLocales = {0x0100007F, 0xFFFFFFFF};
  return h;
}

// The server layouts against their offsets; KSans where a layout lacks the
// field.
TEST(EnvoiHost, DispositionsBinairesDuServeur) {
  // Zero can mean absent because offset 0 belongs to the file name in all four layouts, so no
  // optional field starts there.
  constexpr size_t KSans = 0;
  struct TCas {
    TypeVersionHostServeur Version;
    size_t Taille, Port, NomApplication, Version4, Ident;
  } const LCas[] = {
      {VHS_HostServeurOldMv1, 108, 84, KSans, 92, KSans},
      {VHS_HostServeur1, 360, 84, 88, 344, KSans},
      {VHS_HostServeurOldMv, 109, 83, KSans, 89, 105},
      {VHS_HostServeur2, 361, 83, 85, 341, 357},
  };
  const TEnvoiHostServeur h = ServeurEH();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Taille);
    TOctetsEH e(c.Taille, 0);
    // The file name has its length byte and 50 characters, which puts the host at 51; the host has
    // 31 characters, ending at 83. Where the port is at 84, byte 83 is filler and must be zero.
    PoserAnsiEH(e, 0, "base.nbx");
    PoserAnsiEH(e, 51, "post\xE9");
    e[c.Port] = 0xA5;
    e[c.Port + 1] = 0xC0;
    if (c.NomApplication != KSans) PoserAnsiEH(e, c.NomApplication, "Serveur");
    PoserVersionEH(e, c.Version4, {24, 0, 3, 7});
    if (c.Ident != KSans) PoserU32EH(e, c.Ident, 0x0A0B0C0D);
    // The whole buffer is compared, filler and string tails included, so a stray byte anywhere
    // fails. The fifth version number must be dropped.
    EXPECT_EQ(h.Serialiser(c.Version), e);

    // Read back: the layout by its length; what it lacks is kept, and the
    // application name is never taken.
    TEnvoiHostServeur r;
    // Values that are not in the buffer: finding them again after the read proves that the field
    // was kept and not reset.
    r.FNomApplication = u"avant";
    r.FIdentServeurDonnees = 77;
    r.FIdentifiantBase = u"id";
    // Starts as the XML form, which is none of the cases, so the check on v proves that the read
    // set it.
    TypeVersionHostServeur v = VHS_HostServeur;
    ASSERT_TRUE(r.Deserialiser(e, v));
    EXPECT_EQ(v, c.Version);
    EXPECT_EQ(r.FNomFichier, u"base.nbx");
    EXPECT_EQ(r.FHost, u"posté");
    EXPECT_EQ(r.FPortTCP, 0xC0A5);
    EXPECT_EQ(r.FVersion, (TypeVersion{24, 0, 3, 7}));
    // The two layouts without a server number must leave the 77 set above.
    EXPECT_EQ(r.FIdentServeurDonnees, c.Ident != KSans ? 0x0A0B0C0Du : 77u);
    EXPECT_EQ(r.FNomApplication, u"avant");
    EXPECT_EQ(r.FIdentifiantBase, u"id");
  }
}

TEST(EnvoiHost, DispositionsBinairesDuClient) {
  struct TCas {
    TypeVersionHostClient Version;
    size_t Taille, Produit, Host, Version4;
  } const LCas[] = {
      {VHC_HostClientOldMv, 53, 0, 1, 37},
      {VHC_HostClientAvant2012, 305, 0, 1, 289},
      {VHC_HostClientAvant2013, 306, 1, 2, 290},
  };
  const TEnvoiHostClient h = ClientEH();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Taille);
    TOctetsEH e(c.Taille, 0);
    e[0] = GP_Client;
    // Here offset 0 is the process kind, so 0 in the table means that the layout has no product
    // byte.
    if (c.Produit) e[c.Produit] = PCV_MALVERO;
    PoserAnsiEH(e, c.Host, "client.lycee");
    PoserVersionEH(e, c.Version4, {24, 1, 0, 0});
    EXPECT_EQ(h.Serialiser(c.Version), e);

    // The product kind is never taken, not even from the 306-byte layout.
    TEnvoiHostClient r;
    // Differs from the PCV_MALVERO written at offset 1 of the 306-byte layout, so taking the
    // product from the bytes would show.
    r.FGenreProduit = PCV_QT;
    r.FAdressesIpLocales = {5};
    TypeVersionHostClient v = VHC_HostClient;
    ASSERT_TRUE(r.Deserialiser(e, v));
    EXPECT_EQ(v, c.Version);
    EXPECT_EQ(r.FGenreProcess, GP_Client);
    EXPECT_EQ(r.FGenreProduit, PCV_QT);
    EXPECT_EQ(r.FHost, u"client.lycee");
    EXPECT_EQ(r.FVersion, (TypeVersion{24, 1, 0, 0}));
    // No binary client layout carries addresses, so the earlier list has to survive.
    EXPECT_EQ(r.FAdressesIpLocales, std::vector<uint32_t>{5});
  }
}

// A 361-byte record read from its raw bytes: the port at 83, the data server
// at 357, each version integer giving its low byte.
TEST(EnvoiHost, Serveur2DepuisSesOctets) {
  TOctetsEH b(361, 0);
  PoserAnsiEH(b, 51, "srv");
  b[83] = 0x39;
  b[84] = 0x30;  // 12345
  // 0x101 does not fit one byte: its low byte, 1, is what the version keeps.
  PoserVersionEH(b, 341, {0x101, 2, 3, 4});
  // Above 2147483647, so the number must be read as unsigned.
  PoserU32EH(b, 357, 4000000000u);
  TEnvoiHostServeur r;
  TypeVersionHostServeur v = VHS_HostServeur;
  ASSERT_TRUE(r.Deserialiser(b, v));
  EXPECT_EQ(v, VHS_HostServeur2);
  EXPECT_EQ(r.FHost, u"srv");
  EXPECT_EQ(r.FPortTCP, 12345);
  EXPECT_EQ(r.FIdentServeurDonnees, 4000000000u);
  EXPECT_EQ(r.FVersion, (TypeVersion{1, 2, 3, 4}));
}

TEST(EnvoiHost, EnregistrementsBinairesRefuses) {
  // Lengths of no layout, "<?" alone, a string longer than its capacity.
  TOctetsEH LHostTropLong(53, 0);
  // In the 53-byte client layout the host starts at offset 1, so this is its length byte; 32 is
  // more than the string may hold.
  LHostTropLong[1] = 32;
  TOctetsEH LNomFichierTropLong(108, 0);
  // Offset 0 is the length byte of the file name, which holds at most 50 characters before the
  // host begins at 51.
  LNomFichierTropLong[0] = 51;
  // 107 and 110 lie just outside the two neighbouring lengths 108 and 109, so a length has to
  // match exactly. The "<?" pair opens like XML but holds no document.
  const TOctetsEH LServeurs[] = {TOctetsEH(107, 0), TOctetsEH(110, 0), TOctetsEH(), OctetsEH("<?"),
                                 LNomFichierTropLong};
  for (const TOctetsEH& b : LServeurs) {
    // The record is full before the read: a refused binary record must leave its fields as they
    // were. A refused XML record gives no such assurance, as LectureXmlDuClient shows.
    TEnvoiHostServeur r = ServeurEH();
    TypeVersionHostServeur v;
    EXPECT_FALSE(r.Deserialiser(b, v)) << b.size();
    EXPECT_EQ(r.FNomFichier, u"base.nbx");
    EXPECT_EQ(r.FPortTCP, 0xC0A5);
  }
  const TOctetsEH LClients[] = {TOctetsEH(52, 0), TOctetsEH(307, 0), OctetsEH("<?"), LHostTropLong};
  for (const TOctetsEH& b : LClients) {
    TEnvoiHostClient r = ClientEH();
    TypeVersionHostClient v;
    EXPECT_FALSE(r.Deserialiser(b, v)) << b.size();
    EXPECT_EQ(r.FHost, u"client.lycee");
  }

  // A kind of process outside the enumeration reads as unknown.
  TOctetsEH b(53, 0);
  // Offset 0 holds the process kind. The record is still accepted, and the earlier GP_Client is
  // replaced by GP_Inconnu; an unknown name in XML keeps the earlier kind instead.
  b[0] = 200;
  TEnvoiHostClient r = ClientEH();
  TypeVersionHostClient v;
  ASSERT_TRUE(r.Deserialiser(b, v));
  EXPECT_EQ(r.FGenreProcess, GP_Inconnu);
}

// An empty buffer is the sign of a refused layout, which a caller can tell from a real record
// since none of them is empty.
TEST(EnvoiHost, SerialiserHorsDesDispositions) {
  EXPECT_TRUE(ServeurEH().Serialiser(static_cast<TypeVersionHostServeur>(5)).empty());
  EXPECT_TRUE(ClientEH().Serialiser(static_cast<TypeVersionHostClient>(4)).empty());
}

TEST(EnvoiHost, DocumentsXml) {
  // Compared as one string, so the order of elements, the line ends after the declaration and at
  // the end, and the absence of any other spacing are all fixed. XML keeps the five version
  // numbers that binary cuts to four, writes é as two UTF-8 bytes, and leaves out the application
  // name.
  EXPECT_EQ(TexteEH(ServeurEH().Serialiser(VHS_HostServeur)),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root>"
            "<GenreProcess>GP_Serveur</GenreProcess><GenreProduit>PCV_KIV</GenreProduit>"
            "<NumeroVersion>24</NumeroVersion><NumeroVersion>0</NumeroVersion>"
            "<NumeroVersion>3</NumeroVersion><NumeroVersion>7</NumeroVersion>"
            "<NumeroVersion>9</NumeroVersion><StrVersion>2024.0.3</StrVersion>"
            "<PaysDistribution>BELGIQUE</PaysDistribution><NomFichier>base.nbx</NomFichier>"
            "<Host>post\xC3\xA9</Host><PortTcp>49317</PortTcp>"
            "<IdentServeurDonnees>168496141</IdentServeurDonnees>"
            "<IdentifiantBase>ID-1</IdentifiantBase></Root>\r\n");

  TEnvoiHostClient c = ClientEH();
  const std::string LClient = TexteEH(c.Serialiser(VHC_HostClient));
  // Options are written even when there are none, as a lone semicolon; addresses are unsigned
  // decimals, 0x0100007F giving 16777343.
  EXPECT_EQ(LClient,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root>"
            "<GenreProcess>GP_Client</GenreProcess><GenreProduit>PCV_MALVERO</GenreProduit>"
            "<NumeroVersion>24</NumeroVersion><NumeroVersion>1</NumeroVersion>"
            "<StrVersion>2024.1</StrVersion><PaysDistribution>FRANCE</PaysDistribution>"
            "<Host>client.lycee</Host><AdresseIpLocale>16777343</AdresseIpLocale>"
            "<AdresseIpLocale>4294967295</AdresseIpLocale><Options>;</Options></Root>\r\n");
  // Each option name stands between semicolons, so the single one turns ";" into ";MAJ;".
  c.FOptions.Inclure(OL_MiseAJour);
  EXPECT_NE(TexteEH(c.Serialiser(VHC_HostClient)).find("<Options>;MAJ;</Options>"),
            std::string::npos);
}

TEST(EnvoiHost, AllerRetourXml) {
  const TEnvoiHostServeur s = ServeurEH();
  TEnvoiHostServeur rs;
  // A different form from the one written, so that the check below depends on the read having set
  // it.
  TypeVersionHostServeur vs = VHS_HostServeurOldMv1;
  ASSERT_TRUE(rs.Deserialiser(s.Serialiser(VHS_HostServeur), vs));
  EXPECT_EQ(vs, VHS_HostServeur);
  EXPECT_EQ(rs.FGenreProduit, PCV_KIV);
  EXPECT_EQ(rs.FGenreProcess, GP_Serveur);
  EXPECT_EQ(rs.FVersion, s.FVersion);
  EXPECT_EQ(rs.FStrVersion, s.FStrVersion);
  EXPECT_EQ(rs.FPaysDeDistribution, TypePaysDistribution::BELGIQUE);
  EXPECT_EQ(rs.FNomFichier, s.FNomFichier);
  EXPECT_EQ(rs.FHost, s.FHost);
  EXPECT_EQ(rs.FPortTCP, s.FPortTCP);
  EXPECT_EQ(rs.FIdentServeurDonnees, s.FIdentServeurDonnees);
  // The application name is not compared because the XML form does not carry it.
  EXPECT_EQ(rs.FIdentifiantBase, s.FIdentifiantBase);

  TEnvoiHostClient c = ClientEH();
  c.FOptions.Inclure(OL_MiseAJour);
  TEnvoiHostClient rc;
  TypeVersionHostClient vc = VHC_HostClientOldMv;
  ASSERT_TRUE(rc.Deserialiser(c.Serialiser(VHC_HostClient), vc));
  EXPECT_EQ(vc, VHC_HostClient);
  EXPECT_EQ(rc.FGenreProduit, PCV_MALVERO);
  EXPECT_EQ(rc.FHost, c.FHost);
  EXPECT_EQ(rc.FAdressesIpLocales, c.FAdressesIpLocales);
  EXPECT_TRUE(rc.FOptions.Contient(OL_MiseAJour));
}

// XML client records: whether each reads, and what it leaves in the record.
TEST(EnvoiHost, LectureXmlDuClient) {
  const std::string LDebut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>";
  const std::string LGenres =
      "<GenreProcess>GP_Relais</GenreProcess><GenreProduit>PCV_QT</GenreProduit>";
  // The columns after Lu give the state of the record even when the read is refused. With
  // addresses "abc" then "9", the result is false, yet the list has become {9}: the first address
  // element replaces the old list, the bad one adds nothing, and reading goes on. For versions 2,
  // "x" and 256, the unreadable one and the one too large for a byte each leave a 0, giving {2, 0,
  // 0}.
  struct TCas {
    const char* Nom;
    std::string Corps;
    bool Lu;
    TypeGenreProcess Genre;
    TypeProduitCorvalis Produit;
    const char16_t* Host;
    std::vector<uint32_t> Adresses;
    bool MiseAJour;
    TypeVersion Version;
  } const LCas[] = {
      {"complet",
       LGenres + "<NumeroVersion>3</NumeroVersion><Host>h</Host>"
                 "<AdresseIpLocale> 7 </AdresseIpLocale><Options>;X;MAJ;</Options>",
       true,
       GP_Relais,
       PCV_QT,
       u"h",
       {7},
       true,
       {3}},
      {"adresse abc lue mais refusée",
       LGenres + "<Host>h</Host><AdresseIpLocale>abc</AdresseIpLocale>"
                 "<AdresseIpLocale>9</AdresseIpLocale>",
       false,
       GP_Relais,
       PCV_QT,
       u"h",
       {9},
       false,
       {1}},
      {"adresse au-delà de 32 bits",
       LGenres + "<Host>h</Host><AdresseIpLocale>4294967296</AdresseIpLocale>",
       false,
       GP_Relais,
       PCV_QT,
       u"h",
       {},
       false,
       {1}},
      {"sans GenreProcess",
       "<GenreProduit>PCV_QT</GenreProduit><Host>h</Host>",
       false,
       GP_Client,
       PCV_QT,
       u"h",
       {1},
       false,
       {1}},
      {"sans Host", LGenres, false, GP_Relais, PCV_QT, u"avant", {1}, false, {1}},
      {"noms inconnus ou en minuscules",
       "<GenreProcess>GP_Martien</GenreProcess><GenreProduit>pcv_kiv</GenreProduit><Host>h</Host>",
       true,
       GP_Client,
       PCV_KIV,
       u"h",
       {1},
       false,
       {1}},
      {"numéro de version illisible",
       LGenres + "<NumeroVersion>2</NumeroVersion><NumeroVersion>x</NumeroVersion>"
                 "<NumeroVersion>256</NumeroVersion><Host>h</Host>",
       false,
       GP_Relais,
       PCV_QT,
       u"h",
       {1},
       false,
       {2, 0, 0}},
      {"MAJ sans ses points-virgules",
       LGenres + "<Host>h</Host><Options>MAJ;</Options>",
       true,
       GP_Relais,
       PCV_QT,
       u"h",
       {1},
       false,
       {1}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TEnvoiHostClient r;
    // The starting state is what the cases expect for elements that are missing or whose name is
    // unknown: GP_Client, "avant", address 1, version 1. A caller that gets false must not rely on
    // the record, since it may mix old and new values.
    r.FGenreProcess = GP_Client;
    r.FGenreProduit = PCV_NEBRIX;
    r.FHost = u"avant";
    r.FAdressesIpLocales = {1};
    r.FOptions.Inclure(OL_MiseAJour);
    r.FVersion = {1};
    // The MiseAJour column counts only for documents with an Options element. There the old option
    // is replaced: "MAJ;" without its leading semicolon is not recognised, and the option set
    // above ends up cleared.
    const bool LAvecOptions = c.Corps.find("<Options>") != std::string::npos;
    TypeVersionHostClient v;
    EXPECT_EQ(r.Deserialiser(OctetsEH(LDebut + c.Corps + "</Root>"), v), c.Lu);
    // Set for refused documents too, so v tells the form of the input and not whether it was read.
    EXPECT_EQ(v, VHC_HostClient);
    EXPECT_EQ(r.FGenreProcess, c.Genre);
    EXPECT_EQ(r.FGenreProduit, c.Produit);
    EXPECT_EQ(r.FHost, c.Host);
    EXPECT_EQ(r.FAdressesIpLocales, c.Adresses);
    // Absent options keep theirs.
    EXPECT_EQ(r.FOptions.Contient(OL_MiseAJour), LAvecOptions ? c.MiseAJour : true);
    EXPECT_EQ(r.FVersion, c.Version);
  }
}

TEST(EnvoiHost, LectureXmlDuServeur) {
  const std::string LDebut =
      "<?xml version=\"1.0\"?><Root><GenreProcess>GP_Serveur</GenreProcess>"
      "<GenreProduit>PCV_KIV</GenreProduit><PaysDistribution>MAROC</PaysDistribution>";
  // Lacks IdentifiantBase on purpose: the first case adds it and the second, using this text
  // alone, must be refused.
  const std::string LChamps =
      "<NomFichier>b</NomFichier><Host>h</Host><PortTcp>80</PortTcp>"
      "<IdentServeurDonnees>4</IdentServeurDonnees>";
  struct TCas {
    const char* Nom;
    std::string Corps;
    bool Lu;
  } const LCas[] = {
      {"complet", LChamps + "<IdentifiantBase>i</IdentifiantBase>", true},
      {"sans IdentifiantBase", LChamps, false},
      {"sans PortTcp",
       "<NomFichier>b</NomFichier><Host>h</Host><IdentServeurDonnees>4</IdentServeurDonnees>"
       "<IdentifiantBase>i</IdentifiantBase>",
       false},
      {"port au-delà de 16 bits",
       "<NomFichier>b</NomFichier><Host>h</Host><PortTcp>65536</PortTcp>"
       "<IdentServeurDonnees>4</IdentServeurDonnees><IdentifiantBase>i</IdentifiantBase>",
       false},
      {"numéro de serveur négatif",
       "<NomFichier>b</NomFichier><Host>h</Host><PortTcp>80</PortTcp>"
       "<IdentServeurDonnees>-4</IdentServeurDonnees><IdentifiantBase>i</IdentifiantBase>",
       false},
  };
  // Required elements are removed or spoilt one at a time. 65536 is the first value that 16 bits
  // cannot hold, and -4 is refused because the server number is unsigned.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TEnvoiHostServeur r;
    TypeVersionHostServeur v;
    EXPECT_EQ(r.Deserialiser(OctetsEH(LDebut + c.Corps + "</Root>"), v), c.Lu);
    EXPECT_EQ(v, VHS_HostServeur);
    // Country and host come before the faulty or missing element in these documents, and stay in
    // the record although the read returns false.
    EXPECT_EQ(r.FPaysDeDistribution, TypePaysDistribution::MAROC);
    EXPECT_EQ(r.FHost, u"h");
  }
}

// Documents from outside: malformed, oversized, or reaching for an external
// entity, are refused or read without loading anything.
TEST(EnvoiHost, DocumentsXmlHostiles) {
  const std::string LCorps =
      "<Root><GenreProcess>GP_Client</GenreProcess><GenreProduit>PCV_KIV</GenreProduit>"
      "<Host>&e;</Host></Root>";
  TEnvoiHostClient r;
  TypeVersionHostClient v;
  // The result is not checked, because a refusal and a read that leaves the entity out are both
  // acceptable; only the content of the host matters.
  r.Deserialiser(OctetsEH("<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY e SYSTEM "
                          "\"file:///etc/passwd\">]>" +
                          LCorps),
                 v);
  EXPECT_EQ(r.FHost.find(u"root:"), UString::npos);

  // An element left open, then a second root, then a declaration cut short: each has to give false
  // and not throw.
  EXPECT_FALSE(r.Deserialiser(OctetsEH("<?xml version=\"1.0\"?><Root><Host>"), v));
  EXPECT_FALSE(r.Deserialiser(OctetsEH("<?xml version=\"1.0\"?><Root/><Root/>"), v));
  EXPECT_FALSE(r.Deserialiser(OctetsEH("<?x"), v));

  // Deep nesting within the size allowed reads without exhausting the stack.
  std::string LProfond =
      "<?xml version=\"1.0\"?><Root><GenreProcess>GP_Client</GenreProcess>"
      "<GenreProduit>PCV_KIV</GenreProduit><Host>";
  // 12,000 opening tags of three bytes and as many closing tags of four make 84,000 bytes, so the
  // document stays under the 102,400 allowed and its depth alone is tested.
  for (int k = 0; k < 12000; ++k) LProfond += "<a>";
  for (int k = 0; k < 12000; ++k) LProfond += "</a>";
  EXPECT_TRUE(r.Deserialiser(OctetsEH(LProfond + "</Host></Root>"), v));
  // The nested elements hold no text, so the host reads as empty and the record is still accepted:
  // Host has to be present, not filled.
  EXPECT_EQ(r.FHost, u"");

  // One byte over the largest record the order carries.
  std::string LGros =
      "<?xml version=\"1.0\"?><Root><GenreProcess>GP_Client</GenreProcess>"
      "<GenreProduit>PCV_KIV</GenreProduit><Host>h</Host><StrVersion>";
  const std::string LFin = "</StrVersion></Root>";
  // Pads the version text so that the start, the padding and the end add up to exactly
  // KTailleMaxEnvoiHost. The sizes are unsigned, so the fixed parts must stay shorter than that
  // limit or the subtraction would wrap.
  LGros.append(KTailleMaxEnvoiHost - LGros.size() - LFin.size(), 'a');
  EXPECT_TRUE(r.Deserialiser(OctetsEH(LGros + LFin), v));
  // The document stays well formed; only its length has changed, so the refusal can come from
  // nothing else.
  LGros += 'a';
  EXPECT_FALSE(r.Deserialiser(OctetsEH(LGros + LFin), v));
}

// The answer takes a form that the client can read: only a client that sent XML is answered in
// XML. Two client layouts share the 361-byte answer, and the two server layouts without a server
// number are not chosen for any client here.
TEST(EnvoiHost, VersionDuServeurSelonLeClient) {
  const std::pair<TypeVersionHostClient, TypeVersionHostServeur> LTable[] = {
      {VHC_HostClientOldMv, VHS_HostServeurOldMv},
      {VHC_HostClientAvant2012, VHS_HostServeur2},
      {VHC_HostClientAvant2013, VHS_HostServeur2},
      {VHC_HostClient, VHS_HostServeur},
  };
  // The client layout is printed as a number so that a failure tells which row of the table it
  // came from.
  for (auto [c, s] : LTable) EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(c), s) << int(c);
}

}  // namespace
}  // namespace tessaron
