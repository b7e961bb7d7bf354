// The dossier tables: the protected objects (their guards raise for a
// missing one), labels unique by category and names by kind, a new dossier
// unfolded and extracted and listed first, the old dossiers by the model's
// clock, the element's reference by kind, the last element of a dossier as
// one table of cases, and the discipline texts masked in dumps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/XiCS.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace tables_sco_dossiers_test {

using namespace base_punitions_essai;
using V = std::vector<uint32_t>;

// Exercises the dossier tables on a base built afresh for each test, with one pupil created in the
// constructor. The helpers Objet, Dossier and Element insert a row and return its number, and
// those numbers chain the rows: an element names a dossier, which names an object, so rows are
// created from the object down. A refused insertion comes out of the helper as an exception, which
// lets a test wrap the call itself in EXPECT_THROW. The last test creates no further rows and
// reads field descriptions instead.
class DossiersTest : public ::testing::Test {
 protected:
  DossiersTest() {
    Eleve = Ligne(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"E"; });
  }
  // With the default origin several objects can be created under the same OCOD_Utilisateur; a test
  // names another origin when the guards or GetNumeroStd depend on it.
  uint32_t Objet(const char16_t* ALibelle, TypeGenreCategorieDossier ACategorie,
                 TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur) {
    return Ligne(Base->Objets, [&](TypeObjetDossier& r) {
      r.Libelle = ALibelle;
      r.GenreCategorieDossier = ACategorie;
      r.OrigineCreation = AOrigine;
    });
  }
  // ACategorie is stored as given and need not match the object's own category: a CD_Comportement
  // object is used below for a CD_Sante dossier. ADate left at 0 makes an undated dossier.
  uint32_t Dossier(uint32_t AObjet, TypeGenreCategorieDossier ACategorie, TDateTime ADate = 0) {
    return Ligne(Base->Dossiers, [&](TypeDossier& r) {
      r.NumeroEleve = Eleve;
      r.NumeroObjetDossier = AObjet;
      r.GenreCategorieDossier = ACategorie;
      r.DateDossier = ADate;
    });
  }
  // ANumero is a row number in whichever table AGenre designates, so the same number means
  // different things under different kinds.
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t ANumero) {
    return Ligne(Base->Elements, [&](TypeElementDossier& r) {
      r.NumeroDossier = ADossier;
      r.GenreElement = AGenre;
      r.NumeroElement = ANumero;
    });
  }

  TBasePossedee<> Base;
  uint32_t Eleve = 0;
};

TEST_F(DossiersTest, ObjetsLieuxEtActeurs) {
  TXiObjetDossier* o = Base->Objets;
  const uint32_t LAlerte =
      Objet(u"Alerte de la famille", CD_Absenteisme, OCOD_Pre_Absenteisme_SignalementALaFamille);
  const uint32_t LInsulte = Objet(u"Insulte", CD_Comportement, OCOD_Expl_Comportement_Insulte);
  // An origin other than the user's is not enough to protect a row: LInsulte has one too, yet it
  // can be changed and deleted.
  EXPECT_FALSE(o->PeutSupprimer(LAlerte));
  EXPECT_FALSE(o->PeutModifier(LAlerte));
  EXPECT_TRUE(o->PeutSupprimer(LInsulte));
  EXPECT_TRUE(o->PeutModifier(LInsulte));
  EXPECT_THROW(o->PeutSupprimer(999), EExceptionArticleInexistant);
  EXPECT_EQ(o->GetNumeroStd(OCOD_Expl_Comportement_Insulte), LInsulte);

  const uint32_t LSante = Objet(u"Accident", CD_Sante);
  const uint32_t LSocial = Objet(u"Accident", CD_Social);
  EXPECT_NE(LSante, LSocial);
  EXPECT_THROW(Objet(u"Accident", CD_Sante), EExceptionCreationImpossible);
  const uint32_t LAbsence = Objet(u"Absences répétées", CD_Absenteisme);
  // LAbsence was created after LAlerte but leads the list, as "Absences" comes before "Alerte"
  // alphabetically.
  EXPECT_EQ(o->ListerParCategorie(CD_Absenteisme), (V{LAbsence, LAlerte}));
  TypeObjetDossier r;
  o->InitialiserArticle(&r);
  EXPECT_EQ(r.Couleur, 0xFFFFFFu);

  const auto Lieu = [&](const char16_t* ANom, TypeGenreLieuDossier AGenre) {
    return Ligne(Base->LieuxDossier, [&](TypeLieuDossier& l) {
      l.Nom = ANom;
      l.GenreLieu = AGenre;
    });
  };
  Lieu(u"Gymnase", LD_VieScolaire);
  EXPECT_NE(Lieu(u"Gymnase", LD_Stage), 0u);
  EXPECT_THROW(Lieu(u"Gymnase", LD_VieScolaire), EExceptionCreationImpossible);
  const auto Acteur = [&](const char16_t* ANom) {
    return Ligne(Base->Acteurs, [&](TypeActeurDossier& a) { a.Nom = ANom; });
  };
  Acteur(u"Un professeur");
  EXPECT_THROW(Acteur(u"Un professeur"), EExceptionCreationImpossible);
}

TEST_F(DossiersTest, NouveauDossierEtAnciens) {
  const uint32_t LObjet = Objet(u"Insulte", CD_Comportement);
  TypeDossier r;
  Base->Dossiers->InitialiserArticle(&r);
  EXPECT_TRUE(r.Deploye);
  EXPECT_TRUE(r.EstExtrait);
  // Filled by hand because Dossier has no parameter for EstExtrait, which InitialiserArticle sets
  // to true.
  const uint32_t LHorsExtraction = Ligne(Base->Dossiers, [&](TypeDossier& d) {
    d.NumeroEleve = Eleve;
    d.NumeroObjetDossier = LObjet;
    d.GenreCategorieDossier = CD_Divers;
    d.EstExtrait = false;
  });
  // Created before LSante but dated nine days later, so an index that followed creation instead of
  // the date would show up below.
  const uint32_t LAncien = Dossier(LObjet, CD_Comportement, Date(2026, 3, 10, 14));
  const uint32_t LSante = Dossier(LObjet, CD_Sante, Date(2026, 3, 1));
  // Index 2: the extracted dossiers first, each pupil's by date.
  EXPECT_EQ(Base->Dossiers->Index(2)->ListeNumeros(), (V{LSante, LAncien, LHorsExtraction}));
  EXPECT_THROW(Dossier(0, CD_Sante), EExceptionReferencementInvalide);

  {
    // The limit goes by day, not by hour: at 18:00 on 10 March 2027 the dossier of 10 March 2026,
    // 14:00, is past a full year but not yet old. It becomes so on the 11th. The braces end this
    // clock before the next one is set.
    TSourceAujourdhuiModele LHorloge([] { return Date(2027, 3, 10, 18); });
    EXPECT_TRUE(Base->Dossiers->ListerAnciensComportement().empty());
  }
  TSourceAujourdhuiModele LHorloge([] { return Date(2027, 3, 11); });
  // LSante, dated 1 March 2026, is older still but has another category.
  EXPECT_EQ(Base->Dossiers->ListerAnciensComportement(), V{LAncien});
  // The undated dossier is old too.
  EXPECT_EQ(Base->Dossiers->ListerAnciens(), (V{LHorsExtraction, LAncien, LSante}));
}

TEST_F(DossiersTest, ElementsParGenre) {
  const uint32_t LObjet = Objet(u"Insulte", CD_Comportement);
  const uint32_t LAutreObjet = Objet(u"Retards", CD_Absenteisme);
  const uint32_t LRetenue =
      Ligne(Base->Natures, [](TypeNaturePunition& n) { n.Libelle = u"Retenue"; });
  // The object is a parameter because a punition carries its own, which EstSeulElementDuDossier
  // compares with that of the dossier.
  const auto Punition = [&](uint32_t AObjet) {
    return Ligne(Base->Punitions, [&](TypePunition& p) {
      p.NumeroEleve = Eleve;
      p.NumeroNaturePunition = LRetenue;
      p.NumeroObjetDossier = AObjet;
    });
  };
  const uint32_t LAbsence =
      Ligne(Base->Absences, [](base_sco_essai::TypeEssaiSco& a) { a.Nom = u"A"; });
  const uint32_t LPunition = Punition(LObjet), LPunitionAutre = Punition(LAutreObjet);

  const uint32_t LComportement = Dossier(LObjet, CD_Comportement);
  const uint32_t LAbsenteisme = Dossier(LAutreObjet, CD_Absenteisme);
  const uint32_t LDivergent = Dossier(LObjet, CD_Comportement);
  const uint32_t LSeul = Element(LComportement, GE_Punition, LPunition);
  const uint32_t LAbsenceSeule = Element(LAbsenteisme, GE_Absence, LAbsence);
  const uint32_t LCommunication = Element(LAbsenteisme, GE_Communication, 12);
  // This punition has the object "Retards" while its dossier has "Insulte".
  const uint32_t LMotifDifferent = Element(LDivergent, GE_Punition, LPunitionAutre);
  // A kind without table takes any number; one with a table needs its row.
  const uint32_t LInfirmerie = Element(LDivergent, GE_PassageInfirmerie, 4242);
  // The refused punition is aimed at LComportement, where LSeul must still count as the only
  // element in the cases below.
  EXPECT_THROW(Element(LComportement, GE_Punition, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(Element(999, GE_Absence, LAbsence), EExceptionReferencementInvalide);

  struct Cas {
    uint32_t Element;
    bool Seul;
  };
  // An unknown element, 999, answers false and does not raise, unlike the guards of the objects.
  const Cas LCas[] = {
      {LSeul, true},             // the dossier's only element, of its object
      {LAbsenceSeule, true},     // the only absence, beside a communication
      {LCommunication, false},   // not an element that justifies a dossier
      {LMotifDifferent, false},  // another motive than the dossier's object
      {LInfirmerie, false},
      {999, false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Element);
    EXPECT_EQ(Base->Elements->EstSeulElementDuDossier(c.Element), c.Seul);
  }
  // Comes after the loop, which needs LSeul alone in its dossier. An absence is of another kind
  // than the punition yet ends its being the only one, whereas the communication did not do so for
  // LAbsenceSeule.
  Element(LComportement, GE_Absence, LAbsence);
  EXPECT_FALSE(Base->Elements->EstSeulElementDuDossier(LSeul));

  // LAbsenteisme received the absence first, but LComportement is the older dossier and leads.
  EXPECT_EQ(Base->Elements->DossiersDElement(LAbsence, GE_Absence),
            (V{LComportement, LAbsenteisme}));
  EXPECT_EQ(Base->Elements->DossiersDElementAvecObjet(LAbsence, GE_Absence, LAutreObjet),
            V{LAbsenteisme});
  EXPECT_EQ(Base->Elements->ListerParDossierEtGenre(LAbsenteisme, GE_Communication),
            V{LCommunication});
}

TEST_F(DossiersTest, TextesMasquesDansLesTraces) {
  struct Cas {
    TXiClientServeur_* Table;
    const char16_t* Champ;
    bool Masque;
  };
  // The unmasked cases, a pupil's number and a date, check that masking is set field by field and
  // not for a whole table.
  const Cas LCas[] = {
      {Base->Punitions, u"Circonstance", true},     {Base->Punitions, u"CommentaireDemande", true},
      {Base->Programmations, u"Commentaire", true}, {Base->Sanctions, u"Commentaire", true},
      {Base->Sanctions, u"Circonstances", true},    {Base->Dossiers, u"Commentaire", true},
      {Base->Punitions, u"NumeroEleve", false},     {Base->Sanctions, u"DateDebut", false},
  };
  int i = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(i++);
    // Fields are looked up by name as text, so renaming one breaks these cases at run time and not
    // at compilation.
    EXPECT_EQ(c.Table->GetInfosChamps().GetInfoChamp(c.Champ)->EstMasque(), c.Masque);
  }
}

}  // namespace tables_sco_dossiers_test

}  // namespace tessaron
