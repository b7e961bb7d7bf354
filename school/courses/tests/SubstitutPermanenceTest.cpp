// The array operations of cancelling and restoring, permanences, the
// clean-up of a course's weekly arrangements and the bulk removal of
// substitutes and cancellations, with the facade's forms of them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/grading/RequetesConseils.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

using essai::Refus;
namespace essai_substitut_permanence {
namespace {

std::vector<uint32_t> Numeros(const TypeCardinalDomaineDynArray& t) {
  std::vector<uint32_t> r;
  for (const TypeCardinalDomaine& x : t) r.push_back(x.Numero);
  return r;
}

class SubstitutPermanence : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  void Annuler(uint32_t c, const TypeDomaine& d, TypeCauseAnnulationCours ACause,
               uint32_t ANumero = 0) {
    TypeDomaine r;
    std::vector<uint32_t> LCrees;
    Pose->AnnulerCours(c, d, ACause, ANumero, {}, r, LCrees);
  }
  // A cancellation record written straight into its table (causes the
  // service does not write: historical, make-room).
  uint32_t AnnulationDirecte(uint32_t c, const TypeDomaine& d, TypeCauseAnnulationCours ACause) {
    TypeAnnulationCours a;
    a.NumeroCours = c;
    a.GenreCauseAnnulation = ACause;
    a.DomaineAnnulation = d;
    return Base->XiAnnulationCours()->CreerArticle(a);
  }
  TypeDomaine Annule(uint32_t c, TypeCauseAnnulationCours ACause) {
    return Base->XiAnnulationCours()->DomaineAnnuleDuCours(c, TypeCausesAnnulationCours{ACause});
  }
  uint32_t NormalA(int32_t AP, int32_t AD) {
    return CoursA(TypeStatutCours::EnseignementNormal, 2, AP, AD, Classe());
  }
  static std::vector<uint32_t> AnnulesDe(const IPtr<IResultat>& r) {
    std::vector<uint32_t> l;
    if (auto* t = dynamic_cast<IResultatOperationTableau*>(r.get())) t->GetNumerosAnnules(l);
    return l;
  }
  static std::vector<uint32_t> ErreursDe(const IPtr<IResultat>& r) {
    std::vector<uint32_t> l;
    if (auto* t = dynamic_cast<IResultatOperationTableau*>(r.get())) t->GetNumerosEnErreur(l);
    return l;
  }
  static int32_t SuccesDe(const IPtr<IResultat>& r) {
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    return t ? t->GetNbSucces() : -1;
  }
};

// Cancelling a list of courses: each refusal is reported by its number
// when going on, and nothing is written when the array stops.
TEST_F(SubstitutPermanence, AnnulerOuSupprimerListe) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  const uint32_t LConseil = CoursA(TypeStatutCours::ConseilDeClasse, 2, 1, 40, 0);
  const std::vector<uint32_t> LCours = {n, 4242, LConseil, s};

  EXPECT_ANY_THROW(
      Pose->AnnulerOuSupprimer(LCours, SemainesDe(3, 4), cacManuelle, 0, OOT_AnnulerSiErreur));
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 8));

  IPtr<IResultat> r = Pose->AnnulerOuSupprimer(LCours, SemainesDe(3, 4), cacManuelle, 0,
                                               OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(ErreursDe(r), (std::vector<uint32_t>{4242, LConseil}));
  EXPECT_EQ(SuccesDe(r), 0);
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(3, 4));
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
}

// A fault that is no service refusal leaves the array at once, whatever
// the policy, with the items already done rolled back.
TEST_F(SubstitutPermanence, FauteHorsServicePasseAussitot) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t m = NormalA(1, 40);
  TypeCardinalDomaineDynArray LResultats, LEchecs;
  int32_t LAppels = 0;
  EXPECT_THROW(Pose->CadreTableau({{n, SemainesDe(3, 4)}, {m, SemainesDe(3, 4)}}, &LResultats,
                                  &LEchecs, OOT_ContinuerSiErreur,
                                  [&](const TypeCardinalDomaine& x, uint32_t&) {
                                    if (++LAppels == 2) throw std::logic_error("faute");
                                    Pose->AnnulerOuSupprimerUn(x.Numero, x.Domaine, cacManuelle, 0);
                                    return TServiceSubstitutDirect::TIssueItem::Fait;
                                  }),
               std::logic_error);
  EXPECT_EQ(LAppels, 2);
  EXPECT_EQ(NbAnnulations(), 0);
}

// Restoring arrays: the list form skips what is not a normal course; the
// lesson form counts an absent course among the cancelled and fails a
// course of another status.
TEST_F(SubstitutPermanence, DesannulerTableaux) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t m = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  Annuler(n, SemainesDe(3, 6), cacManuelle);
  Annuler(m, SemainesDe(3, 6), cacManuelle);

  IPtr<IResultat> r =
      Pose->DesannulerListeCours(std::vector<uint32_t>{s, 4242, n}, SemainesDe(3, 4), cacManuelle,
                                 0, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(SuccesDe(r), 1);
  EXPECT_TRUE(ErreursDe(r).empty());
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(5, 6));

  TypeCardinalDomaineDynArray LEchecs;
  r = Pose->DesannulerCoursSeances(
      {{4242, SemainesDe(3, 6)}, {s, SemainesDe(3, 6)}, {m, SemainesDe(5, 6)}}, cacManuelle, 0,
      LEchecs, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Numeros(LEchecs), std::vector<uint32_t>{s});
  EXPECT_EQ(AnnulesDe(r), (std::vector<uint32_t>{4242, s}));
  EXPECT_EQ(SuccesDe(r), 1);
  EXPECT_EQ(Annule(m, cacManuelle), SemainesDe(3, 4));

  // A refusal stops the array with everything rolled back.
  EXPECT_EQ(Refus([&] {
              Pose->DesannulerCoursSeances({{m, SemainesDe(3, 3)}, {n, SemainesDe(5, 6)}},
                                           cacPourFairePlace, 0, LEchecs, OOT_AnnulerSiErreur);
            }).empty(),
            false);
  EXPECT_EQ(Numeros(LEchecs), (std::vector<uint32_t>{m, n}));
  EXPECT_EQ(Annule(m, cacManuelle), SemainesDe(3, 4));
}

// A permanence in place of each normal course over the item's weeks; the
// others fail with their text.
TEST_F(SubstitutPermanence, MettreEnPermanenceSeances) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  TypeCardinalDomaineDynArray LResultats, LEchecs;
  IPtr<IResultat> r = Pose->MettreEnPermanenceSeances(
      {{n, SemainesDe(5, 6)}, {s, SemainesDe(1, 2)}, {4242, SemainesDe(1, 2)}}, LResultats, LEchecs,
      OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Numeros(LEchecs), (std::vector<uint32_t>{s, 4242}));
  ASSERT_EQ(LResultats.size(), 3u);
  const uint32_t p = LResultats[0].Numero;
  ASSERT_NE(p, n);
  const TypeCours x = Lire(p);
  EXPECT_EQ(x.StatutCours, TypeStatutCours::EnseignementPermanence);
  EXPECT_EQ(x.Place, 2u);
  EXPECT_EQ(x.DomaineCours, SemainesDe(5, 6));
  EXPECT_EQ(DomaineRelation(n, p), SemainesDe(5, 6));
  EXPECT_EQ(Numeros({LResultats[1], LResultats[2]}), (std::vector<uint32_t>{s, 4242}));
  EXPECT_EQ(SuccesDe(r), 1);

  // The facade's single form: 0 for a refusal, never an exception.
  EXPECT_EQ(Facade->MettreEnPermanence(4242, SemainesDe(1, 2), 2, 1), 0u);
  const uint32_t q = Facade->MettreEnPermanence(n, SemainesDe(9, 9), 2, 1);
  ASSERT_NE(q, 0u);
  EXPECT_EQ(Lire(q).StatutCours, TypeStatutCours::EnseignementPermanence);
}

// A substitute turned into a permanence on some of its weeks: the other
// weeks stay a replacement in a record of their own; turned back, they
// merge again.
TEST_F(SubstitutPermanence, PermanenceSubstitut) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  const int32_t LSubstituts = NbSubstituts();
  Pose->PermanenceSubstitut(s, SemainesDe(3, 4), true);
  EXPECT_EQ(Lire(s).StatutCours, TypeStatutCours::EnseignementPermanence);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(3, 4));
  EXPECT_EQ(NbSubstituts(), LSubstituts + 1);
  std::vector<uint32_t> LAutres = Base->XiRelationCoursSubstitut()->SubstitutsDuCours(n);
  std::erase(LAutres, s);
  ASSERT_EQ(LAutres.size(), 1u);
  EXPECT_EQ(Lire(LAutres[0]).StatutCours, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(Lire(LAutres[0]).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));

  // Weeks the substitute does not have: nothing written.
  Journal.Appels.clear();
  Pose->PermanenceSubstitut(s, SemainesDe(20, 21), false);
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_EQ(Lire(s).StatutCours, TypeStatutCours::EnseignementPermanence);

  Facade->EnleverPermanence(s, SemainesDe(1, 40));
  EXPECT_EQ(NbSubstituts(), LSubstituts);
  std::vector<uint32_t> LFin = Base->XiRelationCoursSubstitut()->SubstitutsDuCours(n);
  ASSERT_EQ(LFin.size(), 1u);
  EXPECT_EQ(Lire(LFin[0]).DomaineCours, SemainesDe(1, 8));
  EXPECT_EQ(Lire(LFin[0]).StatutCours, TypeStatutCours::EnseignementRemplacement);

  EXPECT_EQ(Refus([&] { Pose->PermanenceSubstitut(n, SemainesDe(3, 4), true); }),
            "Erreur : impossible de mettre en permanence un cours annuel");
  TypeCardinalDomaineDynArray LEchecs;
  Pose->PermanenceSubstitutSeances({{n, SemainesDe(3, 4)}, {4242, SemainesDe(3, 4)}}, true, LEchecs,
                                   OOT_ContinuerSiErreur);
  EXPECT_EQ(Numeros(LEchecs), (std::vector<uint32_t>{n, 4242}));
}

// The weekly clean-up of a course, by what is kept.
TEST_F(SubstitutPermanence, SupprimerAmenagementsALaSemaine) {
  struct {
    const char* Cas;
    bool Annulations, Memos, FairePlace, Substituts;
  } const KCas[] = {
      {"tout enlevé", false, false, false, false},
      {"substituts gardés", false, false, false, true},
      {"annulations gardées", true, true, false, false},
      {"annulations pour faire place gardées", false, true, true, false},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t n = NormalA(1, 40);
    const uint32_t LSeul = Substitut(5, 5, n);
    const uint32_t LLong = Substitut(3, 8, n);
    const uint32_t LAilleurs = Substitut(20, 21, n);
    const uint32_t LHisto = Substitut(5, 6, n, TypeStatutCours::EnseignementHistorique);
    Annuler(n, SemainesDe(4, 6), cacManuelle);
    AnnulationDirecte(n, SemainesDe(5, 5), cacHistorique);
    AnnulationDirecte(n, SemainesDe(5, 7), cacPourFairePlace);
    Journal.Appels.clear();
    // The service whose withdrawal of make-room cancellations is only noted.
    Direct->SupprimerAmenagementsALaSemaine(n, k.Annulations, k.Memos, k.FairePlace, k.Substituts,
                                            SemainesDe(5, 5));
    EXPECT_EQ(Existe(LSeul), k.Substituts);
    EXPECT_EQ(Lire(LLong).DomaineCours,
              k.Substituts ? SemainesDe(3, 8) : SemainesDe(3, 4) + SemainesDe(6, 8));
    EXPECT_EQ(Lire(LAilleurs).DomaineCours, SemainesDe(20, 21));
    EXPECT_EQ(Lire(LHisto).DomaineCours, SemainesDe(5, 6));
    EXPECT_EQ(Appele("Memo.Corriger " + std::to_string(n)), !k.Memos);
    EXPECT_EQ(Annule(n, cacManuelle),
              k.Annulations ? SemainesDe(4, 6) : SemainesDe(4, 4) + SemainesDe(6, 6));
    EXPECT_EQ(Annule(n, cacHistorique), SemainesDe(5, 5));
    const bool LFairePlaceGardee = k.Annulations || k.FairePlace;
    EXPECT_EQ(Annule(n, cacPourFairePlace),
              LFairePlaceGardee ? SemainesDe(5, 7) : SemainesDe(6, 7));
    // Kept make-room cancellations are withdrawn where nothing is in the way.
    EXPECT_EQ(Appele("Retirer " + VersUtf8(SemainesDe(5, 5).ToString())),
              k.FairePlace || !k.Substituts);
  }
}

// The cancellations of a father's sons are cleared with his.
TEST_F(SubstitutPermanence, AmenagementsDesFils) {
  const uint32_t p =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  const uint32_t f = Fils(p);
  AnnulationDirecte(f, SemainesDe(5, 6), cacManuelle);
  Pose->SupprimerAmenagementsALaSemaine(p, false, true, false, true, SemainesDe(5, 5));
  EXPECT_EQ(Annule(f, cacManuelle), SemainesDe(6, 6));
}

// Substitutes lose their weeks, locked ones too, and cancellations are
// restored; a make-room cancellation is not restored by hand, only
// withdrawn where nothing stands in the way.
TEST_F(SubstitutPermanence, SupprimerSubstitutionsEtAnnulations) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  Annuler(n, SemainesDe(10, 12), cacManuelle);
  const uint32_t a = Base->XiAnnulationCours()->ChercherAnnulation(n, cacManuelle, 0);
  const uint32_t LFairePlace = NormalA(1, 40);
  const uint32_t f = AnnulationDirecte(LFairePlace, SemainesDe(10, 10), cacPourFairePlace);
  Verrouiller(SemainesDe(3, 3));
  Journal.Appels.clear();
  const TypeCardinalDomaine LSubstituts[] = {{s, SemainesDe(3, 4)}};
  const TypeCardinalDomaine LAnnulations[] = {
      {a, SemainesDe(11, 12)}, {f, SemainesDe(10, 10)}, {999, SemainesDe(1, 1)}};
  Pose->SupprimerCoursDeSubstitutionEtAnnulations(LSubstituts, LAnnulations);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(10, 10));
  EXPECT_TRUE(AnnuleAFairePlace(LFairePlace).EstVide());
  EXPECT_EQ(MajAnnulations->Compteur(), 0);

  // A number that is no substitute refuses the whole call.
  const TypeCardinalDomaine LMauvais[] = {{s, SemainesDe(5, 5)}, {n, SemainesDe(5, 5)}};
  EXPECT_NE(Refus([&] { Pose->SupprimerCoursDeSubstitutionEtAnnulations(LMauvais, {}); }),
            "(rien)");
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

// The facade's clean-up between two dates: the substitutes' weeks in the
// range, and the cancellations of the chosen causes over them.
TEST_F(SubstitutPermanence, EntreLesDates) {
  const uint32_t n = NormalA(1, 40);
  const uint32_t m = NormalA(1, 40);
  const uint32_t s = Substitut(1, 8, n);
  Annuler(m, SemainesDe(2, 6), cacManuelle);
  Annuler(m, SemainesDe(2, 6), cacTemporaire);
  TRequetesPlaces* rp = Base->RequetesPlaces();
  const TDateTime LDebut = rp->DateDePlaceEtSemaine(0, 3);
  const TDateTime LFin = rp->DateDePlaceEtSemaine(PlacesParSemaine() - 1, 4);
  Facade->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      LDebut, LFin, TypeCausesAnnulationCours{cacManuelle});
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
  EXPECT_EQ(Annule(m, cacManuelle), SemainesDe(2, 2) + SemainesDe(5, 6));
  EXPECT_EQ(Annule(m, cacTemporaire), SemainesDe(2, 6));
}

// A course of places [2, 8) on day 0 of week 5, and a council sitting on
// places 3 and 4 of its session that day, its teacher a mandatory member.
class MaintienConseil : public SubstitutPermanence {
 protected:
  void SetUp() override {
    Proxies.SetProxy(IServiceRelationConseilCoursMaintenu::IID, nullptr);
    Relations = essai::CreerServiceDeclare<IServiceRelationConseilCoursMaintenu>(
        &Proxies, &*Base, u"TServiceRelationConseilCoursMaintenu");
    const uint32_t p = Professeur();
    Cours = NormalA(1, 40);
    TypeCours c = Lire(Cours);
    c.Duree = 6;
    Ecrivain->DoModifierCours(Cours, c);
    Ressource(Cours, TypeGenreRessource::Professeur, p);
    TypeSessionConseil x;
    Base->XiSessionConseil()->ValeursParDefaut(x);
    if (x.NumeroPeriodeNotation == 0) {
      TypePeriodeNotation LPeriode;
      Base->XiPeriodeNotation()->ValeursParDefaut(LPeriode);
      LPeriode.Libelle = u"Année";
      x.NumeroPeriodeNotation = Base->XiPeriodeNotation()->CreerArticle(LPeriode);
    }
    x.Libelle = u"S";
    x.DateDebut = Base->RequetesPlaces()->DateDeJourEtSemaine(0, 5);
    x.DateFin = Base->RequetesPlaces()->DateDeJourEtSemaine(6, 5);
    x.PlaceRelativeAEdT = 0;
    x.PlacesParSequence = Base->ParametresGrille()->GetPlacesParSequence();
    x.DureeParJour = PlacesParJour();
    Session = Base->XiSessionConseil()->CreerArticle(x);
    const uint32_t LCoursConseil = CoursA(TypeStatutCours::ConseilDeClasse, 3, 1, 40, 0);
    TypeCours k = Lire(LCoursConseil);
    k.Duree = 2;
    Ecrivain->DoModifierCours(LCoursConseil, k);
    const uint32_t r = Ressource(LCoursConseil, TypeGenreRessource::Professeur, p);
    TypeRelationCoursRessource y = Base->XiRelationCoursRessource()->Article(r);
    y.RessourceObligatoire = true;
    Base->XiRelationCoursRessource()->Modifier(r, y);
    TypeConseilDeClasse z;
    z.NumeroSession = Session;
    z.NumeroCours = LCoursConseil;
    Conseil = Base->XiConseilDeClasse()->CreerArticle(z);
  }
  std::vector<uint32_t> Maintenir(uint32_t ADureeMin) {
    const uint32_t LSessions[] = {Session};
    return Pose->CreerMaintienDeCoursAnnuleParConseil(Cours, SemainesDe(4, 6), LSessions,
                                                      ADureeMin);
  }
  IPtr<IServiceRelationConseilCoursMaintenu> Relations;
  uint32_t Cours = 0, Session = 0, Conseil = 0;
};

TEST_F(MaintienConseil, SemainesGeneesParLeConseil) {
  TypeDomaine LSemaines;
  std::map<uint32_t, TypeDomaine> LParConseil;
  Base->RequetesConseils()->DomaineGeneParConseils(Cours, SemainesDe(1, 40), LSemaines,
                                                   LParConseil);
  EXPECT_EQ(LSemaines, SemainesDe(5, 5));
  ASSERT_EQ(LParConseil.size(), 1u);
  EXPECT_EQ(LParConseil[Conseil], SemainesDe(5, 5));
  // Not a mandatory member: the course is not hindered.
  TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
  for (uint32_t r :
       t->ListerRelationsDuCours(Base->XiConseilDeClasse()->Article(Conseil).NumeroCours)) {
    TypeRelationCoursRessource y = t->Article(r);
    y.RessourceObligatoire = false;
    t->Modifier(r, y);
  }
  Base->RequetesConseils()->DomaineGeneParConseils(Cours, SemainesDe(1, 40), LSemaines,
                                                   LParConseil);
  EXPECT_TRUE(LSemaines.EstVide());
}

// The runs the council leaves free, [2, 3) and [5, 8), by the shortest kept.
TEST_F(MaintienConseil, PiecesParDureeMinimale) {
  struct {
    uint32_t DureeMin;
    std::vector<TPieceCours> Pieces;
  } const KCas[] = {
      {1, {{2, 1}, {5, 3}}},
      {2, {{5, 3}}},
      {4, {}},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.DureeMin);
    const int32_t LCours = NbCours();
    const int32_t LRelations = Base->XiRelationConseilCoursMaintenu()->NbArticles();
    const std::vector<uint32_t> LPieces = Maintenir(k.DureeMin);
    std::vector<TPieceCours> LObtenues;
    for (uint32_t n : LPieces) {
      LObtenues.push_back({Lire(n).Place, Lire(n).Duree});
      EXPECT_EQ(Lire(n).DomaineCours, SemainesDe(5, 5));
      EXPECT_EQ(DomaineRelation(Cours, n), SemainesDe(5, 5));
    }
    EXPECT_EQ(LObtenues, k.Pieces);
    EXPECT_EQ(NbCours(), LCours + int32_t(k.Pieces.size()));
    EXPECT_EQ(Base->XiRelationConseilCoursMaintenu()->NbArticles(),
              LRelations + int32_t(k.Pieces.size()));
    for (uint32_t n : LPieces) Direct->SupprimerSubstitut(n, 0, false);
  }
}

}  // namespace
}  // namespace essai_substitut_permanence
}  // namespace tessaron
