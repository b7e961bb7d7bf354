// The internship tables: types protected by the initial rows and forgotten
// by Vider, sessions with repeated labels and their default type, the ranges
// of sessions and internships latest end first, the session resources
// without the empty class or group, and the internships' lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseStagesEssai.h"

namespace tessaron {

namespace table_sco_stages_test {

using namespace base_stages_essai;
using V = std::vector<uint32_t>;
using G = TypeGenreRessource;

// Holds an empty base and one short builder per kind of row. A builder fills a few fields through
// LigneStage and returns the number of the new row, and a refused creation reaches the test as an
// exception.
class StagesTest : public ::testing::Test {
 protected:
  // The origin defaults to the user's, which may be repeated; a predefined origin has to be passed
  // explicitly.
  uint32_t Type(const char16_t* ALibelle,
                TypeOrigineCreationTypeDeStage AOrigine = OCTDS_Utilisateur) {
    return LigneStage(Base->Types, [&](TypeTypeDeStage& r) {
      r.Libelle = ALibelle;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t Session(const char16_t* ALibelle, uint32_t AType) {
    return LigneStage(Base->Sessions, [&](TypeSessionDeStage& r) {
      r.Libelle = ALibelle;
      r.NumeroTypeDeStage = AType;
    });
  }
  uint32_t DatesSession(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
    return LigneStage(Base->DatesSessions, [&](TypeDatesSession& r) {
      r.NumeroSession = ASession;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  uint32_t Eleve(const char16_t* ANom) {
    return LigneStage(Base->Eleves, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  }
  // A zero AHistorique means no historical session, and a zero AInterruption means the internship
  // was not interrupted. A test can thus place an internship in a current session, a historical
  // one or both.
  uint32_t Stage(uint32_t AEleve, uint32_t ASession, uint32_t AHistorique = 0,
                 TDateTime AInterruption = 0) {
    return LigneStage(Base->Stages, [&](TypeStage& r) {
      r.NumeroEleve = AEleve;
      r.NumeroSessionDeStage = ASession;
      r.NumeroSessionStageHistorique = AHistorique;
      r.DateInterruption = AInterruption;
    });
  }
  uint32_t DatesStage(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    return LigneStage(Base->DatesStages, [&](TypeDatesStage& r) {
      r.NumeroStage = AStage;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  TBaseStagesEssaiPossedee Base;
  // Initialised from Base, so it has to be declared after it.
  TXiTypeDeStage* Types = Base->Types;
};

// What the initial-rows step does: find by label whatever the case, protect,
// make the last the standard type; a rollback and Vider take it back.
TEST_F(StagesTest, LesTypesPredefinisSontProtegesJusquAVider) {
  // Stored in capitals on purpose: the search just below finds it in another case, and creating it
  // again in small letters is refused.
  const uint32_t LEntreprise = Type(u"EN ENTREPRISE");
  const uint32_t LLibre = Type(u"Observation");
  EXPECT_EQ(Types->ChercherParLibelle(u"En entreprise"), LEntreprise);
  EXPECT_THROW(Type(u"en entreprise"), EExceptionCreationImpossible);
  // Zero and a number without a row are reported by a false return, not by an exception, and
  // protect nothing.
  EXPECT_FALSE(Types->AjouterTypeProtege(0));
  EXPECT_FALSE(Types->AjouterTypeProtege(LLibre + 10));
  EXPECT_TRUE(Types->AjouterTypeProtege(LEntreprise));
  // Protecting a type and making it the standard one are two separate calls. The second is what
  // gives new sessions their default type, as checked further down.
  Types->SetNumeroTypeStandard(LEntreprise);
  EXPECT_FALSE(Types->PeutModifier(LEntreprise));
  EXPECT_FALSE(Types->PeutSupprimer(LEntreprise));
  EXPECT_TRUE(Types->PeutModifier(LLibre));
  EXPECT_TRUE(Types->PeutSupprimer(LLibre));
  // The origin is not stamped by the step: the user's origin stays.
  EXPECT_EQ(Types->Article(LEntreprise).OrigineCreation, OCTDS_Utilisateur);

  TypeSessionDeStage s;
  Base->Sessions->ValeursParDefaut(s);
  EXPECT_EQ(s.NumeroTypeDeStage, LEntreprise);

  // Only the protection added inside the transaction is lost: LLibre becomes free again while
  // LEntreprise, protected before it began, stays locked.
  Types->DebutTransaction();
  EXPECT_TRUE(Types->AjouterTypeProtege(LLibre));
  Types->Rollback();
  EXPECT_TRUE(Types->PeutModifier(LLibre));
  EXPECT_FALSE(Types->PeutModifier(LEntreprise));

  Types->Vider();
  EXPECT_EQ(Types->GetNumeroTypeStandard(), 0u);
  EXPECT_EQ(Base->Sessions->GetNumeroTypeDeStageParDefaut(), 0u);
  // The record still holds LEntreprise from the earlier call, so this also shows that the defaults
  // overwrite the old type with 0.
  Base->Sessions->ValeursParDefaut(s);
  EXPECT_EQ(s.NumeroTypeDeStage, 0u);
  // The label can be used again once the table is empty. Were the new row to receive the old
  // number, a protection left behind by Vider would lock it.
  const uint32_t LNouveau = Type(u"En entreprise");
  EXPECT_TRUE(Types->PeutModifier(LNouveau));
}

// Index 2 holds the predefined origins once each, users' types not at all.
TEST_F(StagesTest, UneOriginePredefinieEstUnique) {
  const uint32_t LOuvrier = Type(u"Ouvrier", OCTDS_Pre_Ouvrier);
  // Both rows carry the user's origin and both are accepted, so that origin is exempt from
  // uniqueness.
  Type(u"A");
  Type(u"B");
  // The label differs from the first one, so the refusal comes from the repeated origin.
  EXPECT_THROW(Type(u"Ouvrier bis", OCTDS_Pre_Ouvrier), EExceptionCreationImpossible);
  EXPECT_EQ(Types->GetNumeroStd(OCTDS_Pre_Ouvrier), LOuvrier);
  EXPECT_EQ(Types->GetNumeroStd(OCTDS_Pre_EnEntreprise), 0u);
}

TEST_F(StagesTest, LesSessionsPartagentLeursLibellesEtExigentLeurType) {
  const uint32_t t1 = Type(u"T1"), t2 = Type(u"T2");
  const uint32_t b = Session(u"Printemps", t1);
  const uint32_t a = Session(u"Automne", t1);
  const uint32_t c = Session(u"Printemps", t1);
  const uint32_t d = Session(u"Printemps", t2);
  // The order goes by label first, which puts Automne ahead although it was created second.
  // Sessions with equal labels follow by number, b before c.
  EXPECT_EQ(Base->Sessions->ListerParTypeDeStage(t1), (V{a, b, c}));
  EXPECT_EQ(Base->Sessions->ListerParTypeDeStage(t2), (V{d}));
  // An unknown type gives an empty list when read, but an exception when a session refers to it.
  EXPECT_EQ(Base->Sessions->ListerParTypeDeStage(t2 + 1), V{});
  EXPECT_THROW(Session(u"Type inconnu", t2 + 1), EExceptionReferencementInvalide);
  // Four sessions were accepted, and the refused one left no row behind.
  EXPECT_EQ(Base->Sessions->NbArticles(), 4);
  // Without its initial types a base holds sessions without type.
  EXPECT_NE(Session(u"Sans type", 0), 0u);
}

TEST_F(StagesTest, LesIntervallesVontDeLaFinLaPlusTardive) {
  const uint32_t t = Type(u"T");
  const uint32_t s = Session(u"S", t), vide = Session(u"Vide", t);
  const uint32_t x = DatesSession(s, Jour(10), Jour(20));
  // This range contains the previous one entirely, so ranges of one session may overlap.
  const uint32_t y = DatesSession(s, Jour(1), Jour(25));
  const uint32_t z = DatesSession(s, Jour(30), Jour(31));
  // The ends are days 31, 25 and 20, which gives z, y, x: neither the order of creation nor that
  // of the starts, since y starts before x.
  EXPECT_EQ(Base->DatesSessions->ListerParSession(s), (V{z, y, x}));
  EXPECT_EQ(Base->DatesSessions->GetDernieresDates(s), z);
  // A session without ranges gives 0, so a caller has to test the result before reading a row with
  // it.
  EXPECT_EQ(Base->DatesSessions->GetDernieresDates(vide), 0u);
  // A range needs its session: 0 is refused here, whereas a session may have 0 as its type.
  EXPECT_THROW(DatesSession(0, Jour(1), Jour(2)), EExceptionReferencementInvalide);

  // An internship's ranges: ending after D means on a later calendar day.
  const uint32_t e = Eleve(u"Durand");
  const uint32_t LStage = Stage(e, s);
  const uint32_t p = DatesStage(LStage, Jour(10), Jour(20, 8));
  const uint32_t q = DatesStage(LStage, Jour(21), Jour(22));
  EXPECT_EQ(Base->DatesStages->ListerParStage(LStage), (V{q, p}));
  EXPECT_EQ(Base->DatesStages->GetDernieresDates(LStage), q);
  // The range p ends earlier on day 20, the same calendar day as the limit, so it is left out.
  // With a limit on day 19, however late, day 20 is a later day and p comes back.
  EXPECT_EQ(Base->DatesStages->ListerFinissantApres(LStage, Jour(20, 23)), (V{q}));
  EXPECT_EQ(Base->DatesStages->ListerFinissantApres(LStage, Jour(19, 23)), (V{q, p}));
  // The last range ends on the very day of the limit, so nothing is left: the comparison is
  // strict.
  EXPECT_EQ(Base->DatesStages->ListerFinissantApres(LStage, Jour(22)), V{});
  // A range still refers to its internship.
  EXPECT_THROW(Base->Stages->Supprimer(LStage), EExceptionReferencementArticleSurSuppression);
}

TEST_F(StagesTest, LesRessourcesDUneSessionSansClasseNiGroupeVides) {
  const uint32_t s = Session(u"S", Type(u"T"));
  // The empty class and group are ordinary rows whose numbers the base keeps. Both are set before
  // DeclarerValeursInterditesTables is called, because it is these numbers that the links must
  // refuse.
  Base->ClasseVide = LigneStage(Base->Classes, [](auto& r) { r.Nom = u"vide"; });
  Base->GroupeVide = LigneStage(Base->Groupes, [](auto& r) { r.Nom = u"vide"; });
  const uint32_t c = LigneStage(Base->Classes, [](auto& r) { r.Nom = u"3A"; });
  const uint32_t g = LigneStage(Base->Groupes, [](auto& r) { r.Nom = u"Latin"; });
  Base->DeclarerValeursInterditesTables();
  auto Lien = [&](G AGenre, uint32_t ARessource) {
    return LigneStage(Base->Ressources, [&](TypeRelationSessionDeStageRessource& r) {
      r.NumeroSessionDeStage = s;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
    });
  };
  // Two existing but forbidden rows, then a class number without a row, then zero. The four cases
  // raise the same exception.
  const struct {
    G Genre;
    uint32_t Ressource;
  } LRefuses[] = {{G::Classe, Base->ClasseVide},
                  {G::Groupe, Base->GroupeVide},
                  {G::Classe, c + 5},
                  {G::Classe, 0}};
  for (const auto& r : LRefuses)
    EXPECT_THROW(Lien(r.Genre, r.Ressource), EExceptionReferencementInvalide)
        << int(r.Genre) << " " << r.Ressource;
  // The group is linked before the class. As g and c come from different tables their numbers may
  // be equal, and the kind is what tells them apart.
  const uint32_t lg = Lien(G::Groupe, g);
  const uint32_t lc = Lien(G::Classe, c);
  EXPECT_THROW(Lien(G::Classe, c), EExceptionCreationImpossible);
  auto* t = Base->Ressources;
  // Chercher and ListerParRessource give numbers of links, whereas ListerSessionsDeRessource gives
  // sessions and ListerRessourcesDeSession gives resources. These are plain integers, so the
  // compiler would not notice a mix-up.
  EXPECT_EQ(t->Chercher(s, G::Classe, c), lc);
  EXPECT_EQ(t->Chercher(s, G::Groupe, g), lg);
  EXPECT_EQ(t->Chercher(s + 1, G::Classe, c), 0u);
  EXPECT_EQ(t->ListerParRessource(G::Classe, c), (V{lc}));
  EXPECT_EQ(t->ListerSessionsDeRessource(G::Groupe, g), (V{s}));
  EXPECT_EQ(t->ListerRessourcesDeSession(s, G::Classe), (V{c}));
  EXPECT_EQ(t->ListerParSession(s).size(), 2u);
}

TEST_F(StagesTest, LesStagesDUnEleve) {
  const uint32_t t = Type(u"T");
  const uint32_t s = Session(u"S", t);
  // The historical session has its own table and carries a year. An internship refers to it by a
  // separate field from the current session.
  const uint32_t h = LigneStage(Base->Historiques, [&](TypeSessionDeStageHistorique& r) {
    r.Libelle = u"S";
    r.NumeroTypeDeStage = t;
    r.Annee = 2025;
  });
  const uint32_t e = Eleve(u"Durand"), f = Eleve(u"Martin");
  // Two internships of one pupil in one session.
  const uint32_t a = Stage(f, s), b = Stage(e, s), c = Stage(e, s);
  const uint32_t LHistorique = Stage(e, 0, h);
  const uint32_t LLesDeux = Stage(e, s, h);
  const uint32_t LInterrompu = Stage(e, s, 0, Jour(3));
  auto* x = Base->Stages;
  // The list groups the internships by pupil, Durand's before Martin's, although Martin's row a
  // was created first. The interrupted one is included.
  EXPECT_EQ(x->ListerParSessionDeStage(s), (V{b, c, LLesDeux, LInterrompu, a}));
  EXPECT_EQ(x->ListerParSessionStageHistorique(h), (V{LHistorique, LLesDeux}));
  EXPECT_TRUE(x->EstStageHistorique(LHistorique));
  // An internship counts as historical when it has a historical session and no current one. With
  // both it is a current internship, and an unknown number gives false.
  EXPECT_FALSE(x->EstStageHistorique(LLesDeux));
  EXPECT_FALSE(x->EstStageHistorique(LInterrompu + 1));
  EXPECT_EQ(x->GetNumeroSessionDeStage(b), s);
  EXPECT_EQ(x->GetNumeroSessionDeStage(LInterrompu + 1), 0u);
  // The flag adds the purely historical internships. LLesDeux is listed either way because it also
  // has a current session.
  EXPECT_EQ(x->ListerStagesDEleve(e, true), (V{b, c, LHistorique, LLesDeux, LInterrompu}));
  EXPECT_EQ(x->ListerStagesDEleve(e, false), (V{b, c, LLesDeux, LInterrompu}));
  // LInterrompu is the row that drops out, since its interruption date is not zero. The flag keeps
  // the same meaning as in the previous list.
  EXPECT_TRUE(x->ListerStagesNonInterrompusDEleve(e, false).IsEqual({b, c, LLesDeux}));
  EXPECT_TRUE(x->ListerStagesNonInterrompusDEleve(e, true).IsEqual({b, c, LHistorique, LLesDeux}));
  EXPECT_THROW(Stage(f + 1, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Stage(e, s + 1), EExceptionReferencementInvalide);
  // Same type and same year as h, and a label that differs by its case alone: that is a duplicate.
  EXPECT_THROW(LigneStage(Base->Historiques,
                          [&](TypeSessionDeStageHistorique& r) {
                            r.Libelle = u"s";
                            r.NumeroTypeDeStage = t;
                            r.Annee = 2025;
                          }),
               EExceptionCreationImpossible);
}

// The records travel to the clients field after field: their order is the
// system's own, whatever the stored forms' order.
TEST(StagesEnregistrements, LesChampsDansLOrdreDesClients) {
  // The first name in each case is the identifier, and the others must follow in exactly this
  // sequence. Adding or moving a field in one of these records means changing its list here too.
  const struct {
    const TInfoType* Type;
    std::vector<UString> Champs;
  } LCas[] = {
      {InfoType<TypeStage>(),
       {u"Ident", u"NumeroEleve", u"NumeroSessionDeStage", u"NumeroOffreDeStage",
        u"NumeroEntreprise", u"NumeroSujetDeStage", u"SujetDetaille", u"ModalitesConcertation",
        u"Objectifs", u"ActivitesPrevues", u"CompetencesVisees", u"ModalitesEvaluation",
        u"Commentaire", u"SignatureConvention", u"DateInterruption",
        u"NumeroSessionStageHistorique"}},
      {InfoType<TypeMaitreDeStage>(),
       {u"Ident", u"Nom", u"Prenoms", u"DestinataireBulletin", u"DestinataireLettre",
        u"EstResponsableEntreprise", u"EstMaitreDeStage", u"EstExtrait", u"NumeroAuthentifiant",
        u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS", u"NumeroCivilite",
        u"NumeroCoordonnees", u"NumeroFonctionEntreprise", u"NumeroEntreprise"}},
      {InfoType<TypeEntreprise>(),
       {u"Ident", u"NumeroCoordonnees", u"RaisonSociale", u"NumeroDomaineProfessionnel",
        u"Commentaire", u"NoSIRET", u"NoURSSAF", u"NoAPE", u"EstExtrait",
        u"NumeroCompagnieAssurance", u"PoliceAssurance", u"Hebergement", u"NumeroSiegeSocial"}},
      {InfoType<TypeSiegeSocial>(),
       {u"Ident", u"Nom", u"NumeroCoordonnees", u"NoSIRET", u"NoURSSAF",
        u"NumeroCompagnieAssurance", u"PoliceAssurance"}},
  };
  // The names are gathered in the order the field descriptions give them, and the whole lists are
  // compared, so a missing, extra or swapped field fails.
  for (const auto& c : LCas) {
    std::vector<UString> LNoms;
    for (const TInfoChamp* f : TInfosChamps::De(c.Type).GetListeChamps())
      LNoms.push_back(f->NomChamp());
    // The message shows the second field name, because the first is the same in the four cases.
    EXPECT_EQ(LNoms, c.Champs) << VersUtf8(c.Champs[1]);
  }
}

}  // namespace table_sco_stages_test

}  // namespace tessaron
