// The infirmary tables: outcomes, kinds and symptoms with their predefined
// rows refused to the guards; the visits of a pupil between two date-times
// (both bounds strict), on a day, before a date (with and without that day)
// and older than a year; the symptoms and acts of a visit, each once; the
// masked medical fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseVieScolaireEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace tables_sco_infirmerie_test {

using namespace base_vie_scolaire_essai;
using V = std::vector<uint32_t>;

// Checks the infirmary tables on a base built afresh for each test, where SetUp puts three pupils
// that the tests then name by number. Passage and Ligne insert a row and return its number, which
// later rows use as a reference and which the list methods are expected to give back. Refused
// insertions and deletions surface as exceptions, while the guards and lookups answer with false,
// 0 or an empty list. The last test also renders fields as text to see which ones are masked.
class InfirmerieTest : public ::testing::Test {
 protected:
  // The tests rely on the pupils being numbered 1 to 3: pupil 3 is used as one without visits, and
  // 4 as one that does not exist.
  void SetUp() override { LignesGeneriques(Base->Eleves, 3); }
  // ARetour left at 0 gives a visit without a return time, enough for the tests that look at
  // departures.
  uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour = 0) {
    return LigneVS(Passages, [&](TypePassageInfirmerie& r) {
      r.NumeroEleve = AEleve;
      r.HeureDepart = ADepart;
      r.HeureRetour = ARetour;
    });
  }
  // Fits the tables whose record has both Libelle and OrigineCreation. Acts have no origin and are
  // created through CreerArticle directly. InitialiserArticle runs first so that the fields not
  // set here hold the table's defaults.
  template <class TTable, class TOrigine>
  uint32_t Ligne(TTable* ATable, const char16_t* ALibelle, TOrigine AOrigine) {
    typename TTable::TypeEnregistrement r;
    ATable->InitialiserArticle(&r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return ATable->CreerArticle(r);
  }

  TBaseVieScolaireEssaiPossedee Base;
  // Must stay declared after Base: members are initialised in declaration order, and this one
  // reads Base.
  TXiPassageInfirmerie* Passages = Base->Passages;
};

TEST_F(InfirmerieTest, LesLignesPredefiniesRefuseesAuxGardes) {
  TXiIssueInterventionInfirmerie* i = Base->Issues;
  const uint32_t LRetour = Ligne(i, u"Retour en classe", OCIII_Pre_RetourEnClasse);
  const uint32_t LUtilisateur = Ligne(i, u"Infirmerie du lycée", OCIII_Utilisateur);
  EXPECT_FALSE(i->PeutModifier(LRetour));
  EXPECT_FALSE(i->PeutSupprimer(LRetour));
  EXPECT_TRUE(i->PeutModifier(LUtilisateur));
  EXPECT_TRUE(i->PeutSupprimer(LUtilisateur));
  // A missing row is refused with false here, where the guards of the dossier objects raise.
  EXPECT_FALSE(i->PeutModifier(999));
  EXPECT_FALSE(i->PeutSupprimer(999));
  EXPECT_EQ(i->GetNumeroStd(OCIII_Pre_RetourEnClasse), LRetour);
  // 0 stands for no row found: no outcome has been created with this origin.
  EXPECT_EQ(i->GetNumeroStd(OCIII_Pre_Hospitalisation), 0u);
  // LUtilisateur does have this origin, but any number of rows may share it, so it designates none
  // in particular.
  EXPECT_EQ(i->GetNumeroStd(OCIII_Utilisateur), 0u);
  // A label once, case aside; an origin once; users' rows any number.
  EXPECT_THROW(Ligne(i, u"RETOUR EN CLASSE", OCIII_Utilisateur), EExceptionCreationImpossible);
  EXPECT_THROW(Ligne(i, u"Retour", OCIII_Pre_RetourEnClasse), EExceptionCreationImpossible);
  EXPECT_NE(Ligne(i, u"Parents prévenus", OCIII_Utilisateur), 0u);
  TypeIssueInterventionInfirmerie r;
  i->InitialiserArticle(&r);
  // A new row belongs to the user unless told otherwise, so it does not become protected by
  // omission.
  EXPECT_EQ(r.OrigineCreation, OCIII_Utilisateur);

  // The kinds and symptoms are built alike; acts have no origin.
  const uint32_t LBreve = Ligne(Base->TypesIntervention, u"Brève", OCTIII_Pre_Brev);
  EXPECT_FALSE(Base->TypesIntervention->PeutSupprimer(LBreve));
  EXPECT_EQ(Base->TypesIntervention->GetNumeroStd(OCTIII_Pre_Brev), LBreve);
  const uint32_t LFievre = Ligne(Base->Symptomes, u"Fièvre", OCSM_Pre_Fievre);
  EXPECT_FALSE(Base->Symptomes->PeutModifier(LFievre));
  EXPECT_EQ(Base->Symptomes->TrouverParLibelle(u"fièvre"), LFievre);
  TypeActeMedical a;
  a.Libelle = u"Pansement";
  const uint32_t LActe = Base->Actes->CreerArticle(a);
  // The same record is submitted twice, so the label alone is enough to refuse the second.
  EXPECT_THROW(Base->Actes->CreerArticle(a), EExceptionCreationImpossible);
  EXPECT_TRUE(Base->Actes->PeutSupprimer(LActe));
  EXPECT_EQ(Base->Actes->TrouverParLibelle(u"Pansement"), LActe);
}

TEST_F(InfirmerieTest, PassagesDUnEleveEntreDatesEtALaDate) {
  // These visits surround the window from 10:00 to 12:00 queried below: one returns exactly at its
  // start, one lies inside, one straddles its end and one departs exactly at its end.
  const uint32_t LRevenuAuDebut = Passage(1, DH(3, 2, 9), DH(3, 2, 10));
  const uint32_t LDedans = Passage(1, DH(3, 2, 10, 30), DH(3, 2, 11));
  const uint32_t LAcheval = Passage(1, DH(3, 2, 11, 30), DH(3, 2, 12, 30));
  const uint32_t LPartiALaFin = Passage(1, DH(3, 2, 12), DH(3, 2, 12, 10));
  const uint32_t LAutreJour = Passage(1, DH(3, 3, 8), DH(3, 3, 9));
  // Same departure as LDedans but for another pupil: it is accepted, and must stay out of pupil
  // 1's lists.
  Passage(2, DH(3, 2, 10, 30), DH(3, 2, 11));
  // A pupil has one visit per departure.
  EXPECT_THROW(Passage(1, DH(3, 2, 10, 30)), EExceptionCreationImpossible);
  (void)LPartiALaFin;
  // A visit counts when it overlaps the window, that is, departs before 12:00 and returns after
  // 10:00. LAcheval (11:30 to 12:30) is in; a return at 10:00 or a departure at 12:00 is out.
  EXPECT_EQ(Passages->ListerDEleveEntreDates(1, DH(3, 2, 10), DH(3, 2, 12)),
            (V{LDedans, LAcheval}));
  // The time of the argument is ignored: 23:59 still finds the visits of that morning.
  EXPECT_EQ(Passages->ListerDEleveALaDate(1, DH(3, 2, 23, 59)),
            (V{LRevenuAuDebut, LDedans, LAcheval, LPartiALaFin}));
  EXPECT_EQ(Passages->ListerDEleveALaDate(1, DH(3, 3)), V{LAutreJour});
  EXPECT_EQ(Passages->TrouverParEleveEtHeureDepart(1, DH(3, 2, 10, 30)), LDedans);
  // Pupil 1 has a departure at 9:00 but pupil 2 does not, so both halves of the key must match.
  EXPECT_EQ(Passages->TrouverParEleveEtHeureDepart(2, DH(3, 2, 9)), 0u);
  EXPECT_TRUE(Passages->ListerDEleveEntreDates(3, DH(1, 1), DH(12, 31)).empty());
  EXPECT_TRUE(Passages->ListerDEleveALaDate(0, DH(3, 2)).empty());
}

TEST_F(InfirmerieTest, PassagesAvantUneDate) {
  EXPECT_TRUE(Passages->ListerAvantDate(true, DH(3, 10)).empty());
  // Created out of order: the list follows the departures.
  const uint32_t LVeille = Passage(2, DH(3, 9, 16));
  const uint32_t LAvantVeille = Passage(1, DH(3, 8, 9));
  const uint32_t LJour = Passage(1, DH(3, 10, 23));
  Passage(1, DH(3, 11, 0, 1));
  // Without the day itself, LJour is left out along with the visit of the 11th.
  EXPECT_EQ(Passages->ListerAvantDate(false, DH(3, 10, 12)), (V{LAvantVeille, LVeille}));
  // With the day included, the limit is its end and not the time given: from midnight on the 10th,
  // LJour at 23:00 is in, and 00:01 on the 11th is out.
  EXPECT_EQ(Passages->ListerAvantDate(true, DH(3, 10)), (V{LAvantVeille, LVeille, LJour}));

  // A year before 29 February 2028 is 28 February 2027, excluded.
  TSourceAujourdhuiModele LHorloge([] { return TDateTime(EncoderDate(2028, 2, 29)); });
  // Emptied so that the March visits above cannot mix with the two that follow.
  Passages->Vider();
  // The fraction is a part of the day: 0.9 is 21:36 on the 27th, still old, and 0.1 is 02:24 on
  // the 28th, already too recent. The limit is therefore the midnight between them.
  const uint32_t LAncien = Passage(1, EncoderDate(2027, 2, 27) + 0.9);
  Passage(2, EncoderDate(2027, 2, 28) + 0.1);
  EXPECT_EQ(Passages->ListerAvantUnAn(), V{LAncien});
}

TEST_F(InfirmerieTest, SymptomesEtActesDUnPassage) {
  const uint32_t p = Passage(1, DH(3, 2, 9));
  const uint32_t q = Passage(2, DH(3, 2, 9));
  // Created before LFievre but linked to the visit after it, so that the order of symptoms differs
  // from the order of links.
  const uint32_t LCoupure = Ligne(Base->Symptomes, u"Coupure", OCSM_Pre_Coupure);
  const uint32_t LFievre = Ligne(Base->Symptomes, u"Fièvre", OCSM_Pre_Fievre);
  auto Symptome = [&](uint32_t APassage, uint32_t ASymptome) {
    return LigneVS(Base->SymptomesPassages, [&](TypeRelationSymptomeMedicalPassageInfirmerie& r) {
      r.NumeroPassageInfirmerie = APassage;
      r.NumeroSymptomeMedical = ASymptome;
    });
  };
  const uint32_t a = Symptome(p, LFievre);
  const uint32_t b = Symptome(p, LCoupure);
  const uint32_t c = Symptome(q, LFievre);
  EXPECT_THROW(Symptome(p, LFievre), EExceptionCreationImpossible);
  // Symptom 0 is no way to leave the link half filled: it is refused like the unknown visit 9 on
  // the next line.
  EXPECT_THROW(Symptome(p, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Symptome(9, LFievre), EExceptionReferencementInvalide);
  // The list follows the symptoms, not the links: b (Coupure) was created after a (Fièvre) but
  // comes first.
  EXPECT_EQ(Base->SymptomesPassages->ListerParPassage(p), (V{b, a}));
  EXPECT_EQ(Base->SymptomesPassages->ListerParSymptome(LFievre), (V{a, c}));
  EXPECT_EQ(Base->SymptomesPassages->TrouverParPassageEtSymptome(q, LFievre), c);
  EXPECT_EQ(Base->SymptomesPassages->TrouverParPassageEtSymptome(q, LCoupure), 0u);
  // In use: neither the visit nor the symptom can go first.
  EXPECT_THROW(Passages->Supprimer(p), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Symptomes->Supprimer(LFievre), EExceptionReferencementArticleSurSuppression);

  TypeActeMedical x;
  x.Libelle = u"Pansement";
  const uint32_t LActe = Base->Actes->CreerArticle(x);
  auto Acte = [&](uint32_t APassage) {
    return LigneVS(Base->ActesPassages, [&](TypeRelationActeMedicalPassageInfirmerie& r) {
      r.NumeroPassageInfirmerie = APassage;
      r.NumeroActeMedical = LActe;
    });
  };
  const uint32_t d = Acte(q);
  EXPECT_THROW(Acte(q), EExceptionCreationImpossible);
  EXPECT_EQ(Base->ActesPassages->TrouverParPassageEtActe(q, LActe), d);
  // The refused duplicate left no second link behind.
  EXPECT_EQ(Base->ActesPassages->ListerParActe(LActe), V{d});
  EXPECT_EQ(Base->ActesPassages->ListerParPassage(p), V{});
}

TEST_F(InfirmerieTest, ReferencesDUnPassage) {
  const uint32_t LIssue = Ligne(Base->Issues, u"Hospitalisation", OCIII_Pre_Hospitalisation);
  const uint32_t p = LigneVS(Passages, [&](TypePassageInfirmerie& r) {
    r.NumeroEleve = 1;
    r.NumeroAccompagnateur = 2;
    r.NumeroIssueIntervention = LIssue;
    r.Commentaire = u"Malaise";
  });
  EXPECT_EQ(Passages->ListerParAccompagnateur(2), V{p});
  EXPECT_EQ(Passages->ListerParIssueIntervention(LIssue), V{p});
  // The visit was given no kind of intervention, so it appears under none.
  EXPECT_TRUE(Passages->ListerParTypeIntervention(1).empty());
  EXPECT_THROW(Base->Issues->Supprimer(LIssue), EExceptionReferencementArticleSurSuppression);
  // Each case has one bad reference: pupil 0, pupil 4 when three exist, then an unknown companion,
  // outcome and kind. A 0 is refused for the pupil, whereas the other three may stay unset, as the
  // visits made by Passage show.
  const struct {
    uint32_t Eleve, Accompagnateur, Sortie, Type;
  } LRefuses[] = {{0, 0, 0, 0}, {4, 0, 0, 0}, {1, 4, 0, 0}, {1, 0, 5, 0}, {1, 0, 0, 5}};
  for (const auto& c : LRefuses)
    EXPECT_THROW(LigneVS(Passages,
                         [&](TypePassageInfirmerie& r) {
                           r.NumeroEleve = c.Eleve;
                           // A departure of its own keeps these rows from colliding with visit p
                           // of pupil 1, so the refusal can come from the reference and not from a
                           // duplicate.
                           r.HeureDepart = DH(4, 1);
                           r.NumeroAccompagnateur = c.Accompagnateur;
                           r.NumeroIssueIntervention = c.Sortie;
                           r.NumeroTypeIntervention = c.Type;
                         }),
                 EExceptionReferencementInvalide)
        << c.Eleve << " " << c.Accompagnateur << " " << c.Sortie << " " << c.Type;

  const uint32_t s =
      LigneVS(Base->SymptomesPassages, [&](TypeRelationSymptomeMedicalPassageInfirmerie& r) {
        r.NumeroPassageInfirmerie = p;
        // The symptom is inserted while the link is being filled, so it exists by the time the
        // link refers to it.
        r.NumeroSymptomeMedical = Ligne(Base->Symptomes, u"Fièvre", OCSM_Pre_Fievre);
      });
  const struct {
    const TInfosChamps* Infos;
    // An untyped pointer lets records of two tables share one array of cases. Infos and Ligne must
    // therefore come from the same table, as nothing checks that they match.
    const void* Ligne;
    const char16_t* Champ;
    bool Masque;
  } LCas[] = {
      {&Passages->GetInfosChamps(), &Passages->Article(p), u"Commentaire", true},
      {&Passages->GetInfosChamps(), &Passages->Article(p), u"NumeroIssueIntervention", true},
      {&Passages->GetInfosChamps(), &Passages->Article(p), u"NumeroEleve", false},
      {&Base->SymptomesPassages->GetInfosChamps(), &Base->SymptomesPassages->Article(s),
       u"NumeroSymptomeMedical", true},
  };
  for (const auto& x : LCas) {
    UString v;
    x.Infos->GetInfoChamp(x.Champ)->StrContenuChamp(x.Ligne, v);
    // The comparison works both ways: a masked field must give the mask text, and an unmasked one
    // must not. The outcome's number is masked like the comment, while the pupil's number stays
    // readable.
    EXPECT_EQ(v == TexteValeurMasquee, x.Masque) << VersUtf8(x.Champ) << ": " << VersUtf8(v);
  }
}

}  // namespace tables_sco_infirmerie_test

}  // namespace tessaron
