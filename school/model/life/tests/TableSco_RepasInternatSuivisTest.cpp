// The meal absences, half-board controls, boarding absences, follow-ups
// and closed half-days: the walks by date and their bounds, the locks, the
// follow-up's kind choosing its event's table and its thirteen-field
// uniqueness.
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::table_repas_internat_suivis_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// Builds a reduced database holding the tables for absences, lateness, meals, boarding and
// follow-ups, then checks their rows and queries on dates in May 2026. CreerTables makes the
// tables and DeclarerGenres ties each event kind to its table, which is how a follow-up finds the
// event its number designates. The fixture adds the predefined motives and one pupil, and its
// helpers write a row and return its number. Queries are then expected to return those numbers in
// a set order, or 0 when nothing is found. The database is released through Detruire, its
// destructor being protected.
class TBaseRepasSuivisEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRepasSuivisEssai, TBaseXi)
  TBaseRepasSuivisEssai() : TBaseXi(0) {}
  // The order matters: a table receives the ones it refers to as constructor arguments, so Eleves,
  // Medias and the motives must exist before the events and follow-ups. Relations these tests do
  // not use are passed as null.
  void CreerTables() override {
    Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Medias = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Motifs = CreerNonCompte<TXiMotifAbsenceEleve>();
    MotifsRetard = CreerNonCompte<TXiMotifRetard>();
    Absences = CreerNonCompte<TXiAbsenceEleve>(Eleves, nullptr, Motifs, nullptr, nullptr);
    Retards = CreerNonCompte<TXiRetard>(Eleves, nullptr, MotifsRetard, nullptr, nullptr, nullptr);
    Repas = CreerNonCompte<TXiAbsenceRepas>(Eleves, nullptr, Motifs, nullptr);
    Controles = CreerNonCompte<TXiControleDemiPension>();
    Internat = CreerNonCompte<TXiAbsenceInternat>(Eleves, nullptr, Motifs, nullptr);
    Suivis = CreerNonCompte<TXiSuiviAbsenceRetard>(nullptr, Medias, nullptr, nullptr);
    Fermees = CreerNonCompte<TXiDemiJourneeFermeeDEP>();
    // Creating a table does not register it; the loop hands each one to AjouterTable, so a new
    // table has to be added to this list too.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Medias, Motifs, MotifsRetard, Absences, Retards, Repas, Controles, Internat,
             Suivis, Fermees})
      AjouterTable(t);
  }
  // The table pointers must already be set by CreerTables, otherwise the null defaults would be
  // declared. Four kinds are bound here, and a follow-up's number is looked up in the table bound
  // to its kind.
  void DeclarerGenres() override {
    TBaseXi::DeclarerGenres();
    const TInfoType* g = InfoType<TypeGenreAbsenceRetard>();
    GenresAssoc()->Declarer(g, GAR_Absence, Absences);
    GenresAssoc()->Declarer(g, GAR_Retard, Retards);
    GenresAssoc()->Declarer(g, GAR_AbsenceRepas, Repas);
    GenresAssoc()->Declarer(g, GAR_AbsenceInternat, Internat);
  }
  TXiEssaiSco *Eleves = nullptr, *Medias = nullptr;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiMotifRetard* MotifsRetard = nullptr;
  TXiAbsenceEleve* Absences = nullptr;
  TXiRetard* Retards = nullptr;
  TXiAbsenceRepas* Repas = nullptr;
  TXiControleDemiPension* Controles = nullptr;
  TXiAbsenceInternat* Internat = nullptr;
  TXiSuiviAbsenceRetard* Suivis = nullptr;
  TXiDemiJourneeFermeeDEP* Fermees = nullptr;

 protected:
  // Protected, so that outside code cannot delete the database directly and goes through Detruire.
  ~TBaseRepasSuivisEssai() override = default;
};

class RepasInternatSuivis : public ::testing::Test {
 protected:
  // Both motive tables get their "not yet known" motive before any event is written, because a new
  // meal absence is expected to carry that motive. Base can be used here since its default
  // initialiser runs before the constructor body.
  RepasInternatSuivis() {
    TypeMotifAbsenceEleve m;
    Base->Motifs->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
    m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    m.Libelle = u"Motif non encore connu";
    Base->Motifs->CreerArticle(m);
    TypeMotifRetard r;
    Base->MotifsRetard->InitialiserArticle(&r);
    r.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    Base->MotifsRetard->CreerArticle(r);
    Eleve = Ligne(Base->Eleves);
  }
  ~RepasInternatSuivis() override { Base->Detruire(); }

  static uint32_t Ligne(TXiEssaiSco* ATable) {
    TypeEssaiSco r;
    r.Nom = u"L";
    return ATable->CreerArticle(r);
  }
  static TDateTime Mai(int j) { return TDateTime(EncoderDate(2026, 5, j)); }
  // The two sets give the states of the midday and the evening meal, in that order; an omitted
  // evening is an empty set. The motive is the one InitialiserArticle chose.
  uint32_t Repas(TDateTime ADate, TypeSetEtatAbsenceRepas AMidi,
                 TypeSetEtatAbsenceRepas ASoir = {}) {
    TypeAbsenceRepas r;
    Base->Repas->InitialiserArticle(&r);
    r.NumeroEleve = Eleve;
    r.DateRepas = ADate;
    r.GenreAbsenceRepas = {AMidi, ASoir};
    return Base->Repas->CreerArticle(r);
  }
  uint32_t Internat(TDateTime ADebut, TDateTime AFin) {
    TypeAbsenceInternat r;
    Base->Internat->InitialiserArticle(&r);
    r.NumeroEleve = Eleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Base->Internat->CreerArticle(r);
  }

  TBaseRepasSuivisEssai* Base = CreerNonCompte<TBaseRepasSuivisEssai>();
  uint32_t Eleve = 0;
};

// The rows are created for 4, 6 and 5 May, so a list in order of creation would fail: the expected
// order is a, c, b.
TEST_F(RepasInternatSuivis, LesAbsencesAuxRepasSeListentParDateEtParEtat) {
  TXiAbsenceRepas& t = *Base->Repas;
  const uint32_t a = Repas(Mai(4), {EAR_Prevue});
  const uint32_t b = Repas(Mai(6), {}, {EAR_Prevue, EAR_Validee});
  const uint32_t c = Repas(Mai(5), {EAR_Effective});
  EXPECT_EQ(t.Article(a).NumeroMotif, Base->Motifs->GetNumeroMotifNonEncoreConnu());
  EXPECT_EQ(t.ListerParEleve(Eleve), (std::vector<uint32_t>{a, c, b}));
  // From 5 May, a is too early and c is effective without being planned, which leaves b, planned
  // for the evening. The midday query below drops b for that same reason and keeps a.
  EXPECT_EQ(t.ListerPrevuesDEleveDepuis(Eleve, Mai(5)), std::vector<uint32_t>{b});
  EXPECT_EQ(t.ListerPrevuesDEleveDepuisParRepas(Eleve, RepasMidi, Mai(1)),
            std::vector<uint32_t>{a});
  EXPECT_TRUE(t.EstPrevuePourRepas(Eleve, RepasSoir, Mai(6)));
  EXPECT_FALSE(t.EstPrevuePourRepas(Eleve, RepasMidi, Mai(6)));
  EXPECT_TRUE(t.EstValidee(b));
  EXPECT_FALSE(t.EstValidee(c));
  // The flag decides whether the date itself counts: before 5 May gives a alone, and with the flag
  // c, dated that very day, joins it.
  EXPECT_EQ(t.ListerAvantDate(false, Mai(5)), std::vector<uint32_t>{a});
  EXPECT_EQ(t.ListerAvantDate(true, Mai(5)), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(t.ListerAvantDate(false, Mai(4)), std::vector<uint32_t>{});
  EXPECT_EQ(t.TrouverParEleveEtDate(Eleve, Mai(5)), c);
  // One row per pupil and date.
  EXPECT_ANY_THROW(Repas(Mai(5), {EAR_Prevue}));
}

// The lock and the number of registered pupils are kept per meal: the evening is locked without a
// count, midday has a count without a lock. EstRenseigne follows the count, so the locked evening
// is not filled in.
TEST_F(RepasInternatSuivis, UnRepasVerrouilleEtUnControleRenseigne) {
  TypeControleDemiPension r;
  r.Date = Mai(4);
  r.Verrouille[RepasSoir] = true;
  r.NombreInscrits[RepasMidi] = 30;
  const uint32_t n = Base->Controles->CreerArticle(r);
  TXiControleDemiPension& t = *Base->Controles;
  EXPECT_TRUE(t.EstVerrouille(RepasSoir, Mai(4)));
  EXPECT_FALSE(t.EstVerrouille(RepasMidi, Mai(4)));
  EXPECT_FALSE(t.EstVerrouille(RepasSoir, Mai(5)));
  // 99 is a value the call must overwrite: with the row's number when found, and with 0 when the
  // date has no control.
  uint32_t LControle = 99;
  EXPECT_TRUE(t.EstRenseigne(RepasMidi, Mai(4), LControle));
  EXPECT_EQ(LControle, n);
  EXPECT_FALSE(t.EstRenseigne(RepasSoir, Mai(4), LControle));
  EXPECT_FALSE(t.EstRenseigne(RepasMidi, Mai(5), LControle));
  EXPECT_EQ(LControle, 0u);
  // The same record again is refused, since its date already has a control.
  EXPECT_ANY_THROW(Base->Controles->CreerArticle(r));
}

// The stay from 3 to 7 May answers for its first and last day as well as for 5 May; 8 May, one day
// later, gives 0.
TEST_F(RepasInternatSuivis, UneAbsenceALInternatCouvreSesDeuxBornes) {
  const uint32_t a = Internat(Mai(3), Mai(7));
  const uint32_t b = Internat(Mai(10), Mai(12));
  TXiAbsenceInternat& t = *Base->Internat;
  for (int j : {3, 5, 7}) EXPECT_EQ(t.AbsenceDEleveALaDate(Eleve, Mai(j)), a) << j;
  EXPECT_EQ(t.AbsenceDEleveALaDate(Eleve, Mai(8)), 0u);
  // The period 6 to 11 May touches the end of a and the start of b. The next one, 8 to 9 May, lies
  // wholly in the gap between them.
  EXPECT_EQ(t.ListerDEleveChevauchant(Eleve, Mai(6), Mai(11)), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(t.ListerChevauchant(Mai(8), Mai(9)), std::vector<uint32_t>{});
  // It is the start that is compared: b starts on 10 May and ends on the 12th, yet including the
  // 10th is enough to list it.
  EXPECT_EQ(t.ListerAvantDate(true, Mai(10)), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(t.ListerAvantDate(false, Mai(10)), std::vector<uint32_t>{a});
  // Refused although its end differs from that of a: it has the same start and pupil.
  EXPECT_ANY_THROW(Internat(Mai(3), Mai(4)));
}

// Only a lateness exists in this test and the absence table is empty. The follow-up is accepted
// with the lateness kind, then refused with the same number once the kind sends the lookup to the
// absences.
TEST_F(RepasInternatSuivis, LeGenreDuSuiviChoisitLaTableDeSonElement) {
  TypeRetard r;
  Base->Retards->InitialiserArticle(&r);
  r.NumeroEleve = Eleve;
  r.Place = 3;
  const uint32_t LRetard = Base->Retards->CreerArticle(r);
  TXiSuiviAbsenceRetard& t = *Base->Suivis;
  TypeSuiviAbsenceRetard s;
  t.InitialiserArticle(&s);
  s.GenreAbsenceRetard = GAR_Retard;
  s.NumeroElement = LRetard;
  const uint32_t LSuivi = t.CreerArticle(s);
  // The same number as an absence designates none.
  s.GenreAbsenceRetard = GAR_Absence;
  EXPECT_ANY_THROW(t.CreerArticle(s));
  EXPECT_EQ(t.ListerParElement(LRetard, GAR_Retard), std::vector<uint32_t>{LSuivi});
  EXPECT_EQ(t.ListerParElement(LRetard, GAR_Absence), std::vector<uint32_t>{});
  // A follow-up left with its initial values, apart from kind and number, counts as empty and can
  // be found again.
  EXPECT_EQ(t.TrouverSuiviVide(LRetard, GAR_Retard), LSuivi);
}

// One record is reused and changed field by field, so each accepted row differs from the previous
// one only by the field just set: first the comment, then the media of the sending.
TEST_F(RepasInternatSuivis, DeuxSuivisDUnElementDifferentAuMoinsParUnChampDeLIndex) {
  TypeAbsenceEleve a;
  Base->Absences->InitialiserArticle(&a);
  a.NumeroEleve = Eleve;
  const uint32_t LAbsence = Base->Absences->CreerArticle(a);
  const uint32_t LMedia = Ligne(Base->Medias);
  TXiSuiviAbsenceRetard& t = *Base->Suivis;
  TypeSuiviAbsenceRetard s;
  t.InitialiserArticle(&s);
  s.NumeroElement = LAbsence;
  s.Commentaire = u"appel";
  s.Envoi.Date = Mai(4);
  s.Reponse.Date = Mai(5);
  const uint32_t LCommente = t.CreerArticle(s);
  // A comment and two dates do not stop EstVide from being true, whereas the media set further
  // down does. TrouverSuiviVide is stricter: it returns 0 while these commented rows exist.
  EXPECT_TRUE(TXiSuiviAbsenceRetard::EstVide(t.Article(LCommente)));
  s.Commentaire = u"rappel";
  const uint32_t LRappel = t.CreerArticle(s);
  EXPECT_ANY_THROW(t.CreerArticle(s));
  EXPECT_EQ(t.TrouverSuiviVide(LAbsence, GAR_Absence), 0u);
  EXPECT_TRUE(t.AUnSuiviSansMediaEnvoi(LAbsence, GAR_Absence));
  s.Envoi.NumeroMedia = LMedia;
  const uint32_t LCourrier = t.CreerArticle(s);
  EXPECT_FALSE(TXiSuiviAbsenceRetard::EstVide(t.Article(LCourrier)));
  EXPECT_EQ(t.ListerParMediaEnvoi(LMedia), std::vector<uint32_t>{LCourrier});
  // Asking for media 0 lists the follow-ups sent without one, and not an empty result.
  EXPECT_EQ(t.ListerParMediaEnvoi(0), (std::vector<uint32_t>{LCommente, LRappel}));
  EXPECT_EQ(t.ListerParMediaReponse(LMedia), std::vector<uint32_t>{});
}

// Date and half-day form the key together: 2 May can have an afternoon and a morning, but not two
// afternoons.
TEST_F(RepasInternatSuivis, UneDemiJourneeFermeeParDateEtDemiJournee) {
  TXiDemiJourneeFermeeDEP& t = *Base->Fermees;
  TypeDemiJourneeFermeeDEP r;
  r.Date = Mai(4);
  r.DemiJournee = TypeDemiJournee::ApresMidi;
  const uint32_t a = t.CreerArticle(r);
  r.Date = Mai(2);
  const uint32_t b = t.CreerArticle(r);
  EXPECT_ANY_THROW(t.CreerArticle(r));
  r.DemiJournee = TypeDemiJournee::Matin;
  const uint32_t c = t.CreerArticle(r);
  EXPECT_EQ(t.TrouverParDateEtDemiJournee(TypeDemiJournee::ApresMidi, Mai(4)), a);
  EXPECT_EQ(t.TrouverParDateEtDemiJournee(TypeDemiJournee::Matin, Mai(4)), 0u);
  // Both bounds are included: 2 to 3 May keeps the two rows of the 2nd and leaves out the 4th, and
  // 3 to 4 May does the reverse.
  EXPECT_EQ(t.ListerEntreDates(Mai(2), Mai(3)), (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(t.ListerEntreDates(Mai(3), Mai(4)), std::vector<uint32_t>{a});
}

}  // namespace tessaron::table_repas_internat_suivis_test
