// The grid entry analysis on a class of three pupils: the message table
// byte for byte, the pupils refused for each reason (a pupil listed twice
// examined once), the first kind reported, and whether the entered absence
// may be left open or the open one closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "school/life/SaisieGrilleAbsence.h"
#include "school/life/tests/EcoleAbsencesEssai.h"

namespace tessaron::essai_absences {
namespace {

using M = TMessageErreurSaisieGrilleAbsence;

TEST(MessageErreurSaisieGrilleAbsence, TableDesMessages) {
  const struct {
    TypeErreurSaisieAbsence Erreur;
    TypeRessourceAbsence Saisie;
    int32_t Nb;
    bool Multi;
    const char16_t* Attendu;
  } KCas[] = {
      {tESA_Stage, TR_Absence, 1, true,
       u"Un des élèves est en stage dans cet intervalle. L'absence ne lui sera pas attribuée."},
      {tESA_ExclusionEtab, TR_Absence, 3, true,
       u"3 élèves sont exclus de l'établissement dans cet intervalle. L'absence ne leur sera pas "
       u"attribuée."},
      {tESA_AbsOuverte, TR_Retard, 1, false,
       u"L'élève a une absence ouverte. Le retard ne lui sera pas attribué."},
      {tESA_Absence, TR_ExclusionDP, 12, true,
       u"12 élèves sont absents à cette place. L'exclusion ne leur sera pas attribuée."},
      // The slip of the one-pupil infirmary sentence is the system's own.
      {tESA_Retard, TR_Infirmerie, 1, false,
       u"L'élève a déjà un retard dans cet intervalle. Le passage à l'infirmerie ne lui sera pas "
       u"attribuée."},
      {tESA_ExclusionClasse, TR_Infirmerie, 2, true,
       u"2 élèves sont exclus de la classe dans cet intervalle. Le passage à l'infirmerie ne leur "
       u"sera pas attribué."},
      {tESA_Stage, TR_Sanction, 1, false, u"L'élève est en stage dans cet intervalle. "},
      {tESA_Stage, TR_AbsenceInternat, 0, false, u" L'absence ne lui sera pas attribuée."},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.Attendu));
    EXPECT_EQ(M::MessageDErreurDeTypePourLaSaisie(c.Erreur, c.Saisie, c.Nb, c.Multi), c.Attendu);
  }
  EXPECT_EQ(M::MessageDErreurDeTypePourSaisieDefautCarnet(tESA_Absence, 2, true),
            u"2 élèves sont absents à cette place. Le défaut de carnet ne leur sera pas attribué.");
  EXPECT_EQ(M::MessageDErreurDeTypePourSaisieDefautCarnet(tESA_Absence, 1, false),
            u"L'élève est absent à cette place. Le défaut de carnet ne lui sera pas attribué.");
}

class SaisieGrilleAbsence : public ::testing::Test {
 protected:
  std::unique_ptr<TUtilitaireScoSaisieGrilleAbsenceEleve> Analyse(
      std::vector<uint32_t> AEleves, uint32_t ADebut, uint32_t AFin,
      TypeRessourceAbsence ASaisie = TR_Absence) {
    auto a = std::make_unique<TUtilitaireScoSaisieGrilleAbsenceEleve>(K.B(), AEleves, ASaisie,
                                                                      ADebut, AFin);
    a->Analyse();
    return a;
  }
  TEcoleAbsences K;
};

// A lateness refuses an absence entry; an open absence that stopped before
// the range refuses it too, and is the kind reported (earlier in order).
TEST_F(SaisieGrilleAbsence, ElevesRefusesEtMessage) {
  const uint32_t a = K.Eleves[0], b = K.Eleves[1], c = K.Eleves[2];
  // Wednesday of week 3: the effective end of an open absence is today.
  const uint32_t d = K.Place(23, 2), f = K.Place(23, 5);  // Wednesday of week 4
  K.Retard(a, K.Place(23, 4));
  K.Absence(b, K.Place(14, 0), CPlaceFinAbsenceOuverte, K.Malade);
  K.Absence(c, K.Place(23, 3), K.Place(23, 8), K.Malade);  // overlapping: the service cuts
  auto r = Analyse({c, a, b, c}, d, f);
  EXPECT_EQ(r->ElevesATraiter(), std::vector<uint32_t>{c});
  EXPECT_EQ(r->ElevesEnErreur().GetItems(), (std::vector<uint32_t>{a, b}));
  ASSERT_EQ(r->ErreursParEleve().size(), 2u);
  EXPECT_EQ(r->ErreursParEleve()[0].NumeroEleve, a);
  EXPECT_TRUE(r->ErreursParEleve()[0].Erreurs.Contient(tESA_Retard));
  EXPECT_TRUE(r->ErreursParEleve()[1].Erreurs.Contient(tESA_AbsOuverte));
  EXPECT_EQ(r->MessageErreur(),
            u"Un des élèves a une absence ouverte. L'absence ne lui sera pas attribuée.");
  EXPECT_EQ(r->MessageWarning(),
            u"L'opération que vous effectuez concerne plusieurs élèves.\r\nVoulez-vous valider "
            u"l'opération ?");
  // A lateness entry is refused where the pupil is absent; the open
  // absence reaches every later place.
  auto l = Analyse({b, c}, K.Place(23, 4), K.Place(23, 4), TR_Retard);
  EXPECT_EQ(l->ElevesATraiter(), std::vector<uint32_t>{});
  EXPECT_EQ(l->MessageErreur(),
            u"Un des élèves a une absence ouverte. Le retard ne lui sera pas attribué.");
  // The open absence still running at the range leaves the pupil treatable.
  auto o = Analyse({b}, K.Place(14, 2), K.Place(14, 3));
  EXPECT_TRUE(o->DesElevesPeuventEtreTraites());
  EXPECT_EQ(o->MessageErreur(), u"");
  EXPECT_EQ(o->MessageWarning(), u"");
}

TEST_F(SaisieGrilleAbsence, OuvrirEtFermer) {
  K.B()->ParametresAbsenceEleve()->SetSaisieAbsOuverteAutorisee(true);
  const uint32_t a = K.Eleves[0], b = K.Eleves[1];
  const uint32_t p = K.Place(14, 3);  // Monday of week 3, before now
  const struct {
    const char* Cas;
    std::vector<uint32_t> Eleves;
    uint32_t Debut, Fin;
    bool Attendu;
  } KOuvrir[] = {
      {"une place passée", {a}, p, p, true},
      {"deux places", {a}, p, p + 1, false},
      {"deux élèves", {a, b}, p, p, false},
      {"après maintenant", {a}, K.Place(22, 3), K.Place(22, 3), false},
  };
  for (const auto& c : KOuvrir) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Analyse(c.Eleves, c.Debut, c.Fin)->OuvrirLAbsenceEstAutorise(), c.Attendu);
  }
  EXPECT_NE(
      Analyse({a}, p, p)->MessageOuvrirAbsence().find(u"Voulez-vous ouvrir l'absence débutant le "),
      UString::npos);
  // A lateness after the place forbids it.
  K.Retard(a, p + 2);
  EXPECT_FALSE(Analyse({a}, p, p)->OuvrirLAbsenceEstAutorise());

  const uint32_t o = K.Absence(b, K.Place(14, 0), CPlaceFinAbsenceOuverte, K.Malade);
  EXPECT_FALSE(Analyse({b}, K.Place(14, 0), K.Place(14, 0))->FermerLAbsenceEstAutorise())
      << "at its start place";
  EXPECT_TRUE(Analyse({b}, K.Place(15, 0), K.Place(15, 0))->FermerLAbsenceEstAutorise());
  EXPECT_EQ(Analyse({b}, p, p)->MessageFermerAbsence(),
            u"Confirmez-vous la clôture de l'absence en cours ?");
  EXPECT_FALSE(Analyse({b}, p, p)->OuvrirLAbsenceEstAutorise(o)) << "already open";
}

}  // namespace
}  // namespace tessaron::essai_absences
