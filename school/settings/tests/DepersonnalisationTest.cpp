// The anonymisation: every owner asked in the clients' order, then every
// medical file deleted; a failure half-way, or an old punishment whose
// owner is not served yet, gives back every record deleted before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/base/ServicesInscrits.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/settings/ServiceDepersonnalisation.h"
#include "school/model/life/TableSco_AnneePrecedente.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_depersonnalisation {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// An owner that notes its call; the pupils' absences also delete the
// previous years, so that a rollback shows.
#define TS_DOUBLE_PROPRIETAIRE(I, M, ACTION)                      \
  class T##I##Essai : public TDouble, public TNonApplicable_##I { \
   public:                                                        \
    TS_CLASSE(T##I##Essai, TDouble)                               \
    TS_INTERFACES(I)                                              \
    using TDouble::TDouble;                                       \
    void M() override {                                           \
      J->Noter(#M);                                               \
      ACTION;                                                     \
    }                                                             \
  };

// Real deletions in the table, so that the year's disappearance, or its return after a rollback,
// can be checked by number.
void SupprimerAnnees(TBaseXiSco* B) {
  for (uint32_t n : B->XiAnneePrecedente()->GetNumerosArticles())
    B->XiAnneePrecedente()->Supprimer(n);
}

// The action is pasted into the generated method, so B here is the double's own base, not a
// variable of this scope. It runs after the call is noted. The other owners pass an empty action
// and leave only their note.
TS_DOUBLE_PROPRIETAIRE(IServiceAbsenceEleve, SupprimerToutesLesAbsencesEleveDePlusDUnAn,
                       SupprimerAnnees(B))
TS_DOUBLE_PROPRIETAIRE(IServiceAbsenceInternat, SupprimerToutesLesAbsencesInternatDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServiceAbsenceRepas, SupprimerToutesLesAbsencesRepasDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServiceDispense, SupprimerToutesLesDispensesDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServiceDossier, SupprimerTousLesDossiersDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServiceObservationIndividuEleve,
                       SupprimerToutesLesObservationsDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServiceMemoEleve, SupprimerTousLesMemosEleveDePlusDUnAn, )
TS_DOUBLE_PROPRIETAIRE(IServicePassageInfirmerie, SupprimerTousLesPassagesInfirmerieDePlusDUnAn, )
#undef TS_DOUBLE_PROPRIETAIRE

class TDossiersMedicauxEssai : public TDouble, public TNonApplicable_IServiceDossierMedical {
 public:
  TS_CLASSE(TDossiersMedicauxEssai, TDouble)
  TS_INTERFACES(IServiceDossierMedical)
  using TDouble::TDouble;
  // Deletes the files for real and returns a null result, so the tests judge this step by the
  // table and the journal alone.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ADossiers,
                                   const TypeOptionOperationTableau& AOption) override {
    // The count and the option go into one string, so a single journal entry checks both: two
    // files with OOT_ContinuerSiErreur give "2 continuer", while a different option gives "autre"
    // and fails the comparison.
    J->Noter("DossierMedical.SupprimerTableau " + N(uint32_t(ADossiers.size())) +
             (AOption == OOT_ContinuerSiErreur ? " continuer" : " autre"));
    for (uint32_t n : ADossiers) B->XiDossierMedical()->Supprimer(n);
    return nullptr;
  }
};

// A school where eight owners and the medical files are served by doubles while the anonymisation
// service is the registered one. No punishment service is registered, and the last test depends on
// that: adding one here would remove the failure it expects.
class Depersonnalisation : public ::testing::Test {
 protected:
  Depersonnalisation() {
    using namespace essai_structure;
    TListeProxiesServicesInvocables* l = &E.Proxies;
    TBaseXiSco* b = &*E.Base;
    // The macro builds the class names from the interface: IServiceAbsenceEleve gives
    // TIServiceAbsenceEleveEssai, which a text search for its definition will not find.
    InscrireDouble<IServiceAbsenceEleve, TIServiceAbsenceEleveEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceAbsenceInternat, TIServiceAbsenceInternatEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceAbsenceRepas, TIServiceAbsenceRepasEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceDispense, TIServiceDispenseEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceDossier, TIServiceDossierEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceObservationIndividuEleve, TIServiceObservationIndividuEleveEssai>(
        l, b, &E.Journal);
    InscrireDouble<IServiceMemoEleve, TIServiceMemoEleveEssai>(l, b, &E.Journal);
    InscrireDouble<IServicePassageInfirmerie, TIServicePassageInfirmerieEssai>(l, b, &E.Journal);
    InscrireDouble<IServiceDossierMedical, TDossiersMedicauxEssai>(l, b, &E.Journal);
    // The service under test is found by its registered name and built on the same proxies and
    // base as the doubles. A renamed service would match nothing here, and the loop would end
    // without an error.
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceDepersonnalisation") s->Fabrique(l, nullptr, b);
    TypeAnneePrecedente a;
    a.Libelle = u"2020-2021";
    Annee = b->XiAnneePrecedente()->CreerArticle(a);
    for (int i = 0; i < 2; ++i) {
      // Two files, which is the count expected in the journal entry of SupprimerTableau.
      TypeDossierMedical d;
      b->XiDossierMedical()->ValeursParDefaut(d);
      Dossiers.push_back(b->XiDossierMedical()->CreerArticle(d));
    }
  }
  void Anonymiser() { E.Service<IServiceDepersonnalisation>()->SupprimerDonneesEleveDePlusDUnAn(); }
  // Every record the test made is still there.
  void ToutEstLa() {
    // Looked up by the numbers kept at creation: a record made again under another number would
    // not pass. The contents are not compared.
    EXPECT_TRUE(E.Base->XiAnneePrecedente()->ArticleExiste(Annee));
    for (uint32_t d : Dossiers) EXPECT_TRUE(E.Base->XiDossierMedical()->ArticleExiste(d));
  }

  // Declared first, so it is built before the constructor body takes pointers to its base, proxies
  // and journal.
  TEcoleEssai E;
  // Fixes the model's current day at 46000 for the life of the fixture, so the age of a record
  // does not depend on when the test runs. The punishment dates below are counted back from the
  // same number.
  TSourceAujourdhuiModele FAujourdhui{[] { return TDateTime(46000); }};
  uint32_t Annee = 0;
  std::vector<uint32_t> Dossiers;
};

TEST_F(Depersonnalisation, ChaqueProprietaireDansLOrdrePuisLesDossiersMedicaux) {
  Anonymiser();
  // The whole journal is compared, so a missing, extra or reordered call fails.
  const std::vector<std::string> LAttendus = {
      "SupprimerToutesLesAbsencesEleveDePlusDUnAn", "SupprimerToutesLesAbsencesInternatDePlusDUnAn",
      "SupprimerToutesLesAbsencesRepasDePlusDUnAn", "SupprimerToutesLesDispensesDePlusDUnAn",
      "SupprimerTousLesDossiersDePlusDUnAn",        "SupprimerToutesLesObservationsDePlusDUnAn",
      "SupprimerTousLesMemosEleveDePlusDUnAn",      "SupprimerTousLesPassagesInfirmerieDePlusDUnAn",
      "DossierMedical.SupprimerTableau 2 continuer"};
  EXPECT_EQ(E.Journal.Appels, LAttendus);
  // The year is deleted by the absences' double; its absence here shows that the deletions of a
  // successful run are kept.
  EXPECT_FALSE(E.Base->XiAnneePrecedente()->ArticleExiste(Annee));
  EXPECT_EQ(E.Base->XiDossierMedical()->NbArticles(), 0);
}

TEST_F(Depersonnalisation, UnEchecEnRouteRendTout) {
  // The text must equal the note of the double that is to fail. The memos come seventh, after the
  // absences' double has deleted the year, so ToutEstLa has something to see restored.
  E.Journal.Echecs = {"SupprimerTousLesMemosEleveDePlusDUnAn"};
  EXPECT_THROW(Anonymiser(), Exception);
  ToutEstLa();
}

// A punishment of two years ago: its owner is not served, the call fails
// as a missing service does, and the absences' deletion is given back.
TEST_F(Depersonnalisation, PunitionAncienneSansSonService) {
  TypeEleve e;
  E.Base->XiEleve()->InitialiserArticle(&e);
  e.Nom = u"CANARI";
  TypePunition p;
  E.Base->XiPunition()->InitialiserArticle(&p);
  p.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  // 800 days before the fixed day, well past a year; the second run below uses 10 days.
  p.DateDemande = 46000 - 800;
  const uint32_t LPunition = E.Refs.Creer(E.Base->XiPunition(), p);
  try {
    Anonymiser();
    // Reached only if no exception came; the checks after the block still run.
    ADD_FAILURE() << "accepted";
  } catch (const Exception& x) {
    // The message must report the unregistered service, so a failure from another cause does not
    // pass, and it must not carry the pupil's name.
    EXPECT_NE(x.Message().find(u"Service non recensé"), UString::npos) << VersUtf8(x.Message());
    EXPECT_EQ(x.Message().find(u"CANARI"), UString::npos);
  }
  ToutEstLa();
  EXPECT_TRUE(E.Base->XiPunition()->ArticleExiste(LPunition));
  // A recent one does not stop it.
  p = E.Base->XiPunition()->Article(LPunition);
  // Only the date changes, on the same base and with the punishment service still missing, so the
  // age of the punishment alone decides between failure and success. This run also shows that the
  // service still works after a rollback.
  p.DateDemande = 46000 - 10;
  E.Base->XiPunition()->Modifier(LPunition, p);
  Anonymiser();
  EXPECT_EQ(E.Base->XiDossierMedical()->NbArticles(), 0);
}

}  // namespace
}  // namespace test_depersonnalisation
}  // namespace tessaron
