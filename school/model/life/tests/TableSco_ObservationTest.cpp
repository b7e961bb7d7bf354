// The observations of pupils: the protected predefined observations, labels
// unique per kind; the entries between dates (an end excluded, whole days),
// the booklet shortcomings, what a person may do with an entry; a person's
// list; the memos, latest first and old after a year; the masked texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseVieScolaireEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace table_sco_observation_test {

using namespace base_vie_scolaire_essai;
using V = std::vector<uint32_t>;

// Base comes first because the table pointers are read from it. The observation numbers stay 0
// until SetUp creates the rows.
class ObservationTest : public ::testing::Test {
 protected:
  // The tests use plain numbers against these counts: pupils 1 to 3, teachers up to 13, staff 1
  // and 2, one punishment. Pupil 9, staff member 5 and punishment 4 are their missing references,
  // so raising a count can undo a refusal.
  void SetUp() override {
    LignesGeneriques(Base->Eleves, 3);
    LignesGeneriques(Base->Professeurs, 13);
    LignesGeneriques(Base->Personnels, 2);
    LignesGeneriques(Base->Punitions, 1);
    Carnet = Observation(u"Défauts de carnet", OVS_DefautCarnet, OCO_Pre_DefautDeCarnet);
    Parents = Observation(u"Observations à l'attention des parents", OVS_ObservationParent,
                          OCO_Pre_ObservationParents);
    Lecon = Observation(u"Leçon non apprise", OVS_Autres);
  }
  uint32_t Observation(const char16_t* ALibelle, TypeGenreObservationVS AGenre,
                       TypeOrigineCreationObservation AOrigine = OCO_Utilisateur) {
    return LigneVS(Obs, [&](TypeObservation& r) {
      r.Libelle = ALibelle;
      r.GenreObservation = AGenre;
      r.OrigineCreation = AOrigine;
    });
  }
  // By default the entry comes from the administration, with author number 0, and has not been
  // seen on the web: a zero DTVisuWeb stands for that.
  uint32_t Entree(uint32_t AEleve, uint32_t AObservation, TDateTime ADate,
                  TypeGenreIndividuAuteur AGenre = GIA_Administratif, uint32_t AAuteur = 0,
                  TDateTime AVisu = 0) {
    return LigneVS(Entrees, [&](TypeObservationIndividuEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroObservation = AObservation;
      r.DTObservation = ADate;
      r.GenreIndividu = AGenre;
      r.NumeroIndividu = AAuteur;
      r.DTVisuWeb = AVisu;
    });
  }

  TBaseVieScolaireEssaiPossedee Base;
  TXiObservation* Obs = Base->Observations;
  TXiObservationIndividuEleve* Entrees = Base->Entrees;
  uint32_t Carnet = 0, Parents = 0, Lecon = 0;
};

TEST_F(ObservationTest, LesObservationsPredefiniesProtegeesLesAutresLibres) {
  TypeObservation r;
  // The defaults come from the table itself, without creating a row.
  Obs->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCO_Utilisateur);
  EXPECT_EQ(r.GenreObservation, OVS_Autres);
  EXPECT_EQ(Obs->GetNumeroDefautDeCarnet(), Carnet);
  EXPECT_EQ(Obs->GetNumeroObservationParents(), Parents);
  // "Leçon non apprise" has the user origin, yet no number comes back: this lookup is for the
  // predefined origins.
  EXPECT_EQ(Obs->GetNumeroStd(OCO_Utilisateur), 0u);
  // The initial rows protect the two predefined observations.
  Obs->Proteger(Carnet);
  Obs->Proteger(Parents);
  // Same kind as the predefined shortcoming but created by the user: protection goes with the row
  // given to Proteger, not with its kind.
  const uint32_t LUtilisateur = Observation(u"Carnet oublié", OVS_DefautCarnet);
  for (uint32_t n : {Carnet, Parents}) {
    EXPECT_FALSE(Obs->PeutModifier(n));
    EXPECT_FALSE(Obs->PeutSupprimer(n));
  }
  EXPECT_TRUE(Obs->PeutModifier(LUtilisateur));
  EXPECT_TRUE(Obs->PeutSupprimer(LUtilisateur));
  // A second row of a predefined origin is refused.
  EXPECT_THROW(Observation(u"Autre carnet", OVS_DefautCarnet, OCO_Pre_DefautDeCarnet),
               EExceptionCreationImpossible);
  // Emptying the table must also drop the protected numbers, or they would outlive the rows they
  // stood for.
  Obs->Vider();
  EXPECT_TRUE(Obs->ArticlesProteges().empty());
}

TEST_F(ObservationTest, UnLibelleSeRepeteDUnGenreALAutre) {
  // The label already exists under OVS_Autres. The uniqueness covers kind and label together, so
  // another kind may repeat it.
  EXPECT_NE(Observation(u"Leçon non apprise", OVS_DefautCarnet), 0u);
  EXPECT_THROW(Observation(u"Leçon non apprise", OVS_Autres), EExceptionCreationImpossible);
  const uint32_t LAbsent = Observation(u"Absent", OVS_Autres);
  // Ordered by label: "Absent" was created last and comes first. The row just added under the
  // other kind is left out.
  EXPECT_EQ(Obs->ListerParGenre(OVS_Autres), (V{LAbsent, Lecon}));
  EXPECT_EQ(Obs->GetGenreObservation(Parents), OVS_ObservationParent);
  // An unknown number gives OVS_Autres, which is also a real kind, so the result does not tell
  // whether the observation exists.
  EXPECT_EQ(Obs->GetGenreObservation(999), OVS_Autres);
}

TEST_F(ObservationTest, EntreDatesFinExclueOuJoursEntiers) {
  const uint32_t LSoir = Entree(1, Lecon, DH(3, 1, 17));
  const uint32_t LMatin = Entree(1, Lecon, DH(3, 2, 8));
  const uint32_t LAvant = Entree(1, Lecon, DH(2, 28, 23, 59));
  const uint32_t LAutreEleve = Entree(2, Lecon, DH(3, 1, 9));
  // The end is midnight on 2 March and excluded, so the entry of that morning at 8 is out. For one
  // pupil, the next call with the same dates takes the whole last day and keeps it.
  EXPECT_EQ(Entrees->ListerEntreDates(DH(3, 1), DH(3, 2)), (V{LSoir, LAutreEleve}));
  EXPECT_EQ(Entrees->ListerDEleveEntreDates(1, DH(3, 1), DH(3, 2)), (V{LSoir, LMatin}));
  // The times of the bounds do not count: whole days.
  EXPECT_EQ(Entrees->ListerDEleveEntreDates(1, DH(3, 1, 18), DH(3, 2, 7)), (V{LSoir, LMatin}));
  // The same day as both bounds covers that day to its end: the entry of 23:59 is found.
  EXPECT_EQ(Entrees->ListerDEleveEntreDates(1, DH(2, 28), DH(2, 28)), (V{LAvant}));
  EXPECT_TRUE(Entrees->ListerDEleveEntreDates(3, DH(1, 1), DH(12, 31)).empty());
  // Pupil 1 has entries in the year, but all of kind OVS_Autres: the filter goes by the kind of
  // the observation that the entry refers to.
  EXPECT_EQ(Entrees->ListerDEleveDeGenreEntreDates(1, OVS_DefautCarnet, DH(1, 1), DH(12, 31)), V{});
}

TEST_F(ObservationTest, LesAnciennesAvantLeMemeJourDeLAnneePrecedente) {
  // Today is set to a leap day, so that "a year ago" has no matching date: 29 February 2027 does
  // not exist and the limit falls back to the 28th.
  TSourceAujourdhuiModele LHorloge([] { return TDateTime(EncoderDate(2028, 2, 29)); });
  const uint32_t LAncienne = LigneVS(Entrees, [&](TypeObservationIndividuEleve& r) {
    r.NumeroEleve = 1;
    r.NumeroObservation = Lecon;
    // The fraction is the time of day, so this is noon on the 27th, before the limit. The next
    // entry, at about 02:24 on the 28th, is on the limit day and is not old.
    r.DTObservation = EncoderDate(2027, 2, 27) + 0.5;
  });
  // 28 February 2027 is the limit, excluded.
  Entree(1, Lecon, EncoderDate(2027, 2, 28) + 0.1);
  EXPECT_EQ(Entrees->ListerAnciennes(), (V{LAncienne}));
}

TEST_F(ObservationTest, LesDefautsDeCarnetDUnJour) {
  const uint32_t LPremier = Entree(1, Carnet, DH(3, 1, 15));
  Entree(1, Carnet, DH(3, 1, 9));
  Entree(1, Lecon, DH(3, 1, 8));
  const uint32_t LAutre = Entree(2, Carnet, DH(3, 1, 10));
  Entree(3, Carnet, DH(3, 2, 10));
  // "First" follows creation, not the clock: the entry of 15:00 was created before that of 9:00
  // and is the one returned. The hour asked, 23:00, does not matter, as the day alone is compared.
  EXPECT_EQ(Entrees->PremierDefautDeCarnet(1, DH(3, 1, 23)), LPremier);
  EXPECT_TRUE(Entrees->ExisteDefautDeCarnet(2, DH(3, 1)));
  EXPECT_FALSE(Entrees->ExisteDefautDeCarnet(3, DH(3, 1)));
  // Pupil 2 is given twice and counted once, pupil 3 has a shortcoming on the next day only, and
  // pupil 1 has two that day but gives one. The result does not follow the order of the argument.
  EXPECT_EQ(Entrees->ListerDefautsDeCarnet({2, 3, 1, 2}, DH(3, 1)), (V{LPremier, LAutre}));
}

TEST_F(ObservationTest, EtatPourAuteur) {
  const uint32_t LDu12 = Entree(1, Lecon, DH(3, 1), GIA_Professeur, 12);
  const uint32_t LDu13 = Entree(1, Lecon, DH(3, 1), GIA_Professeur, 13);
  const uint32_t LVue = Entree(1, Lecon, DH(3, 1), GIA_Professeur, 12, DH(3, 2));
  const uint32_t LParentsProf = Entree(1, Parents, DH(3, 1), GIA_Professeur, 12);
  const uint32_t LParentsPersonnel = Entree(1, Parents, DH(3, 1), GIA_Personnel, 1);
  // The author is staff member 2, and the case below asks as teacher 2: the numbers are equal and
  // the kinds are not.
  const uint32_t LDuPersonnel12 = Entree(1, Lecon, DH(3, 1), GIA_Personnel, 2);
  // For a teacher, an entry seen by the family is reported as seen whoever wrote it, so that test
  // comes before authorship. The administration may delete seen entries and those of others,
  // except an observation for the parents written by a teacher.
  const struct {
    uint32_t Entree;
    TypeGenreIndividuAuteur Genre;
    uint32_t Numero;
    TypeEtatObservationPourAuteur Etat;
  } LCas[] = {
      {LDu12, GIA_Professeur, 12, EOA_Supprimable},
      {LDu13, GIA_Professeur, 12, EOA_DUnAutre},
      {LVue, GIA_Professeur, 12, EOA_VueParLaFamille},
      {LVue, GIA_Professeur, 13, EOA_VueParLaFamille},
      // The same number of another kind is another person.
      {LDuPersonnel12, GIA_Professeur, 2, EOA_DUnAutre},
      {LDu12, GIA_Administratif, 0, EOA_Supprimable},
      {LVue, GIA_Administratif, 0, EOA_Supprimable},
      {LParentsProf, GIA_Administratif, 0, EOA_DUnAutre},
      {LParentsPersonnel, GIA_Administratif, 0, EOA_Supprimable},
  };
  for (const auto& c : LCas) {
    TypeEtatObservationPourAuteur LEtat = EOA_Supprimable;
    // The return value says that the entry was found; the state comes back through the last
    // argument. An unknown entry gives false, so the result must be checked before the state is
    // used.
    EXPECT_TRUE(Entrees->EtatPourAuteur(c.Entree, c.Genre, c.Numero, LEtat));
    EXPECT_EQ(LEtat, c.Etat) << c.Entree << " " << int(c.Genre) << " " << c.Numero;
  }
  TypeEtatObservationPourAuteur LEtat = EOA_VueParLaFamille;
  EXPECT_FALSE(Entrees->EtatPourAuteur(999, GIA_Professeur, 12, LEtat));
}

TEST_F(ObservationTest, ReferencesEtListes) {
  // The pupil and the observation are required; the author exists in the
  // table of its kind; the administration has no table.
  EXPECT_THROW(Entree(0, Lecon, DH(3, 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(Entree(9, Lecon, DH(3, 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(Entree(1, 0, DH(3, 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(Entree(1, Lecon, DH(3, 1), GIA_Personnel, 5), EExceptionReferencementInvalide);
  // A punishment is optional, since the other entries leave it unset and are accepted, but one
  // that is given must exist.
  EXPECT_THROW(LigneVS(Entrees,
                       [&](TypeObservationIndividuEleve& r) {
                         r.NumeroEleve = 1;
                         r.NumeroObservation = Lecon;
                         r.NumeroPunition = 4;
                       }),
               EExceptionReferencementInvalide);
  const uint32_t e = Entree(1, Lecon, DH(3, 1), GIA_Professeur, 13);
  // Number and kind identify the author together: the same 13 asked as staff finds nothing. The
  // refused entries above are absent from these lists.
  EXPECT_EQ(Entrees->ListerParIndividu(13, GIA_Professeur), V{e});
  EXPECT_TRUE(Entrees->ListerParIndividu(13, GIA_Personnel).empty());
  EXPECT_EQ(Entrees->ListerParObservation(Lecon), V{e});
  EXPECT_EQ(Entrees->ListerParEleve(1), V{e});
  // An observation in use cannot be deleted.
  EXPECT_THROW(Obs->Supprimer(Lecon), EExceptionReferencementArticleSurSuppression);

  // A link is unique on observation, kind and number. The third one below differs from the first
  // by its kind alone and is accepted; repeating the first is refused.
  auto Lien = [&](uint32_t AObservation, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
    return LigneVS(Base->Listes, [&](TypeRelationObservationIndividu& r) {
      r.NumeroObservation = AObservation;
      r.GenreIndividu = AGenre;
      r.NumeroIndividu = ANumero;
    });
  };
  const uint32_t a = Lien(Lecon, GIA_Professeur, 2);
  const uint32_t b = Lien(Carnet, GIA_Professeur, 2);
  const uint32_t c = Lien(Lecon, GIA_Personnel, 2);
  EXPECT_THROW(Lien(Lecon, GIA_Professeur, 2), EExceptionCreationImpossible);
  // Carnet comes before Lecon although its link was created second: a person's list follows the
  // observations, not the order of the links.
  EXPECT_EQ(Base->Listes->ListerParIndividu(2, GIA_Professeur), (V{b, a}));
  EXPECT_EQ(Base->Listes->ListerParObservation(Lecon), (V{a, c}));
}

TEST_F(ObservationTest, LesMemosDUnEleveEtLesAnciens) {
  // With today at 1 March 2027 the limit is 1 March 2026. The memo of that evening, 0.9 of a day
  // in, is not old, while those of 27 and 28 February are.
  TSourceAujourdhuiModele LHorloge([] { return TDateTime(EncoderDate(2027, 3, 1)); });
  auto Memo = [&](uint32_t AEleve, TDateTime ADate) {
    return LigneVS(Base->Memos, [&](TypeMemoEleve& r) {
      r.NumeroEleve = AEleve;
      r.Date = ADate;
      r.Texte = u"Suivi";
    });
  };
  const uint32_t a = Memo(1, EncoderDate(2026, 2, 27));
  const uint32_t b = Memo(1, EncoderDate(2026, 3, 1) + 0.9);
  const uint32_t c = Memo(2, EncoderDate(2026, 2, 28));
  // Latest first for a pupil, so the memo created second leads. The old ones are listed across
  // pupils, here with the earliest date in front.
  EXPECT_EQ(Base->Memos->ListerParEleve(1), (V{b, a}));
  EXPECT_EQ(Base->Memos->ListerAnciens(), (V{a, c}));
  EXPECT_THROW(Memo(0, EncoderDate(2026, 2, 27)), EExceptionReferencementInvalide);
}

TEST_F(ObservationTest, LesTextesPersonnelsSontMasques) {
  const uint32_t e = LigneVS(Entrees, [&](TypeObservationIndividuEleve& r) {
    r.NumeroEleve = 1;
    r.NumeroObservation = Lecon;
    r.Commentaire = u"Insolent";
  });
  const uint32_t m = LigneVS(Base->Memos, [&](TypeMemoEleve& r) {
    r.NumeroEleve = 1;
    r.Texte = u"Parents séparés";
  });
  // The rows are passed untyped, as the field descriptions read them by field name. The pupil's
  // number is there as a contrast: masking applies to chosen fields, not to the whole row.
  const struct {
    const TInfosChamps* Infos;
    const void* Ligne;
    const char16_t* Champ;
    bool Masque;
  } LCas[] = {
      {&Entrees->GetInfosChamps(), &Entrees->Article(e), u"Commentaire", true},
      {&Entrees->GetInfosChamps(), &Entrees->Article(e), u"NumeroEleve", false},
      {&Base->Memos->GetInfosChamps(), &Base->Memos->Article(m), u"Texte", true},
  };
  for (const auto& c : LCas) {
    UString v;
    c.Infos->GetInfoChamp(c.Champ)->StrContenuChamp(c.Ligne, v);
    // The test is equality with the masking text, so a masked field must show exactly that text
    // and nothing of the stored one, while the number must come out as something else.
    EXPECT_EQ(v == TexteValeurMasquee, c.Masque) << VersUtf8(c.Champ) << ": " << VersUtf8(v);
  }
}

}  // namespace table_sco_observation_test

}  // namespace tessaron
