// The export names of the groups: the name rules and the suffix letters as a
// table, exhaustion, and the names given over a base (components, the
// national name, national groups and divisions in the way).
#include <gtest/gtest.h>

#include <set>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace {

TEST(NomExportGroupe, ReglesEtLettres) {
  struct TCas {
    const char16_t* Nom;
    const char16_t* National;
    std::set<UString> Pris, Nationaux, Divisions;
    const char16_t* Attendu;
    bool Identique;
  } LCas[] = {
      {u"abc", u"", {}, {}, {}, u"ABC", true},
      {u"Abc", u"", {u"ABC"}, {}, {}, u"ABCA", false},
      {u"ABC", u"", {u"ABC", u"ABCA"}, {}, {}, u"ABCAB", false},
      {u"ABCDEFGHIJ", u"", {}, {}, {}, u"ABCDEFGH", false},
      {u"ABCDEFGH", u"", {u"ABCDEFGH"}, {}, {}, u"ABCDEFGA", false},
      {u"ABCDEFGH", u"", {u"ABCDEFGH", u"ABCDEFGA"}, {}, {}, u"ABCDEFGB", false},
      {u"Maths 1ère (G2)", u"", {}, {}, {}, u"MATHS 1E", false},
      {u"  a   b-c_d! ", u"", {}, {}, {}, u"A B-C_D", false},
      {u"G1", u"Nat G1", {u"Nat G1"}, {u"NAT G1"}, {}, u"Nat G1", true},
      {u"G1", u"", {}, {u"G1"}, {}, u"_G1", false},
      {u"G1", u"", {}, {}, {u"G1"}, u"-G1", false},
      {u"G1", u"", {}, {u"G1"}, {u"_G1"}, u"-_G1", false},
  };
  for (const TCas& c : LCas) {
    TContraintesNomExportGroupe k;
    k.NomDejaDonne = [&](const UString& n) { return c.Pris.contains(n); };
    k.GroupeNationalPorteNom = [&](const UString& n) { return c.Nationaux.contains(n); };
    k.DivisionNationalePorteNom = [&](const UString& n) { return c.Divisions.contains(n); };
    bool LIdentique = !c.Identique;
    EXPECT_EQ(TAuxImportExport::NomExportGroupe(c.Nom, c.National, k, LIdentique), c.Attendu)
        << VersUtf8(c.Nom);
    EXPECT_EQ(LIdentique, c.Identique) << VersUtf8(c.Nom);
  }
}

TEST(NomExportGroupe, LesDeuxLettresEpuiseesDonnentUneErreur) {
  TContraintesNomExportGroupe k;
  int LEssais = 0;
  k.NomDejaDonne = [&](const UString&) { return ++LEssais < 1000000; };
  bool LIdentique = false;
  try {
    TAuxImportExport::NomExportGroupe(u"Groupe sans fin", u"", k, LIdentique);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucun nom d'export libre pour le groupe Groupe sans fin.");
  }
  // 26 single letters, then 26 x 27 with the second: every name was tried.
  EXPECT_EQ(LEssais, 1 + 26 + 26 * 27);

  // The last free name is found.
  LEssais = 0;
  k.NomDejaDonne = [&](const UString&) { return ++LEssais < 1 + 26 + 26 * 27; };
  EXPECT_EQ(TAuxImportExport::NomExportGroupe(u"G", u"", k, LIdentique).size(), 8u);
}

class PreparationGroupes : public ::testing::Test {
 protected:
  uint32_t Groupe(const char16_t* ANom, bool AComposante, uint32_t AGEP = 0) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    g.NumeroGroupeGEP = AGEP;
    const uint32_t n = Refs.Creer(B->XiGroupe(), g);
    if (AComposante) {
      TypeClasse k;
      B->XiClasse()->ValeursParDefaut(k);
      k.Nom = u"C" + DepuisUtf8(std::to_string(++FClasses));
      TypeRelationGroupeComposante r;
      B->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = Refs.Creer(B->XiClasse(), k);
      r.GenreComposante = TypeGenreRessource::Classe;
      Refs.Creer(B->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  uint32_t GroupeGEP(const char16_t* ANom) {
    TypeGroupeGEP g;
    B->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    return Refs.Creer(B->XiGroupeGEP(), g);
  }
  TBaseScoEssai B;
  TReferencesRequisesEssai Refs;
  int FClasses = 0;
};

TEST_F(PreparationGroupes, NomsUniquesDesGroupesAvecComposantes) {
  const uint32_t LNatUtilise = GroupeGEP(u"MAT2");
  GroupeGEP(u"ANG");
  TypeDivisionGEP d;
  B->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"ESP";
  Refs.Creer(B->XiDivisionGEP(), d);

  const uint32_t a = Groupe(u"Anglais", true), b = Groupe(u"Anglais!", true),
                 c = Groupe(u"Sans composante", false), e = Groupe(u"Maths", true, LNatUtilise),
                 f = Groupe(u"ang", true), g = Groupe(u"esp", true);
  auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
  TAuxImportExport::PreparerLesGroupes(&*B, 0, *LNoms, false);
  EXPECT_EQ(LNoms->GetValeur(a), u"ANGLAIS");
  EXPECT_EQ(LNoms->GetValeur(b), u"ANGLAISA");
  EXPECT_FALSE(LNoms->Existe(c));
  EXPECT_EQ(LNoms->GetValeur(e), u"MAT2");  // the national name
  EXPECT_EQ(LNoms->GetValeur(f), u"_ANG");
  EXPECT_EQ(LNoms->GetValeur(g), u"-ESP");
}

}  // namespace
}  // namespace tessaron
