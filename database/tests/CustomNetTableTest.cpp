// The stored layout of records: exact bytes of every kind of field through
// the base file's formatter, read back equal; refused bytes and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "database/NetXi.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_custom_net_table {

enum TypeCouleurEssai : uint8_t { CE_Rouge, CE_Vert, CE_Bleu };
TS_DECRIRE_ENUM(TypeCouleurEssai, CE_Rouge, CE_Vert, CE_Bleu)
// 256 values: still one byte. Held in 4 bytes in memory.
enum TypeLargeEssai : int32_t { LE_Premier = 0, LE_Dernier = 255 };
TS_DECRIRE_ENUM(TypeLargeEssai, LE_Premier, LE_Dernier)
// 257 values: two bytes.
enum TypeTresLargeEssai : uint16_t { TLE_Premier = 0, TLE_Dernier = 256 };
TS_DECRIRE_ENUM(TypeTresLargeEssai, TLE_Premier, TLE_Dernier)

using TypeSemainesEssai = TEnsemble<uint8_t, 1, 52>;     // 7 bytes
using TypeEtroitEssai = TEnsemble<uint8_t, 3, 10>;       // 2 bytes
using TypeTroisOctetsEssai = TEnsemble<uint8_t, 0, 20>;  // 3 bytes, stored as 4
using TypeDecaleEssai = TEnsemble<uint8_t, 9, 15>;       // 1 byte, bit v - 8
using TypeCouleursEssai = TEnsemble<TypeCouleurEssai, CE_Rouge, CE_Bleu>;

struct TypeEnumsEssai {
  TypeCouleurEssai Couleur = CE_Rouge;
  bool Actif = false;
  TypeLargeEssai Large = LE_Premier;
  TypeTresLargeEssai TresLarge = TLE_Premier;
};
TS_DECRIRE_RECORD(TypeEnumsEssai, (Couleur, Actif, Large, TresLarge))

struct TypeEnsemblesEssai {
  TypeSemainesEssai Semaines;
  TypeEtroitEssai Etroit;
  TypeTroisOctetsEssai TroisOctets;
  TypeDecaleEssai Decale;
  TypeCouleursEssai Couleurs;
};
TS_DECRIRE_RECORD(TypeEnsemblesEssai, (Semaines, Etroit, TroisOctets, Decale, Couleurs))

struct TypeScalairesEssai {
  int8_t Court = 0;
  uint16_t Mot = 0;
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  int64_t Long = 0;
  float Simple = 0;
  double Double = 0;
  char16_t Caractere = 0;
  UString Texte;
};
TS_DECRIRE_RECORD(TypeScalairesEssai,
                  (Court, Mot, Entier, Cardinal, Long, Simple, Double, Caractere, Texte))

struct TypeElementEssai {
  TypeCouleurEssai Couleur = CE_Rouge;
  TypeEtroitEssai Etroit;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeElementEssai, (Couleur, Etroit, Nom))

struct TypeTableauxEssai {
  TGUID Guid;
  std::array<TypeCouleurEssai, 3> Statique{};
  std::array<double, 2> Reels{};
  std::vector<uint8_t> Octets;
  std::vector<TypeCouleurEssai> Couleurs;
  std::vector<TypeElementEssai> Elements;
  std::vector<UString> Textes;
};
TS_DECRIRE_RECORD(TypeTableauxEssai, (Guid, Statique, Reels, Octets, Couleurs, Elements, Textes))

// A stored form without memory table that copies its record both ways.
template <class T>
class TNetEssai : public TNetXi {
 public:
  TS_CLASSE(TNetEssai, TNetXi)
  TNetEssai() : TNetXi(nullptr, 0, nullptr, nullptr, u"ESSAI", nullptr) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<T*>(AMemoire) = *static_cast<const T*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<T*>(AStocke) = *static_cast<const T*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
  // AValeur written as one record of the table, AFormatter the formatter of
  // its records.
  void EcrireCommeTable(IFormatter* AFormatter, const T& AValeur) {
    TFormateurDesEnregistrements LFormateur(*this, AFormatter, 1);
    EcrireArticleVers(AFormatter, &AValeur);
  }
  // One record of the table read into AValeur.
  void LireCommeTable(IFormatter* AFormatter, T& AValeur) {
    TFormateurDesEnregistrements LFormateur(*this, AFormatter);
    LireArticleDepuis(AFormatter, &AValeur);
  }
  // The stored record as the last read left it.
  const T& Stocke() { return *static_cast<const T*>(Buffer()); }
};

// A stream that is not a memory stream: the binary formatter writes each
// value through it.
class TFluxVecteurEssai : public TStream {
 public:
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void* ATampon, int64_t ACompte) override {
    const auto* p = static_cast<const uint8_t*>(ATampon);
    Octets.insert(Octets.end(), p, p + ACompte);
    return ACompte;
  }
  int64_t Seek(int64_t, TypeOrigineFlux) override { return int64_t(Octets.size()); }
  void SetSize(int64_t ATaille) override { Octets.resize(size_t(ATaille)); }
  std::vector<uint8_t> Octets;
};

// A stream that is not a memory stream, read from its bytes.
class TFluxLectureEssai : public TStream {
 public:
  explicit TFluxLectureEssai(std::vector<uint8_t> AOctets) : FOctets(std::move(AOctets)) {}
  int64_t Read(void* ATampon, int64_t ACompte) override {
    const int64_t n = std::min<int64_t>(ACompte, int64_t(FOctets.size()) - FPosition);
    std::memcpy(ATampon, FOctets.data() + FPosition, size_t(n));
    FPosition += n;
    return n;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    const int64_t LBase = AOrigine == soBeginning ? 0
                          : AOrigine == soCurrent ? FPosition
                                                  : int64_t(FOctets.size());
    FPosition = std::clamp<int64_t>(LBase + ADecalage, 0, int64_t(FOctets.size()));
    return FPosition;
  }
  void SetSize(int64_t) override {}

 private:
  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
};

// "01 02 ff" as bytes.
std::vector<uint8_t> Hexa(const std::string& ATexte) {
  std::vector<uint8_t> r;
  for (size_t i = 0; i < ATexte.size();) {
    if (ATexte[i] == ' ') {
      ++i;
      continue;
    }
    r.push_back(static_cast<uint8_t>(std::stoi(ATexte.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return r;
}
// N zero bytes, as Hexa reads them.
std::string Zeros(size_t N) {
  std::string r;
  for (size_t i = 0; i < N; ++i) r += i ? " 00" : "00";
  return r;
}
std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  std::string r;
  char b[4];
  for (uint8_t o : AOctets) {
    std::snprintf(b, sizeof b, "%02x ", o);
    r += b;
  }
  if (!r.empty()) r.pop_back();
  return r;
}

// The record's bytes, the same however they are written: one record alone,
// as a table's record in memory (the plan's bytes in place) and as one
// through a stream the formatter cannot write in place.
template <class T>
std::vector<uint8_t> Ecrire(const T& AValeur) {
  auto n = Nouveau<TNetEssai<T>>();
  TMemoryStream f;
  n->EcrireArticleVers(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), &AValeur);
  TMemoryStream LEnPlace;
  n->EcrireCommeTable(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LEnPlace).get(), AValeur);
  EXPECT_EQ(EnHexa(f.Octets()), EnHexa(LEnPlace.Octets())) << "table en mémoire";
  TFluxVecteurEssai LHorsMemoire;
  n->EcrireCommeTable(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LHorsMemoire).get(), AValeur);
  EXPECT_EQ(EnHexa(f.Octets()), EnHexa(LHorsMemoire.Octets)) << "table hors mémoire";
  return f.Octets();
}
// The message of what AFaire raises, empty when it raises nothing.
std::string Refus(const std::function<void()>& AFaire) {
  try {
    AFaire();
  } catch (const Exception& e) {
    return "refusé : " + VersUtf8(e.Message());
  }
  return {};
}

// Reads AOctets whole into AValeur; raises when they do not hold one record.
// The same however they are read: one record alone, as a table's record from
// a memory stream (the plan's plain bytes in place) and as one from a stream
// not in memory; the same refusal, the stored record left alike.
template <class T>
void Lire(const std::vector<uint8_t>& AOctets, T& AValeur) {
  struct TLecture {
    const char* Nom;
    std::function<void(TNetEssai<T>&, T&)> Lire;
  };
  const TLecture LLectures[] = {
      {"seul",
       [&](TNetEssai<T>& n, T& v) {
         TMemoryStream f(AOctets);
         n.LireArticleDepuis(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), &v);
         if (f.Restant() != 0) throw Exception(u"octets en trop");
       }},
      {"table en mémoire",
       [&](TNetEssai<T>& n, T& v) {
         TMemoryStream f(AOctets);
         n.LireCommeTable(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), v);
         if (f.Restant() != 0) throw Exception(u"octets en trop");
       }},
      {"table hors mémoire",
       [&](TNetEssai<T>& n, T& v) {
         TFluxLectureEssai f(AOctets);
         n.LireCommeTable(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), v);
         if (f.Restant() != 0) throw Exception(u"octets en trop");
       }},
  };
  std::string LRefus, LStocke, LLu;
  for (const TLecture& l : LLectures) {
    auto n = Nouveau<TNetEssai<T>>();
    T v = AValeur;
    const std::string r = Refus([&] { l.Lire(*n, v); });
    const std::string LStockeIci = EnHexa(Ecrire(n->Stocke()));
    const std::string LLuIci = EnHexa(Ecrire(v));
    if (&l == LLectures) {
      LRefus = r;
      LStocke = LStockeIci;
      LLu = LLuIci;
      if (r.empty()) AValeur = v;
      continue;
    }
    EXPECT_EQ(LRefus, r) << l.Nom;
    EXPECT_EQ(LStocke, LStockeIci) << l.Nom << " : enregistrement stocké";
    EXPECT_EQ(LLu, LLuIci) << l.Nom;
  }
  if (!LRefus.empty()) throw Exception(DepuisUtf8(LRefus));
}

template <class T>
struct TCasOctets {
  const char* Nom;
  std::function<void(T&)> Remplir;
  std::string Octets;
};

// Each case: the record filled, its exact bytes, and the record read back
// from them equal to the one written.
template <class T, class FEgal>
void VerifierCas(const std::vector<TCasOctets<T>>& ACas, FEgal AEgal) {
  for (const auto& c : ACas) {
    SCOPED_TRACE(c.Nom);
    T v;
    c.Remplir(v);
    const auto LOctets = Ecrire(v);
    EXPECT_EQ(c.Octets, EnHexa(LOctets));
    T LLu;
    ASSERT_NO_THROW(Lire(LOctets, LLu));
    EXPECT_TRUE(AEgal(v, LLu));
  }
}

TEST(CustomNetTableOctetsTest, OrdinauxDansLeurLargeurStockee) {
  auto Egal = [](const TypeEnumsEssai& a, const TypeEnumsEssai& b) {
    return a.Couleur == b.Couleur && a.Actif == b.Actif && a.Large == b.Large &&
           a.TresLarge == b.TresLarge;
  };
  VerifierCas<TypeEnumsEssai>(
      {
          {"vide", [](TypeEnumsEssai&) {}, "00 00 00 00 00"},
          {"valeurs hautes",
           [](TypeEnumsEssai& v) {
             v.Couleur = CE_Bleu;
             v.Actif = true;
             v.Large = LE_Dernier;
             v.TresLarge = TLE_Dernier;
           },
           "02 01 ff 00 01"},
      },
      Egal);
}

TEST(CustomNetTableOctetsTest, EnsemblesDansLeursOctets) {
  auto Egal = [](const TypeEnsemblesEssai& a, const TypeEnsemblesEssai& b) {
    return a.Semaines == b.Semaines && a.Etroit == b.Etroit && a.TroisOctets == b.TroisOctets &&
           a.Decale == b.Decale && a.Couleurs == b.Couleurs;
  };
  VerifierCas<TypeEnsemblesEssai>(
      {
          // 7 + 2 + 4 (3 taken as 4) + 1 + 1 bytes.
          {"vides", [](TypeEnsemblesEssai&) {}, Zeros(15)},
          {"bornes",
           [](TypeEnsemblesEssai& v) {
             v.Semaines = {1, 9, 52};
             v.Etroit = {3, 10};
             v.TroisOctets = {0, 20};
             v.Decale = {9, 15};
             v.Couleurs = {CE_Vert, CE_Bleu};
           },
           "02 02 00 00 00 00 10 08 04 01 00 10 00 82 06"},
      },
      Egal);
}

TEST(CustomNetTableOctetsTest, ScalairesEtTextes) {
  auto Egal = [](const TypeScalairesEssai& a, const TypeScalairesEssai& b) {
    return a.Court == b.Court && a.Mot == b.Mot && a.Entier == b.Entier &&
           a.Cardinal == b.Cardinal && a.Long == b.Long && a.Simple == b.Simple &&
           a.Double == b.Double && a.Caractere == b.Caractere && a.Texte == b.Texte;
  };
  VerifierCas<TypeScalairesEssai>(
      {
          {"vide", [](TypeScalairesEssai&) {}, Zeros(37)},
          {"valeurs",
           [](TypeScalairesEssai& v) {
             v.Court = -2;
             v.Mot = 0x1234;
             v.Entier = -1;
             v.Cardinal = 0xA1B2C3D4u;
             v.Long = -2;
             v.Simple = 1.0f;
             v.Double = 1.0;
             v.Caractere = u'é';
             v.Texte = u"é";
           },
           "fe 34 12 ff ff ff ff d4 c3 b2 a1 fe ff ff ff ff ff ff ff 00 00 80 3f 00 00 00 00 00 00 "
           "f0 3f e9 00 "
           "02 00 00 00 c3 a9"},
      },
      Egal);
}

TEST(CustomNetTableOctetsTest, GuidTableauxStatiquesEtDynamiques) {
  auto Egal = [](const TypeTableauxEssai& a, const TypeTableauxEssai& b) {
    if (!(a.Guid == b.Guid) || a.Statique != b.Statique || a.Reels != b.Reels ||
        a.Octets != b.Octets || a.Couleurs != b.Couleurs || a.Textes != b.Textes ||
        a.Elements.size() != b.Elements.size())
      return false;
    for (size_t i = 0; i < a.Elements.size(); ++i)
      if (a.Elements[i].Couleur != b.Elements[i].Couleur ||
          !(a.Elements[i].Etroit == b.Elements[i].Etroit) || a.Elements[i].Nom != b.Elements[i].Nom)
        return false;
    return true;
  };
  VerifierCas<TypeTableauxEssai>(
      {
          // 16 + 3 + 16 bytes, then four counts of 0.
          {"vide", [](TypeTableauxEssai&) {}, Zeros(51)},
          // Elements far larger in memory than in the stream read back all
          // the same.
          {"trente éléments vides", [](TypeTableauxEssai& v) { v.Elements.resize(30); },
           Zeros(35 + 8) + " 1e 00 00 00 " + Zeros(30 * 7 + 4)},
          {"valeurs",
           [](TypeTableauxEssai& v) {
             v.Guid = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");
             v.Statique = {CE_Bleu, CE_Rouge, CE_Vert};
             v.Reels = {1.0, 0.0};
             v.Octets = {0xAB, 0xCD};
             v.Couleurs = {CE_Vert, CE_Bleu};
             v.Elements = {{CE_Bleu, {3, 10}, u"a"}};
             v.Textes = {u"", u"b"};
           },
           // TGUID: D1, D2, D3 little-endian, D4 as it stands.
           "04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10 "
           "02 00 01 "
           "00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 00 "
           "02 00 00 00 ab cd "
           "02 00 00 00 01 02 "
           "01 00 00 00 02 08 04 01 00 00 00 61 "
           "02 00 00 00 00 00 00 00 01 00 00 00 62"},
      },
      Egal);
}

// Bytes that no record of the type writes: refused with an error, never
// read into the record.
TEST(CustomNetTableOctetsTest, OctetsRefuses) {
  struct TCas {
    const char* Nom;
    std::function<void()> Lire;
  };
  const std::string LEnums = Zeros(5);
  const std::string LEnsembles = Zeros(15);
  auto Enums = [](std::string o) {
    return [o] {
      TypeEnumsEssai v;
      Lire(Hexa(o), v);
    };
  };
  auto Ensembles = [](std::string o) {
    return [o] {
      TypeEnsemblesEssai v;
      Lire(Hexa(o), v);
    };
  };
  auto Scalaires = [](std::string o) {
    return [o] {
      TypeScalairesEssai v;
      Lire(Hexa(o), v);
    };
  };
  auto Tableaux = [](std::string o) {
    return [o] {
      TypeTableauxEssai v;
      Lire(Hexa(o), v);
    };
  };
  // The Guid and the static arrays.
  const std::string LDebutTableaux = Zeros(35) + " ";
  const TCas LCas[] = {
      {"énumération hors de ses valeurs", Enums("03 00 00 00 00")},
      {"booléen de 2", Enums("00 02 00 00 00")},
      // The colour before it, read in one copy with it, is read all the same.
      {"booléen de 2 après une couleur", Enums("02 02 00 00 00")},
      {"énumération de deux octets hors de ses valeurs", Enums("00 00 00 01 02")},
      {"semaine 0", Ensembles("01" + LEnsembles.substr(2))},
      {"semaine 53", Ensembles("00 00 00 00 00 00 20" + LEnsembles.substr(20))},
      {"élément 2 sous un minimum de 3",
       Ensembles(LEnsembles.substr(0, 21) + "04" + LEnsembles.substr(23))},
      {"élément 8 sous un minimum de 9",
       Ensembles(LEnsembles.substr(0, 39) + "01" + LEnsembles.substr(41))},
      {"enregistrement coupé", Enums(LEnums.substr(0, 11))},
      // Inside the integer and the cardinal, which go in one copy.
      {"scalaires coupés", Scalaires("fe 34 12 01 02 03 04 05")},
      {"ensemble coupé", Ensembles(LEnsembles.substr(0, 32))},
      {"compte négatif", Tableaux(LDebutTableaux + "ff ff ff ff 00 00 00 00 00 00 00 00")},
      {"compte d'énumérations négatif",
       Tableaux(LDebutTableaux + "00 00 00 00 ff ff ff ff 00 00 00 00")},
      {"compte au-delà du flux", Tableaux(LDebutTableaux + "00 00 00 00 ff ff ff 7f 00 00 00 00")},
      {"compte d'éléments au-delà du flux",
       Tableaux(LDebutTableaux + "00 00 00 00 00 00 00 00 ff ff ff 7f 02")},
      {"tableau coupé", Tableaux(LDebutTableaux + "00 00 00 00 02 00 00 00 01")},
  };
  // The same bytes unaltered are read.
  ASSERT_NO_THROW(Enums(LEnums)());
  ASSERT_NO_THROW(Ensembles(LEnsembles)());
  ASSERT_NO_THROW(Tableaux(LDebutTableaux + Zeros(16))());
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Lire(), Exception);
  }
}

struct TypeSuiteEssai {
  int32_t Entier = 0;
  TypeLargeEssai Large = LE_Premier;  // one byte stored, four in memory
};
TS_DECRIRE_RECORD(TypeSuiteEssai, (Entier, Large))

// An ordinal stored narrower than in memory, at the end of a run of plain
// bytes, gets its whole memory from the byte read, whatever the stored
// record held before.
TEST(CustomNetTableOctetsTest, OrdinalEtroitEnFinDeSuiteLuEnEntier) {
  auto n = Nouveau<TNetEssai<TypeSuiteEssai>>();
  TypeSuiteEssai LHorsValeurs;
  LHorsValeurs.Large = static_cast<TypeLargeEssai>(0x1FF);
  TMemoryStream LPoubelle;
  n->EcrireArticleVers(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LPoubelle).get(), &LHorsValeurs);
  TMemoryStream f(Hexa("07 00 00 00 05"));
  TypeSuiteEssai v;
  n->LireCommeTable(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), v);
  EXPECT_EQ(7, v.Entier);
  EXPECT_EQ(5, int32_t(v.Large));
}

// The byte that pads a 3-byte set holds no element: whatever it holds, the
// set reads as its three bytes.
TEST(CustomNetTableOctetsTest, OctetDeRemplissageDUnEnsembleDeTroisOctetsIgnore) {
  TypeEnsemblesEssai v;
  Lire(Hexa("00 00 00 00 00 00 00 00 00 01 00 10 ff 00 00"), v);
  EXPECT_TRUE(v.TroisOctets == (TypeTroisOctetsEssai{0, 20}));
  EXPECT_EQ("00 00 00 00 00 00 00 00 00 01 00 10 00 00 00", EnHexa(Ecrire(v)));
}

// A stored record whose type gives its fields initial values of their own.
struct TypeDefautsEssai {
  uint32_t Ident = 9;
  TypeCouleurEssai Couleur = CE_Bleu;
  bool Actif = true;
  TypeEtroitEssai Etroit = {3};
  double Taux = 2.5;
  UString Nom = u"x";
  std::vector<int32_t> Liste = {1};
  std::vector<TypeElementEssai> Elements = {{CE_Vert, {}, u"e"}};
};
TS_DECRIRE_RECORD(TypeDefautsEssai, (Ident, Couleur, Actif, Etroit, Taux, Nom, Liste, Elements))

// Its write conversion sets every field, or only the Ident.
class TNetDefautsEssai : public TNetXi {
 public:
  TS_CLASSE(TNetDefautsEssai, TNetXi)
  TNetDefautsEssai() : TNetXi(nullptr, 0, nullptr, nullptr, u"DEFAUTS", nullptr) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeDefautsEssai>();
  }
  void ConvertirEnMemoire(const void*, void*, IPtr<IErreur>&, int32_t) override {}
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    const auto& m = *static_cast<const TypeDefautsEssai*>(AMemoire);
    auto& s = *static_cast<TypeDefautsEssai*>(AStocke);
    if (ToutCopier)
      s = m;
    else
      s.Ident = m.Ident;
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
  bool ToutCopier = false;
};

// A field that the write conversion leaves is written as zero or empty: not
// the type's initial value, nor what the previous article left in the
// reused buffer.
TEST(CustomNetTableOctetsTest, ChampNonRenseigneEcritAZero) {
  auto n = Nouveau<TNetDefautsEssai>();
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  TypeDefautsEssai m;
  m.Ident = 5;
  n->EcrireArticleVers(b.get(), &m);
  const std::string LSeulIdent = "05 00 00 00 " + Zeros(1 + 1 + 2 + 8 + 4 + 4 + 4);
  EXPECT_EQ(LSeulIdent, EnHexa(f.Octets()));
  n->ToutCopier = true;
  f.Clear();
  n->EcrireArticleVers(b.get(), &m);
  EXPECT_EQ(
      "05 00 00 00 02 01 08 00 00 00 00 00 00 00 04 40 01 00 00 00 78 01 00 00 00 01 00 00 00 "
      "01 00 00 00 01 00 00 01 00 00 00 65",
      EnHexa(f.Octets()));
  n->ToutCopier = false;
  f.Clear();
  n->EcrireArticleVers(b.get(), &m);
  EXPECT_EQ(LSeulIdent, EnHexa(f.Octets()));
}

}  // namespace test_custom_net_table
}  // namespace tessaron
