// The internships' queries: the state at a date by calendar day against the
// date-time tests, the validity period within the year, the walks that a
// move of the year's bounds asks, the sessions' ranges, the sessions of a
// pupil's resources, the pupils and sessions that the pupils' memberships
// give, and the report cards' internships through a fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/model/life/tests/BaseStagesEssai.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/life/RequetesSessionDeStage.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {

namespace requetes_stage_test {

using namespace base_stages_essai;
using V = std::vector<uint32_t>;
using I = TIntervalDatetimeDynArray;

// The report cards: pupil AEleve has layout 7 for period 1; layout 7 holds
// the pupils given.
class TBulletinsEssai : public TRequetesBulletinsEleves {
 public:
  TS_CLASSE(TBulletinsEssai, TRequetesBulletinsEleves)
  uint32_t BulletinDEleve(uint32_t AEleve, uint32_t APeriode) override {
    return APeriode == 1 && AEleve == Eleve ? 7 : 0;
  }
  std::vector<uint32_t> ElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode) override {
    return ABulletin == 7 && APeriode == 1 ? Eleves : std::vector<uint32_t>{};
  }
  uint32_t Eleve = 0;
  std::vector<uint32_t> Eleves;
};

class RequetesStageTest : public ::testing::Test {
 protected:
  RequetesStageTest() {
    Grille->InitialiserValeursParDefaut();
    Grille->CalculerValeursDerivees();
    Annee->InitialiserValeursParDefaut();
    // The year: 5 January to 200 days on.
    Annee->SetPremiereDate(Jour(5));
    Annee->SetDerniereDate(Jour(200));
  }
  ~RequetesStageTest() override {
    Requetes->Detruire();
    Sessions->Detruire();
    Bulletins->Detruire();
    RequetesEleve->Detruire();
  }
  uint32_t Stage(uint32_t AEleve, uint32_t ASession = 0, TDateTime AInterruption = 0) {
    return LigneStage(Base->Stages, [&](TypeStage& r) {
      r.NumeroEleve = AEleve;
      r.NumeroSessionDeStage = ASession;
      r.DateInterruption = AInterruption;
    });
  }
  uint32_t Dates(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    return LigneStage(Base->DatesStages, [&](TypeDatesStage& r) {
      r.NumeroStage = AStage;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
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
  uint32_t Classe(const char16_t* ANom) {
    return LigneStage(Base->Classes, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  }
  uint32_t LienClasse(uint32_t ASession, uint32_t AClasse) {
    return LigneStage(Base->Ressources, [&](TypeRelationSessionDeStageRessource& r) {
      r.NumeroSessionDeStage = ASession;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
    });
  }
  // The pupil in the class from ADebut to AFin, both included.
  void MembreClasse(uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                    TDateTime AFin = DateInfinie) {
    LigneStage(Base->Appartenances, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  uint32_t Session(const char16_t* ALibelle) {
    if (FType == 0) FType = LigneStage(Base->Types, [](TypeTypeDeStage& r) { r.Libelle = u"T"; });
    return LigneStage(Base->Sessions, [&](TypeSessionDeStage& r) {
      r.Libelle = ALibelle;
      r.NumeroTypeDeStage = FType;
    });
  }

  TBaseStagesEssaiPossedee Base;
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
  TBulletinsEssai* Bulletins = CreerNonCompte<TBulletinsEssai>();
  // The pupils' class memberships only.
  TRequetesEleve* RequetesEleve =
      CreerNonCompte<TRequetesEleve>(Annee.get(), nullptr, Base->Eleves, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, Base->Appartenances, nullptr);
  TRequetesStage* Requetes = CreerNonCompte<TRequetesStage>(TCiblesRequetesStage{
      Base->Stages, Base->DatesStages, Base->Ressources, RequetesEleve, Annee.get(), Bulletins});
  TRequetesSessionDeStage* Sessions =
      CreerNonCompte<TRequetesSessionDeStage>(Base->Sessions, Base->DatesSessions, Annee.get());

 private:
  uint32_t FType = 0;
};

// EtatStage compares calendar days; between two ranges is running.
TEST_F(RequetesStageTest, EtatStageParJourCalendaire) {
  const uint32_t e = Eleve(u"Durand");
  const uint32_t LInterrompu = Stage(e, 0, Jour(12));
  Dates(LInterrompu, Jour(10), Jour(20));
  const uint32_t LSansDates = Stage(e);
  const uint32_t LJanvier = Stage(e);
  Dates(LJanvier, Jour(10), Jour(20));
  const uint32_t LFevrier = Stage(e);
  Dates(LFevrier, Jour(32), Jour(36));
  Dates(LFevrier, Jour(41), Jour(46));
  const struct {
    uint32_t Stage;
    TDateTime Date;
    TypeEtatStage Etat;
  } LCas[] = {{LInterrompu, Jour(15), ES_Interrompu}, {LInterrompu, Jour(1), ES_Interrompu},
              {LSansDates, Jour(15), ES_AVenir},      {LFevrier + 1, Jour(15), ES_AVenir},
              {LJanvier, Jour(9, 23), ES_AVenir},     {LJanvier, Jour(10), ES_EnCours},
              {LJanvier, Jour(10, 15), ES_EnCours},   {LJanvier, Jour(20, 23), ES_EnCours},
              {LJanvier, Jour(21), ES_Termine},       {LFevrier, Jour(31), ES_AVenir},
              {LFevrier, Jour(34), ES_EnCours},       {LFevrier, Jour(38), ES_EnCours},
              {LFevrier, Jour(46, 12), ES_EnCours},   {LFevrier, Jour(47), ES_Termine}};
  for (const auto& c : LCas)
    EXPECT_EQ(Requetes->EtatStage(c.Stage, c.Date), c.Etat) << c.Stage << " " << c.Date.Valeur;
}

// EleveEstEnStage compares full date-times where EtatStage compares days.
TEST_F(RequetesStageTest, EleveEstEnStageParDateHeure) {
  const uint32_t e = Eleve(u"Durand"), f = Eleve(u"Martin");
  const uint32_t s = Stage(e);
  Dates(s, Jour(10), Jour(20));
  const struct {
    TDateTime Date;
    bool EnStage;
  } LCas[] = {{Jour(10), true},
              {Jour(15, 12), true},
              {Jour(20), true},
              {Jour(20, 10), false},
              {Jour(9, 23), false}};
  for (const auto& c : LCas)
    EXPECT_EQ(Requetes->EleveEstEnStage(e, c.Date), c.EnStage) << c.Date.Valeur;
  EXPECT_EQ(Requetes->EtatStage(s, Jour(20, 10)), ES_EnCours);
  EXPECT_FALSE(Requetes->EleveEstEnStage(f, Jour(15)));
  EXPECT_EQ(Requetes->StagesDEleveSurPeriode(e, Jour(20), Jour(25)), (V{s}));
  EXPECT_EQ(Requetes->StagesDEleveSurPeriode(e, Jour(20, 1), Jour(25)), V{});
  EXPECT_TRUE(Requetes->EleveAStageSurPeriode(e, Jour(1), Jour(10)));
  EXPECT_FALSE(Requetes->EleveAStageSurPeriode(f, Jour(1), Jour(100)));
}

TEST_F(RequetesStageTest, PeriodeDeValiditeDansLAnnee) {
  const uint32_t s = Stage(Eleve(u"Durand"));
  Dates(s, Jour(4), Jour(30));   // starts a day before the year
  Dates(s, Jour(60), Jour(70));  // ends with the next one
  Dates(s, Jour(65), Jour(70));
  Dates(s, Jour(190), Jour(201));  // ends after the year
  const I LToutes = Requetes->PeriodeValiditeStage(s, false);
  EXPECT_EQ(
      LToutes,
      (I{CreerIntervalDateTime(Jour(4), Jour(30)), CreerIntervalDateTime(Jour(60), Jour(70)),
         CreerIntervalDateTime(Jour(65), Jour(70)), CreerIntervalDateTime(Jour(190), Jour(201))}));
  EXPECT_EQ(
      Requetes->PeriodeValiditeStage(s, true),
      (I{CreerIntervalDateTime(Jour(60), Jour(70)), CreerIntervalDateTime(Jour(65), Jour(70))}));
  EXPECT_EQ(Requetes->PeriodeValiditeStage(s + 1, false), I{});
}

// Equal ends in increasing range number, whatever the order of creation of
// their starts.
TEST_F(RequetesStageTest, PeriodeDeValiditeStablePourDesFinsEgales) {
  const uint32_t s = Stage(Eleve(u"Durand"));
  Dates(s, Jour(65), Jour(70));
  Dates(s, Jour(60), Jour(70));
  EXPECT_EQ(
      Requetes->PeriodeValiditeStage(s, false),
      (I{CreerIntervalDateTime(Jour(65), Jour(70)), CreerIntervalDateTime(Jour(60), Jour(70))}));
}

// The walks of a move of the year's first or last date.
TEST_F(RequetesStageTest, StagesDebutantAvantEtFinissantApres) {
  const uint32_t e = Eleve(u"Durand");
  const uint32_t LAvantAnnee = Stage(e), a = Stage(e), b = Stage(e), c = Stage(e);
  Dates(LAvantAnnee, Jour(2), Jour(5));  // ends on the year's first date: skipped
  Dates(LAvantAnnee, Jour(3), Jour(4));
  Dates(a, Jour(4), Jour(10));
  Dates(b, Jour(20), Jour(30));
  Dates(c, Jour(200), Jour(210));  // starts on the year's last date
  EXPECT_TRUE(Requetes->StagesDebutantAvant(Jour(20)).IsEqual({a}));
  EXPECT_TRUE(Requetes->StagesDebutantAvant(Jour(20, 1)).IsEqual({a, b}));
  EXPECT_TRUE(Requetes->StagesDebutantAvant(Jour(1)).IsEqual({}));
  EXPECT_TRUE(Requetes->StagesFinissantApres(Jour(9)).IsEqual({a, b}));
  EXPECT_TRUE(Requetes->StagesFinissantApres(Jour(10)).IsEqual({b}));
  EXPECT_TRUE(Requetes->StagesFinissantApres(Jour(1)).IsEqual({LAvantAnnee, a, b}));
}

// Today comes from the model's clock, as a calendar day.
TEST_F(RequetesStageTest, StagesDeSessionParEtatALaDateDuJour) {
  const uint32_t s = Session(u"S");
  const uint32_t e = Eleve(u"Durand");
  const uint32_t LEnCours = Stage(e, s), LAVenir = Stage(e, s), LTermine = Stage(e, s);
  const uint32_t LInterrompu = Stage(e, s, Jour(14));
  Dates(LEnCours, Jour(10), Jour(15));
  Dates(LAVenir, Jour(16), Jour(20));
  Dates(LTermine, Jour(1), Jour(14, 23));
  Dates(LInterrompu, Jour(10), Jour(14));
  const TSourceAujourdhuiModele LAujourdhui{[] { return Jour(15, 18); }};
  EXPECT_TRUE(Requetes->StagesDeSessionParEtat(s, {ES_EnCours}).IsEqual({LEnCours}));
  EXPECT_TRUE(
      Requetes->StagesDeSessionParEtat(s, {ES_AVenir, ES_Termine}).IsEqual({LAVenir, LTermine}));
  EXPECT_TRUE(Requetes->StagesNonInterrompusDeSession(s).IsEqual({LEnCours, LAVenir, LTermine}));
  EXPECT_TRUE(Requetes->StagesNonInterrompusDeSession(s + 1).IsEqual({}));
}

TEST_F(RequetesStageTest, BulletinsParLesRequetesDesBulletins) {
  const uint32_t e = Eleve(u"Durand"), f = Eleve(u"Martin"), g = Eleve(u"Petit");
  const uint32_t a = Stage(e), b = Stage(f), c = Stage(f, 0, Jour(3));
  Stage(g);
  Bulletins->Eleve = e;
  Bulletins->Eleves = {f, e};
  EXPECT_EQ(Requetes->BulletinDeStage(a, 1), 7u);
  EXPECT_EQ(Requetes->BulletinDeStage(a, 2), 0u);
  EXPECT_EQ(Requetes->BulletinDeStage(c + 5, 1), 0u);
  EXPECT_TRUE(Requetes->StagesDeBulletin(7, 1).IsEqual({a, b}));
  EXPECT_TRUE(Requetes->StagesDeBulletin(7, 2).IsEqual({}));
}

// The sessions of a pupil's internships that overlap the ranges and are
// linked to one of the resources.
TEST_F(RequetesStageTest, SessionsDEleveAvecRessources) {
  const uint32_t s = Session(u"S"), t = Session(u"T");
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  LienClasse(s, c);
  LienClasse(t, d);
  const uint32_t e = Eleve(u"Durand");
  Dates(Stage(e, s), Jour(10), Jour(20));
  Dates(Stage(e, t), Jour(30), Jour(40));
  Dates(Stage(e), Jour(10), Jour(20));
  const std::vector<uint32_t> LClasses{c, d};
  const auto G = TypeGenreRessource::Classe;
  EXPECT_TRUE(Requetes
                  ->SessionsDEleveAvecRessources(e, G, LClasses,
                                                 {CreerIntervalDateTime(Jour(20), Jour(30))})
                  .IsEqual({s, t}));
  EXPECT_TRUE(Requetes
                  ->SessionsDEleveAvecRessources(e, G, LClasses,
                                                 {CreerIntervalDateTime(Jour(21), Jour(29))})
                  .IsEqual({}));
  EXPECT_TRUE(Requetes
                  ->SessionsDEleveAvecRessources(e, G, std::vector<uint32_t>{d},
                                                 {CreerIntervalDateTime(Jour(1), Jour(100))})
                  .IsEqual({t}));
  EXPECT_TRUE(Requetes
                  ->SessionsDEleveAvecRessources(e, TypeGenreRessource::Groupe, LClasses,
                                                 {CreerIntervalDateTime(Jour(1), Jour(100))})
                  .IsEqual({}));
}

// The pupils of a session in a class during the year: the uninterrupted
// internships' pupils whom the memberships put in the class at some date of
// the year.
TEST_F(RequetesStageTest, ElevesDeSessionDansClasseParLesAppartenances) {
  const uint32_t s = Session(u"S");
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t LToute = Eleve(u"Abel"), LArrivee = Eleve(u"Brun"), LAutre = Eleve(u"Cyr");
  const uint32_t LAvant = Eleve(u"Dora"), LInterrompu = Eleve(u"Emma"), LDeux = Eleve(u"Fred");
  MembreClasse(c, LToute, Jour(5));
  MembreClasse(c, LArrivee, Jour(150));
  MembreClasse(d, LAutre, Jour(5));
  MembreClasse(c, LAvant, Jour(1), Jour(4));  // left before the year
  MembreClasse(c, LInterrompu, Jour(5));
  MembreClasse(d, LDeux, Jour(5), Jour(99));
  MembreClasse(c, LDeux, Jour(100));
  for (uint32_t e : {LToute, LArrivee, LAutre, LAvant, LDeux})
    Dates(Stage(e, s), Jour(10), Jour(20));
  Dates(Stage(LInterrompu, s, Jour(12)), Jour(10), Jour(12));
  Stage(LToute);  // another internship, no session
  EXPECT_TRUE(Requetes->ElevesDeSessionDansClasse(s, c).IsEqual({LToute, LArrivee, LDeux}));
  EXPECT_TRUE(Requetes->ElevesDeSessionDansClasse(s, d).IsEqual({LAutre, LDeux}));
  EXPECT_TRUE(Requetes->ElevesDeSessionDansClasse(s + 1, c).IsEqual({}));
  EXPECT_TRUE(Requetes->ElevesDeSessionDansClasse(s, d + 1).IsEqual({}));
}

// A session-resource link is in use when a pupil of one of the session's
// internships belongs to the resource during one of its ranges.
TEST_F(RequetesStageTest, RelationSessionRessourceUtiliseeParLesAppartenances) {
  const uint32_t s = Session(u"S"), t = Session(u"T");
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t LSc = LienClasse(s, c), LSd = LienClasse(s, d), LTc = LienClasse(t, c);
  const uint32_t e = Eleve(u"Durand"), f = Eleve(u"Martin");
  MembreClasse(c, e, Jour(50), Jour(60));
  MembreClasse(d, f, Jour(5));
  const uint32_t LStage = Stage(e, s);
  Dates(LStage, Jour(30), Jour(40));
  Dates(Stage(f, t), Jour(55), Jour(56));
  const auto G = TypeGenreRessource::Classe;
  // The ranges, not the year: e joins the class after his first range.
  EXPECT_FALSE(Requetes->SessionAEleveDansRessource(s, c, G));
  EXPECT_FALSE(Requetes->RelationSessionRessourceUtilisee(LSc));
  Dates(LStage, Jour(60), Jour(70));  // starts on his last day
  EXPECT_TRUE(Requetes->SessionAEleveDansRessource(s, c, G));
  EXPECT_TRUE(Requetes->RelationSessionRessourceUtilisee(LSc));
  // The session's pupils only: f is in 3B, but in session t.
  EXPECT_FALSE(Requetes->RelationSessionRessourceUtilisee(LSd));
  EXPECT_FALSE(Requetes->RelationSessionRessourceUtilisee(LTc));
  EXPECT_FALSE(Requetes->SessionAEleveDansRessource(t, c, G));
  EXPECT_TRUE(Requetes->SessionAEleveDansRessource(t, d, G));
  EXPECT_FALSE(Requetes->SessionAEleveDansRessource(t, d, TypeGenreRessource::Salle));
  EXPECT_FALSE(Requetes->RelationSessionRessourceUtilisee(LTc + 1));
  EXPECT_FALSE(Requetes->RelationSessionRessourceUtilisee(0));
}

TEST_F(RequetesStageTest, IntervallesDesSessionsDansLAnnee) {
  const uint32_t s = Session(u"S"), LSansDates = Session(u"Vide"), t = Session(u"T");
  DatesSession(s, Jour(1), Jour(5));  // ends on the year's first date
  DatesSession(s, Jour(20), Jour(30));
  DatesSession(s, Jour(10), Jour(12));
  DatesSession(t, Jour(2), Jour(5, 1));
  EXPECT_EQ(Sessions->IntervallesDeSession(s), (I{CreerIntervalDateTime(Jour(20), Jour(30)),
                                                  CreerIntervalDateTime(Jour(10), Jour(12))}));
  EXPECT_EQ(Sessions->IntervallesDeSession(LSansDates), I{});
  EXPECT_EQ(Sessions->IntervallesDeSession(t + 1), I{});
  EXPECT_TRUE(Sessions->SessionsDebutantAvant(Jour(10)).IsEqual({t}));
  EXPECT_TRUE(Sessions->SessionsDebutantAvant(Jour(10, 1)).IsEqual({s, t}));
  EXPECT_TRUE(Sessions->SessionsFinissantApres(Jour(5)).IsEqual({s, t}));
  EXPECT_TRUE(Sessions->SessionsFinissantApres(Jour(12)).IsEqual({s}));
  EXPECT_TRUE(Sessions->SessionsFinissantApres(Jour(30)).IsEqual({}));
}

}  // namespace requetes_stage_test

}  // namespace tessaron
