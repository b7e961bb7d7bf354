// The small reference services on a small school: the hour labels of the
// grid (default fill, display flags, a typed time carried over the day,
// times outside the day refused), the council session hours, the
// optimisation preferences, and the deletions of languages and course
// labels with what names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_HoraireSession.h"
#include "school/interfaces/life/ServiceSco_LV1.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_LibelleCours.h"
#include "school/interfaces/timetable/ServiceSco_PrefsOptim.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"
#include "valeurs/CustomTime.h"

namespace tessaron {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Turns a clock time into a fraction of a day by way of minutes: H(8, 10) passes 490.
TDateTime H(int32_t AHeures, int32_t AMinutes) {
  return TCustomTime::MinutesEnDateTime(AHeures * 60 + AMinutes);
}

class LibellesHoraires : public ::testing::Test {
 protected:
  // 10 places a day of 30 minutes (5 sequences of 2 places).
  void SetUp() override {
    // Two places in each of five sequences give 10 places, and a sequence of 1/24 day makes each
    // place 30 minutes. The value 5 for FinDemiPension is where the afternoon starts again in the
    // test with full afternoon hours.
    auto* g = E.Base->ParametresGrille();
    g->SetPlacesParSequence(2);
    g->SetSequencesParJour(5);
    g->SetDureeSequence(TypeDuree(1.0 / 24));
    g->SetFinDemiPension(5);
    g->SetAvecHeuresPleinesApresMidi(false);
  }
  IPtr<IServiceLibelleHoraire> S() { return E.Service<IServiceLibelleHoraire>(); }
  std::string Texte(TypePositionPlage APosition, uint32_t APlace) {
    UString t;
    E.Base->XiLibelleHoraire()->GetStrHeure(APosition, APlace, t);
    return VersUtf8(t);
  }
  // The places whose start (or end) is shown on screen, and printed.
  std::vector<uint32_t> Montres(TypePositionPlage APosition, bool AImpression) {
    // Place 10 is included although the day has places 0 to 9, because labels also exist for the
    // place just after the last one.
    std::vector<uint32_t> r;
    for (uint32_t p = 0; p <= 10; ++p)
      if (AImpression ? E.Base->XiLibelleHoraire()->GetAffichageImpression(APosition, p)
                      : E.Base->XiLibelleHoraire()->GetAffichageEcran(APosition, p))
        r.push_back(p);
    return r;
  }
  TEcoleEssai E;
};

TEST_F(LibellesHoraires, InitialiserParDefautFaitDeuxLibellesParPlaceEtLesRemplit) {
  ASSERT_EQ(E.Base->ParametresGrille()->GetPlacesParJour(), 10u);
  S()->InitialiserParDefaut(H(8, 0));
  // Eleven places, 0 to 10, with a start and an end each make 22 labels. The start of place 10 is
  // 08:00 plus 10 × 30 minutes, so 13:00.
  EXPECT_EQ(E.Base->XiLibelleHoraire()->NbArticles(), 22);
  EXPECT_EQ(Texte(H_Debut, 0), "08:00");
  EXPECT_EQ(Texte(H_Fin, 0), "08:30");
  EXPECT_EQ(Texte(H_Debut, 10), "13:00");
  // With two places to a sequence, starts show on the even places and ends on the odd ones, that
  // is on the sequence boundaries.
  EXPECT_EQ(Montres(H_Debut, false), (std::vector<uint32_t>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(Montres(H_Fin, true), (std::vector<uint32_t>{1, 3, 5, 7, 9}));
  // A second call starts again from nothing.
  S()->InitialiserParDefaut(TDateTime(0));
  EXPECT_EQ(E.Base->XiLibelleHoraire()->NbArticles(), 22);
  // Midnight is a valid first hour. The count staying at 22 shows that the old labels were
  // replaced and not added to.
  EXPECT_EQ(E.Base->XiLibelleHoraire()->GetHeure(H_Debut, 0).Valeur, 0);
}

TEST_F(LibellesHoraires, HeuresPleinesApresMidiDecalentLesLibellesApresLeDejeuner) {
  E.Base->ParametresGrille()->SetAvecHeuresPleinesApresMidi(true);
  S()->InitialiserParDefaut(H(8, 0));
  // The sequences restart at place 5, so starts go from 0, 2, 4 to 5, 7, 9. Place 4 is left alone
  // at the end of the morning, and the next ends fall on 6, 8 and 10.
  EXPECT_EQ(Montres(H_Debut, false), (std::vector<uint32_t>{0, 2, 4, 5, 7, 9}));
  EXPECT_EQ(Montres(H_Fin, false), (std::vector<uint32_t>{1, 3, 6, 8, 10}));
  // The end of place 4 closes the morning on print.
  EXPECT_EQ(Montres(H_Fin, true), (std::vector<uint32_t>{1, 3, 4, 6, 8, 10}));
  // A flag changed by hand does not survive a new default fill, which sets the print flag of this
  // end again.
  S()->ModifierAffichageImpression(H_Fin, 4, false);
  S()->InitialiserParDefaut(H(8, 0));
  EXPECT_TRUE(E.Base->XiLibelleHoraire()->GetAffichageImpression(H_Fin, 4));
}

TEST_F(LibellesHoraires, UneHeureSaisieRepercuteeDecaleToutLeJour) {
  S()->InitialiserParDefaut(H(8, 0));
  // The third argument asks for the change to be carried over the day. Everything moves by ten
  // minutes: the start of place 7 is 08:10 + 7 × 30 = 11:40, and the end of place 10 is 08:10 + 11
  // × 30 = 13:40.
  S()->Remplir(H_Debut, 0, true, true, H(8, 10));
  EXPECT_EQ(Texte(H_Debut, 0), "08:10");
  EXPECT_EQ(Texte(H_Fin, 0), "08:40");
  EXPECT_EQ(Texte(H_Debut, 7), "11:40");
  EXPECT_EQ(Texte(H_Fin, 10), "13:40");
  // Typed on an end, without carrying over: that label alone.
  S()->Remplir(H_Fin, 3, false, true, H(10, 0));
  EXPECT_EQ(Texte(H_Fin, 3), "10:00");
  EXPECT_EQ(Texte(H_Debut, 4), "10:10");
  // An end carried over leaves its own start.
  S()->Remplir(H_Fin, 3, true, true, H(10, 5));
  EXPECT_EQ(Texte(H_Debut, 3), "09:40");
  EXPECT_EQ(Texte(H_Fin, 3), "10:05");
  EXPECT_EQ(Texte(H_Debut, 4), "10:15");
}

// The last two cases start inside the day but end outside it. From 20:00 the end of place 10 would
// fall at 20:00 + 11 × 30 minutes, so 25:30, and from 21:00 at 26:30. The whole call is refused,
// not just the labels past midnight.
TEST_F(LibellesHoraires, LesHeuresHorsDuJourEtLesPlacesInconnuesSontRefusees) {
  S()->InitialiserParDefaut(H(8, 0));
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    const char16_t* Message;
  } LCas[] = {
      {"place inconnue", [&] { S()->ModifierHoraire(H_Debut, 11, H(9, 0)); },
       u"Position-Place incorrects"},
      {"heure négative", [&] { S()->ModifierHoraire(H_Debut, 1, TDateTime(-0.1)); },
       u"Horaire incorrect"},
      {"heure d'un autre jour", [&] { S()->ModifierHoraire(H_Debut, 1, TDateTime(1.5)); },
       u"Horaire incorrect"},
      {"report au-delà de minuit", [&] { S()->Remplir(H_Debut, 0, true, true, H(20, 0)); },
       u"Horaire incorrect"},
      {"remplissage au-delà de minuit", [&] { S()->Remplir(H_Debut, 0, false, false, H(21, 0)); },
       u"Horaire incorrect"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Appel();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), c.Message);
    }
    // The first label, the one two of the cases aim at and the last one of the day are read after
    // each refusal, so a change written in part before the refusal would be seen.
    EXPECT_EQ(Texte(H_Debut, 0), "08:00");
    EXPECT_EQ(Texte(H_Debut, 1), "08:30");
    EXPECT_EQ(Texte(H_Fin, 10), "13:30");
  }
}

TEST_F(LibellesHoraires, LesHorairesDeSessionSuiventLaGrille) {
  S()->InitialiserParDefaut(H(8, 0));
  TypeSessionConseil s;
  E.Base->XiSessionConseil()->ValeursParDefaut(s);
  s.PlaceRelativeAEdT = 6;
  // Two session places fit in one grid place, so the g of the cases below is 6 + Place / 2 in
  // whole numbers: place 1 gives 6, place 9 gives 10 and place 13 gives 12. J is the 10 places of
  // the day, past which no label can be read and the time is computed.
  s.PlacesParSequence = 4;  // 15-minute places from place 6 (11:00)
  const uint32_t LSession = E.Refs.Creer(E.Base->XiSessionConseil(), s);
  IPtr<IServiceHoraireSession> h = E.Service<IServiceHoraireSession>();
  struct TCas {
    uint32_t Place;
    TypePositionPlage Position;
    const char* Attendu;
  } LCas[] = {
      {1, H_Debut, "11:15"},   // g = 6 < J: label of place 6 + 1 × 15
      {3, H_Fin, "12:15"},     // the end of place 6 + 3 × 15
      {9, H_Fin, "13:15"},     // g = 10 = J: the end of place 9 + 15
      {13, H_Debut, "14:15"},  // g = 12 > J: 08:00 + 12 × 30 + 1 × 15
  };
  std::vector<uint32_t> LNumeros;
  for (const TCas& c : LCas) {
    uint32_t n = 0;
    // Every time is passed as zero, so the texts expected below cannot come from what was typed
    // here. The numbers are kept in the order of LCas, which pairs each row with its expected
    // text.
    h->Creer(LSession, c.Place, c.Position, TDateTime(0), n);
    LNumeros.push_back(n);
  }
  h->ReinitialiserHorairesPourUneSession(LSession);
  for (size_t i = 0; i < LNumeros.size(); ++i) {
    UString t;
    TXiLibelleHoraire::TexteDeHoraire(E.Base->XiHoraireSession()->Article(LNumeros[i]).Horaire, t);
    EXPECT_EQ(VersUtf8(t), LCas[i].Attendu) << i;
  }
}

TEST(PrefsOptim, CreerOuModifierGardeUnEnregistrementParRessource) {
  TEcoleEssai E;
  TypeClasse k;
  E.Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), k);
  IPtr<IServicePrefsOptim> s = E.Service<IServicePrefsOptim>();
  TypePrefsOptim p;
  p.GenreRessource = TypeGenreRessource::Classe;
  p.NumeroRessource = LClasse;
  p.Preference = paoMatin;
  s->CreerOuModifier(p);
  p.Preference = paoCondenser;
  p.NbTrous = 4;
  // The second call names the same class and so must rewrite the first record. The list keeps one
  // row, with the new preference and the 4 gaps.
  s->CreerOuModifier(p);
  const std::vector<uint32_t> l =
      E.Base->XiPrefsOptim()->ListerParRessource(LClasse, TypeGenreRessource::Classe);
  // An assertion that stops the test, since l[0] is read just below.
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(E.Base->XiPrefsOptim()->Article(l[0]).Preference, paoCondenser);
  EXPECT_EQ(E.Base->XiPrefsOptim()->Article(l[0]).NbTrous, 4);
  // A number not in the table has no Ident to keep: refused, nothing written.
  EXPECT_THROW(s->Modifier(l[0] + 40, p), EExceptionArticleInexistant);
  EXPECT_EQ(E.Base->XiPrefsOptim()->NbArticles(), 1);
}

// The establishments' languages and the course service: noted.
class TRelationsLV1Essai : public TDouble, public TNonApplicable_IServiceRelationEtablissementLV1 {
 public:
  TS_CLASSE(TRelationsLV1Essai, TDouble)
  TS_INTERFACES(IServiceRelationEtablissementLV1)
  using TDouble::TDouble;
  // Removes the rows from the table as well as noting how many there were, so the relations are
  // really gone when the language itself is deleted.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationEtablissementLV1.SupprimerTableau " + N(static_cast<uint32_t>(t.size())));
    for (uint32_t n : t) B->XiRelationEtablissementLV1()->Supprimer(n);
    return nullptr;
  }
};
class TCoursListesEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursListesEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // The call is noted before the refusal is decided, so a refused call still leaves its trace.
  // With Refuser set, a refusal comes back and no course is touched; otherwise each course gets
  // the new label and the empty result means accepted.
  TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> c, const TypeDomaineHebdomadaire&,
                                    uint32_t ALibelle) override {
    J->Noter("Cours.ModifierLibelle " + N(static_cast<uint32_t>(c.size())) + " " + N(ALibelle));
    if (Refuser) {
      TypeRefusMultiple r;
      AjouterRefusMultiple(r, TypeCodeRefus(1), 0);
      return r;
    }
    for (uint32_t n : c) {
      TypeCours x;
      B->XiCours()->LireExistant(n, x);
      x.NumeroLibelle = ALibelle;
      B->XiCours()->Modifier(n, x);
    }
    return {};
  }
  // Static because the test only registers the type and holds no instance to set it on. It
  // outlives a test, so whoever sets it must put it back to false.
  static inline bool Refuser = false;
};

TEST(ListesReference, SupprimerUneLV1SupprimeSesRelations) {
  TEcoleEssai E;
  essai_structure::InscrireDouble<IServiceRelationEtablissementLV1, TRelationsLV1Essai>(
      &E.Proxies, &*E.Base, &E.Journal);
  uint32_t LAnglais = 0, LAllemand = 0;
  E.Service<IServiceLV1>()->Creer(u"Anglais", LAnglais);
  E.Service<IServiceLV1>()->Creer(u"Allemand", LAllemand);
  TypeRelationEtablissementLV1 r;
  r.NumeroLV1 = LAnglais;
  E.Refs.Creer(E.Base->XiRelationEtablissementLV1(), r);
  // German has no relation, so its deletion must not call the relations' service at all. The
  // single journal line, with a count of 1, belongs to English.
  E.Service<IServiceLV1>()->Supprimer(LAllemand);
  E.Service<IServiceLV1>()->Supprimer(LAnglais);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{"RelationEtablissementLV1.SupprimerTableau 1"}));
  EXPECT_EQ(E.Base->XiLV1()->NbArticles(), 0);
  EXPECT_THROW(E.Service<IServiceLV1>()->Supprimer(LAnglais), EExceptionArticleInexistant);
}

TEST(ListesReference, UnLibelleDeCoursRefuseParUnCoursResteEntier) {
  TEcoleEssai E;
  essai_structure::InscrireDouble<IServiceCours, TCoursListesEssai>(&E.Proxies, &*E.Base,
                                                                    &E.Journal);
  uint32_t LLibelle = 0;
  E.Service<IServiceLibelleCours>()->Creer(u"Atelier", LLibelle);
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.NumeroLibelle = LLibelle;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  TCoursListesEssai::Refuser = true;
  // The refusal returned by the course service must surface as an exception. EXPECT_THROW does not
  // stop the test on a failure, so the flag is reset on the next line in either case.
  EXPECT_THROW(E.Service<IServiceLibelleCours>()->Supprimer(LLibelle), EResultat);
  TCoursListesEssai::Refuser = false;
  EXPECT_TRUE(E.Base->XiLibelleCours()->ArticleExiste(LLibelle));
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).NumeroLibelle, LLibelle);
  E.Service<IServiceLibelleCours>()->Supprimer(LLibelle);
  EXPECT_FALSE(E.Base->XiLibelleCours()->ArticleExiste(LLibelle));
  // Once accepted, the course stays and loses only its label: the number becomes 0.
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).NumeroLibelle, 0u);
}

}  // namespace
}  // namespace tessaron
