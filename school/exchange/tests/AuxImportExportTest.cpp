// The export names of the groups: the name rules and the suffix letters as a
// table, exhaustion, and the names given over a base (components, the
// national name, national groups and divisions in the way).
#include <gtest/gtest.h>

#include <set>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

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

TypeDomaine DomaineEssai(const char16_t* ATexte) {
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(ATexte)) << VersUtf8(ATexte);
  return d;
}

TEST(PartitionSemaines, EnTable) {
  struct TCas {
    const char16_t *P, *Y;
    std::vector<const char16_t*> Relations;
    std::vector<const char16_t*> Attendu;
  } LCas[] = {
      // Every resource on every week: one interval of P.
      {u"[1..10]", u"[1..52]", {u"[1..10]", u"[1..10]"}, {u"[1..10]"}},
      // A teacher on the first half, another on the second.
      {u"[1..10]", u"[1..52]", {u"[1..5]", u"[6..10]"}, {u"[1..5]", u"[6..10]"}},
      // A group on all weeks, a teacher on weeks 3..4 only: 3..4 and the
      // rest, in the list's order (the lower 64-bit value first).
      {u"[1..6]", u"[1..52]", {u"[1..6]", u"[3..4]"}, {u"[3..4]", u"[1..2,5..6]"}},
      // Weeks no relation covers drop out.
      {u"[1..6]", u"[1..52]", {u"[1..2]", u"[5..6]"}, {u"[1..2]", u"[5..6]"}},
      // Alike on every week of the year: the whole of P, out of the year too.
      {u"[1..10]", u"[3..52]", {u"[1..10]"}, {u"[1..10]"}},
      // A single resource on half the weeks: only its weeks remain.
      {u"[1..6]", u"[1..52]", {u"[1..3]"}, {u"[1..3]"}},
  };
  for (const TCas& c : LCas) {
    std::vector<TypeDomaine> r;
    for (const char16_t* d : c.Relations) r.push_back(DomaineEssai(d));
    std::vector<std::string> LObtenu, LAttendu;
    for (const TypeDomaine& d :
         TAuxImportExport::PartitionSemaines(DomaineEssai(c.P), DomaineEssai(c.Y), r))
      LObtenu.push_back(VersUtf8(d.ToString()));
    for (const char16_t* d : c.Attendu) LAttendu.push_back(VersUtf8(DomaineEssai(d).ToString()));
    EXPECT_EQ(LObtenu, LAttendu) << VersUtf8(c.P) << " " << c.Relations.size();
  }
}

class PreparationGroupes : public ::testing::Test {
 protected:
  // A course of the group: exported unless AExclu.
  void Cours(uint32_t AGroupe, bool AExclu = false) {
    if (!FPonderation) {
      TypePonderation p;
      B->XiPonderation()->ValeursParDefaut(p);
      p.Numerateur = 3;
      p.Denominateur = 2;
      FPonderation = B->XiPonderation()->CreerArticle(p);
    }
    TypeCours c = B.CoursValide();
    c.NumeroPonderation = FPonderation;
    if (AExclu) c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = B->XiCours()->CreerArticle(c);
    r.GenreRessource = TypeGenreRessource::Groupe;
    r.NumeroRessource = AGroupe;
    r.DomaineRelation = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    // The rows the course already uses serve the relation's references.
    Refs.Utiliser(B->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(B->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(B->XiPonderation(), c.NumeroPonderation);
    Refs.Creer(B->XiRelationCoursRessource(), r);
  }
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
  uint32_t FPonderation = 0;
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
                 f = Groupe(u"ang", true), g = Groupe(u"esp", true), h = Groupe(u"Exclu", true),
                 i = Groupe(u"Sans cours", true);
  for (uint32_t x : {a, b, c, e, f, g}) Cours(x);
  Cours(h, true);
  auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
  TAuxImportExport::PreparerLesGroupes(&*B, 0, *LNoms, false);
  EXPECT_EQ(LNoms->GetValeur(a), u"ANGLAIS");
  EXPECT_EQ(LNoms->GetValeur(b), u"ANGLAISA");
  EXPECT_FALSE(LNoms->Existe(c));
  EXPECT_EQ(LNoms->GetValeur(e), u"MAT2");  // the national name
  EXPECT_EQ(LNoms->GetValeur(f), u"_ANG");
  EXPECT_EQ(LNoms->GetValeur(g), u"-ESP");
  EXPECT_FALSE(LNoms->Existe(h));
  EXPECT_FALSE(LNoms->Existe(i));
}

// The course's own domain and calendar are read (the relations' part is
// the table above).
TEST_F(PreparationGroupes, PartitionDUnCoursDeLaBase) {
  TypeCours c = B.CoursValide();
  c.DomainePotentiel = DomaineEssai(u"[2..6]");
  const uint32_t LSansCalendrier = B->XiCours()->CreerArticle(c);
  TypeCalendrier k;
  B->XiCalendrier()->ValeursParDefaut(k);
  k.Libelle = u"Essai";
  k.Rang = 99;
  c.NumeroCalendrier = Refs.Creer(B->XiCalendrier(), k);
  const uint32_t LCours = B->XiCours()->CreerArticle(c);
  auto Texte = [&](uint32_t ACours) {
    TypeListeDomaine p;
    TAuxImportExport::PartitionSemainesCours(&*B, ACours, true, p);
    std::string r;
    for (const TypeDomaine& d : p.Items()) r += VersUtf8(d.ToString());
    return r;
  };
  EXPECT_EQ(Texte(LSansCalendrier), "[1..52]");
  EXPECT_EQ(Texte(LCours), "[2..6]");
}

}  // namespace
}  // namespace tessaron
