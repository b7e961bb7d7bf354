// The shared sub-records of the stored records: exact bytes of each through
// the base file's formatter, read back equal; refused bytes; the password
// masked in dumps.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "database/NetXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_sous_enregistrements_stockes {

// Sets are stored inside records only.
struct TypeNetMoisEssai {
  // Bit n is month n, so 1..13 need bits 1 to 13 and two bytes; bits 0, 14 and 15 stay clear.
  TypeDomaineMensuel Mois;
};
TS_DECRIRE_RECORD(TypeNetMoisEssai, (Mois))
struct TypeNetProduitsEssai {
  TypeProduitsMessage Produits;
};
TS_DECRIRE_RECORD(TypeNetProduitsEssai, (Produits))

// A stored record holding every shared sub-record, in a table's way.
struct TypeNetComposeEssai {
  // The initial value matters: a record declared without braces, as in the tests below, would
  // otherwise write an indeterminate Ident.
  uint32_t Ident = 0;
  TypeDomaine Domaine;
  TypeDomaineMensuel Mois;
  TypeDuree Duree;
  TGUID Guid;
  TypeMotDePasseChiffre MotDePasse;
  TypeProduitsMessage Produits;
  TypeXMLCompresse Xml;
  TypeDatesParSemaine Dates;
  TypeQuantiteViolation Quantite;
  // The one array of sub-records: an Int32 count goes first, then 8 bytes per element.
  TDomaineDynArray Domaines;
};
// The names follow declaration order, which is also the order of the expected bytes in
// EnregistrementComposeDeBoutEnBout; a new field changes all three places.
TS_DECRIRE_RECORD(TypeNetComposeEssai, (Ident, Domaine, Mois, Duree, Guid, MotDePasse, Produits,
                                        Xml, Dates, Quantite, Domaines))

// A stored form without memory table that copies its record both ways.
template <class T>
class TNetEssai : public TNetXi {
 public:
  TS_CLASSE(TNetEssai, TNetXi)
  TNetEssai() : TNetXi(nullptr, 0, nullptr, nullptr, u"ESSAI", nullptr) {}
  // Hands out the description of T itself, so the bytes tested are those of T and not of a
  // separate stored layout.
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  // Stored and memory forms are both T, so plain assignment is enough and copies the vectors
  // inside along with the fixed fields.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<T*>(AMemoire) = *static_cast<const T*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<T*>(AStocke) = *static_cast<const T*>(AMemoire);
  }
  // Required by the base class; these tests only write and read articles, so there is nothing to
  // record.
  void EnregistrerModification(int32_t, uint32_t) override {}
};

std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  std::string r;
  // Two digits, the space and the terminating zero: exactly four characters.
  char b[4];
  for (uint8_t o : AOctets) {
    std::snprintf(b, sizeof b, "%02x ", o);
    r += b;
  }
  // Drops the space after the last byte; the test for empty is needed because pop_back on an empty
  // string is undefined.
  if (!r.empty()) r.pop_back();
  return r;
}
// Inverse of EnHexa. Steps by three characters, two digits and a separator, so "01 40" gives 0x01
// and 0x40; a trailing space is accepted and changes nothing.
std::vector<uint8_t> Hexa(const std::string& ATexte) {
  std::vector<uint8_t> r;
  for (size_t i = 0; i + 1 < ATexte.size(); i += 3)
    r.push_back(static_cast<uint8_t>(std::stoi(ATexte.substr(i, 2), nullptr, 16)));
  return r;
}
// N zero bytes, as EnHexa writes them.
std::string Zeros(size_t N) {
  std::string r;
  // The separator goes before each byte but the first: Zeros(3) is "00 00 00", and callers add
  // their own spaces around it.
  for (size_t i = 0; i < N; ++i) r += i ? " 00" : "00";
  return r;
}

// Writes AValeur as one article through a fresh TNetEssai and returns what reached the stream.
template <class T>
std::vector<uint8_t> Ecrire(const T& AValeur) {
  auto n = Nouveau<TNetEssai<T>>();
  TMemoryStream f;
  n->EcrireArticleVers(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), &AValeur);
  return f.Octets();
}
// Reads AOctets whole into AValeur; raises when they do not hold one record.
template <class T>
void Lire(const std::vector<uint8_t>& AOctets, T& AValeur) {
  auto n = Nouveau<TNetEssai<T>>();
  TMemoryStream f(AOctets);
  n->LireArticleDepuis(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), &AValeur);
  // Without this check a reader that stops too early would pass unnoticed, the record looking
  // complete while bytes remain.
  if (f.Restant() != 0) throw Exception(u"octets en trop");
}

// The bytes of AValeur, checked to read back equal.
template <class T>
std::string OctetsRelus(const T& AValeur) {
  const auto LOctets = Ecrire(AValeur);
  // Starts from an empty value, so equality below can only come from what Lire filled in.
  T LLu{};
  Lire(LOctets, LLu);
  // Compares through the type description, which spares the sub-records an operator== of their own
  // for this test.
  EXPECT_TRUE(ValeursEgales(InfoType<T>(), &AValeur, &LLu));
  return EnHexa(LOctets);
}

// All sixteen bytes differ, so the expected text shows which groups are swapped: the first three
// are stored little-endian, the last eight bytes as written.
const TGUID KGuidEssai = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");

TEST(SousEnregistrementsStockesTest, OctetsDeChaqueSousEnregistrement) {
  struct TCas {
    const char* Nom;
    // Deferred, so that the write and the read back run under the SCOPED_TRACE naming the case.
    std::function<std::string()> Octets;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {"domaine vide", [] { return OctetsRelus(TypeDomaine()); }, Zeros(8)},
      // Bit n of the 7 bytes is week n; FEmpty last.
      {"domaine des semaines 1, 9 et 52",
       [] {
         // Week 1 is byte 0 bit 1 (02), week 9 is byte 1 bit 1 (02), week 52 is byte 6 bit 4 (10),
         // since 52 = 6 * 8 + 4.
         return OctetsRelus(TypeDomaine(TypeDomaineHebdomadaire{1, 9, 52}));
       },
       "02 02 00 00 00 00 10 00"},
      {"mois 1 et 13",
       [] {
         TypeNetMoisEssai v;
         // Month 13 is bit 5 of the second byte, hence 20.
         v.Mois = {1, 13};
         return OctetsRelus(v);
       },
       "02 20"},
      {"durée", [] { return OctetsRelus(TypeDuree(1.5)); }, "00 00 00 00 00 00 f8 3f"},
      {"GUID", [] { return OctetsRelus(KGuidEssai); },
       "04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10"},
      {"mot de passe chiffré",
       [] {
         TypeMotDePasseChiffre v;
         v.FValeurChiffree = {0xAA, 0xBB, 0xCC};
         v.FModeComparaison = 1;
         return OctetsRelus(v);
       },
       "03 00 00 00 aa bb cc 01 00 00 00"},
      {"produits NEBRIX et QT",
       [] {
         TypeNetProduitsEssai v;
         // Bits 1 and 4 give 02 + 10 = 12; with all four products the byte is 1e.
         v.Produits = {PCV_NEBRIX, PCV_QT};
         return OctetsRelus(v);
       },
       "12"},
      {"tous les produits",
       [] {
         TypeNetProduitsEssai v;
         v.Produits = {PCV_NEBRIX, PCV_KIV, PCV_MALVERO, PCV_QT};
         return OctetsRelus(v);
       },
       "1e"},
      {"XML compressé",
       [] {
         TypeXMLCompresse v;
         v.FBuffer = {0x78, 0x9C};
         return OctetsRelus(v);
       },
       "02 00 00 00 78 9c"},
      {"XML compressé vide", [] { return OctetsRelus(TypeXMLCompresse()); }, "00 00 00 00"},
      {"dates des semaines 1 et 52",
       [] {
         TypeDatesParSemaine v;
         // Indexed by week from 1: week 1 fills the first 8 bytes, week 52 the last 8, and the 50
         // weeks between stay zero.
         v[1] = 1.0;
         v[52] = 2.0;
         return OctetsRelus(v);
       },
       "00 00 00 00 00 00 f0 3f " + Zeros(50 * 8) + " 00 00 00 00 00 00 00 40"},
      {"quantité de violation",
       [] {
         TypeQuantiteViolation v;
         // Shows up as the first four bytes, little-endian; with 79 zeros and the last byte set
         // below, that makes 84.
         v.SetPlaces(0x01020304);
         v.Octets[83] = 0xEE;
         return OctetsRelus(v);
       },
       "04 03 02 01 " + Zeros(79) + " ee"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Attendu, c.Octets());
  }
}

// In a record, one after the other in declaration order, nothing between.
TEST(SousEnregistrementsStockesTest, EnregistrementComposeDeBoutEnBout) {
  TypeNetComposeEssai v;
  v.Ident = 7;
  v.Domaine = TypeDomaine(TypeDomaineHebdomadaire{2});
  v.Mois = {13};
  v.Duree = TypeDuree(1.5);
  v.Guid = KGuidEssai;
  v.MotDePasse.FValeurChiffree = {0xAA};
  v.MotDePasse.FModeComparaison = 3;
  v.Produits = {PCV_KIV};
  v.Xml.FBuffer = {0x01};
  v.Dates[52] = 2.0;
  v.Quantite.Octets[0] = 0x55;
  // Count 2, then week 52 and an empty set: 4 + 2 * 8 = 20 bytes.
  v.Domaines = {TypeDomaine(TypeDomaineHebdomadaire{52}), TypeDomaine()};
  const std::string LAttendu =
      "07 00 00 00 "                                      // Ident
      "04 00 00 00 00 00 00 00 "                          // Domaine
      "00 20 "                                            // Mois
      "00 00 00 00 00 00 f8 3f "                          // Duree
      "04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10 "  // Guid
      "01 00 00 00 aa 03 00 00 00 "                       // MotDePasse
      "04 "                                               // Produits
      "01 00 00 00 01 " +                                 // Xml
      Zeros(51 * 8) +
      " 00 00 00 00 00 00 00 40 " +                       // Dates
      "55 " + Zeros(83) + " " +                           // Quantite
      "02 00 00 00 00 00 00 00 00 00 10 00 " + Zeros(8);  // Domaines
  EXPECT_EQ(LAttendu, OctetsRelus(v));
  // Checks the expected text itself: one term per field in declaration order, 573 bytes in all,
  // which helps to find a miscounted Zeros.
  EXPECT_EQ(4u + 8 + 2 + 8 + 16 + 9 + 1 + 5 + 416 + 84 + 20, Hexa(LAttendu + " ").size());
}

// Bits outside a set's range and impossible counts are refused, never read
// into the record.
TEST(SousEnregistrementsStockesTest, OctetsRefuses) {
  struct TCas {
    const char* Nom;
    std::function<void()> Lire;
  };
  // Builds a case from its hexadecimal text. The closure keeps its own copy of o, as it runs long
  // after this call has returned.
  auto Domaine = [](std::string o) {
    return [o] {
      TypeDomaine v;
      Lire(Hexa(o + " "), v);
    };
  };
  // In byte 6, bit 5 (20) would be week 53 and bit 7 (80) week 55; the cut set has its 7 bytes of
  // weeks but lacks FEmpty.
  const TCas LCas[] = {
      {"semaine 0", Domaine("01 00 00 00 00 00 00 00")},
      {"semaine 53", Domaine("00 00 00 00 00 00 20 00")},
      {"semaine 55", Domaine("00 00 00 00 00 00 80 00")},
      {"domaine coupé", Domaine("00 00 00 00 00 00 00")},
      {"mois 0",
       [] {
         TypeNetMoisEssai v;
         Lire(Hexa("01 00 "), v);
       }},
      {"mois 14",
       [] {
         TypeNetMoisEssai v;
         // Bit 6 of the second byte is 8 + 6 = 14, one past the last month.
         Lire(Hexa("00 40 "), v);
       }},
      {"produit 0",
       [] {
         TypeNetProduitsEssai v;
         Lire(Hexa("01 "), v);
       }},
      {"produit 5",
       [] {
         TypeNetProduitsEssai v;
         // 20 is bit 5, one past PCV_QT.
         Lire(Hexa("20 "), v);
       }},
      {"mot de passe de compte négatif",
       [] {
         TypeMotDePasseChiffre v;
         // Read as an Int32, ff ff ff ff is -1; the four zeros after it are a mode that must not
         // be reached.
         Lire(Hexa("ff ff ff ff 00 00 00 00 "), v);
       }},
      {"XML plus long que le flux",
       [] {
         TypeXMLCompresse v;
         // The count is 0x10000000, about 268 million, while two bytes follow: it must be refused
         // rather than believed.
         Lire(Hexa("00 00 00 10 01 02 "), v);
       }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Lire(), Exception);
  }
}

// A record dumped whole shows the enciphered password masked.
TEST(SousEnregistrementsStockesTest, MotDePasseMasqueDansLesTraces) {
  TypeNetComposeEssai v;
  v.MotDePasse.FValeurChiffree = {0xAA, 0xBB};
  // A number found nowhere else in the record, so its absence from the dump proves the mode is
  // masked along with the bytes.
  v.MotDePasse.FModeComparaison = 12345;
  const UString LTexte = TexteValeur(InfoType<TypeNetComposeEssai>(), &v);
  EXPECT_NE(UString::npos, LTexte.find(TexteValeurMasquee));
  EXPECT_EQ(UString::npos, LTexte.find(u"12345"));
  // 170 is 0xAA in decimal, the form a list of bytes would take if it were dumped number by
  // number.
  EXPECT_EQ(UString::npos, LTexte.find(u"170"));
}

}  // namespace test_sous_enregistrements_stockes
}  // namespace tessaron
