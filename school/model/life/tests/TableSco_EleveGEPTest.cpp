// The pupil copies of the national pupil database and their grants, groups
// and subjects: the defaults and required references of a copy, a copy's
// name and birth date unique, each list on its own field, the masked
// personal fields, a grant linked once to a copy, subjects in rank order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_eleve_gep_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// The copies' tables, generic tables for the base establishments, exit
// regimes, addresses, grants, groups and subjects they refer to, and the
// principal establishment and standard regime a new copy takes.
class TBaseElevesGEPEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseElevesGEPEssai, TBaseXi)
  TBaseElevesGEPEssai() : TBaseXi(0) {}
  // Targets come before the tables that refer to them: the six generic tables, then the copies,
  // then the three relation tables, which all take Eleves.
  void CreerTables() override {
    const std::vector<UString> LNom{u"Nom"};
    // The loop goes over the addresses of the members, so that each new table is stored in its
    // field as well as added to the base.
    for (TXiEssaiSco** t :
         {&EtablissementsBase, &RegimesSortie, &Coordonnees, &Bourses, &Groupes, &Matieres})
      AjouterTable(*t = CreerNonCompte<TXiEssaiSco>(LNom));
    TCiblesEleveGEP c;
    c.EtablissementsBase = EtablissementsBase;
    c.RegimesSortie = RegimesSortie;
    c.CoordonneesMemoire = Coordonnees;
    // Both functions read the member when called. Principal and Standard are still zero while the
    // tables are made, and the fixture sets them later; capturing their values here would keep the
    // zeros.
    c.NumeroEtablissementPrincipal = [this] { return Principal; };
    c.NumeroRegimeStandard = [this] { return Standard; };
    AjouterTable(Eleves = CreerNonCompte<TXiEleveGEP>(c));
    AjouterTable(RelationsBourse = CreerNonCompte<TXiRelationBourseEleveGEP>(Bourses, Eleves));
    AjouterTable(RelationsGroupe = CreerNonCompte<TXiRelationGroupeEleveGEP>(Eleves, Groupes));
    AjouterTable(RelationsMatiere = CreerNonCompte<TXiRelationMatiereEleveGEP>(Eleves, Matieres));
  }

  TXiEssaiSco* EtablissementsBase = nullptr;
  TXiEssaiSco* RegimesSortie = nullptr;
  TXiEssaiSco* Coordonnees = nullptr;
  TXiEssaiSco* Bourses = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiEssaiSco* Matieres = nullptr;
  TXiEleveGEP* Eleves = nullptr;
  TXiRelationBourseEleveGEP* RelationsBourse = nullptr;
  TXiRelationGroupeEleveGEP* RelationsGroupe = nullptr;
  TXiRelationMatiereEleveGEP* RelationsMatiere = nullptr;
  uint32_t Principal = 0;
  uint32_t Standard = 0;

 protected:
  ~TBaseElevesGEPEssai() override = default;
};

uint32_t Ligne(TXiEssaiSco* ATable, UStringView ANom) {
  TypeEssaiSco r;
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

class EleveGEPTest : public ::testing::Test {
 protected:
  // Base is made first, then Eleves is read from it, and the body runs last. The two rows must
  // exist before a copy is initialised, since a copy with a zero establishment or regime is
  // refused.
  EleveGEPTest() : Base(CreerNonCompte<TBaseElevesGEPEssai>()) {
    Base->Principal = Ligne(Base->EtablissementsBase, u"PRINCIPAL");
    Base->Standard = Ligne(Base->RegimesSortie, u"");
  }
  ~EleveGEPTest() override { Base->Detruire(); }

  // Fills a record without storing it, so a test can still change a field. InitialiserArticle sets
  // the two required references and must precede the other assignments, as it clears what the
  // record held.
  TypeEleveGEP Copie(UStringView ANom, UStringView APrenom, TDateTime ANaissance) {
    TypeEleveGEP e;
    Eleves->InitialiserArticle(&e);
    e.Nom = UString(ANom);
    e.Prenom = UString(APrenom);
    e.InfoNaissance.Date = ANaissance;
    return e;
  }
  uint32_t CreerCopie(UStringView ANom, UStringView APrenom, TDateTime ANaissance) {
    TypeEleveGEP e = Copie(ANom, APrenom, ANaissance);
    return Eleves->CreerArticle(e);
  }

  // Must stay declared before Eleves, whose initializer reads it.
  TBaseElevesGEPEssai* Base;
  TXiEleveGEP* Eleves = Base->Eleves;
  const TDateTime Naissance = EncoderDate(2011, 3, 14);
};

TEST_F(EleveGEPTest, UneCopieNeuvePrendLeRegimeStandardEtLEtablissementPrincipal) {
  TypeEleveGEP e;
  // Set to values other than the defaults, so that the checks below show they are really cleared.
  e.IdPrv = 7;
  e.ATraiter = true;
  Eleves->InitialiserArticle(&e);
  EXPECT_EQ(e.InfoAnneeEnCours.NumeroRegimeSortie, Base->Standard);
  EXPECT_EQ(e.NumeroEtablissementBase, Base->Principal);
  EXPECT_EQ(e.IdPrv, 0u);
  EXPECT_FALSE(e.ATraiter);
  EXPECT_EQ(e.NumeroCoordonneesMemoire, 0u);

  // Without establishment or regime the copy is refused, the table unchanged.
  for (const auto& LSansReference : std::vector<std::function<void(TypeEleveGEP&)>>{
           [](TypeEleveGEP& r) { r.NumeroEtablissementBase = 0; },
           [](TypeEleveGEP& r) { r.InfoAnneeEnCours.NumeroRegimeSortie = 0; },
           [](TypeEleveGEP& r) { r.NumeroCoordonneesMemoire = 99; }}) {
    // Each case starts from a valid record, so the one reference it spoils explains the refusal;
    // address 99 names no row.
    TypeEleveGEP r = Copie(u"DURAND", u"Jean", Naissance);
    LSansReference(r);
    EXPECT_THROW(Eleves->CreerArticle(r), EExceptionReferencementInvalide);
    EXPECT_EQ(Eleves->NbArticles(), 0);
  }
  // An address copy is optional, and one in use cannot go.
  TypeEleveGEP r = Copie(u"DURAND", u"Jean", Naissance);
  r.NumeroCoordonneesMemoire = Ligne(Base->Coordonnees, u"1 rue des Lilas");
  const uint32_t n = Eleves->CreerArticle(r);
  // The list gives the number of the copy, not that of the address.
  EXPECT_EQ(Eleves->ListerParCoordonneesMemoire(r.NumeroCoordonneesMemoire), TCardinalDynArray{n});
  EXPECT_THROW(Base->Coordonnees->Supprimer(r.NumeroCoordonneesMemoire),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(EleveGEPTest, LeNomLePrenomEtLaDateDeNaissanceSontUniques) {
  const uint32_t a = CreerCopie(u"DURAND", u"Jean", Naissance);
  // Case is ignored, so this is the same pupil as a. One day more on the birth date (b) or another
  // first name (c) is enough to be accepted.
  EXPECT_THROW(CreerCopie(u"Durand", u"JEAN", Naissance), EExceptionCreationImpossible);
  const uint32_t b = CreerCopie(u"Durand", u"JEAN", Naissance + 1);
  const uint32_t c = CreerCopie(u"DURAND", u"Jeanne", Naissance);
  EXPECT_EQ(Eleves->NbArticles(), 3);
  EXPECT_EQ(Eleves->TrouverParNomPrenomEtDateNaissance(u"durand", u"jean", Naissance), a);
  EXPECT_EQ(Eleves->TrouverParNomPrenomEtDateNaissance(u"DURAND", u"Jean", Naissance + 1), b);
  EXPECT_EQ(Eleves->TrouverParNomPrenomEtDateNaissance(u"DURAND", u"Jeanne", Naissance), c);
  EXPECT_EQ(Eleves->TrouverParNomPrenomEtDateNaissance(u"DURAND", u"Jean", Naissance + 2), 0u);
  // Accents count.
  EXPECT_EQ(Eleves->TrouverParNomPrenomEtDateNaissance(u"DURÂND", u"Jean", Naissance), 0u);
}

// Each list reads its own field: one copy per list, only that field set.
TEST_F(EleveGEPTest, ChaqueListeLitSonChamp) {
  using TListe = TCardinalDynArray (TXiEleveGEP::*)(uint32_t);
  const struct {
    TListe Liste;
    // Returns the address of the field, because several of them lie in nested records such as
    // InfoNaissance, which a plain pointer to member would not reach.
    uint32_t* (*Champ)(TypeEleveGEP&);
  } LCas[] = {
      {&TXiEleveGEP::ListerParDivision, [](TypeEleveGEP& e) { return &e.NumeroDivision; }},
      {&TXiEleveGEP::ListerParMEFGEP,
       [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroMEFGEP; }},
      {&TXiEleveGEP::ListerParMEFGEPAnneePrecedente,
       [](TypeEleveGEP& e) { return &e.InfoAnneePrecedente.NumeroMEFGEP; }},
      {&TXiEleveGEP::ListerParMotifDeSortie,
       [](TypeEleveGEP& e) { return &e.NumeroMotifDeSortie; }},
      {&TXiEleveGEP::ListerParPaysNaissance,
       [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroPaysNaissance; }},
      {&TXiEleveGEP::ListerParPaysNationalite,
       [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroPaysNat; }},
      {&TXiEleveGEP::ListerParProvenance, [](TypeEleveGEP& e) { return &e.NumeroProvenance; }},
      {&TXiEleveGEP::ListerParRegimeEleve,
       [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroRegimeEleve; }},
      {&TXiEleveGEP::ListerParStatutEleve,
       [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroStatutEleve; }},
      {&TXiEleveGEP::ListerParVilleNaissance,
       [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroVilleNaissance; }},
  };
  // Keeps the numbers in creation order, so that LCopies[k] is the copy made for LCas[k].
  std::vector<uint32_t> LCopies;
  for (size_t k = 0; k < std::size(LCas); ++k) {
    // Name and birth date are the same for all, so the first name, "A" to "J" for the ten cases,
    // keeps the copies distinct. The values 100 to 109 name no rows; they are accepted because the
    // base gives the copies' table no target for these fields.
    TypeEleveGEP e = Copie(u"ELEVE", UString(1, char16_t(u'A' + k)), Naissance);
    *LCas[k].Champ(e) = 100 + static_cast<uint32_t>(k);
    LCopies.push_back(Eleves->CreerArticle(e));
  }
  for (size_t k = 0; k < std::size(LCas); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ((Eleves->*LCas[k].Liste)(100 + static_cast<uint32_t>(k)),
              TCardinalDynArray{LCopies[k]});
    // Asks for the next case's value, which is stored in another field: the division list is asked
    // for 101, held only as a MEFGEP number, and the last case wraps round to 100. A list reading
    // the wrong field would find a copy here.
    EXPECT_TRUE(
        (Eleves->*LCas[k].Liste)(100 + static_cast<uint32_t>((k + 1) % std::size(LCas))).empty());
  }
  // The establishment and the regime every copy holds, in number order.
  EXPECT_EQ(Eleves->ListerParEtablissementBase(Base->Principal), LCopies);
  EXPECT_EQ(Eleves->ListerParRegimeSortie(Base->Standard), LCopies);
}

TEST_F(EleveGEPTest, LesDonneesPersonnellesSontMasquees) {
  // The record is never stored: the field descriptions read it directly from memory.
  TypeEleveGEP e = Copie(u"DURAND", u"Jean", Naissance);
  e.NumeroNational = u"123456789AB";
  e.IdPrv = 4242;
  e.IdentSconet = 777;
  const TInfosChamps& c = Eleves->GetInfosChamps();
  // A dotted name reaches a field inside a nested record.
  for (const char16_t* LChamp :
       {u"NumeroNational", u"InfoNaissance.Date", u"IdPrv", u"IdentSconet"}) {
    UString t;
    c.GetInfoChamp(LChamp)->StrContenuChamp(&e, t);
    EXPECT_EQ(t, TexteValeurMasquee);
  }
  UString t;
  // An ordinary field comes out in clear, which shows that masking is set field by field.
  c.GetInfoChamp(u"Nom")->StrContenuChamp(&e, t);
  EXPECT_EQ(t, u"DURAND");
}

TEST_F(EleveGEPTest, UneBourseNEstLieeQuUneFoisAUneCopie) {
  const uint32_t e1 = CreerCopie(u"DURAND", u"Jean", Naissance);
  const uint32_t e2 = CreerCopie(u"MARTIN", u"Paul", Naissance);
  const uint32_t b1 = Ligne(Base->Bourses, u"NAT");
  const uint32_t b2 = Ligne(Base->Bourses, u"DEP");
  TXiRelationBourseEleveGEP* t = Base->RelationsBourse;
  auto Lier = [t](uint32_t ABourse, uint32_t AEleve) {
    TypeRelationBourseEleveGEP r;
    r.NumeroBourse = ABourse;
    r.NumeroEleveGEP = AEleve;
    return t->CreerArticle(r);
  };
  // The second grant is linked first, so that the order of the grants and the order of creation
  // differ in the lists below.
  const uint32_t r1 = Lier(b2, e1);
  const uint32_t r2 = Lier(b1, e1);
  const uint32_t r3 = Lier(b1, e2);
  EXPECT_THROW(Lier(b1, e1), EExceptionCreationImpossible);
  // Both references are required and must exist: for each side, one case uses the unknown number
  // 99 and one uses zero.
  const struct { uint32_t Bourse, Eleve; } LInvalides[] = {{99, e1}, {b1, 99}, {0, e1}, {b1, 0}};
  for (const auto& c : LInvalides)
    EXPECT_THROW(Lier(c.Bourse, c.Eleve), EExceptionReferencementInvalide)
        << c.Bourse << " " << c.Eleve;
  EXPECT_EQ(t->NbArticles(), 3);
  EXPECT_EQ(t->ListerBoursesDEleveGEP(e1), (TCardinalDynArray{b1, b2}));
  // Relation numbers in the order of their grants: r2 holds b1 and r1 holds b2, hence r2 first.
  EXPECT_EQ(t->ListerParEleveGEP(e1), (TCardinalDynArray{r2, r1}));
  EXPECT_EQ(t->ListerParBourse(b1), (TCardinalDynArray{r2, r3}));
  // r3 still refers to e2, so the copy cannot be deleted.
  EXPECT_THROW(Eleves->Supprimer(e2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EleveGEPTest, LesGroupesEtLesMatieresDesCopies) {
  const uint32_t e1 = CreerCopie(u"DURAND", u"Jean", Naissance);
  const uint32_t e2 = CreerCopie(u"MARTIN", u"Paul", Naissance);
  const uint32_t g = Ligne(Base->Groupes, u"LATIN");
  TXiRelationGroupeEleveGEP* rg = Base->RelationsGroupe;
  // e2 is linked first: its relation gets number 1, and the list of the group's pupils must still
  // put e1 before e2.
  for (uint32_t e : {e2, e1}) {
    TypeRelationGroupeEleveGEP r;
    r.NumeroEleveGEP = e;
    r.NumeroGroupeGEP = g;
    rg->CreerArticle(r);
  }
  EXPECT_EQ(rg->ListerElevesGEPDeGroupe(g), (TCardinalDynArray{e1, e2}));
  // The braces hold one element, the relation number 1, and not a size.
  EXPECT_EQ(rg->ListerParEleveGEP(e2), TCardinalDynArray{1});
  TypeRelationGroupeEleveGEP LDouble;
  LDouble.NumeroEleveGEP = e1;
  LDouble.NumeroGroupeGEP = g;
  EXPECT_THROW(rg->CreerArticle(LDouble), EExceptionCreationImpossible);

  const uint32_t m1 = Ligne(Base->Matieres, u"MATHS");
  const uint32_t m2 = Ligne(Base->Matieres, u"ANGLAIS");
  TXiRelationMatiereEleveGEP* rm = Base->RelationsMatiere;
  // The parameters are pupil, rank, subject; three plain numbers that the compiler would not tell
  // apart if swapped.
  auto Lier = [rm](uint32_t AEleve, uint32_t ARang, uint32_t AMatiere) {
    TypeRelationMatiereEleveGEP r;
    r.NumeroEleveGEP = AEleve;
    r.Rang = ARang;
    r.NumeroMatiereGEP = AMatiere;
    r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    return rm->CreerArticle(r);
  };
  // Rank 2 is created before rank 1, so the lists must give b then a, and the subjects m2 then m1.
  const uint32_t a = Lier(e1, 2, m1);
  const uint32_t b = Lier(e1, 1, m2);
  Lier(e2, 1, m1);
  // Pupil, rank and subject are all the same as in a, so the relation is a duplicate.
  EXPECT_THROW(Lier(e1, 2, m1), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(e1, 3, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(rm->ListerParEleveGEP(e1), (TCardinalDynArray{b, a}));
  EXPECT_EQ(rm->ListerMatieresGEPDEleveGEP(e1), (TCardinalDynArray{m2, m1}));
  EXPECT_EQ(rm->TrouverRelation(e1, 2, m1), a);
  // The rank counts in the search: e1 has m1 at rank 2 only, and the m1 at rank 1 belongs to e2,
  // so nothing is found.
  EXPECT_EQ(rm->TrouverRelation(e1, 1, m1), 0u);
  // One relation for each pupil; the two refused attempts left no row.
  EXPECT_EQ(rm->ListerParMatiereGEP(m1).size(), 2u);
}

}  // namespace table_sco_eleve_gep_test

}  // namespace tessaron
