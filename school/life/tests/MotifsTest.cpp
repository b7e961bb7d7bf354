// The absence and lateness motives and the exemptions on the absences'
// school: the protected motive yet to be given, the flags passed on to the
// absences, the dispensing flag and the half-day counts, the deletions that
// fall back to the motive yet to be given and the exemption purge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron::essai_absences {
namespace {

// Checks the motive services on a school with absences, where a change to a motive may have to
// reach the records that carry it. The real motive services are called, while the lateness service
// is replaced by this double, which notes each call and writes the new motive straight into the
// lateness record. A deleted lateness motive thus travels from its own service to the double and
// into the table, where the test reads it. The fixture registers the double before any test body
// runs.
class TRetardsEssai : public TDouble, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TRetardsEssai, TDouble)
  TS_INTERFACES(IServiceRetard)
  using TDouble::TDouble;
  // Copies each record, changes only its motive and writes it back. The null result stands for "no
  // error", and the options are not looked at.
  IPtr<IResultat> ModifierMotifTableau(std::span<const uint32_t> t, uint32_t m,
                                       const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Retard.ModifierMotif " + N(n) + " " + N(m));
      TypeRetard r = B->XiRetard()->Article(n);
      r.NumeroMotif = m;
      B->XiRetard()->Modifier(n, r);
    }
    return nullptr;
  }
};

class Motifs : public ::testing::Test {
 protected:
  Motifs() {
    essai_structure::InscrireDouble<IServiceRetard, TRetardsEssai>(&K.E.Proxies, K.B(),
                                                                   &K.E.Journal);
  }
  IPtr<IServiceMotifAbsenceEleve> S() { return K.E.Service<IServiceMotifAbsenceEleve>(); }
  // Returns a reference to the table's record, so a value wanted from before a change must be
  // copied.
  const TypeMotifAbsenceEleve& Motif(uint32_t n) {
    return K.B()->XiMotifAbsenceEleve()->Article(n);
  }
  uint32_t Lettre() {
    TypeLettreType l;
    K.B()->XiLettreType()->ValeursParDefaut(l);
    l.Libelle = u"Courrier";
    return K.E.Refs.Creer(K.B()->XiLettreType(), l);
  }
  TEcoleAbsences K;
};

TEST_F(Motifs, MotifNonEncoreConnuProtege) {
  // The protected motive accepts changes of its presentation but not of its meaning. The refused
  // ones are dropped without an exception, so only reading the record again shows the difference.
  const uint32_t i = K.Inconnu;
  // Copied, because a reference would follow the changes and compare the record with itself.
  const TypeMotifAbsenceEleve LAvant = Motif(i);
  S()->ModifierLibelle(i, u"Autre");
  // The opposite of the stored flag is sent, so that a change wrongly accepted is bound to show.
  S()->ModifierRecevable(i, !LAvant.Recevable, true);
  S()->ModifierDispense(i, true);
  S()->ModifierCouleur(i, 0x123456);
  EXPECT_EQ(Motif(i).Libelle, LAvant.Libelle);
  EXPECT_EQ(Motif(i).Recevable, LAvant.Recevable);
  EXPECT_FALSE(Motif(i).Dispense);
  EXPECT_EQ(Motif(i).Couleur, 0x123456);
  const uint32_t l = Lettre();
  // The same rule must hold when the whole record is sent: the label and the health flag keep
  // their stored values, while the colour and the letter are taken.
  TypeMotifAbsenceEleve r = Motif(i);
  r.Libelle = u"Renommé";
  r.Sante = !r.Sante;
  r.Couleur = 7;
  r.NumeroLettreType = l;
  S()->Modifier(i, r);
  EXPECT_EQ(Motif(i).Libelle, LAvant.Libelle);
  EXPECT_EQ(Motif(i).Sante, LAvant.Sante);
  EXPECT_EQ(Motif(i).Couleur, 7);
  EXPECT_EQ(Motif(i).NumeroLettreType, l);
  // Another motive changes whole.
  S()->ModifierLibelle(K.Malade, u"Maladie");
  EXPECT_EQ(Motif(K.Malade).Libelle, u"Maladie");
}

TEST_F(Motifs, DrapeauxPassesAuxAbsences) {
  const uint32_t e = K.Eleves[0];
  // The three absences lie on separate days so that they cannot join. Two carry the motive that
  // will change and the third carries another one, which must not move.
  const uint32_t a = K.Absence(e, K.Place(7, 2), K.Place(7, 4), K.Malade);
  const uint32_t b = K.Absence(e, K.Place(8, 2), K.Place(8, 4), K.Malade);
  const uint32_t c = K.Absence(e, K.Place(9, 2), K.Place(9, 4), K.Famille);
  // Reads the table at each call, so the same lambda gives the state after each step.
  auto Recevables = [&] {
    return std::vector<bool>{K.T()->Article(a).MotifRecevable, K.T()->Article(b).MotifRecevable,
                             K.T()->Article(c).MotifRecevable};
  };
  // With the last argument false the motive changes alone and the existing absences keep their
  // flag.
  S()->ModifierRecevable(K.Malade, true, false);
  EXPECT_TRUE(Motif(K.Malade).Recevable);
  EXPECT_EQ(Recevables(), (std::vector<bool>{false, false, false}));
  // The motive is already acceptable at this point. The flag must still be passed on, so the
  // service may not skip the absences on the ground that the motive itself does not change.
  S()->ModifierRecevable(K.Malade, true, true);
  EXPECT_EQ(Recevables(), (std::vector<bool>{true, true, false}));
  S()->ModifierSante(K.Malade, true, true);
  EXPECT_TRUE(K.T()->Article(b).CauseSante);
  EXPECT_FALSE(K.T()->Article(c).CauseSante);
}

TEST_F(Motifs, DispenseEtDemiJournees) {
  const uint32_t e = K.Eleves[0];
  const uint32_t a = K.Absence(e, K.Place(7, 0), K.Place(7, 19), K.Malade);
  // The half-days already counted on an existing absence have to be recomputed: 0 while the motive
  // dispenses, above 0 again once it no longer does.
  S()->ModifierDispense(K.Malade, true);
  EXPECT_EQ(K.T()->Article(a).DemiJourneesBulletin, 0);
  S()->ModifierDispense(K.Malade, false);
  EXPECT_GT(K.T()->Article(a).DemiJourneesBulletin, 0);
}

// The motive's absences fall back to the motive yet to be given, and merge
// with the absence already of that motive they meet.
TEST_F(Motifs, SuppressionDUnMotif) {
  const uint32_t e = K.Eleves[0];
  // The two absences adjoin, 0 to 3 and 4 to 6 on the same day. Once the second takes the first
  // one's motive nothing separates them, and a single absence from 0 to 6 is expected.
  K.Absence(e, K.Place(7, 0), K.Place(7, 3), K.Inconnu);
  K.Absence(e, K.Place(7, 4), K.Place(7, 6), K.Famille);
  uint32_t LInternat = 0;
  // A boarding absence with the same motive is added because it lives in another table, which the
  // deletion must reach too.
  K.E.Service<IServiceAbsenceInternat>()->Creer(
      e, TDateTime(K.B()->ParametresAnnee()->GetPremiereDate().Valeur + 8),
      TDateTime(K.B()->ParametresAnnee()->GetPremiereDate().Valeur + 8), K.Famille, LInternat);
  S()->Supprimer(K.Famille);
  EXPECT_EQ(K.B()->XiAbsenceInternat()->Article(LInternat).NumeroMotif, K.Inconnu);
  EXPECT_FALSE(K.B()->XiMotifAbsenceEleve()->TrouverArticle(K.Famille));
  EXPECT_EQ(K.AbsencesDe(e), (std::vector<std::string>{std::to_string(K.Place(7, 0)) + "-" +
                                                       std::to_string(K.Place(7, 6)) + ":?"}));
  // A lateness motive: its latenesses through the lateness service.
  TypeMotifRetard m;
  // The lateness motive to fall back on is put in the table first, since the deletion below needs
  // a number to give to the orphaned lateness.
  K.B()->XiMotifRetard()->InitialiserMotifPredefini(
      TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu, m);
  m.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  m.Libelle = u"Motif non encore connu";
  const uint32_t LInconnu = K.B()->XiMotifRetard()->CreerArticle(m);
  uint32_t LBus = 0;
  K.E.Service<IServiceMotifRetard>()->Creer(u"Bus", LBus);
  TypeRetard r;
  K.B()->XiRetard()->ValeursParDefaut(r);
  r.NumeroEleve = e;
  r.Place = K.Place(8, 1);
  r.NumeroMotif = LBus;
  const uint32_t LRetard = K.E.Refs.Creer(K.B()->XiRetard(), r);
  // The lateness must end with LInconnu and not with 0: a lateness keeps a valid motive after the
  // deletion of its own.
  K.E.Service<IServiceMotifRetard>()->Supprimer(LBus);
  EXPECT_EQ(K.B()->XiRetard()->Article(LRetard).NumeroMotif, LInconnu);
  EXPECT_FALSE(K.B()->XiMotifRetard()->TrouverArticle(LBus));
}

// The purge takes the exemptions ended a year and a day ago; a running one
// that began long ago stays.
TEST_F(Motifs, PurgeDesDispenses) {
  TypeMatiere m;
  K.B()->XiMatiere()->ValeursParDefaut(m);
  m.Libelle = u"EPS";
  m.Code = u"EPS";
  const uint32_t LMatiere = K.E.Refs.Creer(K.B()->XiMatiere(), m);
  // The dates are counted from today and not fixed, so the test keeps its meaning whatever the day
  // it runs.
  const double LAujourdhui = AujourdhuiModele().Valeur;
  IPtr<IServiceDispense> s = K.E.Service<IServiceDispense>();
  uint32_t LFinie = 0, LEnCours = 0;
  // Ended 400 days ago, which is beyond a year and a day even in a leap year, so it must go.
  s->Creer(K.Eleves[0], LMatiere, TDateTime(LAujourdhui - 800), TDateTime(LAujourdhui - 400), u"",
           LFinie);
  // Same start as the other, 800 days ago, but it ends in 30 days. Only the end differs between
  // the two, so a purge that looked at the start would wrongly take this one.
  s->Creer(K.Eleves[1], LMatiere, TDateTime(LAujourdhui - 800), TDateTime(LAujourdhui + 30), u"",
           LEnCours);
  s->SupprimerToutesLesDispensesDePlusDUnAn();
  EXPECT_FALSE(K.B()->XiDispense()->TrouverArticle(LFinie));
  EXPECT_TRUE(K.B()->XiDispense()->TrouverArticle(LEnCours));
}

}  // namespace
}  // namespace tessaron::essai_absences
