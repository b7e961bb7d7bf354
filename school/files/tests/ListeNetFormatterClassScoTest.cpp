// The registry of the school layouts: which class takes a file by its first
// bytes, in the registry's order, with the product and the version that the
// class reads; the failures of the version-only classes; a file of the
// layout without base header read straight to its parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "essais/Octets.h"
#include "foundation/noyau/Flux.h"
#include "school/files/ListeNetFormatterClassSco.h"

namespace tessaron {
namespace test_liste_net_formatter_class_sco {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;

Octets Mots(std::initializer_list<uint16_t> AMots) {
  Octets r;
  for (uint16_t m : AMots) {
    r.push_back(static_cast<uint8_t>(m));
    r.push_back(static_cast<uint8_t>(m >> 8));
  }
  return r;
}

// ATaille bytes after a signature, with the four 32-bit values AVersion at
// AOffset of the file.
Octets AvecVersion32(uint16_t ASignature, size_t ATaille, size_t AOffset,
                     std::vector<int32_t> AVersion) {
  Octets r = Mots({ASignature});
  r.resize(ATaille);
  for (size_t i = 0; i < AVersion.size(); ++i) {
    const Octets v = Entier(AVersion[i]);
    std::copy(v.begin(), v.end(), r.begin() + static_cast<ptrdiff_t>(AOffset + 4 * i));
  }
  return r;
}

Octets EnteteV3(uint16_t ASignature, std::vector<int32_t> AVersion) {
  Octets r =
      Mots({ASignature}) + Octets{1, 3} + Entier(1) + Entier(static_cast<int32_t>(AVersion.size()));
  for (int32_t n : AVersion) r = r + Entier(n);
  return r + Octets(48);
}

struct TResultat {
  TNetFormatterClass Classe = nullptr;
  int32_t Code = 0;
  TypeProduitCorvalis Produit = PCV_NONASSIGNE;
  TypeVersion Version;
};

TResultat Reconnaitre(const Octets& AOctets, int64_t APosition = 3) {
  static IPtr<IListeNetFormatterClass> LListe = Nouveau<TListeNetFormatterClassSco>();
  TMemoryStream LFlux(AOctets);
  LFlux.SetPosition(std::min<int64_t>(APosition, LFlux.GetSize()));
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  TResultat r;
  r.Code = LListe->LireVersionFlux(b.get(), u".kiv", r.Produit, r.Version, r.Classe);
  EXPECT_EQ(LFlux.GetPosition(), std::min<int64_t>(APosition, LFlux.GetSize()));
  return r;
}

TEST(ListeNetFormatterClassSco, ClasseProduitEtVersionParFichier) {
  const Octets LAncienne = Mots({9, 0, 45, 12, 0});
  struct Cas {
    const char* Nom;
    Octets Fichier;
    TNetFormatterClass Classe;
    int32_t Code;
    TypeProduitCorvalis Produit;
    TypeVersion Version;
  };
  const Cas LCas[] = {
      {"school",
       EnteteV3(0x1653, {24, 0, 5, 1}),
       ClasseNetFormatter<TNetFormatterSco22>(),
       1,
       PCV_NEBRIX,
       {24, 0, 5, 1}},
      {"KIV 10",
       AvecVersion32(0xBDED, 300, 276, {9, 2, 0, 0x107}),
       ClasseNetFormatter<TWinFormatterKIV10>(),
       1,
       PCV_KIV,
       {9, 2, 0, 7}},
      {"KIV 10 cut",
       AvecVersion32(0xBDED, 295, 276, {9, 2, 0, 7}),
       ClasseNetFormatter<TWinFormatterKIV10>(),
       255,
       PCV_KIV,
       {}},
      {"KIV before 10",
       Mots({0xFFFF, 8, 1, 0, 3}),
       ClasseNetFormatter<TWinFormatterKIVAvant10>(),
       1,
       PCV_KIV,
       {8, 1, 0, 3}},
      // Also passes the old-version test at 4: the earlier class wins.
      {"0xFFFF with an old version at 4",
       Mots({0xFFFF, 1, 9, 0, 45, 12, 0}),
       ClasseNetFormatter<TWinFormatterKIVAvant10>(),
       1,
       PCV_KIV,
       {1, 9, 0, 45}},
      {"KIV before 10 cut",
       Mots({0xFFFF, 8}),
       ClasseNetFormatter<TWinFormatterKIVAvant10>(),
       255,
       PCV_KIV,
       {}},
      {"KIV 14",
       Mots({0x0D0B}) + Octets{1, 3} + Chaine("PARAM") + Entier(0),
       ClasseNetFormatter<TWinFormatterKIV14>(),
       1,
       PCV_KIV,
       {}},
      {"KIV 15",
       EnteteV3(0x0D0C, {15, 0, 0, 2}),
       ClasseNetFormatter<TWinFormatterKIV15>(),
       1,
       PCV_KIV,
       {15, 0, 0, 2}},
      {"KIV 16",
       EnteteV3(0x1045, {16, 0, 0, 2}),
       ClasseNetFormatter<TWinFormatterKIV16>(),
       1,
       PCV_KIV,
       {16, 0, 0, 2}},
      {"KIV 16, version not reasonable",
       EnteteV3(0x1045, {16, 0, 0}),
       ClasseNetFormatter<TWinFormatterKIV16>(),
       -1,
       PCV_KIV,
       {}},
      {"QRV file",
       AvecVersion32(0xFF00, 276, 260, {7, 0, 1, 2}),
       ClasseNetFormatter<TQrvFormatterFichierQrv>(),
       1,
       PCV_MALVERO,
       {7, 0, 1, 2}},
      {"QRV file cut",
       AvecVersion32(0xFF00, 275, 260, {7, 0, 1}),
       ClasseNetFormatter<TQrvFormatterFichierQrv>(),
       -1,
       PCV_MALVERO,
       {}},
      {"aggregated QRV file",
       AvecVersion32(0xFFF0, 316, 260, {8, 0, 1, 2}),
       ClasseNetFormatter<TQrvFormatterFichierQrvAgrege>(),
       1,
       PCV_MALVERO,
       {8, 0, 1, 2}},
      {"aggregated QRV file cut",
       AvecVersion32(0xFFF0, 315, 260, {8, 0, 1, 2}),
       ClasseNetFormatter<TQrvFormatterFichierQrvAgrege>(),
       -1,
       PCV_MALVERO,
       {}},
      {"old QRV file",
       LAncienne,
       ClasseNetFormatter<TQrvFormatterFichierQrvAncien>(),
       1,
       PCV_MALVERO,
       {9, 0, 45, 12}},
      {"QRV one file",
       EnteteV3(0x0B50, {12, 0, 0, 10}),
       ClasseNetFormatter<TQrvFormatterQRVMonoFichier>(),
       1,
       PCV_MALVERO,
       {12, 0, 0, 10}},
      {"old test: w0 above 10", Mots({11, 0, 45, 12, 0}), nullptr, -1, PCV_NONASSIGNE, {}},
      {"old test: w1 not 0", Mots({9, 1, 45, 12, 0}), nullptr, -1, PCV_NONASSIGNE, {}},
      {"old test: w2 of 100", Mots({9, 0, 100, 12, 0}), nullptr, -1, PCV_NONASSIGNE, {}},
      {"old test: w3 of 100", Mots({9, 0, 45, 100, 0}), nullptr, -1, PCV_NONASSIGNE, {}},
      {"old test: w4 not 0", Mots({9, 0, 45, 12, 1}), nullptr, -1, PCV_NONASSIGNE, {}},
      {"old test: 9 bytes",
       Octets(LAncienne.begin(), LAncienne.end() - 1),
       nullptr,
       -1,
       PCV_NONASSIGNE,
       {}},
      {"one byte", Octets{0x53}, nullptr, -1, PCV_NONASSIGNE, {}},
      {"empty", Octets{}, nullptr, -1, PCV_NONASSIGNE, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TResultat r = Reconnaitre(c.Fichier);
    EXPECT_EQ(r.Classe, c.Classe) << (r.Classe ? VersUtf8(r.Classe->Classe().Nom) : "none");
    EXPECT_EQ(r.Code, c.Code);
    if (c.Classe) {
      EXPECT_EQ(r.Produit, c.Produit);
    }
    if (c.Code == 1) {
      EXPECT_EQ(r.Version, c.Version);
    }
  }
}

TEST(ListeNetFormatterClassSco, ClasseEcriteEtEncodages) {
  IPtr<IListeNetFormatterClass> LListe = Nouveau<TListeNetFormatterClassSco>();
  EXPECT_EQ(LListe->GetFormatterCourant(), ClasseNetFormatter<TNetFormatterSco22>());
  EXPECT_EQ(ClasseNetFormatter<TNetFormatterSco22>()->GetEncodage(), ENC_UTF8);
  EXPECT_EQ(ClasseNetFormatter<TWinFormatterKIV15>()->GetEncodage(), ENC_ANSI);
  EXPECT_EQ(ClasseNetFormatter<TWinFormatterKIV16>()->GetEncodage(), ENC_UTF8);
  EXPECT_EQ(ClasseNetFormatter<TQrvFormatterFichierQrvAncien>()->GetEncodage(), ENC_ANSI);
  EXPECT_EQ(ClasseNetFormatter<TQrvFormatterQRVMonoFichier>()->GetEncodage(), ENC_UTF8);
}

TEST(ListeNetFormatterClassSco, KIV14LitSesParametresApresQuatreOctets) {
  TMemoryStream LFlux(Mots({0x0D0B}) + Octets{1, 3} + Chaine("PARAM") + Entier(2) + Octets{7, 7});
  auto b = Nouveau<TBinaryFormatter>(ENC_ANSI, false, &LFlux);
  TNetFormatterPossede f = ClasseNetFormatter<TWinFormatterKIV14>()->CreerSur(b.get());
  IPtr<IErreur> e;
  f->LireEnteteFichier(e);
  EXPECT_FALSE(e);
  EXPECT_EQ(LFlux.Restant(), 0);
  EXPECT_EQ(f->NombreDonneesAnnoncees(), -1);
  EXPECT_FALSE(f->DebutDonnees());
}

TEST(ListeNetFormatterClassSco, TraductionDesNomsAvant23) {
  TMemoryStream LFlux;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  struct Cas {
    TNetFormatterClass Classe;
    const char16_t* Nom;
    TypeVersion Version;
    const char16_t* Attendu;
  };
  const Cas LCas[] = {
      {ClasseNetFormatter<TNetFormatterSco22>(),
       u"OBSERVATIONPROFESSEURELEVE",
       {22, 5, 0, 3},
       u"OBSERVATIONINDIVIDUELEVE"},
      {ClasseNetFormatter<TNetFormatterSco22>(),
       u"RelationObservationProfesseur",
       {22, 9, 9, 9},
       u"RELATIONOBSERVATIONINDIVIDU"},
      {ClasseNetFormatter<TNetFormatterSco22>(),
       u"OBSERVATIONPROFESSEURELEVE",
       {23, 0, 0, 0},
       u"OBSERVATIONPROFESSEURELEVE"},
      {ClasseNetFormatter<TNetFormatterSco22>(),
       u"OBSERVATIONPROFESSEURELEVE",
       {23},
       u"OBSERVATIONPROFESSEURELEVE"},
      {ClasseNetFormatter<TNetFormatterSco22>(), u"ELEVE", {20, 0, 0, 0}, u"ELEVE"},
      {ClasseNetFormatter<TQrvFormatterQRVMonoFichier>(),
       u"OBSERVATIONPROFESSEURELEVE",
       {22, 5, 0, 3},
       u"OBSERVATIONPROFESSEURELEVE"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    TNetFormatterPossede f = c.Classe->CreerSur(b.get());
    UString r;
    f->TraduireNomNetDonnee(c.Nom, c.Version, r);
    EXPECT_EQ(r, c.Attendu);
  }
}

}  // namespace test_liste_net_formatter_class_sco
}  // namespace tessaron
