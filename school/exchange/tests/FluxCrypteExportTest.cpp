// The encrypted container read back by outside tools: xmllint checks both
// versions (version 2 against a schema written from the format), openssl
// unwraps every content key with the recipient's private key and deciphers
// the content into a zip that unzip tests; the clear and enciphered texts,
// the digests, the edge cases, a golden version 2, and a failed production
// that leaves the previous file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/exchange/FluxCrypteExport.h"

namespace tessaron {
namespace {

// 28 December 2026, 14:05:09 UTC.
class THorlogeFixe : public IHorlogeMurale {
 public:
  // Every reading gives the same instant, so a production in version 1 is expected to carry
  // 28/12/26 14:05 and one in version 2 2026-12-28T14:05:09, whatever the day of the run.
  TInstantMural Maintenant() override { return TInstantMural(std::chrono::seconds(1798466709)); }
};

// The helpers go from the XML back to the clear text without asking the exporter: Cle makes an RSA
// pair with openssl, Deballer opens a wrapped key with the private half, and Clair deciphers one
// element with the key and vector found in it. The base SetUp comes first and its TearDown last,
// so the folder outlives the rest of the fixture's work.
class ConteneurChiffre : public essai::DossierEssai {
 protected:
  // The two halves of one recipient: the PEM file holds the private key and stays with the test,
  // while Infos carries the public modulus, exponent and name that the exporter is given.
  struct TCle {
    std::string Fichier;
    TypeInfosDestinataireExport Infos;
  };
  void SetUp() override {
    DossierEssai::SetUp();
    // The expected dates are written in UTC. The C library keeps its own copy of the zone, so
    // tzset must follow each change of TZ, here and again when the variable is given back.
    FFuseau.emplace("TZ", "UTC");
    tzset();
  }
  void TearDown() override {
    // The key generator is set through a static call and so outlasts the exporter that used it.
    // Without this reset the fixed key of one test would reach the next, even when the first one
    // stopped on a failed ASSERT.
    TFluxCrypteExport::SetGenerateurClesEssai(nullptr);
    // The variable is restored before tzset is called, otherwise the library would read the test's
    // zone once more.
    FFuseau.reset();
    tzset();
    DossierEssai::TearDown();
  }
  essai::TResultatOutil Outil(std::vector<std::string> a) {
    return essai::LancerOutil(std::move(a), Chemin());
  }
  // Generates the private key in a PEM file, then asks openssl for the modulus and turns its
  // hexadecimal text into the integer that the exporter takes. The fixed width of 256 bytes means
  // that ABits must not exceed 2048.
  TCle Cle(const std::string& ANom, int ABits, uint32_t AExposant) {
    TCle c;
    c.Fichier = Chemin(ANom + ".pem");
    EXPECT_EQ(Outil({"openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt",
                     "rsa_keygen_bits:" + std::to_string(ABits), "-pkeyopt",
                     "rsa_keygen_pubexp:" + std::to_string(AExposant), "-out", c.Fichier})
                  .Code,
              0);
    auto r = Outil({"openssl", "rsa", "-in", c.Fichier, "-noout", "-modulus"});
    // openssl prints one line of the form Modulus=C3A1..., so the digits start after the equals
    // sign; the loop below drops the line end.
    std::string h = r.Sortie.substr(r.Sortie.find('=') + 1);
    while (!h.empty() && !std::isxdigit(uint8_t(h.back()))) h.pop_back();
    // Pads on the left to 512 digits, the 256 bytes read below. A 2047-bit modulus still has 512
    // digits, with a first one between 4 and 7; a shorter number would otherwise have its digits
    // paired and placed wrongly.
    h.insert(0, 512 - h.size(), '0');
    std::vector<uint8_t> o(256);
    for (size_t i = 0; i < 256; ++i) o[i] = uint8_t(std::stoul(h.substr(2 * i, 2), nullptr, 16));
    OctetsVersEntier(o.data(), 64, c.Infos.Modulo.data());
    // Both exponents used by the tests, 37 and 65537, fit in the first element; the others keep
    // their initial value.
    c.Infos.Exposant[0] = AExposant;
    c.Infos.Nom = DepuisUtf8(ANom);
    return c;
  }
  // The bytes that openssl's private key gives back from a wrapped key.
  std::string Deballer(const TCle& c, const std::string& ABase64) {
    auto b = DecoderBase64(ABase64);
    EXPECT_TRUE(b);
    Ecrire("cle.bin", std::string(b->begin(), b->end()));
    // With no padding option, pkeyutl expects PKCS#1 v1.5, so this step succeeds if the exporter
    // wrapped the key with that padding and with the matching public key.
    EXPECT_EQ(Outil({"openssl", "pkeyutl", "-decrypt", "-inkey", c.Fichier, "-in",
                     Chemin("cle.bin"), "-out", Chemin("bloc.bin")})
                  .Code,
              0);
    // The two file names serve again at each call, so the result is read into memory before
    // another unwrapping replaces it.
    return Lire("bloc.bin");
  }
  static std::string Hexa(const std::string& o) {
    return VersUtf8(OctetsEnHexa(o.data(), o.size()));
  }
  // The clear text of an enciphered element.
  static std::string Clair(const std::string& ACle, const std::string& AVecteur,
                           const char* ABase64) {
    // Tells an element with no text from one that holds an enciphered empty text. The second still
    // has a block of 16 bytes of padding and comes back as an empty string, while the first gives
    // this marker.
    if (!*ABase64) return "(vide)";
    auto b = DecoderBase64(ABase64);
    // Key and vector travel as TGUID values, which here are plain holders of 16 bytes: both
    // strings must therefore have at least 16 bytes.
    TChiffreurAES128 c(TGUID::DepuisOctets(reinterpret_cast<const uint8_t*>(ACle.data())),
                       CRYPT_MODE_CBC);
    c.SetVecteurInitialisation(
        TGUID::DepuisOctets(reinterpret_cast<const uint8_t*>(AVecteur.data())));
    auto r = c.Dechiffrer(*b);
    return std::string(r.begin(), r.end());
  }
  std::string Zip() {
    // A real archive made by another tool, with one entry that compresses well (5000 times the
    // same letter) and one that holds each byte value from 0 to 255, so a conversion to text on
    // the way would damage it.
    EXPECT_EQ(Outil({"/usr/bin/python3", "-c",
                     "import sys, zipfile\n"
                     "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                     "  z.writestr('KIV_MATIERE.XML', 'x' * 5000)\n"
                     "  z.writestr('KIV_CLASSE.DBF', bytes(range(256)))\n",
                     Chemin("contenu.zip")})
                  .Code,
              0);
    return Lire("contenu.zip");
  }
  std::optional<essai::TVariableEnvironnement> FFuseau;
  // Declared before the substitution that refers to it, so it is built first and destroyed last.
  THorlogeFixe FHorloge;
  TSubstitutionHorlogeMurale FSubstitution{FHorloge};
};

// Follows one production in version 1 from the file to the clear zip: the wrapped keys give the
// key and vector, these open CONTENU and the small elements, and each result is compared with what
// went in.
TEST_F(ConteneurChiffre, Version1LuParOpensslXmllintEtUnzip) {
  // The two recipients differ in modulus size and exponent, so the wrapping is tried on a modulus
  // whose top bit is zero and on an exponent other than 65537.
  const TCle a = Cle("CORVALIS", 2048, 65537), b = Cle("AC-RENNES", 2047, 37);
  TMemoryStream LContenu;
  const std::string LZip = Zip();
  LContenu.WriteBuffer(LZip.data(),
                       int64_t(LZip.size()));  // the position is at the end: read from 0
  TFluxCrypteExport f(SEEIE_ExportENTV1, u"1234-5", u"admin", u"0350001A;0350002B", u"MACHINE-1",
                      u"Lycée Été", u"35000 Rennes");
  f.AjouterDestinataireExport(a.Infos);
  f.AjouterDestinataireExport(b.Infos);
  f.StreamACrypte(&LContenu);
  f.ProduireDansFichier(CheminU("export.xml"));
  EXPECT_EQ(Outil({"xmllint", "--noout", Chemin("export.xml")}).Code, 0);
  // The mask keeps the permission bits alone; the file must be readable and writable by its owner
  // and by nobody else.
  EXPECT_EQ(
      std::filesystem::status(Chemin("export.xml")).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file(Chemin("export.xml").c_str()));
  const pugi::xml_node r = d.child("EXPORT_CORVALIS");
  // The whole list of names is compared, so a missing, extra or moved element fails as well as a
  // renamed one.
  std::vector<std::string> LNoms;
  for (pugi::xml_node n : r.children()) LNoms.push_back(n.name());
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{"VERSION", "CLES", "VERIFICATION", "LONGUEUR", "CONTENU",
                                      "DATEHEURE", "UTILISATEUR", "RNE", "IDENTIFIANTMACHINE",
                                      "NOMETABLISSEMENT", "CODEPOSTALVILLE", "IDENTIFIANTCLIENT"}));
  EXPECT_STREQ(r.child_value("VERSION"), "1.0");
  // Each wrapped key: 344 characters in five lines, 48 bytes ending in the
  // MD5 of the first 32, the same key and vector for both recipients.
  std::string LBlocs[2];
  int i = 0;
  for (const TCle* c : {&a, &b}) {
    // In version 1 the recipient's name is the name of the element under CLES, while version 2
    // puts it in an attribute.
    const std::string t = r.child("CLES").child_value(VersUtf8(c->Infos.Nom).c_str());
    std::string LSans;
    for (char x : t)
      if (x != '\r' && x != '\n') LSans += x;
    // A 2048-bit or 2047-bit key wraps into 256 bytes; Base64 turns these into 86 groups of four
    // characters, 86 x 4 = 344, once the line ends are removed.
    EXPECT_EQ(LSans.size(), 344u);
    LBlocs[i] = Deballer(*c, t);
    // Stops here on a wrong size, because the cuts below count on the layout: 16 bytes of key, 16
    // of vector, 16 of MD5.
    ASSERT_EQ(LBlocs[i].size(), 48u);
    const auto LMd5 = CalculerMD5(LBlocs[i].data(), 32).Octets();
    EXPECT_EQ(LBlocs[i].substr(32), std::string(LMd5.begin(), LMd5.end()));
    ++i;
  }
  EXPECT_EQ(LBlocs[0], LBlocs[1]);
  // The std::string on the right makes this a comparison of texts; two plain character pointers
  // would be compared by address.
  EXPECT_NE(r.child("CLES").child_value("CORVALIS"),
            std::string(r.child("CLES").child_value("AC-RENNES")));
  const std::string LCle = LBlocs[0].substr(0, 16), LVecteur = LBlocs[0].substr(16, 16);

  auto LChiffre = DecoderBase64(r.child_value("CONTENU"));
  Ecrire("contenu.bin", std::string(LChiffre->begin(), LChiffre->end()));
  // -K and -iv give the raw key and vector in hexadecimal, so openssl derives nothing from a
  // password and expects no salt header. It also removes the block padding, which is why rendu.zip
  // can be compared with the source byte for byte.
  ASSERT_EQ(Outil({"openssl", "enc", "-d", "-aes-128-cbc", "-K", Hexa(LCle), "-iv", Hexa(LVecteur),
                   "-in", Chemin("contenu.bin"), "-out", Chemin("rendu.zip")})
                .Code,
            0);
  EXPECT_EQ(Lire("rendu.zip"), LZip);
  EXPECT_EQ(Outil({"unzip", "-t", Chemin("rendu.zip")}).Code, 0);

  const auto LSha = CalculerSHA256(LZip.data(), LZip.size());
  // The digest is that of the clear zip, not of the enciphered content, so a recipient checks it
  // after deciphering.
  EXPECT_EQ(r.child_value("VERIFICATION"), EncoderBase64Lignes(LSha.data(), LSha.size()));
  // The length too is that of the clear zip, in decimal; the enciphered content is longer because
  // of its padding.
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("LONGUEUR")), std::to_string(LZip.size()));
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("DATEHEURE")), "28/12/26 14:05");
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("UTILISATEUR")), "admin");
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("RNE")), "0350001A;0350002B");
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("NOMETABLISSEMENT")), "Lycée Été");
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("CODEPOSTALVILLE")), "35000 Rennes");
  // The expected digest is rebuilt here from the fixed prefix followed by the machine name,
  // independently of the exporter. The client identifier below is compared through the exporter's
  // own function instead, which ties the element to that function.
  const auto LMachine = CalculerSHA256Texte(u"3b8e05a7c2f91d64e0b7a35c8f2d69e14a07c3b6MACHINE-1");
  EXPECT_EQ(r.child_value("IDENTIFIANTMACHINE"), VersUtf8(OctetsEnHexa32(LMachine)));
  EXPECT_EQ(r.child_value("IDENTIFIANTCLIENT"),
            VersUtf8(TFluxCrypteExport::EmpreinteIdentifiant(u"1234-5")));

  // A second production: new key and vector, same identifier digests.
  TMemoryStream LAutre;
  // The same exporter, stream and recipients serve again, so the differences checked below come
  // from the fresh key and vector and not from the input. It also shows that a first production
  // does not use up the content.
  f.ProduireDansStreamXML(LAutre);
  pugi::xml_document d2;
  ASSERT_TRUE(d2.load_buffer(LAutre.Memory(), size_t(LAutre.GetSize())));
  const pugi::xml_node r2 = d2.child("EXPORT_CORVALIS");
  for (const char* e :
       {"LONGUEUR", "CONTENU", "DATEHEURE", "UTILISATEUR", "RNE", "NOMETABLISSEMENT"})
    EXPECT_STRNE(r.child_value(e), r2.child_value(e)) << e;
  EXPECT_STREQ(r.child_value("IDENTIFIANTMACHINE"), r2.child_value("IDENTIFIANTMACHINE"));
}

TEST_F(ConteneurChiffre, CasLimites) {
  // With no recipient there is no wrapped key to open, so the key and vector must be known
  // beforehand: 00 to 0F and A0 to AF.
  TFluxCrypteExport::SetGenerateurClesEssai([](TGUID& k, TGUID& v) {
    uint8_t o[16];
    for (int i = 0; i < 16; ++i) o[i] = uint8_t(i);
    k = TGUID::DepuisOctets(o);
    for (int i = 0; i < 16; ++i) o[i] = uint8_t(0xA0 + i);
    v = TGUID::DepuisOctets(o);
  });
  // The length is given because the first byte is zero; built from the literal alone, the string
  // would end before it began.
  const std::string LCle("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16);
  std::string LVecteur;
  for (int i = 0; i < 16; ++i) LVecteur += char(0xA0 + i);
  TMemoryStream LVide;
  TFluxCrypteExport f(SEEIE_ExportENTV1, u"", u"", u"", u"", u"", u"");
  f.StreamACrypte(&LVide);
  TMemoryStream o;
  f.ProduireDansStreamXML(o);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_buffer(o.Memory(), size_t(o.GetSize())));
  const pugi::xml_node r = d.child("EXPORT_CORVALIS");
  EXPECT_TRUE(r.child("CLES"));
  // CLES stays in the document without recipients, but has no child at all.
  EXPECT_FALSE(r.child("CLES").first_child());
  // Empty content still gives one full block of padding, hence 16 bytes, and LONGUEUR is the
  // enciphered text 0 rather than an empty element.
  EXPECT_EQ(DecoderBase64(r.child_value("CONTENU"))->size(), 16u);
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("CONTENU")), "");
  EXPECT_EQ(Clair(LCle, LVecteur, r.child_value("LONGUEUR")), "0");
  EXPECT_STREQ(r.child_value("VERIFICATION"), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  // An empty text is not enciphered: its element is present with nothing in it, unlike CONTENU
  // above, which gets a padding block.
  for (const char* e : {"UTILISATEUR", "RNE", "NOMETABLISSEMENT", "CODEPOSTALVILLE"}) {
    EXPECT_TRUE(r.child(e)) << e;
    EXPECT_STREQ(r.child_value(e), "") << e;
  }
  // The declaration is exactly 38 characters long, so the comparison also shows that nothing, such
  // as a byte order mark, comes before it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o.Memory()), 38),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

// Version 2 pinned byte for byte (key, vector and clock fixed; no
// recipient, whose padding is random), then with two recipients checked
// against the schema.
TEST_F(ConteneurChiffre, Version2ReferenceEtSchema) {
  TFluxCrypteExport::SetGenerateurClesEssai([](TGUID& k, TGUID& v) {
    uint8_t o[16] = {};
    k = TGUID::DepuisOctets(o);
    v = TGUID::DepuisOctets(o);
  });
  TMemoryStream LContenu(std::vector<uint8_t>{'a', 'b', 'c'});
  TFluxCrypteExport f(SEEIE_ExportENTV2, u"1", u"u", u"0350001A", u"M", u"Collège & Co", u"35000");
  f.StreamACrypte(&LContenu);
  TMemoryStream o;
  f.ProduireDansStreamXML(o);
  const std::string LTexte(reinterpret_cast<const char*>(o.Memory()), size_t(o.GetSize()));
  // Compared with version 1, the establishment's name and town are in the clear, the user, length
  // and identifiers are gone, and the code element is called UAI. CONTENU holds 24 characters, the
  // 16 bytes that the three bytes of content fill once padded. The ampersand of the name must come
  // out escaped.
  EXPECT_EQ(LTexte,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<EXPORT_CORVALIS xmlns=\"http://schemas.tessaron.org/conteneurexportchiffre\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://schemas.tessaron.org/conteneurexportchiffre "
            "http://telechargement.tessaron.org/export/ConteneurExportChiffre.xsd\">"
            "<VERSION>1.0</VERSION><CLES/><CONTENU>l2qZX5TPTB4ktuL7Bn56aQ==</"
            "CONTENU><VERIFICATION>ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=</VERIFICATION>"
            "<DATEHEURE>2026-12-28T14:05:09</DATEHEURE><UAI>0350001A</UAI>"
            "<NOMETABLISSEMENT>Collège &amp; "
            "Co</NOMETABLISSEMENT><CODEPOSTALVILLE>35000</CODEPOSTALVILLE>"
            "</EXPORT_CORVALIS>");

  // Fresh keys from here on: the same exporter now gets recipients, and its next production goes
  // to a file.
  TFluxCrypteExport::SetGenerateurClesEssai(nullptr);
  const TCle a = Cle("CORVALIS", 2048, 65537), b = Cle("Sopra", 2048, 37);
  f.AjouterDestinataireExport(a.Infos);
  f.AjouterDestinataireExport(b.Infos);
  f.ProduireDansFichier(CheminU("v2.xml"));
  // The sequence fixes the order of the elements as well as their types. LOGICIEL is optional and
  // CLES accepts any number of PARTENAIRE, each a Base64 text with a required NOM.
  Ecrire("conteneur.xsd",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
         "targetNamespace=\"http://schemas.tessaron.org/conteneurexportchiffre\" "
         "xmlns=\"http://schemas.tessaron.org/conteneurexportchiffre\" "
         "elementFormDefault=\"qualified\">\n"
         " <xs:element name=\"EXPORT_CORVALIS\"><xs:complexType><xs:sequence>\n"
         "  <xs:element name=\"VERSION\" type=\"xs:string\"/>\n"
         "  <xs:element name=\"LOGICIEL\" type=\"xs:string\" minOccurs=\"0\"/>\n"
         "  <xs:element name=\"CLES\"><xs:complexType><xs:sequence>\n"
         "   <xs:element name=\"PARTENAIRE\" minOccurs=\"0\" "
         "maxOccurs=\"unbounded\"><xs:complexType>\n"
         "    <xs:simpleContent><xs:extension base=\"xs:base64Binary\">\n"
         "     <xs:attribute name=\"NOM\" type=\"xs:string\" use=\"required\"/>\n"
         "    </xs:extension></xs:simpleContent></xs:complexType></xs:element>\n"
         "  </xs:sequence></xs:complexType></xs:element>\n"
         "  <xs:element name=\"CONTENU\" type=\"xs:base64Binary\"/>\n"
         "  <xs:element name=\"VERIFICATION\" type=\"xs:base64Binary\"/>\n"
         "  <xs:element name=\"DATEHEURE\" type=\"xs:dateTime\"/>\n"
         "  <xs:element name=\"UAI\" type=\"xs:string\"/>\n"
         "  <xs:element name=\"NOMETABLISSEMENT\" type=\"xs:string\"/>\n"
         "  <xs:element name=\"CODEPOSTALVILLE\" type=\"xs:string\"/>\n"
         " </xs:sequence></xs:complexType></xs:element>\n"
         "</xs:schema>\n");
  EXPECT_EQ(
      Outil({"xmllint", "--noout", "--schema", Chemin("conteneur.xsd"), Chemin("v2.xml")}).Code, 0);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file(Chemin("v2.xml").c_str()));
  const pugi::xml_node LCles = d.child("EXPORT_CORVALIS").child("CLES");
  std::vector<std::string> LNoms;
  for (pugi::xml_node p : LCles.children("PARTENAIRE")) LNoms.push_back(p.attribute("NOM").value());
  EXPECT_EQ(LNoms, (std::vector<std::string>{"CORVALIS", "Sopra"}));
  // The last entry belongs to the second recipient added, so it is b's private key that must open
  // it.
  EXPECT_EQ(Deballer(b, LCles.last_child().child_value()).size(), 48u);
}

class TInformationApplicationEssai : public TObjetInterfacable,
                                     public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  // Five numbers are given so that the cut to four can be seen: the last one, 5, must not appear
  // in 26.1.3.4.
  TypeVersion GetVersion() override { return {26, 1, 3, 4, 5}; }
};

// "LOGICIEL" after "VERSION" in both versions when the application names
// itself: its name and its version cut to four numbers; absent otherwise.
TEST_F(ConteneurChiffre, LogicielSelonLApplication) {
  TMemoryStream LContenu;
  for (auto s : {SEEIE_ExportENTV1, SEEIE_ExportENTV2}) {
    TFluxCrypteExport f(s, u"", u"", u"", u"", u"", u"");
    f.StreamACrypte(&LContenu);
    // Produces once and returns the name of the element after VERSION, then the text of LOGICIEL.
    // Without an application the second element is CLES and the text is empty, hence CLES=.
    auto Logiciel = [&] {
      TMemoryStream o;
      f.ProduireDansStreamXML(o);
      pugi::xml_document d;
      EXPECT_TRUE(d.load_buffer(o.Memory(), size_t(o.GetSize())));
      const pugi::xml_node r = d.child("EXPORT_CORVALIS");
      return std::string(r.first_child().next_sibling().name()) + "=" + r.child_value("LOGICIEL");
    };
    EXPECT_EQ(Logiciel(), "CLES=") << int(s);
    IPtr<TInformationApplicationEssai> LInfo = Nouveau<TInformationApplicationEssai>();
    // The registration lasts until the end of the loop's body. Were it to stay, the second version
    // would begin with an application already named and its first check would fail.
    TInscriptionExtensions LInscription{IInformationApplication::IID, IPtr<IInterface>(LInfo)};
    EXPECT_EQ(Logiciel(), "LOGICIEL=Tessaron-26.1.3.4") << int(s);
  }
}

// A production that fails (a recipient's modulus is zero; the target cannot
// be replaced) leaves the previous file byte for byte and nothing else.
TEST_F(ConteneurChiffre, EchecLaisseLAncienFichier) {
  Ecrire("sortie/export.xml", "ancien");
  TMemoryStream LContenu(std::vector<uint8_t>(100, 1));
  TFluxCrypteExport f(SEEIE_ExportENTV1, u"", u"", u"", u"", u"", u"");
  f.StreamACrypte(&LContenu);
  // The modulus is left at its initial value, which makes the wrapping of this recipient's key
  // fail.
  TypeInfosDestinataireExport LMauvais;
  LMauvais.Nom = u"X";
  f.AjouterDestinataireExport(LMauvais);
  EXPECT_THROW(f.ProduireDansFichier(CheminU("sortie/export.xml")), Exception);
  TMemoryStream o;
  // The stream holds five bytes beforehand; after the failure it must be empty, with neither these
  // bytes nor half a document.
  o.WriteBuffer("avant", 5);
  EXPECT_THROW(f.ProduireDansStreamXML(o), Exception);
  EXPECT_EQ(o.GetSize(), 0);

  // A second exporter without the bad recipient, so that its production can fail only when the
  // folder is to be replaced.
  TFluxCrypteExport g(SEEIE_ExportENTV1, u"", u"", u"", u"", u"", u"");
  g.StreamACrypte(&LContenu);
  Ecrire("sortie/dossier/plein", "x");  // a folder that is not empty cannot be replaced
  EXPECT_THROW(g.ProduireDansFichier(CheminU("sortie/dossier")), EOSError);
  EXPECT_EQ(Lire("sortie/export.xml"), "ancien");
  std::vector<std::string> LFichiers;
  for (const auto& e : std::filesystem::directory_iterator(Chemin("sortie")))
    LFichiers.push_back(e.path().filename().string());
  // A directory is listed in no set order, so the names are sorted before the comparison. A
  // temporary file left by either failure would appear as a third name.
  std::sort(LFichiers.begin(), LFichiers.end());
  EXPECT_EQ(LFichiers, (std::vector<std::string>{"dossier", "export.xml"}));
}

// Every call of the write failing in turn, then the power cut after each:
// the folder holds the previous file or the whole new one, and nothing else.
TEST_F(ConteneurChiffre, PannesDuFichier) {
  std::filesystem::create_directories(Chemin("pannes"));
  essai::TSystemeFichiersEssai LSysteme(Chemin("pannes"));
  TMemoryStream LContenu(std::vector<uint8_t>(3000, 7));
  TFluxCrypteExport f(SEEIE_ExportENTV1, u"1", u"u", u"r", u"m", u"n", u"c");
  f.StreamACrypte(&LContenu);
  // Filled by the run without a failure, which must come first, as the other runs compare their
  // size with it.
  size_t LTailleNouveau = 0;
  // The key store's hive is read once before the walk, so that every run
  // makes the same calls.
  TMemoryStream LChaud;
  f.ProduireDansStreamXML(LChaud);
  // The walk gets three steps: put the old file back, produce over it and report success, then
  // check what the folder holds after the failure.
  essai::ParcourirPannes(
      LSysteme, [&] { Ecrire("pannes/export.xml", "ancien"); },
      [&] { return essai::Reussit([&] { f.ProduireDansFichier(CheminU("pannes/export.xml")); }); },
      [&](const essai::TPanne& p, bool AReussi) {
        std::vector<std::string> LFichiers;
        for (const auto& e : std::filesystem::directory_iterator(Chemin("pannes")))
          LFichiers.push_back(e.path().filename().string());
        EXPECT_EQ(LFichiers, std::vector<std::string>{"export.xml"});
        const std::string LTexte = Lire("pannes/export.xml");
        if (p.Aucune()) {
          ASSERT_TRUE(AReussi);
          LTailleNouveau = LTexte.size();
        }
        // The old text is acceptable if the production said that it failed or if the power was
        // cut; a reported success must otherwise have replaced the file.
        if (LTexte == "ancien") {
          EXPECT_TRUE(!AReussi || p.Coupure());
        } else {
          EXPECT_EQ(LTexte.substr(0, 5), "<?xml");
          // The sizes are compared and not the bytes, since each run draws a new key and vector.
          // The clock and content being fixed, a whole file has the same length each time and a
          // truncated one does not.
          EXPECT_EQ(LTexte.size(), LTailleNouveau);
        }
      });
}

}  // namespace
}  // namespace tessaron
