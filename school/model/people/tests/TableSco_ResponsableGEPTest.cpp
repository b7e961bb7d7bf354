// The responsible copies of the national pupil database and their links to
// pupil copies: no Ident, the identity unique, the tolerant search that
// reads only the first entry at the reduced key, the trimmed comparison of
// texts, the masked contacts, and the legal ranks ordered 1, 2, then 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_responsable_gep_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// The copies' tables over generic civilities, pupil copies and kinships.
class TBaseResponsablesGEPEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseResponsablesGEPEssai, TBaseXi)
  TBaseResponsablesGEPEssai() : TBaseXi(0) {}
  // The order is fixed by the constructors: Responsables takes Civilites, and Relations takes
  // ElevesGEP, LiensParente and Responsables. Each pointer must be assigned before it is passed
  // on, or the table would be built over the null it is declared with.
  void CreerTables() override {
    const std::vector<UString> LNom{u"Nom"};
    // Looping over the addresses of the three pointers lets the assignment fill the members
    // themselves and not copies of them.
    for (TXiEssaiSco** t : {&Civilites, &ElevesGEP, &LiensParente})
      AjouterTable(*t = CreerNonCompte<TXiEssaiSco>(LNom));
    AjouterTable(Responsables = CreerNonCompte<TXiResponsableGEP>(Civilites));
    AjouterTable(Relations = CreerNonCompte<TXiRelationEleveGEPResponsableGEP>(
                     ElevesGEP, LiensParente, Responsables));
  }

  TXiEssaiSco* Civilites = nullptr;
  TXiEssaiSco* ElevesGEP = nullptr;
  TXiEssaiSco* LiensParente = nullptr;
  TXiResponsableGEP* Responsables = nullptr;
  TXiRelationEleveGEPResponsableGEP* Relations = nullptr;

 protected:
  // With a protected destructor the base cannot be a local variable nor be deleted by a test; the
  // fixture ends it with Detruire.
  ~TBaseResponsablesGEPEssai() override = default;
};

// Adds a row that holds just a name and returns its number, which the copies then use as a
// reference.
uint32_t Ligne(TXiEssaiSco* ATable, UStringView ANom) {
  TypeEssaiSco r;
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

class ResponsableGEPTest : public ::testing::Test {
 protected:
  ResponsableGEPTest() : Base(CreerNonCompte<TBaseResponsablesGEPEssai>()) {}
  ~ResponsableGEPTest() override { Base->Detruire(); }

  // InitialiserArticle comes first so that the fields not passed here, IdPrv among them, hold the
  // table's defaults. A refusal by CreerArticle reaches the caller as an exception.
  uint32_t Copie(UStringView ANom, UStringView APrenoms, uint32_t ACivilite,
                 UStringView AAdresse1) {
    TypeResponsableGEP r;
    Responsables->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    r.Prenoms = UString(APrenoms);
    r.NumeroCivilite = ACivilite;
    r.Adresse1 = UString(AAdresse1);
    return Responsables->CreerArticle(r);
  }

  // Members are initialised in declaration order and the ones below read Base, so it must stay
  // first. Responsables is copied from it at once, which needs CreerTables to have run by the time
  // the base is built.
  TBaseResponsablesGEPEssai* Base;
  TXiResponsableGEP* Responsables = Base->Responsables;
  const uint32_t Mme = Ligne(Base->Civilites, u"Mme");
  const uint32_t M = Ligne(Base->Civilites, u"M.");
};

TEST_F(ResponsableGEPTest, SansIdentEtIdentiteUnique) {
  EXPECT_EQ(Responsables->GenreIndexIdent(), 0);
  EXPECT_EQ(Responsables->GetInfosChamps().GetInfoChamp(u"Ident"), nullptr);
  TypeResponsableGEP r;
  Responsables->InitialiserArticle(&r);
  // Both rows created below carry this default, so it may be shared.
  EXPECT_EQ(r.IdPrv, 0xFFFFFFFFu);
  const uint32_t a = Copie(u"Lefèvre", u"Hélène", Mme, u"1 rue des Écoles");
  EXPECT_THROW(Copie(u"LEFÈVRE", u"hélène", Mme, u"1 RUE DES ÉCOLES"),
               EExceptionCreationImpossible);
  // The civility is part of the identity: the same name and address under M. make a second row.
  const uint32_t b = Copie(u"Lefèvre", u"Hélène", M, u"1 rue des Écoles");
  EXPECT_THROW(Copie(u"Lefèvre", u"Hélène", 99, u"1 rue des Écoles"),
               EExceptionReferencementInvalide);
  // Neither the refused duplicate nor the refused civility 99 left a row behind.
  EXPECT_EQ(Responsables->NbArticles(), 2);
  EXPECT_EQ(Responsables->ListerParCivilite(Mme), TCardinalDynArray{a});
  EXPECT_EQ(Responsables->ListerParCivilite(M), TCardinalDynArray{b});
  // Row a still refers to Mme, so the civility cannot be deleted under it.
  EXPECT_THROW(Base->Civilites->Supprimer(Mme), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ResponsableGEPTest, LaRechercheParIdentite) {
  const uint32_t h = Copie(u"Lefèvre", u"Hélène", Mme, u"1 rue des Écoles");
  Copie(u"Martin", u"Paul", M, u"2 place du Marché");
  // An Attendu of 0 means that no row is found. The flag Mme selects the civility passed, Mme when
  // true and M. when false. The last three cases each change one part of the identity, which loses
  // the match even in tolerant mode.
  const struct {
    const char16_t *Nom, *Prenoms;
    bool Tolerant;
    bool Mme;
    const char16_t* Adresse1;
    uint32_t Attendu;
  } LCas[] = {
      {u"Lefèvre", u"Hélène", false, true, u"1 rue des Écoles", h},
      {u"LEFÈVRE", u"HÉLÈNE", false, true, u"1 RUE DES ÉCOLES", h},  // case ignored
      {u"LEFEVRE", u"HELENE", false, true, u"1 RUE DES ECOLES", 0},  // accents count
      {u"LEFEVRE", u"HELENE", true, true, u"1 RUE DES ECOLES", h},   // tolerant
      {u"Lefèvre", u"Hélène", true, true, u"1 rue des Écoles", h},
      {u"LEFEVRE", u"HELENE", true, false, u"1 RUE DES ECOLES", 0},  // another civility
      {u"LEFEVRE", u"HELENA", true, true, u"1 RUE DES ECOLES", 0},
      {u"LEFEVRE", u"HELENE", true, true, u"3 RUE DES ECOLES", 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(UString(c.Prenoms) + u" " + c.Adresse1));
    EXPECT_EQ(
        Responsables->TrouverParIdentite(c.Nom, c.Prenoms, c.Tolerant, c.Mme ? Mme : M, c.Adresse1),
        c.Attendu);
  }
  EXPECT_EQ(Responsables->TrouverParIdentiteExacte(u"lefèvre", u"hélène", Mme, u"1 rue des écoles"),
            h);

  // Only the first entry at the reduced key is read: "Lefèvre Anne" sorts
  // after "LEFEVRE" and before "Lefèvre Hélène", and hides her.
  Copie(u"Lefèvre", u"Anne", Mme, u"1 rue des Écoles");
  // The same arguments found h in the table above. Now the answer is 0 although h is still stored,
  // so in tolerant mode 0 does not prove that the person is absent. The exact search below still
  // finds her.
  EXPECT_EQ(Responsables->TrouverParIdentite(u"LEFEVRE", u"HELENE", true, Mme, u"1 RUE DES ECOLES"),
            0u);
  EXPECT_EQ(
      Responsables->TrouverParIdentite(u"Lefèvre", u"Hélène", false, Mme, u"1 rue des Écoles"), h);
}

TEST(ResponsableGEP, TextesDifferents) {
  // The function is static and needs no table. Outer blanks, tabs included, case and accents do
  // not count: " Hélène " equals "HELENE", while "Helena" still differs by its last letter.
  const struct {
    const char16_t *A, *B;
    bool Differents;
  } LCas[] = {
      {u" Hélène ", u"HELENE", false},
      {u"Hélène", u"Helena", true},
      {u"", u" \t", false},
      {u"Œuvre", u"œuvre", false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TXiResponsableGEP::TextesDifferents(c.A, c.B), c.Differents) << VersUtf8(c.A);
}

TEST_F(ResponsableGEPTest, LesContactsSontMasques) {
  TypeResponsableGEP r;
  r.Nom = u"Lefèvre";
  r.Email = u"h.lefevre@example.org";
  r.TelephonePortable = u"0600000000";
  r.IdPrv = 12;
  const TInfosChamps& c = Responsables->GetInfosChamps();
  // The record is filled in memory and never added to the table. Adresse1 is not assigned, yet its
  // text must be the mask too, so an unfilled field cannot be told from a filled one.
  for (const char16_t* LChamp : {u"Email", u"TelephonePortable", u"Adresse1", u"IdPrv"}) {
    UString t;
    c.GetInfoChamp(LChamp)->StrContenuChamp(&r, t);
    EXPECT_EQ(t, TexteValeurMasquee);
  }
}

TEST_F(ResponsableGEPTest, LesRangsLegauxDansLOrdre1Puis2Puis0) {
  const uint32_t e = Ligne(Base->ElevesGEP, u"DURAND Jean");
  const uint32_t f = Ligne(Base->ElevesGEP, u"DURAND Léa");
  const uint32_t p = Ligne(Base->LiensParente, u"PERE");
  TXiRelationEleveGEPResponsableGEP* t = Base->Relations;
  // A kinship of 0 means none and is accepted, so a relation can be made from a pupil, a
  // responsible and a rank alone.
  auto Lier = [t](uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, uint32_t ALien = 0) {
    TypeRelationEleveGEPResponsableGEP r;
    r.NumeroEleveGEP = AEleve;
    r.NumeroResponsableGEP = AResponsable;
    r.ResponsableLegal = ARang;
    r.NumeroLienParente = ALien;
    return t->CreerArticle(r);
  };
  const uint32_t r1 = Copie(u"A", u"", M, u"");
  const uint32_t r2 = Copie(u"B", u"", M, u"");
  const uint32_t r3 = Copie(u"C", u"", M, u"");
  const uint32_t r4 = Copie(u"D", u"", M, u"");
  // The ranks are created in the order 0, 2, 0, 1, so the sorted list below cannot be mere
  // creation order.
  const uint32_t a0 = Lier(e, r1, 0);
  const uint32_t a2 = Lier(e, r2, 2, p);
  const uint32_t b0 = Lier(e, r3, 0);
  const uint32_t a1 = Lier(e, r4, 1, p);
  EXPECT_EQ(t->ListerParEleveGEP(e), (TCardinalDynArray{a1, a2, a0, b0}));
  // Two things collide here: e is already linked to r1, and rank 1 of e is held by r4.
  EXPECT_THROW(Lier(e, r1, 1), EExceptionCreationImpossible);
  EXPECT_EQ(t->GenreIndexIdent(), 0);

  // Ranks are counted per pupil: r4 is already first for e and may be first for f as well.
  const uint32_t c1 = Lier(f, r4, 1);
  EXPECT_EQ(t->ListerParResponsableGEP(r4), (TCardinalDynArray{a1, c1}));
  EXPECT_EQ(t->ListerElevesGEPDeResponsableGEP(r4), (TCardinalDynArray{e, f}));
  // This list does not follow the ranks: a2, of rank 2, comes before a1, of rank 1. c1 has no
  // kinship and is left out.
  EXPECT_EQ(t->ListerParLienParente(p), (TCardinalDynArray{a2, a1}));
  EXPECT_THROW(Base->ElevesGEP->Supprimer(f), EExceptionReferencementArticleSurSuppression);
  // The rank's own comparer: 0 above every rank, the others in order.
  const TComparateurValeur LComparer =
      t->GetInfosChamps().GetInfoChamp(u"ResponsableLegal")->Comparateur();
  // The largest 32-bit rank is the extreme case: 0 must sort after even that one.
  const TypeRangLegalGEP z(0), un(1), deux(2), max(0xFFFFFFFF);
  EXPECT_GT(LComparer(&z, &max), 0);
  EXPECT_LT(LComparer(&un, &deux), 0);
  // The special place of 0 must not break equality: compared with itself it still gives 0.
  EXPECT_EQ(LComparer(&z, &z), 0);
}

}  // namespace table_sco_responsable_gep_test

}  // namespace tessaron
